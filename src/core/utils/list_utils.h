/*
 * Collects small templates for vectors and described enums. The list helpers search in a straight
 * line and compare with ==, so their cost grows with the list. The enum helpers work from the
 * enumerator table, except for the conversion from a number, which is a plain cast.
 */
#pragma once

#include "engine/base/enum.h"
#include "engine/math/random.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tt {

namespace ListUtils {

template <class T, class Item>
bool Contains(const std::vector<T>& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
    // The signed size keeps the comparison free of unsigned conversion.
    return index >= 0 && index < std::ssize(list);
}

/// The first element whose field (a pointer to a member) has that value, or null.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
    // The field may also be a getter, such as &FactionTagSetting::FactionForSetting. The result
    // points into the list, so it is valid only until the list reallocates or the element is moved
    // or removed.
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

/// From 0 towards the end, which may be negative.
inline std::vector<int> GetRange(int endExclusive) {
    std::vector<int> range;
    range.reserve(std::abs(endExclusive));
    // 3 gives 0, 1, 2; -3 gives 0, -1, -2; 0 gives an empty list.
    for (int i = 0; i < std::abs(endExclusive); ++i) range.push_back(endExclusive > 0 ? i : -i);
    return range;
}

/// Whether it was added.
template <class T>
bool AddIfNotAlready(std::vector<T>& list, const std::type_identity_t<T>& newItem) {
    if (Contains(list, newItem)) return false;
    list.push_back(newItem);
    return true;
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return Random::Pick(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    std::vector<T> left = std::exchange(list, {});
    while (!left.empty()) {
        // Drawing without replacement moves each element back once. From A, B, C, drawing index 1
        // gives B and leaves A, C; index 1 again gives C, and A comes last.
        const auto drawn = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        list.push_back(std::move(*drawn));
        left.erase(drawn);
    }
}

}  // namespace ListUtils

namespace ArrayUtils {

using ListUtils::GetRandom;
using ListUtils::Shuffle;

template <class T>
std::vector<T> GetFilled(int length, const T& value = {}) {
    // The parentheses matter: length 3 and value 7 give 7, 7, 7, where braces would make a list of
    // 3 and 7.
    return std::vector<T>(length, value);
}

/// Without the empty references.
template <class T>
std::vector<T> ToList(std::vector<T> array) {
    // Works on its own copy, so the caller's list keeps its empty entries unless it was moved in.
    std::erase_if(array, [](const T& element) { return !element; });
    return array;
}

}  // namespace ArrayUtils

namespace EnumUtils {

template <DescribedEnum E>
constexpr int Count() {
    return kEnumCount<E>;
}

template <DescribedEnum E>
constexpr bool IsDeclared(E value) {
    return !EnumName(value).empty();
}

template <DescribedEnum E>
E GetRandom() {
    // Picks from the table rather than a number range, so gaps between values do no harm.
    return Random::Pick(kEnumerators<E>).value;
}

/// Every member, in ascending order.
template <DescribedEnum E>
constexpr std::array<E, kEnumCount<E>> ToArray() {
    std::array<E, kEnumCount<E>> members{};
    std::ranges::transform(kEnumerators<E>, members.begin(), &Enumerator<E>::value);
    // Sorts by value, as the table need not be in that order.
    std::ranges::sort(members);
    return members;
}

template <DescribedEnum E>
std::vector<E> ToList() {
    const auto members = ToArray<E>();
    return {members.begin(), members.end()};
}

/// An unknown name abandons the callback.
template <DescribedEnum E>
E ToEnum(std::string_view enumString) {
    if (const std::optional<E> member = ParseEnum<E>(enumString)) return *member;
    throw std::invalid_argument("no member named '" + std::string(enumString) + "'");
}

/// Not checked.
template <DescribedEnum E>
constexpr E ToEnum(int enumInt) {
    return static_cast<E>(enumInt);
}

}  // namespace EnumUtils
}  // namespace tt
