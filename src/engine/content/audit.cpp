#include "engine/content/audit.h"

#include "engine/content/library.h"
#include "engine/content/name_checks.h"
#include "engine/core.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace tt {
namespace {

/// A mistake in a file that others include is told once, for the first object that shows it.
void CheckEntity(const Entity& entity, const Library& library, std::set<std::string>& told) {
    Problems problems;
    try {
        entity.Check(problems);
    } catch (const std::exception& error) {
        problems.found.emplace_back(error.what());
    }
    const Library::Origin* origin = library.OriginOf(entity);
    const std::string where = origin ? fmt::format("{}:{}", origin->file, origin->line) : "code";
    for (const std::string& problem : problems.found) {
        if (!told.insert(fmt::format("{}\n{}\n{}", where, entity.Reflect().name, problem)).second) continue;
        Log::Error("{}: {} of '{}': {}", where, entity.Reflect().name, entity.DebugPath(), problem);
    }
}

std::set<const TypeInfo*> CheckEverything(const Library& library) {
    std::set<const TypeInfo*> used;
    std::set<std::string> told;
    for (std::size_t i = 0; i < library.All().size(); ++i) {  // A check may load more.
        const Entity& entity = *library.All()[i];
        CheckEntity(entity, library, told);
        const auto* root = dynamic_cast<const Object*>(&entity);
        if (!root) continue;
        for (const Ref<Component>& component : root->GetAllInChildren<Component>(Inactive::Include)) {
            CheckEntity(*component, library, told);
            used.insert(&component->Reflect());
            used.insert(component->Reflect().lineage.begin(), component->Reflect().lineage.end());
        }
    }
    return used;
}

}  // namespace

Audit AuditContent(std::string_view folder) {
    Audit audit;
    Library& library = World::Local<Library>();
    const Log::Capture log;
    StartNotingWiredCalls();
    for (const std::string& path : Content::List(folder)) {
        ++audit.files;
        LoggingMistakes([&] {
            if (!library.IsAbstract(path)) library.Load(path, {.file = path});
        });
    }

    const std::set<const TypeInfo*> used = CheckEverything(library);
    for (const std::string& mistake : CheckNotedWiredCalls()) Log::Error("{}", mistake);
    for (const TypeInfo* type : TypeInfo::All()) {
        if (type->create && type->IsA(Component::StaticType()) && !used.contains(type)) {
            audit.unusedComponents.push_back(type->name);
        }
    }
    std::set<std::string_view> seen;
    for (const std::string& error : log.errors) {
        if (seen.insert(error).second) audit.mistakes.push_back(error);
    }
    return audit;
}

void RefuseFaultyContent(const WorldSettings& settings) {
    Audit audit;
    {
        const World checking(settings);
        audit = AuditContent("");
    }
    if (audit.files == 0) throw std::runtime_error("there is no content in " + settings.contentDir);
    if (audit.mistakes.empty()) return;
    throw std::runtime_error(fmt::format("the content has {} {}:\n{}", audit.mistakes.size(),
                                         audit.mistakes.size() == 1 ? "mistake" : "mistakes",
                                         fmt::join(audit.mistakes, "\n")));
}

}  // namespace tt
