#pragma once

#include "transcli/av.h"

#include <utility>

namespace transcli {

/// An AVDictionary as a value: the form in which the libraries take their options.
class Dictionary
{
public:
    using Entry = std::pair<std::string, std::string>;

    Dictionary() = default;
    Dictionary(const Dictionary& other) { merge(other); }
    Dictionary(Dictionary&& other) noexcept : m_dictionary(std::exchange(other.m_dictionary, nullptr)) {}
    Dictionary& operator=(Dictionary other) noexcept;
    ~Dictionary() { av_dict_free(&m_dictionary); }

    bool empty() const { return av_dict_count(m_dictionary) == 0; }
    /// The value of the key, or null.
    const char* find(const std::string& key, int flags = 0) const;
    std::vector<Entry> entries() const;
    /// The entries as "key=value", joined by ":".
    std::string joined() const;

    void set(const std::string& key, const std::string& value, int flags = 0);
    void set_default(const std::string& key, const std::string& value) { set(key, value, AV_DICT_DONT_OVERWRITE); }
    void remove(const std::string& key, int flags = 0);
    void merge(const Dictionary& other, int flags = 0);

    /// For library calls that take the options they know out of the dictionary.
    AVDictionary** address() { return &m_dictionary; }
    AVDictionary* get() const { return m_dictionary; }

private:
    AVDictionary* m_dictionary = nullptr;
};

} // namespace transcli
