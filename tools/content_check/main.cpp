#include "engine/content/audit.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    tt::WorldSettings settings{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR};
    std::string folder;
    CLI::App app("Loads all content and reports every mistake, and the component types that nothing uses.");
    app.add_option("DIR", settings.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--only", folder, "Start only from the files in this subfolder");
    CLI11_PARSE(app, argc, argv);

    const tt::World world(settings);
    const tt::Audit audit = tt::AuditContent(folder);
    if (folder.empty() && !audit.unusedComponents.empty()) {
        fmt::print("Not used by any content: {}\n", fmt::join(audit.unusedComponents, ", "));
    }
    for (const std::string& mistake : audit.mistakes) fmt::print("{}\n", mistake);
    fmt::print("{} content files, {} mistakes\n", audit.files, audit.mistakes.size());
    return audit.mistakes.empty() && audit.files > 0 ? 0 : 1;
}
