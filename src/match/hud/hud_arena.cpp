/*
 * Subscribes to RuntimeData's registration events and hooks the first player, each boss and each
 * building to the health panels of its side. Damage and healing reach the panels through the
 * unit's own events, while OnFrame opens the enemy panels and polls the boss's ultimate gauge.
 * OnFrame goes by enemyBosUnitBase: its front is the boss to show, and when it is empty the first
 * panel goes to a building. In a duo duel a boss's death starts SwapBoss, which promotes a waiting
 * mob.
 */
#include "match/hud/hud_arena.h"

#include "characters/fighters/character_direction_locker.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/unit_base.h"
#include "core/config.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "match/hud/health/hud_hp_bar.h"
#include "match/hud/health/hud_name.h"
#include "match/hud/world/out_screen_indicator.h"
#include "match/hud/world/player_indicator.h"
#include "match/hud/world/target_lock_indicator.h"
#include "match/match_state.h"
#include "match/show_all.h"
#include "stage/spawning/spawner_controller.h"
#include "stage/stage_generator.h"

namespace tt {
namespace {

using Panels = std::span<const Ref<HUD_HpBar>>;

constexpr std::size_t kControlsOfLayout = 1;
// Seconds from the boss's death to the choice of its successor.
constexpr float kBossSwapDelay = 1;
// Seconds for which SwapBoss keeps the panels open and refreshes them each frame.
constexpr float kBossSwapHold = 1;

void SetVisible(Panels panels, bool visible) {
    for (const Ref<HUD_HpBar>& panel : panels) panel->Owner()->SetActive(visible);
}

void Refresh(Panels panels, Ref<UnitBase> unit) {
    for (const Ref<HUD_HpBar>& panel : panels) panel->Show(unit);
}

// The panels are shown before they shake, since the enemy's may still be hidden when the hit
// lands.
void ShowDamage(Panels panels, Ref<UnitBase> unit, float amount) {
    SetVisible(panels, true);
    for (const Ref<HUD_HpBar>& panel : panels) panel->HitHPBarShake(amount);
    Refresh(panels, unit);
}

// Relies on a Ref to a destroyed unit testing as false.
void DropDestroyed(std::vector<Ref<UnitBase>>& units) {
    std::erase_if(units, [](const Ref<UnitBase>& unit) { return !unit; });
}

}  // namespace

TT_REGISTER(HUD_Arena)

void HUD_Arena::OnSingletonCreate() {
    SetVisible(playerHpBar, false);
    SetVisible(enemyHpBar, false);

    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.OnFirstPlayerRegistered.Add(this, &HUD_Arena::OnFirstPlayer);
    runtime.OnSecondPlayerRegistered.Add(this, &HUD_Arena::OnSecondPlayer);
    runtime.OnEnemyBossesRegistered.Add(this, &HUD_Arena::OnEnemyBoss);
    runtime.OnEnemyBuildingsRegistered.Add(this, &HUD_Arena::OnEnemyBuilding);
    // Mobs are only collected here. SwapBoss sorts out the dead and destroyed when it needs one.
    runtime.OnEnemyMobsRegistered.Add(this,
                                      [this](Ref<Object> mob) { enemyMobUnitBase.push_back(mob->Get<UnitBase>()); });
    runtime.OnEnemyBossesUnRegistered.Add(
        this, [this](Ref<Object> boss) { std::erase(enemyBosUnitBase, boss->Get<UnitBase>()); });
    runtime.OnScreenTypeChanged.Add(this, &HUD_Arena::ShowLayout);
    // The event reports changes only, so the present layout is applied by hand.
    ShowLayout(runtime.GetScreenType());
}

void HUD_Arena::ShowLayout(ScreenType screenType) {
    // Everything is hidden before anything is shown, so an object shared by two layouts ends up
    // visible if either matches.
    for (const UIToShownByScreenType& layout : uiToShownByType) ShowAll(layout.obj, false);
    const bool isNobodyPlaying = RuntimeData::Instance()->IsAllPlayerUnActive();
    for (const UIToShownByScreenType& layout : uiToShownByType) {
        if (layout.screenType != screenType) continue;
        for (std::size_t index = 0; index < layout.obj.size(); ++index) {
            if (index != kControlsOfLayout || !isNobodyPlaying) layout.obj[index]->SetActive(true);
        }
    }
}

void HUD_Arena::OnFirstPlayer(Ref<Object> fighter) {
    const Ref<UnitBase> hero = firstPlayerUnitBase = fighter->Get<UnitBase>();
    hero->OnDecreaseHp.Add(
        this, [this](const Hit& hit, Ref<Object>) { ShowDamage(playerHpBar, firstPlayerUnitBase, hit.amount); });
    hero->OnRecieveHp.Add(this, [this] { Refresh(playerHpBar, firstPlayerUnitBase); });
    // A panel hides itself once health reaches 0, so a revival has to show it again before
    // refreshing it.
    fighter->Get<CharacterMainController>()->takeHit->OnRevive.Add(this, [this] {
        SetVisible(playerHpBar, true);
        Refresh(playerHpBar, firstPlayerUnitBase);
    });

    SetVisible(playerHpBar, true);
    // Opens at 1, a full bar, without reading the unit's own health.
    for (const Ref<HUD_HpBar>& panel : playerHpBar) panel->Show(1, hero->unitData->visual.avatar, hero);
    BindMarkers(fighter, 0);
}

// Its health panel is that of the enemy boss, as which it registers too.
void HUD_Arena::OnSecondPlayer(Ref<Object> fighter) { BindMarkers(fighter, 1); }

// Outside versus, only the target lock follows the fighter. In versus, markers and name tags are
// bound instead, and the tags are updated even for a fighter without a locker.
void HUD_Arena::BindMarkers(Ref<Object> fighter, int player) {
    const Ref<CharacterDirectionLocker> locker = fighter->Get<CharacterDirectionLocker>();
    if (!Match::IsVersus()) {
        if (locker) locker->LockedTargetChanged.Add(&*targetLock.at(player), &TargetLockIndicator::SetLockedTarget);
        return;
    }

    PlayerIndicator& marker = *playerIndicator.at(player);
    if (locker) {
        // The lock of one player drives the other's marker: player 0 reports to playerIndicator 1,
        // and player 1 to playerIndicator 0.
        locker->LockedTargetChanged.Add(&*playerIndicator.at(1 - player), &PlayerIndicator::SetLockedTarget);
        const auto& slots = RuntimeData::Instance()->players;
        // A lone person against the AI gets no marker target for slot 0; the AI's marker in slot 1
        // still gets one.
        const bool isOnlyPerson = player == 0 && slots.at(0)->isPlayer && !slots.at(1)->isPlayer;
        marker.SetTarget(isOnlyPerson ? nullptr : locker->useHeadPoint ? locker->headPoint : fighter);
    }
    marker.UpdatePanel(fighter);
    for (const Ref<HUD_Name>& tag : player == 0 ? playerName : enemyName) tag->UpdatePanel(*fighter->Get<UnitBase>());
}

void HUD_Arena::OnEnemyBoss(Ref<Object> fighter) {
    const Ref<UnitBase> boss = fighter->Get<UnitBase>();
    enemyBosUnitBase.push_back(boss);
    WatchEnemyDamage(boss);
    boss->OnRecieveHp.Add(this, &HUD_Arena::OnEnemyHealed);
    if (Match::IsDuoDuel()) boss->OnDie.Add(this, &HUD_Arena::OnDuoBossDied);
}

void HUD_Arena::OnEnemyBuilding(Ref<Object> building) {
    const Ref<UnitBase> unit = building->Get<UnitBase>();
    enemyBuildingItem.push_back(unit);
    WatchEnemyDamage(unit);
    // ShowBuilding fills a panel only when it opens it. Hiding the panels here therefore lets a
    // later frame open the first one on the next building left.
    unit->OnDie.Add(this, [this, unit] {
        std::erase(enemyBuildingItem, unit);
        SetVisible(enemyHpBar, false);
    });
    for (const Ref<HUD_HpBar>& panel : enemyHpBar) panel->txtCharacterName->text = unit->unitData->unitName;
}

void HUD_Arena::WatchEnemyDamage(Ref<UnitBase> unit) {
    // The unit is captured because the event's arguments are not used to tell who was hit.
    unit->OnDecreaseHp.Add(this, [this, unit](const Hit& hit, Ref<Object>) { OnEnemyDamaged(unit, hit.amount); });
}

// The type is read at the time of the hit, so a mob promoted by SwapBoss counts as a boss. A hit
// shows the unit that took it, even if it is not first in its list.
void HUD_Arena::OnEnemyDamaged(Ref<UnitBase> unit, float amount) {
    if (unit->type == UnitType::Boss || unit->type == UnitType::Building) {
        ShowDamage(enemyHpBar, unit, amount);
    } else if (unit->type != UnitType::Item && enemyBosUnitBase.empty()) {
        SetVisible(enemyHpBar, false);
    }
}

void HUD_Arena::OnEnemyHealed() {
    // The front may have been destroyed since OnFrame last cleared the list, hence the second
    // test.
    if (!enemyBosUnitBase.empty() && enemyBosUnitBase.front()) Refresh(enemyHpBar, enemyBosUnitBase.front());
}

void HUD_Arena::OnFrame() {
    // Units also go with their section, unannounced.
    DropDestroyed(enemyBosUnitBase);
    DropDestroyed(enemyBuildingItem);

    // Comes after the clearing above, because ShowBoss uses front() and needs a living reference
    // there.
    if (enemyBosUnitBase.empty()) return ShowBuilding();
    if (Match::IsVersus()) {
        for (const Ref<HUD_HpBar>& panel : enemyHpBar) ShowBoss(*panel);
    } else if (Ref<SectionData> section = Match::CurrentSection()) {
        // Outside versus, a boss gets its panel from here only in a duel section; in others, a hit
        // opens it.
        if (section->info.type == ObjectiveContentType::sDuel) ShowBoss(*enemyHpBar.at(0));
    }
}

void HUD_Arena::ShowBuilding() {
    HUD_HpBar& panel = *enemyHpBar.at(0);
    if (enemyBuildingItem.empty()) return panel.Owner()->SetActive(false);
    if (!panel.Owner()->IsActiveSelf()) {
        panel.Owner()->SetActive(true);
        panel.Show(enemyBuildingItem.front());
    }
    // Clears what a boss may have left on the gauge of the same panel.
    panel.UpdateUltiEnergy(0);
}

// Needs a boss in the list. Health is written only on opening, as later changes come with the
// damage and healing events, but the gauge is read every frame.
void HUD_Arena::ShowBoss(HUD_HpBar& panel) {
    const Ref<UnitBase> boss = enemyBosUnitBase.front();
    if (!panel.Owner()->IsActiveSelf()) {
        panel.Owner()->SetActive(true);
        panel.Show(boss);
    }
    panel.UpdateUltiEnergy(boss->Get<CharacterMainController>()->skill->UltimateGauge());
}

void HUD_Arena::OnDuoBossDied() {
    if (!Match::IsOver() && !enemyMobUnitBase.empty()) Start(SwapBoss());
}

// Waits, takes the first mob still alive, makes it the boss and holds the panels on it for a
// moment. Without a living mob it ends and changes no panel.
Routine HUD_Arena::SwapBoss() {
    co_await Seconds(kBossSwapDelay);
    // Done after the wait, since mobs can die during it.
    std::erase_if(enemyMobUnitBase, [](const Ref<UnitBase>& mob) { return !mob || !mob->isAlive; });
    if (enemyMobUnitBase.empty()) co_return;

    const Ref<UnitBase> boss = enemyMobUnitBase.front();
    const Ref<CharacterMainController> fighter = boss->Get<CharacterMainController>();
    enemyMobUnitBase.erase(enemyMobUnitBase.begin());
    // The old boss must be out of the list, and the type set, before the fighter is registered, so
    // that the old one is not left in front of it.
    enemyBosUnitBase.clear();
    boss->type = UnitType::Boss;
    if (const auto director = StageGenerator::Instance()->CurrentSpawnController())
        director->CharacterRegister(fighter);

    // The strips were cut for the old boss's maximum, so they are reset before the first Refresh
    // below.
    for (const Ref<HUD_HpBar>& panel : enemyHpBar) {
        panel->SetMainController(fighter);
        panel->ResetUIBarAll();
    }
    // Testing boss ends the hold early if the unit is destroyed meanwhile.
    for (float held = 0; held < kBossSwapHold && boss; held += Time::Delta()) {
        SetVisible(enemyHpBar, true);
        Refresh(enemyHpBar, boss);
        co_await EndOfFrame();
    }
}

void HUD_Arena::Check(Problems& problems) const {
    problems.Require(!playerHpBar.empty() && !enemyHpBar.empty(), "needs a health panel for each side");
    // BindMarkers indexes both lists by player, and playerIndicator by 1 - player too.
    problems.Require(targetLock.size() == Config::PLAYER_TOTAL && playerIndicator.size() == Config::PLAYER_TOTAL,
                     "needs a targetLock and a playerIndicator for each player");
    problems.Require(worldCanvas && worldCanvas->Mode() == CanvasMode::World, "worldCanvas must be a World canvas");
    for (const UIToShownByScreenType& layout : uiToShownByType) {
        problems.Require(layout.obj.size() > kControlsOfLayout, "{} lacks its controls", EnumName(layout.screenType));
    }
}

}  // namespace tt
