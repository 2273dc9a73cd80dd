/*
 * Plays short matches on made-up stages and checks what the display over them shows, from boss
 * panels, health strips and target lists to arrows, banners, backdrops and the limits of the view.
 * Many tests register a stage from a line of content, start it, spawn enemies near the hero,
 * change their health or position, and then look up parts of the interface by their names on the
 * screen. The display catches up in its own frames, so a run or a single frame often has to stand
 * between a change and its check. The test of the captions needs no match at all.
 */
#include "characters/ai/character_ai.h"
#include "characters/fighters/character_direction_locker.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/object_game_view_visibility.h"
#include "characters/units/unit_base.h"
#include "core/color_tint.h"
#include "data/definitions/character_data.h"
#include "data/definitions/section_data.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "journey/sight.h"
#include "match/camera/camera_behavior.h"
#include "match/camera/multiple_camera.h"
#include "match/game_manager.h"
#include "match/hud/health/hud_hp_bar.h"
#include "match/hud/health/ui_sprite_changer_by_ridaz.h"
#include "match/hud/hud_arena.h"
#include "match/hud/objectives/get_area_stage_name.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/hud/objectives/ui_objective_specified_unit_info.h"
#include "match/hud/objectives/ui_panel_objective.h"
#include "match/hud/objectives/ui_specified_unit_info.h"
#include "match/hud/screen/hud_effect_screen_unit.h"
#include "match/hud/screen/overlay_effect_pools.h"
#include "match/hud/screen/screen_tint_effect.h"
#include "match/hud/world/out_screen_indicator.h"
#include "match/hud/world/target_lock_indicator.h"
#include "match/hud/world/world_scene_hp_bar.h"
#include "skills/actions/action.h"
#include "stage/chunk_data.h"
#include "stage/level.h"
#include "stage/objectives/war_cumulatif_hp.h"
#include "stage/objectives/win_objective.h"
#include "stage/scenery/bg_still.h"
#include "stage/section_base.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"
#include "support/match_test.h"

namespace tt {
namespace {

class Hud : public MatchTest {
protected:
    /// A stage of one section, given as its fields. By default it is empty and lasts a minute.
    void PlaySection(const std::string& fields = "info: survive, winObjectives: {objectiveName: Survive, time: 60}") {
        // The fields are pasted into the section's braces as they are, so a caller can pass
        // several keys at once, such as presetUnits beside winObjectives. The doubled use of one
        // name means that a test has one such stage at a time.
        AddContent("test/stage", "{type: StageData, sections: {chunk: chunks/clearing, " + fields + "}}");
        Play("test/stage");
    }

    /// An enemy that stands still, that far to the right of the hero.
    Ref<UnitBase> Dummy(float distance) {
        const auto dummy = Spawn<UnitBase>(
            fmt::format("{{extends: enemies/nipper, position: [{}, 1.2]}}", Hero().Position().x + distance));
        // The enemy gets 0.3 seconds to start up and drop from its height of 1.2 before its AI is
        // switched off. Time therefore passes in every call, which counts in a section with a
        // clock.
        Run(0.3f);
        dummy->Get<CharacterAI>()->SetEnabled(false);
        return dummy;
    }

    /// A fighter on the enemy side, which counts as a boss, a little way to the right of the hero.
    Ref<UnitBase> EnemyFighter() {
        // Runs no frames itself, unlike Dummy: the caller has to let some time pass before the
        // fighter counts as a boss and the panels know it.
        return Spawn<UnitBase>(
            fmt::format("{{extends: fighters/raptor/raptor, position: [{}, 2], UnitBase: {{unitFaction: Enemy}}}}",
                        Hero().Position().x + 12));
    }

