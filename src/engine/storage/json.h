#pragma once

#include "engine/base/enum.h"
#include "engine/content/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Records described with TT_RECORD, to and from JSON. Keys are the members' names as declared, in the order described,
// and enumerations are their numbers.

namespace tt {

struct Json {
    struct Entry;
    using Array = std::vector<Json>;
    using Map = std::vector<Entry>;

    std::variant<std::nullptr_t, bool, int, float, std::string, Array, Map> value;

    /// Nothing when the text is not JSON.
    static std::optional<Json> Parse(std::string_view text);
    /// Without white space.
    std::string Print() const;
};

struct Json::Entry {
    std::string key;
    Json value;
};

/// How much a reading forgives. A `Whole` record is one as this program writes it: every member is there, nothing is
/// null, and every enumeration is one of its members.
enum class JsonFit { Loose, Whole };

template <class T>
Json ToJsonValue(const T& value);
template <class T>
bool FromJsonValue(T& value, const Json& json, JsonFit fit = JsonFit::Loose);

namespace detail {

template <class T>
struct JsonWriter {
    const T& record;
    Json::Map entries;

    template <auto Pointer>
    void Member(std::string_view name) {
        entries.push_back({std::string(name), ToJsonValue(record.*Pointer)});
    }
};

template <class T>
struct JsonReader {
    T& record;
    const Json::Map& entries;
    JsonFit fit;
    bool fits = true;

    template <auto Pointer>
    void Member(std::string_view name) {
        bool isFound = false;
        for (const Json::Entry& entry : entries) {
            if (entry.key != name) continue;
            isFound = true;
            fits = FromJsonValue(record.*Pointer, entry.value, fit) && fits;
        }
        fits = fits && (isFound || fit == JsonFit::Loose);
    }
};

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return {static_cast<int>(value)};
    } else if constexpr (kIsInstanceOf<T, Shared>) {
        return value ? ToJsonValue(*value) : ToJsonValue(std::remove_reference_t<decltype(*value)>{});
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(ToJsonValue(item));
        return {std::move(items)};
    } else if constexpr (Record<T>) {
        detail::JsonWriter<T> writer{value, {}};
        T::VisitMembers(writer);
        return {std::move(writer.entries)};
    } else {
        return {value};
    }
}

/// False when a value has the wrong type. Unknown keys are ignored. When `Loose`, absent keys and nulls leave the
/// default and enumerations are not range-checked.
template <class T>
bool FromJsonValue(T& value, const Json& json, JsonFit fit) {
    if constexpr (kIsInstanceOf<T, Shared>) {
        value = MakeShared<std::remove_reference_t<decltype(*value)>>();
        return FromJsonValue(*value, json, fit);
    } else if (std::holds_alternative<std::nullptr_t>(json.value)) {
        return fit == JsonFit::Loose;
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        const auto* items = std::get_if<Json::Array>(&json.value);
        if (!items) return false;
        value.clear();
        for (const Json& item : *items) {
            typename T::value_type element{};
            if (!FromJsonValue(element, item, fit)) return false;
            value.push_back(std::move(element));
        }
        return true;
    } else if constexpr (Record<T>) {
        const auto* entries = std::get_if<Json::Map>(&json.value);
        if (!entries) return false;
        detail::JsonReader<T> reader{value, *entries, fit};
        T::VisitMembers(reader);
        return reader.fits;
    } else {
        if constexpr (std::is_enum_v<T> || std::same_as<T, float>) {
            if (const int* number = std::get_if<int>(&json.value)) {
                value = static_cast<T>(*number);
                if constexpr (DescribedEnum<T>) return fit == JsonFit::Loose || !EnumName(value).empty();
                return true;
            }
        }
        if constexpr (!std::is_enum_v<T>) {
            if (const T* exact = std::get_if<T>(&json.value)) {
                value = *exact;
                return true;
            }
        }
        return false;
    }
}

template <Record T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).Print();
}

/// Nothing when the text is not a JSON object whose values fit the record.
template <Record T>
std::optional<T> FromJson(std::string_view text, JsonFit fit = JsonFit::Loose) {
    const std::optional<Json> json = Json::Parse(text);
    T record{};
    if (!json || !std::holds_alternative<Json::Map>(json->value) || !FromJsonValue(record, *json, fit)) {
        return std::nullopt;
    }
    return record;
}

}  // namespace tt
