/*
 * Turns the command line into Options, plays the script and reports the outcome. The state hash
 * goes to standard output and failures to the error stream. The exit code is 0 for a script that
 * passed, 1 for one that failed and 2 for an exception.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "journey/command.h"
#include "journey/play.h"

int main(int argc, char** argv) {
    using namespace tt::journey;

    Options options{.world = {.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR}};
    std::filesystem::path script;
    // Kept as text until the try block, so that a parsing exception ends in a message and code 2.
    std::string date, size;

    CLI::App app("Plays Tooth and Tremor from a script, without a display. See docs/journeys.md.");
    app.add_option("--seed", options.world.seed, "The seed of all random numbers (default 1)");
    app.add_option("--date", date, "The local time at launch, as 2027-01-31T23:59:00");
    app.add_option("--data-dir", options.world.dataDir, "Saves and preferences (default: an empty, temporary folder)");
    app.add_option("--content-dir", options.world.contentDir, "Another copy of the content");
    app.add_option("--size", size, "The screen, as 1280x720");
    app.add_option("--out", options.outDir, "Where pictures go (default: shots/NAME in the build folder)");
    app.add_option("FILE", script, "The script")->required();
    // Returns from main by itself on a bad option or a call for help, with the parser's own exit
    // code.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!date.empty()) options.date = ParseDate(date);
        if (!size.empty()) options.screenSize = ParseSize(size);
        if (options.outDir.empty()) {
            // A script named "a/fall.txt" has the stem "fall", so its pictures go to shots/fall
            // beside the baked folder.
            options.outDir = std::filesystem::path(TT_BAKED_DIR).parent_path() / "shots" / script.stem();
        }
        const Outcome outcome = Play(script, std::move(options));
        if (!outcome.failure.empty()) fmt::print(stderr, "{}\n", outcome.failure);
        // Printed for a failed script too.
        fmt::print("state {:016x}\n", outcome.stateHash);
        return outcome.failure.empty() ? 0 : 1;
    } catch (const std::exception& reason) {
        fmt::print(stderr, "{}\n", reason.what());
        return 2;
    }
}