    // Takes the first match, and at(0) throws if there is none, so use Shows for something that
    // may be absent.
    static Ref<Object> Named(const std::string& name) { return journey::FindAll(name).at(0).object; }
};

TEST_F(Hud, InADuoDuelTheNextLivingOpponentTakesOverTheBossPanel) {
    PlaySection(R"(info: {type: duoDuel}, winObjectives: {objectiveName: Survive, time: 60},
        presetUnits: [{unit: enemies/nipper, position: [50, 2]}, {unit: enemies/soldier_rifle, position: [54, 2]}])");
    // The section's preset units are children of one object in the order in which they are listed:
    // the nipper is child 0 and the rifle soldier is child 1.
    const Ref<Object> presets = StageGenerator::Instance()->sections[0]->Get<SectionBase>()->presetUnit;
    const Ref<UnitBase> heir = presets->Child(1)->Get<UnitBase>();
    const auto boss = Spawn<UnitBase>(
        "{extends: fighters/raptor/raptor, position: [40, 2], UnitBase: {type: Boss, unitFaction: Enemy}}");
    Run(0.3f);
    // The first preset unit falls before the boss does, so the panel has to pass over it and go to
    // the second.
    Fell(presets->Child(0));
    Fell(boss->Owner());
    Run(0.5f);
    // The handover is not immediate: half a second after the boss falls the heir is still a Mob,
    // and it must be a Boss after 3 seconds more.
    EXPECT_EQ(heir->type, UnitType::Mob);

    Run(3);
    const HUD_HpBar& panel = *HUD_Arena::Instance()->enemyHpBar[0];
    EXPECT_EQ(heir->type, UnitType::Boss);
    EXPECT_EQ(StageGenerator::Instance()->CurrentSpawnController()->EnemyBosses(), std::vector{heir->Owner()});
    EXPECT_EQ(panel.MainController()->unitBase, heir);
    EXPECT_TRUE(Shows(heir->unitData->unitName));

    // With the heir gone no opponent is left to inherit, so the panel closes.
    Fell(heir->Owner());
    Run(2);
    EXPECT_FALSE(Shows("Enemy Panel"));
}

// A fighter's panel (every fighter counts as a boss) carries its energy strip, and the end of the match leaves it
// there for the blows that still land.
TEST_F(Hud, AFightersPanelKeepsItsEnergyStripAfterTheMatchIsOver) {
    PlaySection();
    const Ref<UnitBase> boss = EnemyFighter();
    Run(0.3f);
    // The wound opens the enemy's panel, which outside a duel would otherwise stay shut and fail
    // the check below.
    boss->ReceiveInstantDamage(10);
    Run(0.2f);
    for (const char* panel : {"Player Panel", "Enemy Panel"}) {
        ASSERT_TRUE(Shows(fmt::format("{}/Lower Bars/Energy", panel))) << panel;
    }
    // Both fighters are hit again after the end, so the panels have to handle damage at a time
    // when they could already have been taken down.
    GameManager::Instance()->GameOver(false);
    boss->ReceiveInstantDamage(10);
    Hero().unitBase->ReceiveInstantDamage(10);
    Run(0.2f);
    for (const char* panel : {"Player Panel", "Enemy Panel"}) {
        EXPECT_TRUE(Shows(fmt::format("{}/Lower Bars/Energy", panel))) << panel;
    }
}

// Outside a duel a boss's panel waits for its first wound; in a duel the foe's panel is up from the start.
TEST_F(Hud, OutsideADuelTheBossPanelOpensWithTheBosssFirstWound) {
    PlaySection();
    const Ref<UnitBase> boss = EnemyFighter();
    Run(0.5f);
    // The fighter must already be a boss here, or the missing panel would prove nothing about the
    // wound.
    ASSERT_EQ(boss->type, UnitType::Boss);
    EXPECT_FALSE(Shows("Enemy Panel"));
    boss->ReceiveInstantDamage(10);
    Run(0.2f);
    EXPECT_TRUE(Shows("Enemy Panel"));

    // The same check in a duel, where nobody has been hurt yet.
    PlayDuel("versus/stages/fern_hollow", {true, false}, ScreenType::LandscapeNormal);
    Run(0.5f);
    EXPECT_TRUE(Shows("Enemy Panel"));
}

// A building to bring down has the enemy's panel while no boss does, with its name and its picture.
TEST_F(Hud, ABuildingToBringDownHasTheEnemyPanelFromTheStart) {
    // No boss is placed in the section. The panel takes its name from bosName and its picture from
    // the building itself.
    PlaySection(
        "info: {type: target, bosName: Den}, unitToDefeat: stage/nests/den, "
        "winObjectives: {objectiveName: DestroyBase, condition: SpecificUnit}");
    Run(2);
    ASSERT_TRUE(Shows("Enemy Panel"));
    EXPECT_EQ(Named("Enemy Panel/Name")->Get<Text>()->text, "Den");
    EXPECT_EQ(Named("Enemy Panel/Avatar")->Get<Image>()->sprite, Sprite::Named("art/props/objectives#den-intact"));
}

TEST_F(Hud, AnEnemyWearsItsBarAndTheLockUntilItsDeathTakesTwoSecondsOffTheClock) {
    PlaySection();
    const Ref<UnitBase> enemy = Dummy(9);
    // The bar is taken as the last in the list, right after its enemy was spawned. Holding a Ref
    // to it lets the test see later that the bar is gone.
    const auto bar = Scenes::FindAll<WorldSceneHpBar>().back();
    enemy->ReceiveInstantDamage(enemy->maxHealth / 4);
    Hero().charDirectionLocker->ToggleLock(true);
    Run(0.5f);
    // A quarter of the health was taken, so the bar stands at 1 - 1/4 = 0.75.
    EXPECT_FLOAT_EQ(bar->GetInChildren<Slider>()->Value(), 0.75f);
    EXPECT_NEAR(bar->Position().x, enemy->Position().x, 1);
    EXPECT_NEAR(Named("First Lock")->Position().x, enemy->Position().x, 1);

    const WinObjective& goal = *Scenes::FindFirst<WinObjective>();
    // The time is copied before the enemy falls, and the 2 seconds must be off as soon as Fell
    // returns. Running frames before the comparison would let the clock's own countdown into it.
    const float left = goal.time;
    Fell(enemy->Owner());
    EXPECT_FLOAT_EQ(goal.time, left - 2);
    Run(0.5f);
    EXPECT_TRUE(Shows("-2 sec"));
    // The Ref turns false once the bar is destroyed, so this asks for more than a hidden bar.
    EXPECT_FALSE(bar);
    EXPECT_FALSE(Shows("First Lock"));
}

TEST_F(Hud, ArrowsPointFromTheEdgeOnEitherKindOfCanvasUntilTheTargetIsInSight) {
    PlaySection();
    const Ref<UnitBase> enemy = Dummy(45);
    // High up, clear of the buttons at the right edge.
    enemy->Owner()->SetPosition(enemy->Position() + Vec3(0, 9, 0));
    // The stage has an indicator of its own; this adds a second one on a canvas drawn through a
    // camera, so that both ways of placing an arrow on the screen are checked against the same
    // target.
    const auto throughCamera = Spawn<OutScreenIndicator>(R"(
        Canvas: {mode: Camera, camera: ./Eye}
        OutScreenIndicator: {mainCanvas: ., rctTrfCanvas: ., activeCamera: ./Eye, indicatorPrefab: match/hud/markers/arrow}
        children: {Eye: {Camera: {}}})");
    const Ref<Object> eye = throughCamera->Owner()->Child(0);
    // The extra camera rides on the main one with the same pose and size. Without that the two
    // canvases would see different views and their arrows could not share one expected position.
    eye->SetParent(Camera::Main()->Owner(), Keep::LocalPose);
    eye->Get<Camera>()->size = Camera::Main()->size;
    throughCamera->AddTarget(enemy->Owner(), "Enemy");
    Run(0.2f);

    const auto arrows = Scenes::FindAll<IndicatorBehavior>();
    // One arrow for each indicator. The count is asserted because the loop below would pass over
    // an empty list without checking anything.
    ASSERT_EQ(arrows.size(), 2);
    for (const Ref<IndicatorBehavior>& arrow : arrows) {
        const Vec2 place = Ui::LocalToScreen(*arrow->Owner(), {});
        // The point 50 units up in the arrow's own space is its tip. Turned to the right, the tip
        // is level with the arrow's place and touches the screen's right edge.
        const Vec2 tip = Ui::LocalToScreen(*arrow->Owner(), {0, 50});
        EXPECT_NEAR(place.y, Camera::Main()->WorldToScreen(enemy->Position()).y, 2);
        EXPECT_NEAR(tip.y, place.y, 2);
        EXPECT_NEAR(tip.x, Screen::Size().x, 2);
    }

    // On the ground the arrow would sit under the buttons: it stands above them, and points down at the target.
    enemy->Owner()->SetPosition(enemy->Position() - Vec3(0, 9, 0));
    Run(0.2f);
    const Ref<Object> buttons = Named("Solo 1/Buttons/Covered Area");
    const float buttonsTop = Ui::LocalToScreen(*buttons, AreaOf(*buttons).max).y;
    for (const Ref<IndicatorBehavior>& arrow : Scenes::FindAll<IndicatorBehavior>()) {
        const Vec2 place = Ui::LocalToScreen(*arrow->Owner(), {});
        EXPECT_GT(place.y, buttonsTop);
        // Here the tip is lower than the arrow's place, which means that it points down.
        EXPECT_LT(Ui::LocalToScreen(*arrow->Owner(), {0, 50}).y, place.y);
    }

    // Far above the view, the arrow keeps to the top edge, all of it on the screen.
    enemy->Owner()->SetPosition(enemy->Position() + Vec3(0, 60, 0));
    Run(0.2f);
    ASSERT_EQ(Scenes::FindAll<IndicatorBehavior>().size(), 2);
    for (const Ref<IndicatorBehavior>& arrow : Scenes::FindAll<IndicatorBehavior>()) {
        // The top of the whole arrow is measured, not just its centre, with one pixel to spare for
        // rounding.
        EXPECT_LE(Ui::LocalToScreen(*arrow->Owner(), AreaOf(*arrow->Owner()).max).y, Screen::Size().y + 1);
    }

    // Eight units from the hero is inside the view, so both indicators have to drop their arrows.
    enemy->Owner()->SetPosition(Hero().Position() + Vec3(8, 0, 0));
    Run(0.2f);
    EXPECT_TRUE(Scenes::FindAll<IndicatorBehavior>().empty());
}

TEST_F(Hud, AnArrowRightOverAnUnseenTargetHasNoWayToPointAndStandsUpright) {
    PlaySection();
    const Ref<UnitBase> enemy = Dummy(4);
    // Out of sight, though well inside the view.
    enemy->onScreenVisibilityIndex->isVisible = false;
    Frame();
    const auto arrows = Scenes::FindAll<IndicatorBehavior>();
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_NEAR(Ui::LocalToScreen(*arrows[0]->Owner(), {}).x, Camera::Main()->WorldToScreen(enemy->Position()).x, 1);
    // The arrow lies right over its target, so the way between them has no length and gives no
    // angle. The arrow must then keep a turn of 0.
    EXPECT_FLOAT_EQ(arrows[0]->Owner()->LocalAngles().z, 0);
}

TEST_F(Hud, OnlyDamageBuffsGetAnIcon) {
    PlaySection();
    // Counts the images below the panel each time it is called, so that an icon shows up as a
    // number above the bare count.
    const auto images = [] { return Named("Player Panel")->GetAllInChildren<Image>().size(); };
    const std::size_t bare = images();
    Hero().unitBase->OnBuffAdd.Raise(3);
    EXPECT_EQ(images(), bare);
    Hero().unitBase->OnBuffAdd.Raise(1);
    // Removing a buff of another number must leave the icon of buff 1 in place; only the removal
    // of 1, further down, brings the count back.
    Hero().unitBase->OnBuffRemove.Raise(0);
    Frame();
    EXPECT_GT(images(), bare);
    Hero().unitBase->OnBuffRemove.Raise(1);
    Frame();
    EXPECT_EQ(images(), bare);
}

TEST_F(Hud, AListOfTargetsFollowsTheirHealthAndIsTickedWhenTheLastFalls) {
    PlaySection();
    // A minimal entry: one object serves as both icon and health fill, so the test can read
    // fillAmount directly from it.
    AddContent("test/entry", "{Image: {}, UI_SpecifiedUnitInfo: {unitIcon: ., hpFill: .}}");
    const auto panel = Spawn<UI_PanelObjective>(R"(
        Rect: {}
        UI_PanelObjective: {rectContent: .}
        children:
          Image Checkmark: {active: false}
          List: {Rect: {}, UI_ObjectiveSpecifiedUnitInfo: {specifiefUnitInfoPrefab: test/entry}})");
    // The panel is given its own object, below which the inactive checkmark lies.
    panel->GetCheckMark(panel->Owner());
    const auto list = panel->GetInChildren<UI_ObjectiveSpecifiedUnitInfo>();
    const std::array targets{Dummy(30), Dummy(34)};
    for (const Ref<UnitBase>& target : targets) list->AddSpecifiedUnit(target->Owner());

    Fell(targets[0]->Owner());
    targets[1]->ReceiveInstantDamage(targets[1]->maxHealth / 2);
    Frame();
    // The first entry found shows 0.5, the health of the second target, so the entry of the fallen
    // one no longer stands before it.
    EXPECT_FLOAT_EQ(list->GetInChildren<UI_SpecifiedUnitInfo>()->hpFill->fillAmount, 0.5f);
    // One of the two targets still lives, so the list is not yet ticked.
    EXPECT_FALSE(Shows("Image Checkmark"));
    Fell(targets[1]->Owner());
    Frame();
    EXPECT_TRUE(Shows("Image Checkmark"));
}

TEST_F(Hud, AWarBarShowsTheStrengthThatTheSectionGivesTheEnemyArmyUntilItIsSpent) {
    // The unitCount of 12 is the strength of the enemy army, and the bar starts full at 12 of 12.
    PlaySection("info: war, winObjectives: {objectiveName: Hunt, condition: War, unitCount: 12}");
    const StageData& stage = *StageGenerator::Instance()->stageData;
    EXPECT_EQ(GetAreaStageName::GetAreaSectionQuest(*stage.sections.at(0), stage.backgroundArena),
              "Break the Enemy Army");
    const Ref<UI_SpecifiedUnitInfo> army = Named("Targets")->GetInChildren<UI_SpecifiedUnitInfo>();
    ASSERT_TRUE(army);
    EXPECT_EQ(army->hpFill->fillAmount, 1);

    const Ref<UnitBase> elite = Dummy(20);
    // The fall of an elite costs the army 3, which leaves 9 of 12.
    elite->type = UnitType::Elite;
    Fell(elite->Owner());
    Frame();
    EXPECT_FLOAT_EQ(army->hpFill->fillAmount, 9.f / 12);
    EXPECT_FALSE(Level::Instance()->isStageComplete);

    // The army is brought down to its last point, so that the fall of one common enemy spends it
    // and ends the match within a second.
    Level::Instance()->CurrentSection()->Get<WinObjective>()->enemyWarHp->SetHp(1);
    Fell(Dummy(24)->Owner());
    EXPECT_TRUE(RunUntil([] { return Game().isGameOver; }, 1));
}

TEST_F(Hud, TargetsToTakeDownAreListedWithTheirHealth) {
    PlaySection(
        "info: {type: target, bosName: Nipper}, unitToDefeat: [enemies/nipper, enemies/nipper], "
        "winObjectives: {objectiveName: TakeDown, condition: SpecificUnit}");
    Run(1.5f);
    // The entries come in the same order as the units below specifiedUnitDefeat, so entry 0
    // belongs to child 0.
    const auto entries = Named("Targets")->GetAllInChildren<UI_SpecifiedUnitInfo>();
    ASSERT_EQ(entries.size(), 2u);
    const Ref<Object> first =
        StageGenerator::Instance()->sections[0]->Get<SectionBase>()->specifiedUnitDefeat->Child(0);
    UnitBase& target = *first->Get<UnitBase>();
    target.ReceiveInstantDamage(target.maxHealth / 4);
    Frame();
    EXPECT_FLOAT_EQ(entries[0]->hpFill->fillAmount, 0.75f);
    Fell(first);
    Frame();
    // The list is looked up again, as the entries fetched earlier include the one that goes away
    // with its unit.
    EXPECT_EQ(Named("Targets")->GetAllInChildren<UI_SpecifiedUnitInfo>().size(), 1u);
}

TEST_F(Hud, TheWardsOfASectionAreListedBelowItsTargets) {
    PlaySection(
        "info: {type: defend, variableAmount: 60}, unitToProtect: stage/nests/eggs, "
        "winObjectives: {objectiveName: DefendBase, condition: Time, time: 60}, "
        "loseObjectives: {objectiveName: DefendBase, condition: SpecificUnit}");
    Run(1.5f);
    EXPECT_FALSE(Shows("Targets")) << "an empty list leaves no gap";
    const auto wards = Named("Wards")->GetAllInChildren<UI_SpecifiedUnitInfo>();
    ASSERT_EQ(wards.size(), 1u);
    // The ward is the only child of specifiedUnitProtect. Losing half of its health brings its
    // entry to 0.5.
    UnitBase& eggs =
        *StageGenerator::Instance()->sections[0]->Get<SectionBase>()->specifiedUnitProtect->Child(0)->Get<UnitBase>();
    eggs.ReceiveInstantDamage(eggs.maxHealth / 2);
    Frame();
    EXPECT_FLOAT_EQ(wards[0]->hpFill->fillAmount, 0.5f);
}

// A ward that walks, kept safe through its section, is led away once the section is won, and does not follow the hero
// into the next one.
TEST_F(Hud, AWardThatWalksLeavesWithItsWonSection) {
    // The first section lasts just 2 seconds, so that it is won soon; the second gives the match
    // somewhere to go on to.
    AddContent("test/stage", R"(
        type: StageData
        sections:
          - {chunk: chunks/clearing, info: survive, unitToProtect: enemies/calf,
             winObjectives: {objectiveName: Survive, time: 2},
             loseObjectives: {objectiveName: Hunt, condition: SpecificUnit}}
          - {chunk: chunks/clearing, info: survive, winObjectives: {objectiveName: Survive, time: 60}})");
    Play("test/stage");
    Run(1.5f);
    const Ref<Object> calf =
        StageGenerator::Instance()->sections[0]->Get<SectionBase>()->specifiedUnitProtect->Child(0);
    // Confirms that the ward is one that walks. It is also in view at this point, so that its
    // absence later means something.
    ASSERT_TRUE(calf->Get<CharacterMainController>());
    EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(calf->Position()));
    ASSERT_TRUE(RunUntilShown("NEXT", 5));
    Frame();
    // The ward is alive but far below the stage: it has been moved away, not felled.
    EXPECT_TRUE(calf->Get<UnitBase>()->isAlive);
    EXPECT_FALSE(Camera::Main()->WorldBounds().Contains(calf->Position()));
    EXPECT_LT(calf->Position().y, -100);
}

TEST_F(Hud, AnInterfacePoolHandsOutAnIdleEffectByNameAndElseTheFirst) {
    AddContent("test/spark", "{Rect: {}, SelfDisable: {timeToDisable: .5}}");
    AddContent("test/flash", "{Rect: {}, SelfDisable: {timeToDisable: .5}}");
    // Both effects hide themselves after half a second, and until then they count as busy.
    const auto pool = Spawn<EffectPoolerUI>("{Rect: {}, EffectPoolerUI: {objPool: [test/spark, test/flash]}}");
    EXPECT_EQ(EffectPoolerUI::Instance(), pool);
    // This makes the pool's first child, a flash. The next request finds it busy and gets a second
    // one, and the unknown name gets a third child, made from the first effect in objPool.
    pool->CallFXDirect("flash");
    const Ref<Object> first = pool->Generate("flash");
    const Ref<Object> fallback = pool->Generate("no such effect");
    // Just one error is expected, from the unknown name; the two requests for a flash before it
    // must raise none.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("no overlay effect 'no such effect' (Generate)")));
    EXPECT_EQ(pool->Owner()->Children().size(), 3u) << "a busy effect is not handed out twice";
    EXPECT_EQ(fallback->Name(), pool->Owner()->Child(2)->Name());
    EXPECT_NE(fallback->Name(), first->Name());
    // At 0.6 seconds the effects have passed their 0.5 and hidden themselves, so the flash at
    // child 0 is free again and the pool has no need to grow.
    Run(0.6f);
    ASSERT_FALSE(pool->Owner()->Child(0)->IsActive());
    const Ref<Object> again = pool->Generate("flash");
    EXPECT_EQ(again, pool->Owner()->Child(0)) << "an effect that has hidden itself is used again";
    EXPECT_TRUE(again->IsActive()) << "and shows once more";
    EXPECT_EQ(pool->Owner()->Children().size(), 3u);
}

TEST_F(Hud, TheProtectListShowsEachWardTwice) {
    PlaySection();
    const auto list = Spawn<UI_ObjectiveSpecifiedUnitProtect>(R"(
        Rect: {}
        UI_PanelObjective: {rectContent: .}
        children: {List: {Rect: {}, UI_ObjectiveSpecifiedUnitProtect: {specifiefUnitInfoPrefab: match/hud/objectives/ward_entry}}})");
    EXPECT_EQ(UI_ObjectiveSpecifiedUnitProtect::Instance(), list);
    list->AddSpecifiedUnit(Dummy(30)->Owner());
    // A single ward was added, so the number of entries below this list is twice the number of
    // wards.
    EXPECT_EQ(list->Owner()->GetAllInChildren<UI_SpecifiedUnitInfo>().size(), 2u);
}

TEST_F(Hud, ASplitScreenTintsBothHalvesAndDarkensOnlyOne) {
    PlayDuel("versus/stages/fern_hollow", {true, true}, ScreenType::LandscapeSplit);
    HUD_EffectScreenUnit& effects = *HUD_EffectScreenUnit::Instance();
    // The tint lasts 1 second, so it is still there when the halves are checked after 0.6.
    Spawn<Action>("Action_ScreenEffect: {effectObject: match/hud/tint, effectDuration: 1}")->Execute();
    effects.ActivatedEffect("Chasm", true, kWhite, 1);
    Run(0.6f);
    EXPECT_TRUE(Named("Left Half")->GetInChildren<ScreenTintEffect>());
    EXPECT_TRUE(Named("Right Half")->GetInChildren<ScreenTintEffect>());
    EXPECT_FALSE(Shows("Whole") || Shows("First Chasm"));
    const CanvasGroup& chasm = *Named("Second Chasm")->Get<CanvasGroup>();
    EXPECT_EQ(chasm.alpha, 1);

    effects.ActivatedEffect("Chasm", false, kWhite, 1);
    Run(0.25f);
    // The darkening fades over about half a second: after 0.25 it is near 0.5, and after 0.6 in
    // all it has reached 0.
    EXPECT_NEAR(chasm.alpha, 0.5f, 0.1f);
    Run(0.35f);
    EXPECT_EQ(chasm.alpha, 0);
}

TEST_F(Hud, APanelAndAMarkerNameAPersonByTheSlotAndTheComputerAsAI) {
    const auto who = [](const std::string& where) {
        const auto found = journey::FindAll(where + "/Who");
        // Gives a word instead of throwing when the label is missing, so the test reports a
        // mismatch and goes on to the other labels.
        return found.empty() ? std::string("nothing") : found.at(0).object->Get<Text>()->text;
    };
    struct Case {
        std::array<bool, 2> isPerson;
        const char *playerPanel, *enemyPanel, *firstMarker, *secondMarker;  // nullptr: not looked at
    };
    // The number follows the slot and not the count of people: a lone person in the second slot is
    // Player 2 and P2.
    for (const auto& [isPerson, playerPanel, enemyPanel, firstMarker, secondMarker] : {
             Case{{true, false}, "Player 1", "AI", nullptr, "AI"},
             Case{{false, true}, "AI", "Player 2", "AI", "P2"},
             Case{{true, true}, "Player 1", "Player 2", "P1", "P2"},
         }) {
        PlayDuel("versus/stages/fern_hollow", isPerson, ScreenType::LandscapeNormal);
        Run(1);
        EXPECT_EQ(who("Player Panel"), playerPanel);
        EXPECT_EQ(who("Enemy Panel"), enemyPanel);
        // A std::string must not be compared with a null pointer, so the case without an expected
        // marker is skipped.
        if (firstMarker) {
            EXPECT_EQ(who("First Marker"), firstMarker);
        }
        EXPECT_EQ(who("Second Marker"), secondMarker);
    }
}

TEST_F(Hud, APersonsNameTagIsInTheColourOfItsMarkerAndTheComputersInTheAIColour) {
    // A name tag is a Text and a marker's pin an Image. The text's colour is taken where there is
    // one, and the image's otherwise.
    const auto colourOf = [](const std::string& where) -> Color {
        const Ref<Object> found = Named(where);
        if (const Ref<Text> text = found->Get<Text>()) return text->color;
        return found->Get<Image>()->color;
    };
    PlayDuel("versus/stages/fern_hollow", {true, true}, ScreenType::LandscapeSplit);
    Run(1);
    // Both fighters are Brakka, whose own colour is neither slot's.
    EXPECT_EQ(colourOf("Player Panel/Who"), colourOf("First Marker/Pin"));
    EXPECT_EQ(colourOf("Enemy Panel/Who"), colourOf("Second Marker/Pin"));
    // Without this the checks above would also pass if both slots had the same colour.
    EXPECT_NE(colourOf("Player Panel/Who"), colourOf("Enemy Panel/Who"));

    PlayDuel("versus/stages/fern_hollow", {true, false}, ScreenType::LandscapeNormal);
    Run(1);
    EXPECT_EQ(colourOf("Enemy Panel/Who"), ColorTint::Instance()->AIColor());
    EXPECT_EQ(colourOf("Enemy Panel/Who"), colourOf("Second Marker/Pin"));
}

TEST_F(Hud, AHealthPanelShakesWithTheDamageUpToTwentyUnitsForUpToASecond) {
    PlaySection();
    HUD_HpBar& panel = *HUD_Arena::Instance()->playerHpBar.at(0);
    const Vec2 rest = panel.Get<Rect>()->AnchoredPosition();
    // The reach is damage / 17 and the time damage / 250, each with a cap. So 170 gives 10 units
    // for 0.68 seconds and 85 gives 5 for 0.34, while 500 would give 29.4 units for 2 seconds and
    // is held to 20 and 1.
    for (const auto& [damage, reach, seconds] : {std::tuple{170.0f, 10.0f, 0.68f}, {85, 5, 0.34f}, {500, 20, 1}}) {
        panel.HitHPBarShake(damage);
        float widest = 0;
        int shaking = 0;
        // The frames have to outlast the longest shake, both to measure its end and to let the
        // panel come to rest before the next round.
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
            const float away = distance(panel.Get<Rect>()->AnchoredPosition(), rest);
            widest = std::max(widest, away);
            // Counts the frames in which the panel is off its place. It has to return exactly to
            // rest, since even a tiny offset left over would count as shaking.
            shaking += away > 0;
        }
        EXPECT_LE(widest, reach * 1.0001f) << damage;
        // The upper bound alone would pass for a panel that hardly moves, so the widest swing must
        // also come within 5 percent of the reach.
        EXPECT_GT(widest, reach * 0.95f) << damage;
        EXPECT_NEAR(shaking * kFrame, seconds, kFrame * 1.5f) << damage;
    }
}

