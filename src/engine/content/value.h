/*
 * Reads values from content nodes and copies them, choosing the way by type at compile time.
 * ReadValue is an overload set that recurses through containers, and records go field by field
 * through the list that FieldsOfRecord builds. CopyValue recurses in the same manner, remapping
 * references on its way. ValueTypeOf wraps both in plain function pointers, so that code holding
 * only a `void*` can make, read and copy a value.
 */
#pragma once

#include "engine/base/enum.h"
#include "engine/base/names.h"
#include "engine/base/shared.h"
#include "engine/content/content.h"
#include "engine/math/curve.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Reading values from content, and copying them with their references remapped.
// A type of your own joins in with TT_RECORD, or with a member `void Read(const Node&, Reader&)` and, if it holds
// references, a member `void CopyFrom(const T&, const Remap&)`.

namespace tt {

// The comparison with T matters: a struct that merely derives from a record inherits its
// DescribedRecord, which names the base, and so does not count as a record itself.
template <class T>
concept Record = std::same_as<typename T::DescribedRecord, T>;

template <class T>
concept ReadsItself = requires(T& value, const Node& node, Reader& reader) {
    value.Read(node, reader);
};

// Matches templates with type parameters only, so std::array with its size never does. T must come
// without const or reference.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

// Declared early because FieldOf needs it, while its definition needs the ReadValue and CopyValue
// overloads below.
template <class T>
const ValueType& ValueTypeOf();

namespace detail {

// Splits a pointer to member: for `float Foo::*`, Value is float.
template <class Member>
struct MemberTraits;
template <class T, class Class>
struct MemberTraits<T Class::*> {
    using Value = T;
};

// Strips one underscore at most: "_speed" gives "speed" and "__x" gives "_x". The result points
// into the argument's characters.
constexpr std::string_view ContentName(std::string_view member) {
    return member.starts_with('_') ? member.substr(1) : member;
}

/// Owners are passed around as a `Root*` behind a `void*`.
template <class Class, class Root, auto Member>
Field FieldOf(std::string_view name) {
    // The cast goes back to Root first and then down to Class, since the two may start at
    // different addresses. Member is a template argument, so the lambda captures nothing and
    // converts to a function pointer.
    return {ContentName(name), &ValueTypeOf<typename MemberTraits<decltype(Member)>::Value>(),
            [](void* owner) -> void* { return &(static_cast<Class*>(static_cast<Root*>(owner))->*Member); }};
}

// Acts as the visitor for T::VisitMembers, which calls Member once for each listed member, so
// `fields` keeps the order of the TT_RECORD list.
template <class T>
struct RecordFields {
    std::vector<Field> fields;

