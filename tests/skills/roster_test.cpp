#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_base.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "data/definitions/characters.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "match/pause_manager.h"
#include "support/arena_test.h"

#include <fmt/format.h>

#include <filesystem>

namespace tt {

namespace {

constexpr std::array kSkills{WhichSkill::SkillA, WhichSkill::SkillD, WhichSkill::SkillU};

/// The folders below content/fighters that hold a character.
std::vector<std::string> RosterFolders() {
    std::vector<std::string> names;
    for (const auto& folder : std::filesystem::directory_iterator(TT_CONTENT_DIR "/fighters")) {
        if (exists(folder.path() / "character.yaml")) names.push_back(folder.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

/// A hero with an ally at its back, and foes near and far in front of it. All line-ups of a test share one pool.
class RosterTest : public ArenaTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr float kAftermath = 5;  ///< Seconds for shots, pools and rains to run their course.

    RosterTest() { Spawn("PauseManager: {isMenuScene: true}"); }

    void LineUp(Faction side, float facing) {
        for (const Fighter& fighter : {hero, ally, foes[0], foes[1]}) {
            if (fighter) DestroyNow(fighter->Owner());
        }
        const Faction other = side == Faction::Player ? Faction::Enemy : Faction::Player;
        hero = Place("fighters/" + GetParam() + "/" + GetParam(), -14 * facing, side);
        ally = Place(kRex, -19 * facing, side);
        foes = {Place(kRex, -9 * facing, other), Place(kRex, -3 * facing, other)};
    }

    void Begin(WhichSkill skill) {
        constexpr std::array kRequests{QueuedAction::kSkillA, QueuedAction::kSkillD, QueuedAction::kSkillU};
        hero->skill->cdSkillA = hero->skill->cdSkillD = 0;
        hero->skill->energySkillU = CharacterSkill::kFullEnergy;
        Frame();
        hero->actionQueue = kRequests.at(static_cast<std::size_t>(skill));
        Frame();
        EXPECT_TRUE(hero->stats->isUsingSkill) << "it did not start";
    }

    float DamageToFoes() const {
        float sum = 0;
        for (const Fighter& foe : foes) sum += foe ? HealthLost(foe) : Content::Load<UnitBase>(kRex)->unitData->HP;
        return sum;
    }

    void ExpectAllOver() {
        EXPECT_TRUE(hero->CekStatusCanUse(SkillType::Move)) << "stuck in " << StateOf(hero);
        EXPECT_FALSE(hero->stats->isUltimateGap) << "$Reset lacks $Ultimate End";
        EXPECT_FALSE(hero->unitBase->isFullInvulnerable || hero->unitBase->isSemiInvulnerable());
        EXPECT_TRUE(hero->unitCollider->IsEnabled() && hero->groundCollider->IsEnabled());
        EXPECT_EQ(hero->rb->Type(), BodyType::Dynamic);
        EXPECT_LT(std::abs(hero->rb->Velocity().x), 0.5f) << "something still moves it";
        EXPECT_GT(FeetY(hero), -0.5f);
        EXPECT_FALSE(hero->GetInChildren<AnimationEvent>()->anim->IsUnscaled());
        EXPECT_FALSE(PauseManager::Instance()->IsGamePaused());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(HealthLost(ally), 0);
    }

    Fighter hero, ally;
    std::array<Fighter, 2> foes;
};

TEST_P(RosterTest, EverySkillHurtsFoesAloneWhateverTheSideAndFacing) {
    for (const WhichSkill skill : kSkills) {
        std::vector<float> dealt;
        for (const Faction side : {Faction::Player, Faction::Enemy}) {
            for (const float facing : {-1.0f, 1.0f}) {
                SCOPED_TRACE(fmt::format("{} as {}, facing {}", EnumName(skill), EnumName(side), facing));
                LineUp(side, facing);
                Begin(skill);
                EXPECT_EQ(PauseManager::Instance()->IsGamePaused(), skill == WhichSkill::SkillU);
                Run(kAftermath);
                RunUntil([&] { return hero->CekStatusCanUse(SkillType::Move); }, kAftermath);
                ExpectAllOver();
                EXPECT_EQ(HealthLost(hero), 0);
                EXPECT_GT(DamageToFoes(), 0);
                dealt.push_back(DamageToFoes() / hero->charBase->BaseDamage());
            }
        }
        Log::Debug("{} {} deals {:.1f} times its damage to two foes", GetParam(), EnumName(skill),
                   fmt::join(dealt, " "));
    }
}

TEST_P(RosterTest, ASkillThatIsBrokenOffLeavesNothingBehind) {
    for (const WhichSkill skill : kSkills) {
        for (const float moment : {0.05f, 0.4f, 0.9f}) {
            SCOPED_TRACE(fmt::format("{} stunned after {} s", EnumName(skill), moment));
            LineUp(Faction::Enemy, 1);
            Begin(skill);
            Run(moment);
            hero->unitBase->TakeStatus({kStunStatus, 0, 0.5f});
            Run(kAftermath);
            ExpectAllOver();
        }
    }
}

TEST_P(RosterTest, TheComboLandsInEveryCostume) {
    for (const Ref<Object>& costume :
         Content::Load<Characters>("fighters/" + GetParam() + "/character")->prefabCharacter) {
        SCOPED_TRACE(costume->Name());
        hero = Place("fighters/" + GetParam() + "/" + costume->Name(), -6);
        const Fighter foe = Place(kRex, 0, Faction::Enemy);
        PlayCombo(hero);
        EXPECT_GT(HealthLost(foe), 2 * hero->charBase->BaseDamage());
        DestroyNow(hero->Owner());
        DestroyNow(foe->Owner());
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterTest, testing::ValuesIn(RosterFolders()),
                         [](const auto& each) { return each.param; });

}  // namespace

}  // namespace tt
