/*
 * Turns the command line into the settings for a start. Parse first fills in defaults: the title,
 * the data folder, a random seed and the place of the game's files. The parser then writes over
 * those that an option names, either straight into the settings or through a Read function that
 * throws std::runtime_error for text it refuses.
 */
#include "app/options.h"

#include "engine/platform/folders.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <random>
#include <sstream>

namespace tt {
namespace {

constexpr const char* kTitle = "Tooth and Tremor";
constexpr const char* kFolderName = "tooth-and-tremor";
constexpr int kLongestSide = 8192;

/// An installed game has its files beside its bin folder; otherwise they are where the build left them.
void FindGameFiles(WorldSettings& world) {
    // With a program folder of /usr/bin this gives /usr/share/tooth-and-tremor.
    const std::filesystem::path installed = Folders::Program().parent_path() / "share" / kFolderName;
    const bool isInstalled = std::filesystem::exists(installed);
    // One test decides both folders, so the defaults never mix installed content with baked files
    // of the build.
    world.contentDir = isInstalled ? (installed / "content").string() : TT_CONTENT_DIR;
    world.bakedDir = isInstalled ? (installed / "baked").string() : TT_BAKED_DIR;
}

void ReadSize(const std::string& text, WindowSettings& window) {
    std::istringstream in(text);
    // Stays 0 when the text ends after the width, and so fails the test for 'x'.
    char cross = 0;
    in >> window.width >> cross >> window.height;
    const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
    // Reading the height up to the last character sets eof, so "1280x720" passes, while
    // "1280x720p" stops before the p and is refused. "1280x", or a number too large for an int,
    // fails the stream itself.
    if (!in || !in.eof() || cross != 'x' || !fits(window.width) || !fits(window.height)) {
        throw std::runtime_error("--size takes a width and a height, such as 1280x720, not '" + text + "'");
    }
}

/// The whole text must be a number of 0 to 2^64 - 1: no sign, nothing after it.
std::uint64_t ReadSeed(const std::string& text) {
    std::uint64_t seed = 0;
    // For an unsigned type from_chars takes neither a sign nor leading blanks. "12a" stops at the
    // a, so `end` falls short of the text's end; 2^64 sets an error instead of wrapping round.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("--seed takes a whole number from 0 to 18446744073709551615, not '" + text + "'");
    }
    return seed;
}

std::string ReadDataDir(const std::string& text) {
    // An empty name would put the saves at the root of the file system, and so would the root itself, by any name.
    if (text.empty()) throw std::runtime_error("--data-dir needs the name of a folder; it was given an empty one");
    std::error_code unknown;
    // Resolves links and dots, so that "/tmp/.." is known as the root, and accepts a folder that
    // does not exist yet. When it fails, the comparison is skipped and the name accepted.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(text), unknown);
    if (!unknown && folder == folder.root_path()) {
        throw std::runtime_error("--data-dir needs a folder of its own, not the root of the file system ('" + text +
                                 "')");
    }
    // The resolved path served only for the comparison; a relative name stays relative.
    return text;
}

}  // namespace

std::optional<Options> Options::Parse(int count, const char* const* arguments) {
    Options options;
    options.window.title = kTitle;
    // Must be set before the options are added, because the help text of --data-dir quotes it.
    options.world.dataDir = Folders::UserData() / kFolderName;
    options.world.seed = std::random_device()();
    FindGameFiles(options.world);

    CLI::App app(std::string(kTitle) + ": dinosaurs brawl through cities and wilderness.");
    // The callbacks hold references to the local `options`; they run inside app.parse below, while
    // it still lives.
    app.add_option_function<std::string>(
           "--data-dir", [&](const std::string& text) { options.world.dataDir = ReadDataDir(text); },
           "Where saves and settings are kept")
        ->option_text("DIR [" + options.world.dataDir + "]");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options.window); }, "The size of the window")
        ->option_text("WxH [1280x720]");
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the display; F11 switches while playing");

    // Applies only to options added after it, so those above stay in the ordinary group of the
    // help.
    app.option_defaults()->group("For developers");
    // Any name is accepted here; Play refuses one that no scene has.
    app.add_option("--scene", options.scene, "Start from this scene of content/scenes")->option_text("NAME");
    app.add_option_function<std::string>(
           "--seed", [&](const std::string& text) { options.world.seed = ReadSeed(text); }, "Fix the random numbers")
        ->option_text("N");
    app.add_option("--content-dir", options.world.contentDir, "Read content from here")->option_text("DIR");
    app.add_flag("--vouch-for-content", options.vouchForContent,
                 "Check all content and, when it passes, note beside the baked files that it did, so that a first "
                 "start skips the check; then stop");

    try {
        // Only the call for help is caught. Other parse errors, and those of the Read functions,
        // are std::runtime_errors and go on to main, which shows them.
        app.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    return options;
}

}  // namespace tt
