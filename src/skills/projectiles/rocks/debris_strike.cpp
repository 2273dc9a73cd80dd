/*
 * Strikes units during a window that the clip opens and closes. Action sets the flag that OnFrame
 * reads, and InitializeThunderStrike supplies the layers and the hit. The list of struck objects
 * is shared by all three, and is emptied when the window closes or a new side is given.
 */
#include "skills/projectiles/rocks/debris_strike.h"

#include "core/targeting/hit_box.h"
#include "core/utils/object_utils.h"
#include "engine/render/sprite_renderer.h"
#include "match/pause_manager.h"
#include "skills/defaults.h"
#include "skills/hit_sweeps.h"

namespace tt {

TT_REGISTER(DebrisStrike)

namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void DebrisStrike::Action(std::string_view nameAction) {
    if (nameAction == "HitStart") {
        hitActive = true;
    } else if (nameAction == "HitFinish") {
        hitActive = false;
        enemiesHitted.clear();
        Start(DelayUtils::Delay(kLingerSeconds, [this] { parent->SetActive(false); }));
    }
}

void DebrisStrike::InitializeThunderStrike(Faction side, const Hit& hitSource) {
    // Faction::None leaves the layers as they were.
    if (side != Faction::None)
        layerHit = LayerMask::Of({side == Faction::Enemy ? "Player" : "Enemy", "DestroyableItem"});
    hit = hitSource;
    // Must follow the copy above, which brings in the source of the given hit.
    hit.hitSource = Owner();
    enemiesHitted.clear();
}

void DebrisStrike::OnCreate() {
    Defaults::Here(*this, debrisSprite);
    Defaults::Here(*this, hitBox);
    Defaults::Itself(*this, parent);
    Defaults::Itself(*this, hit.hitSource);
}

void DebrisStrike::OnEnable() {
    if (!debrisSpritesChoice.empty()) debrisSprite->sprite = Random::Pick(debrisSpritesChoice);
}

void DebrisStrike::OnFrame() {
    const Ref<PauseManager> pause = PauseManager::Instance();
    if (!hitActive || (pause && pause->IsGamePaused())) return;

    // Three enemies inside the box are struck over three frames, because each one struck joins the
    // list passed here.
    const Ref<Object> struck =
        SkillBlast::Skill(enemiesHitted, SkillDirection::blastHorizontalUp, Owner(), hitBox, hit, layerHit);
    if (struck) enemiesHitted.push_back(struck);
}

}  // namespace tt
