/*
 * Stages a fight between two computer-shown fighters behind the menu and clears it away again.
 * Spawn creates each fighter, puts it on its side, strips what belongs to a real match, and gives
 * it healing and then enormous health so that the duel does not end. The alreadySpawned flag pairs
 * spawning with destroying: a second call of either kind does nothing until the other has run.
 */
#include "menus/menu_duel_manager.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/armour/stagger_shield_visual.h"
#include "characters/units/passive_regen_hp.h"
#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "core/utils/object_utils.h"
#include "data/state/character_selection.h"
#include "menus/menu_handler.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(MenuDuelManager)

namespace {

constexpr float kRegenPerSecond = 2;  // Times the fighter's whole health.
constexpr float kEndlessHealth = 1e10f;
constexpr float kSettleSeconds = 0.5f;  // By then a fighter has read its own health from its data.

// Takes the side's chosen character, or draws a random one if there is none and records it in the
// selection, so that the choice and the fighter on show agree. The costume index has to exist
// among the character's prefabs.
Ref<Object> FighterOf(bool isHero) {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    Ref<Characters> character = selection->GetCharacterForDuel(isHero ? 0 : 1);
    const int costume = isHero ? selection->CurrentCostumePlayerEquip() : selection->CurrentCostumeEnemyEquip();
    if (!character) {
        character = selection->GetRandomCharactersFromFaction(isHero);
        selection->UpdateCharacterIndex(character->characterIndexing, costume, !isHero);
    }
    return character->prefabCharacter.at(costume).Get();
}

void Kill(Ref<UnitBase> unit) {
    if (!unit) return;  // One death may take others with it.
    // MakeImmortal gives fighters 1e10 health, against which 99 damage would be nothing. Lowered
    // to 10 first, the unit dies from the hit.
    unit->currentHealth = 10;
    unit->ReceiveInstantDamage(99, {0, 15});
}

}  // namespace

void MenuDuelManager::OnSingletonCreate() { duelArea->SetActive(false); }

void MenuDuelManager::SpawnCharacters() {
    // Without this guard a second call would overwrite activeChars and lose hold of the first
    // pair.
    if (alreadySpawned) return;
    duelArea->SetActive(true);
    activeChars = {Spawn(true), Spawn(false)};
    alreadySpawned = true;
}

void MenuDuelManager::DestroySpawnedCharacters() {
    if (!alreadySpawned) return;
    // Whatever the two have summoned goes with them.
    for (const Ref<UnitBase> unit : Scenes::FindAll<UnitBase>()) Kill(unit);
    // The list is emptied before the fighters are destroyed, so it never holds references to
    // fighters that are gone.
    for (const Ref<Object> fighter : std::exchange(activeChars, {})) Destroy(fighter);
    // So do the effects that they left playing, which would keep the effects' sheet for the next screen.
    if (const Ref<EffectPooler> pool = EffectPooler::Instance()) {
        for (const Ref<Object>& effect : pool->Owner()->Children()) effect->SetActive(false);
    }
    duelArea->SetActive(false);
    alreadySpawned = false;
}

void MenuDuelManager::SpawnCharactersAfter(float delayTime) {
    // The flag is tested when the delay ends, not when it is asked for, so two pending requests
    // still make only one duel.
    Start(DelayUtils::Delay(delayTime, [this] { SpawnCharacters(); }));
}

void MenuDuelManager::DestroySpawnedCharactersAfter(float delayTime) {
    Start(DelayUtils::Delay(delayTime, [this] { DestroySpawnedCharacters(); }));
}

void MenuDuelManager::CheckSpawnCharacters() {
    const Ref<MenuHandler> menu = MenuHandler::Instance();
    if (!menu) return;
    if (menu->GetMenuBranch() == MenuBranch::Main) {
        SpawnCharacters();
    } else {
        duelArea->SetActive(false);
    }
}

Ref<Object> MenuDuelManager::Spawn(bool isHero) {
    // Index 0 is the player side and 1 the enemy side, the same order that FighterOf uses for the
    // selection.
    const Ref<Object> place = duelSpawnPositions.at(isHero ? 0 : 1);
    const Ref<Object> fighter = Instantiate(FighterOf(isHero), place->Position(), place);
    JoinSide(fighter, isHero);
    TakeAwayMatchParts(fighter);

    const Ref<PassiveRegenHP> heal = Instantiate(healPrefab, fighter)->Get<PassiveRegenHP>();
    // The healer is a separate object under the fighter, so it has to be told whose health to
    // restore.
    heal->unitBase = fighter->Get<UnitBase>();
    heal->percentRegenPerSecond = kRegenPerSecond;
    Start(MakeImmortal(heal->unitBase));
    return fighter;
}

// Layer, sorting group, faction and target layer have to agree: the hero is on "Player" and aims
// at "Enemy", and the other fighter the reverse. A mismatch would have a fighter look for targets
// on its own side.
void MenuDuelManager::JoinSide(Ref<Object> fighter, bool isHero) {
    const char* const side = isHero ? "Player" : "Enemy";
    fighter->SetLayer(Layer::Named(side));
    fighter->GetInChildren<CharacterVisual>()->SetBodySortingGroup(side, true);
    fighter->Get<UnitBase>()->unitFaction = isHero ? Faction::Player : Faction::Enemy;
    fighter->Get<CharacterCombat>()->targetChainLerpLayer = LayerMask::Of({isHero ? "Enemy" : "Player"});
}

void MenuDuelManager::TakeAwayMatchParts(Ref<Object> fighter) {
    if (const Ref<StaggerShield> shield = fighter->GetInChildren<StaggerShield>(); shield && shield->ShieldVisual()) {
        // The visual is hidden first and then detached, since after that the shield no longer
        // leads to it.
        shield->ShieldVisual()->Owner()->SetActive(false);
        shield->SetShieldVisual({});
    }
    // An ultimate would stop time, and the menu with it.
    if (const Ref<CharacterSkill> skill = fighter->Get<CharacterSkill>()) skill->isSkillUOn = false;
    // Only visuals that carry the tag are switched off; the search also takes in children that are
    // inactive at this moment.
    for (const Ref<ObjectVisual> visual : fighter->GetAllInChildren<ObjectVisual>(Inactive::Include)) {
        if (visual->Owner()->HasTag(disabledOnUiTag)) visual->Owner()->SetActive(false);
    }
}

Routine MenuDuelManager::MakeImmortal(Ref<UnitBase> unit) {
    // Set any earlier, the value would be overwritten when the fighter reads its own health.
    co_await Seconds(kSettleSeconds);
    // The fighter may have been destroyed during the wait.
    if (unit) unit->currentHealth = kEndlessHealth;
}

void MenuDuelManager::Check(Problems& problems) const {
    // Spawn reads positions 0 and 1, and at() throws if either is absent.
    problems.Require(duelSpawnPositions.size() == 2, "needs two duelSpawnPositions");
    problems.Require(healPrefab && healPrefab->Get<PassiveRegenHP>(), "healPrefab needs a PassiveRegenHP");
    problems.Require(Tags::IsKnown(disabledOnUiTag), "settings/tags.yaml has no tag '{}'", disabledOnUiTag);
}

}  // namespace tt