TEST_F(Hud, EachLayoutShowsItsOwnBackdrops) {
    PlaySection();
    // Writes one sign for each set in the order main, first, second, so that -++ means that just
    // the two halves are shown.
    const auto shown = [] {
        std::string sets;
        for (const char* set : {"Main Backdrop", "First Backdrop", "Second Backdrop"}) sets += Shows(set) ? '+' : '-';
        return sets;
    };
    for (const auto& [layout, sets] : {std::pair{ScreenType::LandscapeSplit, "-++"},
                                       {ScreenType::LandscapeNormal, "+--"},
                                       {ScreenType::LandscapeZoom, "+--"}}) {
        // The layout changes while the match is running, and one frame must be enough for the
        // backdrops to follow.
        RuntimeData::Instance()->SetScreenType(layout);
        Frame();
        EXPECT_EQ(shown(), sets) << static_cast<int>(layout);
    }
}

TEST(Captions, SayWhatASectionAsksWithItsAmountAndItsTarget) {
    using enum ObjectiveContentType;
    struct Case {
        ObjectiveContentType type;
        BGArena arena;
        const char* caption;
    };
    // All the sections carry the same amount and name, so a caption shows which of them it uses:
    // count takes the 12, sDuel the name, target both, and destroy neither. For escape the arena
    // decides what to run from.
    for (const auto& [type, arena, caption] : {
             Case{count, BGArena::Desert, "Hunt 12 Dinos"},
             Case{destroy, BGArena::Desert, "Destroy Dino Nest"},
             Case{target, BGArena::Desert, "Defeat 12 Brakka(s)"},
             Case{survive, BGArena::Desert, "Survive for 12 seconds"},
             Case{escape, BGArena::Mountain, "Run Away from the Avalanche!"},
             Case{escape, BGArena::Ashes, "Run Away from the Fire!"},
             Case{defend, BGArena::Desert, "Defend Nest for 12 seconds"},
             Case{protect, BGArena::Desert, "Protect Target Allies"},
             Case{sDuel, BGArena::Desert, "Defeat Brakka"},
             // A war has no caption of its own in the tables; the army is named rather than left blank.
             Case{war, BGArena::Desert, "Break the Enemy Army"},
         }) {
        SectionData section;
        section.info = {.type = type, .variableAmount = 12, .bosName = "Brakka"};
        EXPECT_EQ(GetAreaStageName::GetAreaSectionQuest(section, arena), caption);
    }
}

