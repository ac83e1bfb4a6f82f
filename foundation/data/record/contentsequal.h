#pragma once

// Equality of described records that hold shared parts: a defaulted
// comparison would compare the addresses of the shared records, while two
// records read from one document hold equal contents at different addresses.

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv::foundation::data::record {

namespace contents_detail {

template <typename T>
bool values_equal(const T& left, const T& right);

template <typename T>
bool values_equal(const std::shared_ptr<T>& left, const std::shared_ptr<T>& right)
{
    if (!left || !right)
        return !left && !right;
    return left == right || values_equal(*left, *right);
}

template <typename T>
bool values_equal(const std::vector<T>& left, const std::vector<T>& right)
{
    return std::ranges::equal(left, right, [](const T& a, const T& b) { return values_equal(a, b); });
}

template <typename T>
bool values_equal(const T& left, const T& right)
{
    return left == right;
}

} // namespace contents_detail

// True when every described member of the two records is equal, shared
// records (also inside lists) compared by what they hold: two empty
// pointers are equal, an empty and a set one are not.
template <typename T>
bool equal_contents(const T& left, const T& right)
{
    bool equal = true;
    boost::mp11::mp_for_each<
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
        [&](auto D) { equal = equal && contents_detail::values_equal(left.*D.pointer, right.*D.pointer); });
    return equal;
}

} // namespace orv::foundation::data::record
