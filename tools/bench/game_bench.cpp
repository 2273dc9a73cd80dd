#include "app/first_scene.h"
#include "characters/units/unit_base.h"
#include "engine/core.h"
#include "engine/platform/memory.h"
#include "engine/render/screen.h"
#include "journey/pilot/pilot.h"
#include "journey/quick_match.h"
#include "journey/temporary_folder.h"
#include "match/game_manager.h"
#include "stage/spawning/unit_setup.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

// The whole game, in its real scenes and with its shipped content.

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kBrawlFrames = 1800;
constexpr float kBrawlWidthFor30 = 40;

constexpr const char* kEndlessStage = R"(
    type: StageData
    difficultyCampaign: Hard
    enemyTypes: [Carnivore]
    sections:
      - chunk: [chunks/clearing, chunks/clearing, chunks/clearing]
        info: {type: survive, variableAmount: 9999}
        winObjectives: {objectiveName: Survive, condition: Time, time: 9999})";

/// Each side gets this mix, so one fighter in seven is a hero with a whole kit.
constexpr const char* kBrawlers[] = {"fighters/raptor/raptor", "enemies/nipper",  "enemies/soldier_rifle",
                                     "enemies/frillhorn",      "enemies/spitter", "enemies/ravager",
                                     "enemies/nipper"};

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// One line of the kernel's account of this process.
double MemoryInMiB(const std::string& label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// Emptied, as a fresh install would find it.
const std::string& Emptied(const TemporaryFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    return folder.Path();
}

WorldSettings FreshSettings() {
    // This process's own folder of saves, so that benchmarks run side by side keep apart. It goes when the process
    // ends.
    static const TemporaryFolder saves("tooth-and-tremor-bench");
    return {TT_CONTENT_DIR, TT_BAKED_DIR, Emptied(saves), 1, nullptr, {{"bench/endless", kEndlessStage}}};
}

/// Two sides of computer fighters around the hero, in the match scene. Nobody dies.
class Brawl {
public:
    /// With `seesAll` each fighter weighs every other on the stage in every frame, instead of those on its screen.
    Brawl(int fighters, bool seesAll) : _seesAll(seesAll) {
        QuickMatch([this] { Frame(); }).Play("bench/endless", "fighters/rex/rex");
        while (!GameManager::Instance()->isGameReady) Frame();
        const Ref<Object> hero = GameManager::Instance()->firstPlayer;
        const float width = kBrawlWidthFor30 * static_cast<float>(fighters) / 30;
        hero->SetPosition(Vec2(8 + kBrawlWidthFor30 / 2, 3));
        _units.push_back(hero->Get<UnitBase>());
        for (int i = 1; i < fighters; ++i) {
            Join(kBrawlers[i / 2 % std::size(kBrawlers)],
                 8 + width * static_cast<float>(i) / static_cast<float>(fighters),
                 i % 2 == 0 ? Faction::Player : Faction::Enemy);
        }
        for (int frame = 0; frame < 120; ++frame) Frame();
    }

    void Frame() {
        for (const Ref<UnitBase>& unit : _units) {
            if (unit) unit->currentHealth = unit->maxHealth = 1e4f;
        }
        _world.Frame(kFrame);
    }

    double Survivors() const {
        return static_cast<double>(
            std::ranges::count_if(_units, [](const auto& unit) { return unit && unit->isAlive; }));
    }

private:
    void Join(const char* path, float x, Faction side) {
        const Ref<Object> fighter = Instantiate(Content::Load<Object>(path), Vec3(x, 4, 0));
        fighter->SetLayer(Layer::Named(EnumName(side)));
        _units.push_back(fighter->Get<UnitBase>());
        _units.back()->unitFaction = side;
        _units.back()->type = UnitType::Mob;
        UnitSetup::ApplyDifficulty(fighter);
        UnitSetup::SetSearching(fighter, _seesAll);
    }

    bool _seesAll;
    World _world{FreshSettings()};
    std::vector<Ref<UnitBase>> _units;
};

/// The same number of boxes, shoving each other on a floor.
double BareBox2DMillisecondsPerFrame(int bodies) {
    b2World world({0, -30});
    b2PolygonShape shape;
    b2BodyDef definition;
    shape.SetAsBox(1000, 1);
    world.CreateBody(&definition)->CreateFixture(&shape, 0);
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    shape.SetAsBox(0.6f, 1);
    for (int i = 0; i < bodies; ++i) {
        definition.position = {kBrawlWidthFor30 / 30 * static_cast<float>(i), 2};
        world.CreateBody(&definition)->CreateFixture(&shape, 1);
    }
    Rng rng;
    const auto simulate = [&] {
        for (float time = 0; time < kBrawlFrames * kFrame; time += Time::kStep) {
            for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
                body->ApplyForceToCenter({rng.Range(-150.0f, 150.0f), 0}, true);
            }
            world.Step(Time::kStep, 8, 3);
        }
    };
    return MillisecondsOf(simulate) / kBrawlFrames;
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

void SimulateBrawl(benchmark::State& state) {
    const int fighters = static_cast<int>(state.range(0));
    Brawl brawl(fighters, state.range(1) != 0);
    std::vector<double> frames;
    for (auto _ : state) frames.push_back(MillisecondsOf([&] { brawl.Frame(); }));
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["worst_ms"] = Percentile(frames, 100);
    state.counters["times_bare_box2d"] = Mean(frames) / BareBox2DMillisecondsPerFrame(fighters);
    state.counters["fighters"] = brawl.Survivors();
}
BENCHMARK(SimulateBrawl)
    ->ArgNames({"fighters", "sees_all"})
    ->ArgsProduct({{30, 120}, {0, 1}})
    ->Iterations(kBrawlFrames)
    ->Unit(benchmark::kMillisecond);

/// A frame and its picture at 1280x720, which includes reading the picture back.
void DrawBrawl(benchmark::State& state) {
    Brawl brawl(30, true);
    Screen::Capture();
    std::vector<double> frames;
    std::vector<double> calls;
    std::vector<double> screensFilled;
    std::vector<double> triangles;
    const double screen = Screen::Width() * Screen::Height();
    for (auto _ : state) {
        frames.push_back(MillisecondsOf([&] {
            brawl.Frame();
            Screen::Capture();
        }));
        calls.push_back(Screen::Stats().drawCalls);
        screensFilled.push_back(Screen::Stats().pixelsFilled / screen);
        triangles.push_back(Screen::Stats().triangles);
    }
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["worst_ms"] = Percentile(frames, 100);
    state.counters["draw_calls"] = Mean(calls);
    state.counters["most_draw_calls"] = Percentile(calls, 100);
    state.counters["screens_filled"] = Mean(screensFilled);
    state.counters["triangles"] = Mean(triangles);
    state.counters["most_screens_filled"] = Percentile(screensFilled, 100);
    if (const char* picture = std::getenv("TT_BENCH_PICTURE")) SavePng(Screen::Capture(), picture);
}
BENCHMARK(DrawBrawl)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From a loaded menu's state to the first picture of a stage, without the fade.
void LoadStage(benchmark::State& state) {
    for (auto _ : state) {
        World world(FreshSettings());
        const QuickMatch match([&] { world.Frame(kFrame); });
        Screen::Capture();
        const auto load = [&] {
            match.Play("campaigns/rampage/stage_2", "fighters/rex/rex");
            Screen::Capture();
        };
        state.SetIterationTime(MillisecondsOf(load) / 1000);
    }
}
BENCHMARK(LoadStage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// With real waits, and every frame drawn. Run it alone for the cost of opening the device, and for the menu's peak.
void LaunchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        World world(FreshSettings());
        KeepMemoryTight();
        Scenes::Load(kFirstScene);
        double lastFrame = 0;
        const auto frame = [&] {
            lastFrame = MillisecondsOf([&] {
                world.Frame(static_cast<float>(lastFrame / 1000));
                Screen::Capture();
            });
        };
        const auto launch = [&] {
            while (!Scenes::IsLoaded("Content Database Expansion")) frame();
            frame();
        };
        state.SetIterationTime(MillisecondsOf(launch) / 1000);
        for (int i = 0; i < 180; ++i) frame();
    }
    state.counters["peak_MiB"] = MemoryInMiB("VmHWM:");
}
BENCHMARK(LaunchToMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Ten stages five times over, the pilot playing each for ten seconds. Run it alone for a match's peak.
void FiftyMatches(benchmark::State& state) {
    World world(FreshSettings());
    KeepMemoryTight();
    const QuickMatch match([&] { world.Frame(kFrame); });
    int played = 0;
    for (auto _ : state) {
        match.Play(fmt::format("campaigns/gaia/stage_{}", played % 10 + 1), "fighters/triceratops/triceratops");
        Pilot pilot(Pilot::Style::Skilled);
        for (int frame = 0; frame < 600; ++frame) {
            pilot.Act();
            world.Frame(kFrame);
            if (frame % 100 == 0) Screen::Capture();
        }
        pilot.Leave();
        if (++played % 10 == 0) state.counters[fmt::format("MiB_after_{}", played)] = MemoryInMiB("VmRSS:");
    }
    state.counters["peak_MiB"] = MemoryInMiB("VmHWM:");
}
BENCHMARK(FiftyMatches)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr const char* kFightStages[] = {"rampage/stage_2",   "rampage/stage_7",  "hunter/stage_3", "hunter/stage_8",
                                        "gaia/stage_4",      "gaia/stage_9",     "titan/stage_5",  "titan/stage_8",
                                        "dominator/stage_1", "dominator/stage_6"};

/// Two stages of each campaign, each played for twenty seconds with a picture every sixth frame. A page that is
/// unpacked after the first picture of the fight made that frame wait; `unpacks_in_fight` should be 0.
void UnpacksInFight(benchmark::State& state) {
    World world(FreshSettings());
    const QuickMatch match([&] { world.Frame(kFrame); });
    double atStart = 0;
    double inFight = 0;
    double atlasBytes = 0;
    int played = 0;
    for (auto _ : state) {
        match.Play(fmt::format("campaigns/{}", kFightStages[played++ % std::size(kFightStages)]), "fighters/rex/rex");
        while (!GameManager::Instance()->isGameReady) world.Frame(kFrame);
        const std::int64_t before = Screen::Stats().atlasUnpacks;
        Screen::Capture();
        const std::int64_t ready = Screen::Stats().atlasUnpacks;
        atlasBytes += static_cast<double>(Screen::Stats().atlasBytes);
        Pilot pilot(Pilot::Style::Skilled);
        for (int frame = 0; frame < 1200; ++frame) {
            pilot.Act();
            world.Frame(kFrame);
            if (frame % 6 == 0) Screen::Capture();
        }
        pilot.Leave();
        atStart += static_cast<double>(ready - before);
        inFight += static_cast<double>(Screen::Stats().atlasUnpacks - ready);
    }
    state.counters["unpacks_at_start"] = atStart / played;
    state.counters["unpacks_in_fight"] = inFight;
    state.counters["atlas_MiB_at_start"] = atlasBytes / played / (1 << 20);
}
BENCHMARK(UnpacksInFight)->Iterations(std::size(kFightStages))->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
