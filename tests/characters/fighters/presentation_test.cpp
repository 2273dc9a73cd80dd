/*
 * Checks what a fighter shows and what its camera reports: drawing order, growth from nothing, the
 * shake a hero feels and the blink of a protected fighter. The tests place fighters through the
 * shared fixture, lay extra components over the template where needed, drive one component and
 * compare the numbers it leaves. Effects that take time are stepped with Run or Frame, so a
 * reading depends on the steps before it.
 */
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/dummy_test.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "match/camera/shake_data.h"

namespace tt {
namespace {

using PresentationTest = DummyTest;

TEST_F(PresentationTest, PrioritizingTwiceIsUndoneByOneEnd) {
    const Fighter hero = Hero(0, "$Visual: {tag: Character Body Visual, SortingGroup: }");
    const Ref<SortingGroup> body = hero->GetInChildren<SortingGroup>();
    hero->charVisual->SetBodySortingGroup("Player", true);
    hero->charVisual->StartPrioritizeVisual();
    // The second start must neither add 999 again nor remember Highlighted as the layer to return
    // to. The base order of 20 goes with the Boss type in the hero's template.
    hero->charVisual->StartPrioritizeVisual();
    EXPECT_EQ(body->sortingLayer.Name(), "Highlighted");
    EXPECT_EQ(body->order, 20 + 999) << "raised once, far above every other order";
    hero->charVisual->EndPrioritizeVisual();
    EXPECT_EQ(body->sortingLayer.Name(), "Player");
    EXPECT_EQ(body->order, 20);
}

TEST_F(PresentationTest, BossesAreDrawnBeforeElitesAndElitesBeforeTheRest) {
    for (const auto& [type, order] : {std::pair{"Boss", 20}, {"Elite", 10}, {"Mob", 0}}) {
        const Fighter unit = Dummy(0, fmt::format("UnitBase: {{type: {}}}\n"
                                                  "$Visual: {{tag: Character Body Visual, SortingGroup: }}",
                                                  type));
        EXPECT_EQ(unit->GetInChildren<SortingGroup>()->order, order) << type;
    }
}

TEST_F(PresentationTest, AFighterThatTurnsWhileGrowingInEndsFullSizeAndTurned) {
    const Fighter mob = Dummy();
    mob->charVisual->ExpandZeroToNormal(1);
    Run(0.5f);
    EXPECT_NEAR(mob->Owner()->LocalScale().y, 0.5f, 0.05f);
    // Turning writes a full-size scale halfway through the growth, which must keep the new sign of
    // x while it goes on setting the size.
    mob->Owner()->SetLocalScale(Vec2(-1, 1));
    Run(0.6f);
    EXPECT_EQ(mob->Owner()->LocalScale(), Vec3(-1, 1, 1));
}

TEST_F(PresentationTest, AFoesShakeReachesTheHeroWeakenedByDistance) {
    const std::string shakes = R"(CharacterCameraBroadcaster:
  shakeDataSet: {baseShakeDatas: {type: Landed, data: {shakeAmount: 2}}}
  nonPlayerValueMultiplier: 0.5
  nonPlayerShakeRadius: 4
  unitPresenceLayer: Player)";
    const Fighter hero = Hero(0, shakes);
    std::vector<float> felt;
    hero->cameraBroadcaster->Shaken.Add(&*hero, [&](const ShakeData& shake) { felt.push_back(shake.ShakeAmount()); });
    // The foe at 2 sends 1 x 2, halved to 1, of which 0.75 arrives at half the radius. The one at
    // 9 is outside the radius of 4 and adds no entry. The hero's own landing arrives whole, 5 x 2
    // = 10.
    for (const float x : {2.0f, 9.0f}) Dummy(x, shakes)->cameraBroadcaster->LandedShake(1);
    hero->cameraBroadcaster->LandedShake(5);
    EXPECT_THAT(felt, testing::ElementsAre(0.75f, 10));
}

TEST_F(PresentationTest, AProtectedFighterBlinksAndEndsSolid) {
    const Fighter hero = Hero(0, "Character_InvulnerableMask:\n$Visual: {SpriteRenderer: }");
    const Color& color = hero->GetInChildren<SpriteRenderer>()->color;
    hero->unitBase->isFullInvulnerable = true;
    for (const float alpha : {0.75f, 0.3f, 0.75f}) {
        Run(0.18f);
        EXPECT_EQ(color.a, alpha);
    }
    hero->unitBase->isFullInvulnerable = false;
    Frame();
    EXPECT_EQ(color.a, 1);
}

}  // namespace
}  // namespace tt
