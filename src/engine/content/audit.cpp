/*
 * Loads the content of a folder, lets every loaded entity check itself and gathers what went
 * wrong. Mistakes travel through the log: a Capture collects the errors, and AuditContent copies
 * them into the Audit. The unused component types it finds can then be compared with a written
 * list of reasons. RefuseFaultyContent runs the audit in a world of its own and throws if there
 * are mistakes or no files.
 */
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
        // A check that throws counts as one more problem, and those it had added before are still
        // reported.
        problems.found.emplace_back(error.what());
    }
    const Library::Origin* origin = library.OriginOf(entity);
    const std::string where = origin ? fmt::format("{}:{}", origin->file, origin->line) : "code";
    for (const std::string& problem : problems.found) {
        // The path of the entity is left out of this key on purpose: with it, each object that
        // shares the faulty line would count as a new mistake.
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
        // An entity that is no Object, such as an asset, has no components to visit.
        if (!root) continue;
        for (const Ref<Component>& component : root->GetAllInChildren<Component>(Inactive::Include)) {
            CheckEntity(*component, library, told);
            used.insert(&component->Reflect());
            // The types in its lineage count as used as well, so they are not reported as unused.
            used.insert(component->Reflect().lineage.begin(), component->Reflect().lineage.end());
        }
    }
    return used;
}

}  // namespace

Audit AuditContent(std::string_view folder) {
    Audit audit;
    Library& library = World::Local<Library>();
    // Has to exist before the first file is loaded: errors logged earlier would be printed and
    // missing from the audit. Warnings are collected too, but not passed on.
    const Log::Capture log;
    StartNotingWiredCalls();
    for (const std::string& path : Content::List(folder)) {
        ++audit.files;
        LoggingMistakes([&] {
            // Abstract files are counted in `files` but not loaded by themselves.
            if (!library.IsAbstract(path)) library.Load(path, {.file = path});
        });
    }

    const std::set<const TypeInfo*> used = CheckEverything(library);
    // Comes after CheckEverything, because a check may load more content.
    for (const std::string& mistake : CheckNotedWiredCalls()) Log::Error("{}", mistake);
    for (const TypeInfo* type : TypeInfo::All()) {
        // Types without `create` are left out of the unused ones.
        if (type->create && type->IsA(Component::StaticType()) && !used.contains(type)) {
            audit.unusedComponents.push_back(type->name);
        }
    }
    // Repeated errors are dropped and the rest keep their order. The views point into log.errors,
    // so nothing may be logged during this loop.
    std::set<std::string_view> seen;
    for (const std::string& error : log.errors) {
        if (seen.insert(error).second) audit.mistakes.push_back(error);
    }
    return audit;
}

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

/// The cells of a table row, without the bars at either end.
std::vector<std::string_view> CellsOf(std::string_view row) {
    std::vector<std::string_view> cells;
    row = Trimmed(row);
    if (row.starts_with('|')) row.remove_prefix(1);
    if (row.ends_with('|')) row.remove_suffix(1);
    // Each turn takes the text up to the next bar and then drops it with the bar. The row "|
    // `Door` | spawned by code |" gives "`Door`" and "spawned by code".
    for (std::size_t bar; (bar = row.find('|')) != std::string_view::npos; row.remove_prefix(bar + 1)) {
        cells.push_back(Trimmed(row.substr(0, bar)));
    }
    // What follows the last bar is a cell too, so the result has at least one cell, even for an
    // empty row.
    cells.push_back(Trimmed(row));
    return cells;
}

std::string_view Unquoted(std::string_view name) {
    // A single backquote both starts and ends the name, and without the size test the length would
    // wrap below zero.
    if (name.size() >= 2 && name.starts_with('`') && name.ends_with('`')) return name.substr(1, name.size() - 2);
    return name;
}

}  // namespace

// Reads the rows of a Markdown table and ignores other lines. The first cell is the type and the
// second the reason; further cells are not looked at. Mistakes are added to those already in the
// vector, and reading goes on after each.
UnusedReasons ReadUnusedReasons(std::string_view text, std::string_view listName, std::vector<std::string>& mistakes) {
    UnusedReasons reasons;
    int line = 0;
    // The last line may lack a line break, so the step is limited to what is left of the text.
    for (std::size_t end; !text.empty(); text.remove_prefix(std::min(end + 1, text.size()))) {
        end = std::min(text.find('\n'), text.size());
        ++line;
        const std::string_view row = Trimmed(text.substr(0, end));
        if (!row.starts_with('|')) continue;
        const std::vector<std::string_view> cells = CellsOf(row);
        const std::string_view type = Unquoted(cells.front());
        // Skips the heading and the ruler below it, such as "|---|" or "|:--|".
        if (type.empty() || type == "type" || type.starts_with('-') || type.starts_with(':')) continue;
        const std::string_view reason = cells.size() > 1 ? cells[1] : std::string_view();
        if (reason.empty()) {
            // Such a row is not stored, so for an unused type CheckUnusedReasons will complain as
            // well.
            mistakes.push_back(fmt::format("{}:{}: {} has no reason", listName, line, type));
        } else if (const auto [at, isNew] = reasons.try_emplace(std::string(type), std::string(reason), line); !isNew) {
            // The first entry and its line number stay, since try_emplace does not overwrite.
            mistakes.push_back(
                fmt::format("{}:{}: {} is listed already, on line {}", listName, line, type, at->second.line));
        }
    }
    return reasons;
}

// Compares both ways: an unused component needs a reason, and a reason needs an unused component.
// An empty result means that the two agree.
std::vector<std::string> CheckUnusedReasons(const Audit& audit, const UnusedReasons& reasons,
                                            std::string_view listName) {
    std::vector<std::string> mistakes;
    const std::set<std::string_view> unused(audit.unusedComponents.begin(), audit.unusedComponents.end());
    for (const std::string_view type : audit.unusedComponents) {
        if (!reasons.contains(type)) {
            mistakes.push_back(
                fmt::format("{}: {} is used by no content, and the list does not say why", listName, type));
        }
    }
    for (const auto& [type, reason] : reasons) {
        // From here on the entry is out of place, and the type information only decides which
        // message fits: a component that can be created must be in use, while anything else does
        // not belong in the list.
        if (unused.contains(type)) continue;
        const TypeInfo* const info = TypeInfo::Find(type);
        const bool isComponent = info && info->create && info->IsA(Component::StaticType());
        mistakes.push_back(isComponent ? fmt::format("{}:{}: {} is used by content now, so it leaves the list",
                                                     listName, reason.line, type)
                                       : fmt::format("{}:{}: {} is no component type", listName, reason.line, type));
    }
    return mistakes;
}

void RefuseFaultyContent(const WorldSettings& settings) {
    Audit audit;
    {
        // This world ends with the block, before the outcome is judged.
        const World checking(settings);
        audit = AuditContent("");
    }
    // Without files there are no mistakes either, so a wrong folder would otherwise pass.
    if (audit.files == 0) throw std::runtime_error("there is no content in " + settings.contentDir);
    if (audit.mistakes.empty()) return;
    throw std::runtime_error(fmt::format("the content has {} {}:\n{}", audit.mistakes.size(),
                                         audit.mistakes.size() == 1 ? "mistake" : "mistakes",
                                         fmt::join(audit.mistakes, "\n")));
}

}  // namespace tt
