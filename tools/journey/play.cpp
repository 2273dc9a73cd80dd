/*
 * Runs one script against a game world and reports how it went. The script is read and its
 * commands are looked up first, and a failure there goes straight to the caller; later, an
 * exception from a step or a closing check becomes the text of the returned outcome. All steps
 * share one Run, which is launched at the end if no step did so, so that there is a scene to hash.
 */
#include "journey/play.h"

#include "journey/command.h"
#include "journey/sight.h"
#include "journey/state_hash.h"
#include "journey/temporary_folder.h"

namespace tt::journey {

namespace fs = std::filesystem;

namespace {

void CheckCommands(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        try {
            Command::For(step);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", step.where, failure.what()));
        }
    }
}

void Perform(const Step& step, Run& run) {
    const Command& command = Command::For(step);
    if (command.kind == Command::Kind::Play) run.Launch();
    command.perform(run, Arguments(step.arguments));
    run.CheckLog();
}

std::string Evidence(Run& run) {
    std::string evidence = "  visible texts:";
    for (const std::string& text : VisibleTexts()) evidence += fmt::format(" \"{}\"", text);
    try {
        return evidence + "\n  picture: " + run.Shot("failure").string();
    } catch (const std::exception& reason) {
        return evidence + "\n  no picture: " + reason.what();
    }
}

}  // namespace

Outcome Play(const fs::path& script, Options options) {
    const std::vector<Step> steps = ReadScript(script);
    CheckCommands(steps);

    // Declared before the run and so destroyed after it: the world is gone before its data folder
    // goes.
    const TemporaryFolder temporary("tooth-and-tremor-journey");
    if (options.world.dataDir.empty()) options.world.dataDir = temporary.Path();
    fs::create_directories(options.world.dataDir);
    Run run(std::move(options));

    std::string where;
    try {
        for (const Step& step : steps) {
            where = step.where + ": " + step.line;
            Perform(step, run);
        }
        where = script.string() + ": at its end";
        run.Launch();
        run.RequireAnnouncedErrors();
        // Has to come before Quit, which replaces the world and with it the scene to hash.
        const std::uint64_t hash = HashState(run.DataDir());
        run.Quit();
        // No frame follows Quit, so this check is what reports errors logged while the world is
        // torn down.
        run.CheckLog();
        return {{}, hash};
    } catch (const std::exception& reason) {
        const std::string failure = fmt::format("{}\n  {}\n{}", where, reason.what(), Evidence(run));
        return {failure, HashState(run.DataDir())};
    }
}

}  // namespace tt::journey