    RecordFields() { T::VisitMembers(*this); }
    template <auto Pointer>
    void Member(std::string_view name) {
        fields.push_back(FieldOf<T, T, Pointer>(name));
    }
};

// Built once per record type, on first use. Building only takes the addresses of ValueTypes, so a
// record that holds a list of itself does not re-enter this initialisation.
template <class T>
const std::vector<Field>& FieldsOfRecord() {
    static const RecordFields<T> record;
    return record.fields;
}

// One field list serves both sides, so `to` and `from` must be owners of the same type.
void CopyFields(void* to, const void* from, std::span<const Field> fields, const Remap& remap);
std::shared_ptr<void> Own(void* value, void (*destroy)(void*));

}  // namespace detail

void ReadValue(bool& value, const Node& node, Reader& reader);
void ReadValue(int& value, const Node& node, Reader& reader);
void ReadValue(float& value, const Node& node, Reader& reader);
void ReadValue(std::string& value, const Node& node, Reader& reader);
/// One number stands for all of a vector's components. A Vec3 given as [x, y] keeps its z.
void ReadValue(Vec2& value, const Node& node, Reader& reader);
void ReadValue(Vec3& value, const Node& node, Reader& reader);
void ReadValue(Color& value, const Node& node, Reader& reader);
void ReadValue(Curve& value, const Node& node, Reader& reader);
void ReadValue(Gradient& value, const Node& node, Reader& reader);

template <DescribedEnum E>
void ReadValue(E& value, const Node& node, Reader& /*reader*/) {
    const std::optional<E> member = ParseEnum<E>(node.AsText());
    if (!member) {
        // The valid names are gathered only on failure, for the error message.
        std::vector<std::string> valid;
        valid.reserve(kEnumerators<E>.size());
        for (const auto& other : kEnumerators<E>) valid.emplace_back(other.name);
        node.Fail(UnknownName("value", node.text, valid));
    }
    value = *member;
}

template <ReadsItself T>
void ReadValue(T& value, const Node& node, Reader& reader) {
    value.Read(node, reader);
}

// Without the exclusion, a record that also has a Read member would match two overloads and be
// ambiguous.
template <Record T>
requires(!ReadsItself<T>) void ReadValue(T& value, const Node& node, Reader& reader) {
    reader.ReadFields(&value, detail::FieldsOfRecord<T>(), node);
}

template <class T>
void ReadValue(Ref<T>& value, const Node& node, Reader& reader) {
    // Null clears the reference. Anything else is resolved as an entity first and then narrowed to
    // T.
    value = node.IsNull() ? Ref<T>() : Ref<Entity>(&reader.Resolve(node, WantedAs<T>())).template As<T>();
}

template <class T>
void ReadValue(Shared<T>& value, const Node& node, Reader& reader) {
    // Makes a new object instead of reading into the old one, which others may still share.
    value = node.IsNull() ? Shared<T>() : MakeShared<T>();
    if (value) ReadValue(*value, node, reader);
}

template <class T>
void ReadValue(std::optional<T>& value, const Node& node, Reader& reader) {
    // Resetting first makes the value start from its defaults: [1, 2] read into an optional Vec3
    // that held z = 7 gives z = 0.
    value.reset();
    if (!node.IsNull()) ReadValue(value.emplace(), node, reader);
}

/// A single value or map stands for a list of one.
template <class T>
void ReadValue(std::vector<T>& list, const Node& node, Reader& reader) {
    list.clear();
    // Null takes the list branch, so it is not mistaken for a single element.
    for (const Node& item : node.IsList() || node.IsNull() ? std::span(node.items) : std::span(&node, 1)) {
        // Read into a local because std::vector<bool> cannot hand out a `bool&` to its elements.
        T value{};
        ReadValue(value, item, reader);
        list.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void ReadValue(std::array<T, N>& list, const Node& node, Reader& reader) {
    // The count must be exact, and a single value does not stand for a list here. Elements are
    // read in place, so a Vec3 given as [x, y] keeps the z it had.
    if (node.AsList().size() != N) node.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) ReadValue(list[i], node.items[i], reader);
}

template <class T, class Compare>
void ReadValue(std::map<std::string, T, Compare>& map, const Node& node, Reader& reader) {
    map.clear();
    for (const Node& entry : node.AsMap()) ReadValue(map[entry.key], entry, reader);
}

/// Shared records are duplicated: each copy of a template gets its own.
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    // The order of the cases matters: a type's own CopyFrom wins even if the type is also a
    // record.
    if constexpr (requires { to.CopyFrom(from, remap); }) {
        to.CopyFrom(from, remap);
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        to = remap(from);
    } else if constexpr (kIsInstanceOf<T, Shared>) {
        // Null stays null; otherwise the contents are copied into a new object, with their
        // references remapped too.
        to = from ? MakeShared<std::remove_reference_t<decltype(*from)>>() : T();
        if (from) CopyValue(*to, *from, remap);
    } else if constexpr (Record<T>) {
        detail::CopyFields(&to, &from, detail::FieldsOfRecord<T>(), remap);
    } else {
        // The plain copy gives a container its size and keys. The elements are then copied again
        // one by one, because the plain copy still refers to the source's entities and shared
        // records.
        to = from;
        if constexpr (kIsInstanceOf<T, std::optional>) {
            if (from) CopyValue(*to, *from, remap);
        } else if constexpr (kIsInstanceOf<T, std::map>) {
            // `to` was just copied from `from`, so at() finds every key.
            for (auto& [key, value] : to) CopyValue(value, from.at(key), remap);
        } else if constexpr (requires {
                                 requires std::is_class_v<typename T::value_type>;
                                 to.data();
                             }) {
            for (std::size_t i = 0; i < to.size(); ++i) CopyValue(to[i], from[i], remap);
        }
    }
}

template <class T>
const ValueType& ValueTypeOf() {
    // One constant per type, so its address can be kept for good. The deleter casts back to T
    // because deleting a `void*` would not run the destructor.
    static constexpr ValueType kType{
        typeid(T), [] { return detail::Own(new T{}, [](void* value) { delete static_cast<T*>(value); }); },
        [](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
        [](void* to, const void* from, const Remap& remap) {
            CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
        }};
    return kType;
}

}  // namespace tt
