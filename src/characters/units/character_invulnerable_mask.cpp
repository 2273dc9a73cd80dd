/*
 * Drives the alpha of a fighter's sprites from two states, cloaked and unhurtable. OnLateFrame
 * compares the wanted state with the one being shown; on a change it stops the running routine and
 * starts the matching one. The routine only moves alphaLerp, and OnLateFrame writes that to the
 * sprites.
 */
#include "characters/units/character_invulnerable_mask.h"

#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/render/sprite_renderer.h"

namespace tt {
namespace {

constexpr float kBlinkHigh = 0.75f;
constexpr float kBlinkLow = 0.3f;
constexpr float kBlinkInterval = 0.2f;
constexpr float kCloakPeak = 0.1f;
constexpr float kCloakFadeTime = 1;

}  // namespace

TT_REGISTER(Character_InvulnerableMask)

// A fighter whose clips cloak it carries the mask beside its animator, where they can reach it.
void Character_InvulnerableMask::OnCreate() {
    mainControll = GetInParent<CharacterMainController>();
    // The animation events may sit beside this component or below it. The sprites are looked up
    // once, so later ones stay unmasked.
    const Ref<AnimationEvent> own = Get<AnimationEvent>();
    if (const Ref<AnimationEvent> body = own ? own : GetInChildren<AnimationEvent>()) {
        spriteToMask = body->Owner()->GetAllInChildren<SpriteRenderer>(Inactive::Include);
    }
}

void Character_InvulnerableMask::OnLateFrame() {
    // Cloaking wins, so at most one routine drives alphaLerp.
    const bool blinks = !isCloacking && ShouldBlink();
    if (isCloacking != flagRetreat || blinks != flagInvul) {
        ShowSolid();
        flagRetreat = isCloacking;
        flagInvul = blinks;
        if (flagRetreat) _driver = Start(PulseCloak());
        if (flagInvul) _driver = Start(Blink());
    }
    if (flagRetreat || flagInvul) SetAlpha(alphaLerp);
}

void Character_InvulnerableMask::OnDisable() {
    // Clears the flags too, so that the effect starts anew after the next enable.
    if (flagRetreat || flagInvul) ShowSolid();
}

// A fighter in the middle of its own skill does not blink, even when it refuses skill damage.
bool Character_InvulnerableMask::ShouldBlink() const {
    return mainControll->unitBase->isAlive && !mainControll->stats->isUsingSkill &&
           !mainControll->CekStatusCanUse(SkillType::TakeSkillDamage);
}

void Character_InvulnerableMask::ShowSolid() {
    _driver.Stop();
    flagRetreat = flagInvul = false;
    SetAlpha(1);
}

void Character_InvulnerableMask::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : spriteToMask) {
        if (sprite) sprite->SetAlpha(alpha);
    }
}

Routine Character_InvulnerableMask::Blink() {
    while (true) {
        alphaLerp = kBlinkHigh;
        co_await Seconds(kBlinkInterval);
        alphaLerp = kBlinkLow;
        co_await Seconds(kBlinkInterval);
    }
}

Routine Character_InvulnerableMask::PulseCloak() {
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // Alpha climbs from 0 to 0.1 in one second and falls back in the next: 0.05 at 0.5 s and
        // again at 1.5 s.
        alphaLerp = kCloakPeak * PingPong(elapsed / kCloakFadeTime, 1);
        co_await NextFrame();
    }
}

}  // namespace tt
