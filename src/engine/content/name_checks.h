#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Entity;
struct Method;
struct Node;
struct TypeInfo;

/// A method that content calls with a name (a trigger, a sound, a scene), and how to tell whether the receiver knows
/// that name. content-check asks it of every clip event and wired call, so that a misspelt name is reported with its
/// file and line instead of failing in play.
struct NameCheck {
    const TypeInfo& (*type)();
    std::string_view method;
    std::string_view kind;  ///< What the name names, for the message.
    bool (*knows)(const Entity& receiver, std::string_view name);
};

void AddNameCheck(const NameCheck& check);

/// Throws a ContentError at the argument when the receiver's class has a name check for the method and the receiver
/// does not know the name.
void CheckNamedArgument(const Entity& receiver, const Method& method, const Node& argument);

/// Wired calls are read before their receivers are complete, so an audit notes them while it loads, and checks them
/// afterwards. Outside an audit nothing is noted.
void NoteWiredCall(const Entity& receiver, const Method& method, const Node& argument);
void StartNotingWiredCalls();
/// Checks and forgets what was noted, and gives the mistakes, each beginning with its file and line.
std::vector<std::string> CheckNotedWiredCalls();

}  // namespace tt

#define TT_NAME_CHECK_JOIN2(a, b) a##b
#define TT_NAME_CHECK_JOIN(a, b) TT_NAME_CHECK_JOIN2(a, b)
/// In a class's .cpp: content that calls `Class.method` with a name is checked with `knows(const Class&, name)`.
#define TT_NAME_CHECK(Class, methodName, kindText, knows)                                 \
    namespace {                                                                           \
    [[maybe_unused]] const bool TT_NAME_CHECK_JOIN(kNameCheck, __LINE__) =                \
        (::tt::AddNameCheck({&Class::StaticType, #methodName, kindText,                   \
                             [](const ::tt::Entity& receiver, std::string_view name) {    \
                                 return knows(static_cast<const Class&>(receiver), name); \
                             }}),                                                         \
         true);                                                                           \
    }
