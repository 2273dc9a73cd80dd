#include "journey/command.h"
#include "journey/pilot/pilot.h"

#include <limits>
#include <optional>

namespace tt::journey {
namespace {

/// The pilot goes with its world; the wish for one lasts across launches.
struct Cockpit {
    std::optional<Pilot> pilot;
};

void SetPilot(Run& run, std::optional<Pilot::Style> style) {
    if (std::optional<Pilot>& pilot = World::Local<Cockpit>().pilot) {
        pilot->Leave();
        pilot.reset();
    }
    if (!style) {
        run.SetActor("pilot", nullptr);
        return;
    }
    // Each launch gives the newcomer new whims, drawn from the journey's seed.
    run.SetActor("pilot", [style, &run] {
        std::optional<Pilot>& pilot = World::Local<Cockpit>().pilot;
        if (!pilot) {
            const bool hasWhims = *style == Pilot::Style::Newcomer;
            pilot.emplace(*style, hasWhims ? run.Dice().Range(1, std::numeric_limits<int>::max()) : 1);
        }
        pilot->Act();
    });
}

const Command kPilot("pilot on|plain|newcomer|off", [](Run& run, const Arguments& arguments) {
    if (arguments.Word(0) == "plain") {
        SetPilot(run, Pilot::Style::Plain);
    } else if (arguments.Word(0) == "newcomer") {
        SetPilot(run, Pilot::Style::Newcomer);
    } else {
        SetPilot(run, arguments.Switch(0) ? std::optional(Pilot::Style::Skilled) : std::nullopt);
    }
});

}  // namespace
}  // namespace tt::journey
