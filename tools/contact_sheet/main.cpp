/*
 * Reads the command line, draws the contact sheet of one template and writes it as a PNG. Errors
 * logged on the way are collected and printed at the end, and they decide the exit code together
 * with the saving.
 */
#include "contact_sheet/contact_sheet.h"
#include "engine/core.h"
#include "engine/render/screen.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    tt::WorldSettings settings{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR};
    tt::SheetOptions options;
    std::string path;
    std::string output;
    CLI::App app("Draws every clip of a template as a row of frames, with its events, colliders and hit boxes.");
    app.add_option("TEMPLATE", path, "Its path below content/, without extension")->required();
    app.add_option("OUT", output, "The PNG file to write")->required();
    app.add_option("--clips", options.clips, "Only clips whose names start like this: walk,combo")->delimiter(',');
    // The lower limit matters: the spacing of a clip that does not loop divides by the frames
    // minus one.
    app.add_option("--frames", options.frames, "Frames in a row")->check(CLI::Range(2, 32))->capture_default_str();
    app.add_option("--width", options.width, "In pixels")->check(CLI::Range(320, 8000))->capture_default_str();
    // The exclamation mark makes the flag store false, so giving --plain turns the outlines off.
    app.add_flag("!--plain", options.outlines, "Leave the outlines out");
    app.add_option("--content", settings.contentDir, "The content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    // Outlives the world below, so errors logged while it is built, used or torn down are all
    // caught.
    const tt::Log::Capture log;
    bool isSaved = false;
    try {
        const tt::World world(settings);
        const tt::Ref<tt::Object> blueprint = tt::Content::Load<tt::Object>(path);
        // A null template skips both drawing and saving and leaves isSaved false.
        isSaved = blueprint && tt::SavePng(tt::DrawContactSheet(blueprint, options), output);
    } catch (const std::exception& failure) {
        tt::Log::Error("{}", failure.what());
    }
    for (const std::string& error : log.errors) fmt::print(stderr, "{}\n", error);
    // A picture may have been written and the result still be 1, for instance when a clip's check
    // logged a problem.
    return isSaved && log.errors.empty() ? 0 : 1;
}
