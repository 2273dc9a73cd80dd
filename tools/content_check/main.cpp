/*
 * Builds a world from the command line's settings, audits the content in it, prints the mistakes
 * and turns the outcome into an exit code. The comparison with the list of unused types appends to
 * the audit's own mistakes, so it has to run before they are printed and counted.
 */
#include "engine/content/audit.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace {

/// Each type that no content uses, with the reason that the list gives; the mistakes of the list join the audit's.
void ReportUnused(tt::Audit& audit, const std::filesystem::path& list) {
    const std::string listName = std::filesystem::proximate(list).generic_string();
    std::ifstream file(list);
    if (!file) {
        audit.mistakes.push_back(fmt::format("{}: cannot be read, so no unused type has a reason", listName));
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    const tt::UnusedReasons reasons = tt::ReadUnusedReasons(text.str(), listName, audit.mistakes);

    fmt::print("Not used by any content: {}\n", audit.unusedComponents.size());
    for (const std::string_view type : audit.unusedComponents) {
        const auto reason = reasons.find(type);
        // A type without an entry is still printed, so the count above matches the lines below it.
        fmt::print("  {}: {}\n", type, reason != reasons.end() ? reason->second.reason : "NO REASON");
    }
    for (std::string& mistake : tt::CheckUnusedReasons(audit, reasons, listName)) {
        audit.mistakes.push_back(std::move(mistake));
    }
}

}  // namespace

int main(int argc, char** argv) {
    tt::WorldSettings settings{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR};
    std::string folder;
    std::filesystem::path reasons = TT_UNUSED_TYPES;
    CLI::App app("Loads all content and reports every mistake, and the component types that nothing uses.");
    app.add_option("DIR", settings.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--only", folder, "Start only from the files in this subfolder");
    app.add_option("--unused", reasons, "The list of why each type that no content uses stays so");
    CLI11_PARSE(app, argc, argv);

    // Must follow the parsing, which may have changed the content folder in the settings.
    const tt::World world(settings);
    tt::Audit audit = tt::AuditContent(folder);
    // An audit that starts from one subfolder does not begin from the rest of the content, so a
    // type missing there may well be used elsewhere.
    if (folder.empty()) ReportUnused(audit, reasons);
    for (const std::string& mistake : audit.mistakes) fmt::print("{}\n", mistake);
    fmt::print("{} content files, {} mistakes\n", audit.files, audit.mistakes.size());
    // Finding no files also fails: 0 files and 0 mistakes return 1.
    return audit.mistakes.empty() && audit.files > 0 ? 0 : 1;
}