TEST_F(Hud, TheStillBackdropGrowsWithTheCamerasDefaultSize) {
    PlaySection();
    const Ref<BG_Still> backdrop = Scenes::FindFirst<BG_Still>();
    ASSERT_TRUE(backdrop);
    // It covers (size + 4.5) / 12.5 of its drawn height.
    for (const auto& [size, scale] : {std::pair{10.f, 1.16f}, {20.f, 1.96f}}) {
        // All the rigs get the size, so the result does not depend on which of them the backdrop
        // follows.
        for (const Ref<CameraBehavior>& rig : Scenes::FindAll<CameraBehavior>()) rig->SetDefaultCamSize(size);
        EXPECT_NEAR(backdrop->Owner()->LocalScale().x, scale, 1e-4f) << size;
        EXPECT_NEAR(backdrop->Owner()->LocalScale().y, scale, 1e-4f) << size;
    }
}

// A daily mission read back from its file may hold a section with nothing to win: it opens with its caption, and
// with no panel of goals or banner.
TEST_F(Hud, ASectionWithNothingToWinShowsNoGoals) {
    PlaySection("info: survive");
    // Two seconds is also when a section to cross is seen to have its banner up, so a banner would
    // show by now if there were one.
    Run(2);
    EXPECT_FALSE(Shows("GO!"));
    EXPECT_FALSE(Shows("Survive:*"));
    EXPECT_FALSE(Shows("Targets"));
}

