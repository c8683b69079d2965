/*
 * Reads and changes an FFmpeg dictionary, turning failed writes into exceptions.
 */
#include "transcli/Dictionary.h"

namespace transcli {

// Taking the argument by value serves copies and moves alike; the old entries are freed with
// `other`.
Dictionary& Dictionary::operator=(Dictionary other) noexcept
{
    std::swap(m_dictionary, other.m_dictionary);
    return *this;
}

// The text belongs to the dictionary and is valid only until that entry is changed or removed.
const char* Dictionary::find(const std::string& key, int flags) const
{
    const AVDictionaryEntry* entry = av_dict_get(m_dictionary, key.c_str(), nullptr, flags);
    return entry ? entry->value : nullptr;
}

std::vector<Dictionary::Entry> Dictionary::entries() const
{
    std::vector<Entry> all;
    // Passing the previous entry back in continues the walk behind it.
    for (const AVDictionaryEntry* e = nullptr; (e = av_dict_get(m_dictionary, "", e, AV_DICT_IGNORE_SUFFIX));)
        all.emplace_back(e->key, e->value);
    return all;
}

std::string Dictionary::joined() const
{
    std::string text;
    // Two entries give "a=1:b=2", in dictionary order.
    for (const auto& [key, value] : entries())
        text.append(text.empty() ? "" : ":").append(key).append("=").append(value);
    return text;
}

void Dictionary::set(const std::string& key, const std::string& value, int flags)
{
    if (av_dict_set(&m_dictionary, key.c_str(), value.c_str(), flags) < 0)
        throw std::bad_alloc();
}

void Dictionary::remove(const std::string& key, int flags)
{
    // A null value deletes the entry.
    av_dict_set(&m_dictionary, key.c_str(), nullptr, flags);
}

void Dictionary::merge(const Dictionary& other, int flags)
{
    if (av_dict_copy(&m_dictionary, other.m_dictionary, flags) < 0)
        throw std::bad_alloc();
}

} // namespace transcli
