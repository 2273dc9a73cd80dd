#include "journey/command.h"
#include "journey/pilot/pilot.h"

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
    run.SetActor("pilot", [style] {
        std::optional<Pilot>& pilot = World::Local<Cockpit>().pilot;
        (pilot ? *pilot : pilot.emplace(*style)).Act();
    });
}

const Command kPilot("pilot on|plain|off", [](Run& run, const Arguments& arguments) {
    if (arguments.Word(0) == "plain") {
        SetPilot(run, Pilot::Style::Plain);
    } else {
        SetPilot(run, arguments.Switch(0) ? std::optional(Pilot::Style::Skilled) : std::nullopt);
    }
});

}  // namespace
}  // namespace tt::journey
