/*
 * Holds the registered name checks and applies those that match a call's receiver and method.
 * During an audit, wired calls are stored as they are read and checked together afterwards, with
 * the mistakes gathered as text.
 */
#include "engine/content/name_checks.h"

#include "engine/content/node.h"
#include "engine/content/type_info.h"
#include "engine/core.h"

#include <fmt/core.h>

namespace tt {
namespace {

// A static inside the function is built on first use, so registrations from other files'
// initialisers find it ready, whatever their order.
std::vector<NameCheck>& Checks() {
    static std::vector<NameCheck> checks;  // Filled before main, like the classes themselves.
    return checks;
}

struct NotedCall {
    Ref<Entity> receiver;
    const Method* method;
    Node argument;
};

struct NotedCalls {
    bool isNoting = false;
    std::vector<NotedCall> calls;
};

}  // namespace

void AddNameCheck(const NameCheck& check) { Checks().push_back(check); }

void CheckNamedArgument(const Entity& receiver, const Method& method, const Node& argument) {
    // A list, a map or a null holds no name to look up, so it passes.
    if (!argument.IsScalar()) return;
    for (const NameCheck& check : Checks()) {
        if (check.method != method.name || !receiver.Reflect().IsA(check.type())) continue;
        if (!check.knows(receiver, argument.text)) {
            // Without the receiver's place, so that a file that many others include is told once.
            argument.Fail(fmt::format("{} has no {} '{}'", receiver.Reflect().name, check.kind, argument.text));
        }
    }
}

void NoteWiredCall(const Entity& receiver, const Method& method, const Node& argument) {
    NotedCalls& noted = World::Local<NotedCalls>();
    if (noted.isNoting) noted.calls.push_back({Ref<Entity>(const_cast<Entity*>(&receiver)), &method, argument});
}

void StartNotingWiredCalls() { World::Local<NotedCalls>().isNoting = true; }

std::vector<std::string> CheckNotedWiredCalls() {
    std::vector<std::string> mistakes;
    // The exchange empties the list before the checks run; noting itself stays on.
    for (const NotedCall& call : std::exchange(World::Local<NotedCalls>().calls, {})) {
        // A receiver that is gone by now is skipped.
        const Entity* receiver = call.receiver.TryGet();
        if (!receiver) continue;
        // Caught for each call, so that one mistake does not hide the next.
        try {
            CheckNamedArgument(*receiver, *call.method, call.argument);
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    return mistakes;
}

}  // namespace tt
