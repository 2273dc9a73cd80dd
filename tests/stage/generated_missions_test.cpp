/*
 * Plays missions drawn by the generator to their end, with a skilled pilot at the controls, for
 * each pairing of seven mission types and three difficulties. A case first moves the random
 * sequence on, then generates, loads and plays its missions one after another. A mission that
 * outlasts the time limit fails the case at once in its report, while a lost one is tolerated so
 * long as another is won. The generator, the runtime data and the selected arena are shared state
 * that must be filled before the arena scene loads.
 */
#include <cstdlib>

#include "characters/units/unit_base.h"
#include "data/missions/mission_stage_info.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "journey/pilot/pilot.h"
#include "stage/level.h"
#include "stage/objectives/objective.h"
#include "support/match_test.h"

namespace tt {
namespace {

// In seconds of match time.
constexpr float kLongestMission = 600;
constexpr int kFramesBetweenHeals = 15;

/// Set TT_MISSIONS for a longer search.
int MissionsPerCase() {
    // Text that atoi reads as 0 plays no mission at all, and the closing check on wins then fails.
    const char* wanted = std::getenv("TT_MISSIONS");
    return wanted ? std::atoi(wanted) : 3;
}

// Names the arena, then the first objective and first chunk of each section, for failure messages.
// The calls of at(0) throw if a section has no objective or no chunk.
std::string Describe(const StageData& stage) {
    std::string text(EnumName(stage.backgroundArena));
    for (const Ref<SectionData>& section : stage.sections) {
        text += fmt::format(", {} in {}", EnumName(section->winObjectives.at(0)->objectiveName),
                            section->chunk.at(0)->Name());
    }
    return text;
}

/// The hero and what it protects are healed all along, so that no death can cut short a mission that would never have
/// ended.
class GeneratedMissionTest : public MatchTest,
                             public testing::WithParamInterface<std::tuple<ActiveMissionType, Difficulty>> {
protected:
    // Type and difficulty go in before GenerateMissionByMode, which draws the stage from them.
    // That stage, the hero and the arena are then handed over before the scene loads, because the
    // match is built from them. The stage is returned so that the caller can describe it.
    Ref<StageData> PlayNewMission(ActiveMissionType slot, Difficulty level) {
        RuntimeData& runtime = *RuntimeData::Instance();
        const Ref<MissionStageInfo> generator = runtime.MissionGenerator();
        generator->SetCurrentActiveMissionType(slot);
        generator->SetCurrentMission(slot);
        generator->SetDifficulty(level);
        generator->GenerateMissionByMode(slot);
        runtime.SetMissionStage(generator, generator->CurrentStageData());
        runtime.SetPlayerCharacter(Content::Load<Object>(kRex));
        CharacterSelection::Instance()->SetArenaSelected(generator->CurrentStageData()->backgroundArena);
        Scenes::Load("Building Arena");
        Frame();
        RunUntilReady();
        return generator->CurrentStageData();
    }

    static void HealOwnSide() {
        for (const Ref<UnitBase>& unit : Scenes::FindAll<UnitBase>()) {
            // The dead are skipped, so healing never gives health to a unit that has already
            // fallen.
            if (unit->isAlive && unit->unitFaction == Faction::Player) unit->currentHealth = unit->maxHealth;
        }
    }

    // Returns false if the time runs out before the game is over.
    bool PilotToTheEnd() {
        Pilot pilot(Pilot::Style::Skilled);
        const bool hasEnded = RunUntil(
            [&] {
                // Healing comes before the pilot's move, on every fifteenth frame.
                if (Time::FrameCount() % kFramesBetweenHeals == 0) HealOwnSide();
                pilot.Act();
                return Game().isGameOver;
            },
            kLongestMission);
        // Reached after a finished mission and after a timeout alike.
        pilot.Leave();
        return hasEnded;
    }

    // Lists the living of both sides with their places, to show who or what a stuck mission was
    // waiting for.
    static std::string Standing() {
        std::string text = fmt::format("stuck in section {} with", Level::Instance()->currentStage);
        for (const Ref<UnitBase>& unit : Scenes::FindAll<UnitBase>()) {
            if (!unit->isAlive) continue;
            text +=
                fmt::format(" {} at ({:.1f}, {:.1f})", unit->Owner()->Name(), unit->Position().x, unit->Position().y);
        }
        return text;
    }
};

TEST_P(GeneratedMissionTest, ComesToAnEnd) {
    const auto [slot, level] = GetParam();
    Backstage();
    // Every world has the same seed, and each case is to draw missions of its own.
    for (int draws = 100 * static_cast<int>(slot) + 10 * static_cast<int>(level); draws > 0; --draws) Random::Value();

    int wins = 0;
    for (int i = 0; i < MissionsPerCase(); ++i) {
        const std::string mission = Describe(*PlayNewMission(slot, level));
        // Taken once the match is ready, so the time printed below leaves out the loading.
        const float start = Time::Now();
        EXPECT_TRUE(PilotToTheEnd()) << mission << ": " << Standing();
        // The section index equals the number of sections only when the last one has been passed;
        // a mission that ended earlier counts as not won.
        const bool isWon = Level::Instance()->currentStage == Level::Instance()->totalStage;
        wins += isWon;
        // Being set is enough, whatever the value.
        if (std::getenv("TT_VERBOSE")) {
            fmt::print("{} after {:.0f} s: {}; hero at ({:.0f}, {:.0f})\n", isWon ? "won" : "not won",
                       Time::Now() - start, mission, Hero().Position().x, Hero().Position().y);
        }
    }
    // One win among the missions of a case is enough.
    EXPECT_GT(wins, 0) << "every mission was lost by a hero who cannot be worn down";
}

// Seven types by three difficulties give 21 cases.
INSTANTIATE_TEST_SUITE_P(EveryKind, GeneratedMissionTest,
                         testing::Combine(testing::Values(ActiveMissionType::Hunt, ActiveMissionType::TakeDown,
                                                          ActiveMissionType::Survive, ActiveMissionType::Duel,
                                                          ActiveMissionType::DestroyNest, ActiveMissionType::DefendNest,
                                                          ActiveMissionType::Escape),
                                          testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard)),
                         [](const auto& test) {
                             // Yields names such as HuntEasy. GoogleTest wants them unique and
                             // made of letters, digits and underscores.
                             return fmt::format("{}{}", EnumName(std::get<0>(test.param)),
                                                EnumName(std::get<1>(test.param)));
                         });

}  // namespace
}  // namespace tt
