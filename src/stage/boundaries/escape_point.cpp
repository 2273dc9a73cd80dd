/*
 * Makes a boss vanish from a box-shaped area once the game is over: an effect and a sound start,
 * and shortly afterwards his visual is moved far away. IsOnEscapePoint both answers the question
 * and stores the fighter that Vanish then uses.
 */
#include "stage/boundaries/escape_point.h"

#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/unit_base.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "match/game_manager.h"

namespace tt {

TT_REGISTER(EscapePoint)

Ref<EscapePoint> EscapePoint::Instance() { return World::Local<Ref<EscapePoint>>(); }

void EscapePoint::OnCreate() {
    World::Local<Ref<EscapePoint>>() = this;
    _vanishFx->SetActive(false);
}

bool EscapePoint::IsOnEscapePoint() {
    for (const Ref<Collider>& collider : Physics::OverlapBoxAll(Vec2(Position()) + _offset, _size, _layer)) {
        const Ref<UnitBase> unit = collider->AttachedObject()->Get<UnitBase>();
        if (!unit || unit->type != UnitType::Boss) continue;
        // Despite the name, this holds the boss that was found.
        _playerToTeleport = unit->Owner();
        return true;
    }
    return false;
}

void EscapePoint::OnFrame() {
    // The order matters: the overlap query runs only after the game is over, and no longer once
    // the flag is set.
    if (_flagWin || !GameManager::Instance()->isGameOver || !IsOnEscapePoint()) return;
    // Set before the routine starts, or every later frame would start another one.
    _flagWin = true;
    Start(Vanish());
}

Routine EscapePoint::Vanish() {
    constexpr float kFlashTime = 0.3f;
    constexpr Vec3 kOutOfSight{0, 300, 0};

    _vanishFx->SetActive(true);
    Log::Debug("VANISH ON");
    Get<AudioSource>()->Play();
    co_await Seconds(kFlashTime);
    // Only the drawing goes: the camera stays on the fighter's place.
    _playerToTeleport->Get<CharacterVisual>()->CharacterVisualObject()->SetPosition(kOutOfSight);
}

}  // namespace tt
