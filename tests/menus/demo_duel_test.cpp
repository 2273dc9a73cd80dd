/*
 * Plays the menu's demo duel with fighters from both ends of the roster and checks that each bout
 * stays fit to watch, then checks that the content audit reports a badly written duel. The first
 * test picks a pair through CharacterSelection, has MenuDuelManager spawn it and watches both
 * units for up to 40 seconds. The second loads no scene and works on the audit's messages alone.
 */
#include "characters/units/unit_base.h"
#include "data/state/character_selection.h"
#include "engine/content/audit.h"
#include "engine/render/camera.h"
#include "menus/menu_duel_manager.h"
#include "support/world_test.h"

#include <map>

namespace tt {

namespace {

using DemoDuelTest = WorldTest;

// Skills are written for a match, whose managers the menu lacks.
TEST_F(DemoDuelTest, EveryFighterOfTheRosterDuelsInViewWithoutDyingOrStoppingTheMenu) {
    Scenes::Load("Menu");
    Run(1);
    const Ref<CharacterSelection> roster = CharacterSelection::Instance();
    const int count = static_cast<int>(roster->characterDatabase.size());
    // Pairs are taken from the ends inwards: a roster of 6 gives 0-5, 1-4 and 2-3, so no fighter
    // appears twice.
    for (int hero = 0; hero < count / 2; ++hero) {
        const int foe = count - 1 - hero;
        SCOPED_TRACE(fmt::format("{} against {}", hero, foe));
        MenuDuelManager::Instance()->DestroySpawnedCharacters();
        Run(5);  // Whatever they have summoned dies and goes.
        roster->UpdateCharacterIndex(hero, 0, false);
        roster->UpdateCharacterIndex(foe, 0, true);
        MenuDuelManager::Instance()->SpawnCharacters();
        const std::vector<Ref<UnitBase>> fighters = Scenes::FindAll<UnitBase>();
        // A summoned unit that outlived the last bout would be counted here too.
        ASSERT_EQ(fighters.size(), 2U);
        // The hero steps in at the left corner of the ring and the foe at the right, each on its own side.
        std::map<Faction, float> corners;
        for (const Ref<UnitBase>& fighter : fighters) corners[fighter->unitFaction] = fighter->Position().x;
        EXPECT_THAT(corners,
                    testing::ElementsAre(testing::Pair(Faction::Player, -4.5f), testing::Pair(Faction::Enemy, 4.5f)));

        int blows = 0;
        for (const Ref<UnitBase> fighter : fighters) fighter->OnTakeHit.Add(&*fighter, [&] { ++blows; });
        const auto hasGoneWrong = [&] {
            return Time::Scale() != 1 || std::ranges::any_of(fighters, [](Ref<UnitBase> fighter) {
                       // The null test has to come first, since a destroyed fighter cannot be
                       // asked for its health or position.
                       return !fighter || fighter->currentHealth <= 0 || std::abs(fighter->Position().x) > 11 ||
                              fighter->Position().y < 0 || fighter->Position().y > Camera::Main()->WorldBounds().max.y;
                   });
        };
        EXPECT_FALSE(RunUntil(hasGoneWrong, 40));
        EXPECT_GT(blows, 10);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(DemoDuelTest, ContentCheckRefusesADuelWithoutItsCornersItsHealOrAKnownTag) {
    AddContent("test/no_heal", "{}");
    AddContent("broken/duel", R"(
MenuDuelManager: {duelArea: ., healPrefab: test/no_heal, duelSpawnPositions: [.], disabledOnUiTag: Nobody}
)");
    // One broken duel has to yield all three messages, so the audit may not stop at the first;
    // further messages are allowed.
    EXPECT_THAT(AuditContent("broken").mistakes,
                testing::IsSupersetOf({testing::HasSubstr("needs two duelSpawnPositions"),
                                       testing::HasSubstr("healPrefab needs a PassiveRegenHP"),
                                       testing::HasSubstr("settings/tags.yaml has no tag 'Nobody'")}));
}

}  // namespace

}  // namespace tt