TEST_F(Hud, ASectionToCrossOpensWithTheGoBannerAndNoOtherDoes) {
    // Both stages have the same info, so the banner can depend only on the objective. They have
    // separate names, as both are added in one test.
    for (const auto& [name, objective, isGo] :
         {std::tuple{"test/escape", "{objectiveName: Escape, condition: GoAcrossLine}", true},
          {"test/survive", "{objectiveName: Survive, time: 60}", false}}) {
        AddContent(name, fmt::format("{{type: StageData, sections: {{chunk: chunks/clearing, info: survive, "
                                     "winObjectives: {}}}}}",
                                     objective));
        Play(name);
        Run(2);
        EXPECT_EQ(Shows("GO!"), isGo) << name;
    }
}

TEST_F(Hud, TheArmourStripsHaveASegmentForEachFiftyOfTheMaximumAndFollowItsChanges) {
    AddContent("test/stage", "{type: StageData, sections: {chunk: chunks/clearing, winObjectives: {time: 60}}}");
    Play("test/stage", "fighters/triceratops/triceratops");
    // Counts the segments of the empty and the full strip separately, since both have to be
    // rebuilt when the maximum changes.
    const auto segments = [] {
        std::vector<std::size_t> counts;
        for (const char* strip : {"Armour/Empty", "Armour/Full"})
            counts.push_back(journey::FindAll(strip).at(0).object->Children().size());
        return counts;
    };
    // A strip of 50 to a segment has floor(maximum / 50) + 1 segments, the last one partial.
    for (const auto& [added, maximum, count] : {std::tuple{0.f, 120.f, 3U}, {80.f, 200.f, 5U}, {-170.f, 30.f, 1U}}) {
        Hero().Get<StaggerShield>()->IncreaseMaxShieldValue(added);
        Frame();
        EXPECT_EQ(Hero().Get<StaggerShield>()->CurrentMaxStaggerShield(), maximum);
        EXPECT_EQ(segments(), (std::vector<std::size_t>{count, count})) << maximum;
    }
}

