#pragma once

#include "engine/base/ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tt {

class Reader;
class Remap;
struct Node;

/// How to handle a value whose type is only known at run time.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*make)();
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

struct Field {
    std::string_view name;  ///< Without the member's leading underscore.
    const ValueType* type;
    void* (*access)(void* owner);  ///< `owner` is an Entity*, or the record.
};

struct Method {
    std::string_view name;
    const ValueType* argument;  ///< Null for a method that takes none.
    void (*call)(Entity& target, const void* argument);
};

/// What content knows of a class. Fields and methods include the inherited ones.
struct TypeInfo {
    std::string_view name;
    std::size_t number = 0;                ///< Counts the classes from 0, for tables by class.
    std::vector<const TypeInfo*> lineage;  ///< From the root class down to this one's base.
    Entity* (*create)() = nullptr;         ///< Null for an abstract class.
    std::vector<Field> fields;
    std::vector<Method> methods;

    std::uint32_t hooks = 0;  ///< Components only: see Hook.
    int order = 0;
    bool wakesFirst = false;

    bool IsA(const TypeInfo& other) const {
        const std::size_t depth = other.lineage.size();
        return this == &other || (depth < lineage.size() && lineage[depth] == &other);
    }
    const Field* FindField(std::string_view fieldName) const;
    /// Prefers the overload that matches `withArgument`.
    const Method* FindMethod(std::string_view methodName, bool withArgument) const;

    static const TypeInfo* Find(std::string_view typeName);
    /// Every registered class, by name.
    static std::vector<const TypeInfo*> All();
};

}  // namespace tt

#define TT_EXPAND_1(...) __VA_ARGS__
#define TT_EXPAND_2(...) TT_EXPAND_1(TT_EXPAND_1(TT_EXPAND_1(TT_EXPAND_1(__VA_ARGS__))))
#define TT_EXPAND_3(...) TT_EXPAND_2(TT_EXPAND_2(TT_EXPAND_2(TT_EXPAND_2(__VA_ARGS__))))
#define TT_EXPAND(...) TT_EXPAND_3(TT_EXPAND_3(TT_EXPAND_3(TT_EXPAND_3(TT_EXPAND_3(__VA_ARGS__)))))
#define TT_PARENS ()
#define TT_MEMBERS_AGAIN() TT_MEMBERS_NEXT
#define TT_MEMBERS_NEXT(member, ...)                 \
    visitor.template Member<&Self::member>(#member); \
    __VA_OPT__(TT_MEMBERS_AGAIN TT_PARENS(__VA_ARGS__))
#define TT_MEMBERS(Class, ...)                                    \
    template <class Visitor, class Self = Class>                  \
    static void VisitMembers([[maybe_unused]] Visitor& visitor) { \
        __VA_OPT__(TT_EXPAND(TT_MEMBERS_NEXT(__VA_ARGS__)))       \
    }

/// Ends a component or asset class, and names the fields that content sets and the methods that it calls (with no
/// argument or one). Only described fields are carried over to a copy. The class's .cpp says TT_REGISTER(Class).
#define TT_DESCRIBE(Class, BaseClass, ...)                                  \
public:                                                                     \
    using DescribedClass = Class;                                           \
    using DescribedBase = BaseClass;                                        \
    static const ::tt::TypeInfo& StaticType();                              \
    const ::tt::TypeInfo& Reflect() const override { return StaticType(); } \
    TT_MEMBERS(Class, __VA_ARGS__)

/// Ends a plain record that content fills in or that is saved. Content may give the first field alone, without its key.
#define TT_RECORD(Class, ...)      \
public:                            \
    using DescribedRecord = Class; \
    TT_MEMBERS(Class, __VA_ARGS__)
