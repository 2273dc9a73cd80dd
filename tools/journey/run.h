#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/storage/clock.h"

namespace tt::journey {

struct Options {
    WorldSettings world;  ///< Its clock is replaced by one that follows the frames.
    /// A fixed day, so that a journey gives the same game whenever it is played.
    LocalTime date = std::chrono::local_days(std::chrono::year(2027) / 1 / 15) + std::chrono::hours(12);
    glm::ivec2 screenSize{1280, 720};
    std::filesystem::path outDir;
};

/// The game as commands see it: a world that runs only when told to. A logged error that was not announced throws a
/// Failure out of the frame that logged it.
class Run {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Run(Options options);

    /// Loads the first scene, unless that is done already.
    void Launch();
    /// The same with another scene, this once.
    void LaunchInto(const std::string& scene);
    /// Ends the game, keeping its data folder, and readies the next launch.
    void Quit();
    void SetFirstScene(std::string name) { _firstScene = std::move(name); }

    void Frame();
    void Wait(float seconds);
    /// False if the condition does not hold within that much real time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Has `act` called before every frame, across launches, in place of the one of that name. Null removes it.
    void SetActor(const std::string& name, std::function<void()> act);

    LocalTime Now() const;
    void SetClock(LocalTime time) { _options.date += time - Now(); }
    void Resize(glm::ivec2 size);
    void SetTouchScreen(bool present);
    /// A finger that was never used before, or the mouse when there is no touch screen.
    FingerId NewFinger();
    /// Chance for commands, apart from the game's own.
    Rng& Dice() { return _dice; }
    template <class List>
    typename List::value_type Pick(const List& list) {
        return list.at(_dice.Range(0, static_cast<int>(list.size())));
    }
    /// The matches played out since the last count, across launches.
    struct Record {
        int wins = 0;
        int losses = 0;
    };
    Record& Results() { return _results; }
    const std::string& DataDir() const { return _options.world.dataDir; }
    const std::filesystem::path& OutDir() const { return _options.outDir; }

    /// Writes NAME.png to the output folder and returns its path.
    std::filesystem::path Shot(const std::string& name);

    /// From now on, errors that contain the text are no failure. A required one has to come before the end.
    void AnnounceError(const std::string& text, bool required) { _announcedErrors[text] = required; }
    void CheckLog();
    void RequireAnnouncedErrors() const;

private:
    void MakeWorld();

    Options _options;
    std::string _firstScene;
    bool _isLaunched = false;
    bool _hasTouchScreen = true;
    std::int64_t _frames = 0;
    FingerId _lastFinger = 0;
    Rng _dice;
    Record _results;
    std::map<std::string, std::function<void()>> _actors;
    std::map<std::string, bool> _announcedErrors;  ///< True while still awaited.
    Log::Capture _log;
    std::unique_ptr<World> _world;
};

}  // namespace tt::journey
