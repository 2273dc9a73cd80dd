/*
 * Logs a failed lookup once for each combination of kind, name and asking object's name,
 * remembered in a set kept by World::Local.
 */
#include "engine/scene/missing_name.h"

#include "engine/core.h"

#include <set>
#include <string>

namespace tt {
namespace {

/// By kind, name and the name of the object that asked.
struct ReportedNames {
    std::set<std::string, std::less<>> reported;
};

}  // namespace

void ReportMissingName(const Entity& asker, std::string_view kind, std::string_view name, std::string_view asked) {
    const auto* component = dynamic_cast<const Component*>(&asker);
    // A component reports under its owner's name, so components of one object share a report.
    const auto* object = component ? component->Owner().TryGet() : dynamic_cast<const Object*>(&asker);
    std::string key = fmt::format("{}\n{}\n{}", kind, name, object ? object->Name() : std::string());
    if (!World::Local<ReportedNames>().reported.insert(std::move(key)).second) return;
    Log::Error("{}: no {} '{}' ({})", asker.DebugPath(), kind, name, asked);
}

}  // namespace tt
