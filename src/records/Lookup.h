#pragma once

#include <algorithm>
#include <iterator>

/// The first record whose field has the given value, or null. The list must outlive the result.
template <class List, class Field, class Value>
[[nodiscard]] auto findBy(List &list, Field field, const Value &value) -> decltype(&*std::begin(list))
{
    const auto found =
        std::find_if(std::begin(list), std::end(list), [&](const auto &record) { return record.*field == value; });
    return found == std::end(list) ? nullptr : &*found;
}
