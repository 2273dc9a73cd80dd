/*
 * Owns the single running world and drives its frame. Systems and other per-run instances register
 * themselves through Local on first use; Frame then calls the phases of the systems, the
 * hierarchy, the scheduler and the scene loader in a fixed order, and the destructor takes
 * everything down in reverse order of creation.
 */
#include "engine/scene/world.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <stdexcept>

namespace tt {
namespace {

constexpr float kLongestFrame = 0.25f;
/// The real time of the frame after a load is mostly loading time, which the game must not feel.
constexpr float kLongestFrameAfterLoad = 1.0f / 60;
/// Keeps rounding from putting off a step that is due exactly at the frame's time.
constexpr double kStepSlack = 1e-7;

World* current = nullptr;

World& Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

}  // namespace

World::World(WorldSettings settings) : _settings(std::move(settings)) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
}

World::~World() {
    // Objects go first, while the instances they may use still exist.
    Local<Hierarchy>().DestroyEverything();
    _systems.clear();
    // Not a plain loop over the list, because a destructor may call Local and so add another
    // clean-up.
    while (!_cleanUps.empty()) {
        const auto cleanUp = _cleanUps.back();
        _cleanUps.pop_back();
        cleanUp();
    }
    current = nullptr;
}

WorldSettings& World::Settings() { return Current()._settings; }

void World::AddSystem(System& system) {
    std::vector<System*>& systems = Current()._systems;
    // Systems of equal order stay in the order they were made.
    systems.insert(std::ranges::upper_bound(systems, system.Order(), {}, &System::Order), &system);
}

void World::AtEnd(void (*cleanUp)()) { Current()._cleanUps.push_back(cleanUp); }

template <class... Args>
void World::RunSystems(void (System::*phase)(Args...), Args... args) {
    for (System* system : std::vector(_systems)) (system->*phase)(args...);  // A copy: a phase may bring in another.
}

void World::Frame(float seconds) {
    Hierarchy& hierarchy = Local<Hierarchy>();
    Scheduler& scheduler = Local<Scheduler>();
    SceneLoader& loader = Local<SceneLoader>();
    Local<FrameClock>().Advance(Clamp(seconds, 0, _hasJustLoaded ? kLongestFrameAfterLoad : kLongestFrame));

    RunSystems(&System::BeginFrame);
    hierarchy.RunStarts();
    loader.ReportFinishedLoads();
    RunSteps();
    hierarchy.RunFrames();
    scheduler.RunTimed();
    // Again, for objects made during the steps, frames and timed tasks, so that they have started
    // before Animate.
    hierarchy.RunStarts();
    RunSystems(&System::Animate);
    hierarchy.RunLateFrames();
    RunSystems(&System::Present);
    scheduler.RunEndOfFrame();
    hierarchy.CollectGarbage();

    _hasJustLoaded = loader.ApplyChanges();
    if (_hasJustLoaded) RunSystems(&System::ScenesChanged);
}

void World::RunSteps() {
    FrameClock& clock = Local<FrameClock>();
    _unsteppedTime += clock.delta;
    clock.isInStep = true;
    // With 0.005 s left over and a delta of 0.05 s, two steps run and 0.015 s remains, so EndSteps
    // gets 0.75. The slack can leave the remainder slightly below 0, hence the clamp.
    while (_unsteppedTime + kStepSlack >= Time::kStep) {
        _unsteppedTime -= Time::kStep;
        RunSystems(&System::BeginStep);
        Local<Hierarchy>().RunSteps();
        RunSystems(&System::Solve);
        Local<Scheduler>().RunAfterStep();
    }
    clock.isInStep = false;
    RunSystems(&System::EndSteps, Clamp01(static_cast<float>(_unsteppedTime / Time::kStep)));
}

}  // namespace tt
