/*
 * Drives a world frame by frame and keeps what has to outlive it. Quit replaces the world, while
 * the options, actors, announced errors, frame count and dice stay. Waiting and launching advance
 * the game through Frame, which lets the actors act, steps the world and then checks the log, so
 * an unannounced error can throw out of any of them.
 */
#include "journey/run.h"

#include "engine/platform/leaving.h"

#include "app/first_scene.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "journey/script.h"

namespace tt::journey {

namespace {

constexpr int kFramesPerSecond = 60;
// Waits are counted with one constant and the world is stepped with the other, so they must agree.
static_assert(Run::kFrame == 1.0f / kFramesPerSecond);

}  // namespace

// The complement of the seed keeps the commands' dice from starting out like a generator with the
// world's own seed.
Run::Run(Options options) : _options(std::move(options)), _firstScene(kFirstScene), _dice(~_options.world.seed) {
    // The clock holds this object's address, so a Run must stay where it was built.
    _options.world.clock = [this] { return Now(); };
    MakeWorld();
}

void Run::MakeWorld() {
    Leaving::Forget();
    _world = std::make_unique<World>(_options.world);
    _isLaunched = false;
    // Size and touch screen are applied again to each new world, so what a command changed
    // survives Quit.
    Resize(_options.screenSize);
    SetTouchScreen(_hasTouchScreen);
}

void Run::Launch() {
    if (std::exchange(_isLaunched, true)) return;
    Scenes::Load(_firstScene);
    Frame();  // The scene is created at the end of this frame,
    Frame();  // and started and laid out in this one.
}

void Run::LaunchInto(const std::string& scene) {
    // Without effect when the game is already launched, since Launch then returns at once.
    std::string usual = std::exchange(_firstScene, scene);
    Launch();
    _firstScene = std::move(usual);
}

void Run::Quit() {
    _world.reset();
    ++_options.world.seed;  // A real second launch does not repeat the luck of the first.
    MakeWorld();
}

void Run::Frame() {
    for (const auto& [name, act] : _actors) act();
    ++_frames;
    _world->Frame(kFrame);
    CheckLog();
}

void Run::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Run::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Half a second makes 30 frames and up to 31 tests: one before each frame and one after the
    // last. A condition that holds already costs no frame.
    for (auto frames = std::llround(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Run::SetActor(const std::string& name, std::function<void()> act) {
    // Emplace would leave an existing entry as it is, so the old one has to go first.
    _actors.erase(name);
    if (act) _actors.emplace(name, std::move(act));
}

// Whole seconds only: after 90 frames the clock has moved by 1 second.
LocalTime Run::Now() const { return _options.date + std::chrono::seconds(_frames / kFramesPerSecond); }

void Run::Resize(glm::ivec2 size) {
    _options.screenSize = size;
    Screen::Resize(size.x, size.y);
}

void Run::SetTouchScreen(bool present) {
    _hasTouchScreen = present;
    InputFeed::SetTouchScreen(present);
}

FingerId Run::NewFinger() { return _hasTouchScreen ? ++_lastFinger : kMouseFinger; }

std::filesystem::path Run::Shot(const std::string& name) {
    std::filesystem::path file = _options.outDir / (name + ".png");
    if (!SavePng(Screen::Capture(), file)) throw Failure("cannot write " + file.string());
    return file;
}

void Run::CheckLog() {
    _log.warnings.clear();
    std::string unannounced;
    // Takes the errors out of the log, so that each is reported once and a later check does not
    // throw for it again.
    for (const std::string& error : std::exchange(_log.errors, {})) {
        bool isAnnounced = false;
        for (auto& [text, isAwaited] : _announcedErrors) {
            if (error.find(text) == std::string::npos) continue;
            isAnnounced = true;
            isAwaited = false;
        }
        if (!isAnnounced) unannounced += "\n    " + error;
    }
    if (!unannounced.empty()) throw Failure("the game logged an error:" + unannounced);
}

void Run::RequireAnnouncedErrors() const {
    for (const auto& [text, isAwaited] : _announcedErrors) {
        if (isAwaited) throw Failure(fmt::format("the error \"{}\" was announced but never logged", text));
    }
}

}  // namespace tt::journey
