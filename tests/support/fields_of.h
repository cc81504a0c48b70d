// One member of every record in a list, for comparing lists by their ids or names.
#pragma once

#include <functional>
#include <vector>

namespace vanu::test {

template <typename T, typename Member>
[[nodiscard]] auto fieldsOf(const std::vector<T>& records, Member member)
{
    std::vector<std::remove_cvref_t<std::invoke_result_t<Member, const T&>>> values;
    for (const T& record : records)
        values.push_back(std::invoke(member, record));
    return values;
}

} // namespace vanu::test
