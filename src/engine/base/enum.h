#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string_view>

// Enumerations that content names are declared with BOOST_DEFINE_ENUM_CLASS(Name, First, Second, ...).

namespace tt {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// Every member of an enumeration, in the order declared.
template <DescribedEnum E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{Enumerator<E>{Member::value, Member::name}...};
}(boost::describe::describe_enumerators<E>{});

template <DescribedEnum E>
inline constexpr int kEnumCount = static_cast<int>(kEnumerators<E>.size());

/// Empty for a value that is no member.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : kEnumerators<E>) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : kEnumerators<E>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace tt
