#include "characters/fighters/character_skill.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "journey/pilot/pilot.h"
#include "support/match_test.h"

namespace tt {
namespace {

/// What the newcomer did in a stretch of play.
struct Habits {
    float start = 0;
    float farthest = 0;
    int bites = 0;
    bool hasBlocked = false;
    bool hasUsedSkill = false;
};

class NewcomerTest : public MatchTest {
protected:
    Habits Watch(std::uint64_t seed, float seconds) {
        Play("campaigns/rampage/stage_1");
        Hero().skill->SetEnergySkillU(CharacterSkill::kFullEnergy);  // The ultimate is there to be had.
        Pilot pilot(Pilot::Style::Newcomer, seed);
        Habits habits{.start = Hero().Position().x, .farthest = Hero().Position().x};
        int lastStep = 0;
        RunUntil(
            [&] {
                pilot.Act();
                habits.farthest = std::max(habits.farthest, Hero().Position().x);
                const int step = Hero().stats->atkCounter;
                habits.bites += step != std::exchange(lastStep, step) && step > 0;
                habits.hasBlocked |= Hero().unitBase->isBlocking;
                habits.hasUsedSkill |= Hero().stats->isUsingSkill || Hero().skill->isUltimateUse;
                return false;
            },
            seconds);
        pilot.Leave();
        return habits;
    }
};

// With its skills ready and its ultimate charged, as a first try begins.
TEST_F(NewcomerTest, WalksOnAndBitesButNeverBlocksOrUsesASkill) {
    const Habits habits = Watch(7, 30);
    EXPECT_GT(habits.farthest - habits.start, 15) << "it went on towards the fight";
    EXPECT_GT(habits.bites, 5);
    EXPECT_FALSE(habits.hasBlocked);
    EXPECT_FALSE(habits.hasUsedSkill);
}

}  // namespace
}  // namespace tt
