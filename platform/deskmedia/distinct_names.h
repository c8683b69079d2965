#pragma once

#include <set>
#include <string>

namespace deskmedia {

/// Tells equal names apart, for lists whose readers key the entries by name.
class DistinctNames
{
public:
    /// The name itself the first time, then "name (2)" and so on.
    std::string add(const std::string& name)
    {
        std::string candidate = name;
        for (int number = 2; !m_taken.insert(candidate).second; ++number)
            candidate = name + " (" + std::to_string(number) + ")";
        return candidate;
    }

private:
    std::set<std::string> m_taken;
};

} // namespace deskmedia
