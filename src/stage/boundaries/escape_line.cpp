/*
 * Holds the cameras at the line and, once the hero has crossed it, runs him onward. OnFrame does
 * not look for the crossing itself: a call to IsOnEscapeLine has to find it, and the flag it sets
 * is not cleared again.
 */
#include "stage/boundaries/escape_line.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/unit_base.h"
#include "engine/physics/physics.h"
#include "match/camera/multiple_camera.h"
#include "match/game_manager.h"
#include "stage/spawning/unit_setup.h"

namespace tt {

TT_REGISTER(EscapeLine)

Ref<EscapeLine> EscapeLine::Instance() { return World::Local<Ref<EscapeLine>>(); }

void EscapeLine::OnCreate() { World::Local<Ref<EscapeLine>>() = this; }

void EscapeLine::OnFrame() {
    MultipleCamera& cameras = *MultipleCamera::Instance();
    // Set before the trigger test, so the limit holds from the start of the run.
    cameras.SetMaxXLimitToAll(Position().x);
    const Ref<Object> hero = GameManager::Instance()->firstPlayer;
    if (!_isTriggered || !hero) return;

    CharacterMainController& hub = *hero->Get<CharacterMainController>();
    hub.isSimulated = true;
    // Repeated every frame, so that the sprint speed is kept up after the crossing.
    hub.rb->SetVelocityX(hub.move->UsedSprintSpeed());
    cameras.StopCameraFollowToAll();
    UnitSetup::ShowRunning(hero);
}

bool EscapeLine::IsOnEscapeLine() {
    // By default the ray goes 999 units straight up from the line, so a hero who jumps across is
    // found too.
    for (const RayHit& hit : Physics::RaycastAll(Position(), _raycastDirection, _raycastDistance, _triggerLayer)) {
        const Ref<UnitBase> unit = hit.collider->AttachedObject()->Get<UnitBase>();
        if (!unit || !unit->IsPlayerHero()) continue;
        _isTriggered = true;
        return true;
    }
    return false;
}

}  // namespace tt
