#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tt {

/// Everything that a run takes from outside. The same settings and input give the same game.
struct WorldSettings {
    std::string contentDir;
    std::string bakedDir;
    std::string dataDir;  ///< Saves and preferences.
    std::uint64_t seed = 1;
    /// The local date and time; the machine's when empty.
    std::function<std::chrono::local_seconds()> clock;
    /// YAML by content path. It hides the file of that path, if there is one.
    std::map<std::string, std::string, std::less<>> contentOverrides;
};

/// A part of the engine that takes its turn in every frame. The phases are listed in the order that they run.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Within a phase, lower goes first.
    virtual int Order() const { return 0; }

    /// Before the starts: input.
    virtual void BeginFrame() {}
    /// Before the OnStep hooks of each step.
    virtual void BeginStep() {}
    /// After them: physics and contacts.
    virtual void Solve() {}
    /// Once a frame, with the part of a step (0 to 1) by which game time is ahead of the last one.
    virtual void EndSteps(float /*ahead*/) {}
    /// After OnFrame and the routines.
    virtual void Animate() {}
    /// After OnLateFrame: layout, visibility, drawing, sound.
    virtual void Present() {}
    /// After a scene has been loaded or unloaded.
    virtual void ScenesChanged() {}
};

/// One run of the game. There is one at a time, and nothing of it is left when it ends.
class World {
public:
    explicit World(WorldSettings settings);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that took that much real time.
    void Frame(float seconds);

    static WorldSettings& Settings();

    /// This run's one T, made on first use: the place for what would otherwise be a static variable.
    /// It outlives all objects. A System takes part in frames from then on.
    template <class T>
    static T& Local() {
        static T* instance = nullptr;
        if (!instance) [[unlikely]] {
            instance = new T();
            if constexpr (std::derived_from<T, System>) AddSystem(*instance);
            AtEnd([] {
                delete instance;
                instance = nullptr;
            });
        }
        return *instance;
    }

private:
    static void AddSystem(System& system);
    static void AtEnd(void (*cleanUp)());

    template <class... Args>
    void RunSystems(void (System::*phase)(Args...), Args... args);
    void RunSteps();

    WorldSettings _settings;
    std::vector<System*> _systems;
    std::vector<void (*)()> _cleanUps;
    double _unsteppedTime = 0;
    bool _hasJustLoaded = false;
};

}  // namespace tt
