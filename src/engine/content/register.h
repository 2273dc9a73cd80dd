/*
 * Classes are described to content by templates that turn member pointers into tables of fields
 * and methods. TT_REGISTER defines StaticType, whose static TypeBuilder fills one TypeInfo on
 * first use, and a static Registration that passes the name and that function on at startup. The
 * builder starts from the base's description and then lets Class::VisitMembers add the class's own
 * members through Member.
 */
#pragma once

#include "engine/content/value.h"
#include "engine/scene/component.h"

namespace tt::detail {

// The unnamed parameter serves only to deduce the signature. The call uses Pointer, a compile-time
// constant, so the lambda captures nothing. The target must really be a Class, as static_cast does
// not check it.
template <class Class, auto Pointer, class Result, class Owner, class... Args>
Method MethodOf(std::string_view name, Result (Owner::*)(Args...)) {
    static_assert(sizeof...(Args) <= 1, "content can pass one argument at most");
    if constexpr (sizeof...(Args) == 0) {
        return {name, nullptr, [](Entity& target, const void*) { (static_cast<Class&>(target).*Pointer)(); }};
    } else {
        using Declared = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        using Stored = std::conditional_t<std::same_as<Declared, std::string_view>, std::string, Declared>;
        // A string_view parameter is stored as a std::string that owns its text, so `argument`
        // must point to a Stored and not to the declared type.
        return {name, &ValueTypeOf<Stored>(), [](Entity& target, const void* argument) {
                    (static_cast<Class&>(target).*Pointer)(*static_cast<const Stored*>(argument));
                }};
    }
}

template <class Class, auto Pointer, class Result, class Owner, class... Args>
Method MethodOf(std::string_view name, Result (Owner::*)(Args...) const) {
    // Only the type counts here, so a null pointer will do.
    return MethodOf<Class, Pointer>(name, static_cast<Result (Owner::*)(Args...)>(nullptr));
}

std::size_t NextTypeNumber();
void Inherit(TypeInfo& type, const TypeInfo& base);

template <class Class>
struct TypeBuilder {
    TypeInfo type;

    explicit TypeBuilder(std::string_view name) {
        using Base = typename Class::DescribedBase;
        static_assert(std::derived_from<Class, Base>);
        type.name = name;
        type.number = NextTypeNumber();
        // Base::StaticType() builds the base's description on demand, so the order in which the
        // .cpp files are initialised does not matter.
        if constexpr (!std::same_as<Base, Entity>) Inherit(type, Base::StaticType());
        // A class without a default constructor, such as an abstract one, gets no `create` here.
        if constexpr (std::is_default_constructible_v<Class>) type.create = []() -> Entity* { return new Class(); };
        if constexpr (std::derived_from<Class, Component>) {
            type.hooks = Hooks::OverriddenBy<Class>();
            type.order = Class::kOrder;
            type.wakesFirst = Class::kWakesFirst;
        }
        Class::VisitMembers(*this);
    }

    template <auto Pointer>
    void Member(std::string_view name) {
        if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
            type.methods.push_back(MethodOf<Class, Pointer>(name, Pointer));
        } else {
            type.fields.push_back(FieldOf<Class, Entity, Pointer>(name));
        }
    }
};

struct Registration {
    Registration(std::string_view name, const TypeInfo& (*type)());
};

}  // namespace tt::detail

/// Makes a described class known to content. Goes in its .cpp, which must see the classes that its Ref fields name.
#define TT_REGISTER(Class)                                             \
    const ::tt::TypeInfo& Class::StaticType() {                        \
        static const ::tt::detail::TypeBuilder<Class> builder(#Class); \
        return builder.type;                                           \
    }                                                                  \
    static const ::tt::detail::Registration kRegistered##Class(#Class, &Class::StaticType);