// The health that is left shows in the fighter's own colour, over an empty strip that keeps the colour of its segments.
TEST_F(Hud, TheHealthStripIsInTheFightersColourOverAnEmptyStripOfItsOwn) {
    PlaySection();
    const auto colours = [](const std::string& strip) {
        std::vector<Color> found;
        for (const Ref<Object>& segment : Named(strip)->Children()) found.push_back(segment->Get<Image>()->color);
        return found;
    };
    const Color own = Hero().unitBase->unitData->unitColorCode;
    const Color empty = *Color::FromHex("4A2436");
    // If the two colours were equal, the checks below could not tell the strips apart.
    ASSERT_NE(own, empty);
    // The size is checked as well, because Each also holds for a strip with no segments.
    EXPECT_THAT(colours("Player Panel/Health/Full"),
                testing::AllOf(testing::SizeIs(testing::Gt(0)), testing::Each(own)));
    EXPECT_THAT(colours("Player Panel/Health/Empty"),
                testing::AllOf(testing::SizeIs(testing::Gt(0)), testing::Each(empty)));
}

TEST_F(Hud, TheSecretFightersHealthStripHasALookOfItsOwn) {
    // An ordinary fighter goes first, to show that the other look belongs to the second fighter
    // and not to every strip.
    for (const auto& [fighter, look] :
         {std::pair{kRex, "art/ui/kit#bar-segment"}, {"fighters/ridaz/ridaz", "art/ui/kit#bar-fill"}}) {
        AddContent("test/stage",
                   "{type: StageData, sections: {chunk: chunks/clearing, info: survive, "
                   "unitToDefeat: enemies/nipper, winObjectives: {objectiveName: Survive, time: 60}}}");
        Play("test/stage", fighter);
        Run(0.5f);
        const auto segments =
            HUD_Arena::Instance()->playerHpBar.at(0)->Owner()->GetAllInChildren<UI_SpriteChangerByRidaz>();
        // The loop below would check nothing if no segments were found.
        ASSERT_FALSE(segments.empty()) << fighter;
        for (const auto& segment : segments) EXPECT_EQ(segment->Get<Image>()->sprite, Sprite::Named(look)) << fighter;
    }
}

// At the wall the view goes on past it by what the buttons cover, so the hero stands beside them, and they stay
// whole and readable.
TEST_F(Hud, AtTheRightWallTheHeroStandsBesideTheButtons) {
    PlaySection();
    const CanvasGroup& buttons = *Named("Solo 1/Buttons")->Get<CanvasGroup>();
    // The wall is where the first chunk ends. The hero is put 2 units short of it, and the camera
    // then has 3 seconds to settle.
    const float wall = StageGenerator::Instance()->GetChunkData(0)->endPoint->Position().x;
    Hero().Owner()->SetPosition(Vec2(wall - 2, Hero().Position().y));
    Run(3);
    const Ref<Object> area = Named("Solo 1/Buttons/Covered Area");
    const Vec2 hero = MultipleCamera::Instance()->GetCameraByPlayer(0)->CamUsed()->WorldToScreen(Hero().Position());
    // Both are compared in screen pixels: the hero has to be left of the covered area's left edge.
    EXPECT_LT(hero.x, Ui::LocalToScreen(*area, AreaOf(*area).min).x);
    // The alpha shows that the buttons have not been faded out to make room for the hero.
    EXPECT_GT(buttons.alpha, 0.8f);
    EXPECT_TRUE(journey::FindTappable("Solo 1/Attack"));
}

// The controls of a split screen are not measured against either half, so each half's view stops at the wall that
// its fighter stands at, and shows nothing past it.
TEST_F(Hud, OnASplitScreenEachViewStopsAtTheWall) {
    PlayDuel("versus/stages/fern_hollow", {true, true}, ScreenType::LandscapeSplit);
    const CameraBehavior& first = *MultipleCamera::Instance()->GetCameraByPlayer(0);
    const CameraBehavior& second = *MultipleCamera::Instance()->GetCameraByPlayer(1);
    // The fighters go to opposite walls, the first to the right and the second to the left, so one
    // run checks both limits.
    Game().firstPlayer->SetPosition(Vec2(first.maxXLimit - 2, Hero().Position().y));
    Game().secondPlayer->SetPosition(Vec2(second.minXLimit + 2, Game().secondPlayer->Position().y));
    Run(3);
    // The edge of the view has to meet the limit closely: further out it would show what lies past
    // the wall, and further in it would stop short.
    EXPECT_NEAR(first.CamUsed()->WorldBounds().max.x, first.maxXLimit, 0.05f);
    EXPECT_NEAR(second.CamUsed()->WorldBounds().min.x, second.minXLimit, 0.05f);
}

}  // namespace
}  // namespace tt
