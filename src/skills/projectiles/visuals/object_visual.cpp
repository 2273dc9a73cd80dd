/*
 * Drives the look of a pooled object through requests: spawn, action and hit go to the animator,
 * and destroy ends in the object being switched off. Each activation subscribes to the clip event
 * relay and each switch-off unsubscribes, thaws the body and restores the colours, so the next use
 * starts from the state saved in OnCreate. The self-disabling variant adds a countdown that ends
 * in the same destroy request.
 */
#include "skills/projectiles/visuals/object_visual.h"

#include "core/behaviours/presentation.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "skills/projectiles/visuals/object_animation_event.h"

namespace tt {

TT_REGISTER(ObjectVisual)
TT_REGISTER(ObjectVisual_SelfDisable)

void ObjectVisual::OnCreate() {
    SetDefaultColor();
    // Saved before anything here can freeze the body, because EnableRigidBody2DBehaviour writes
    // these two values back at every switch-off.
    if (_rigidbody2D) SaveComponentRigidBody2D(_rigidbody2D->Mass(), _rigidbody2D->GravityScale());
}

void ObjectVisual::OnEnable() {
    ResetSpritesColor();
    if (_objectAnimationEvent) {
        _objectAnimationEvent->ResetTriggered.Add(this, &ObjectVisual::ResetTrigger);
        _objectAnimationEvent->DisableTriggered.Add(this, &ObjectVisual::DisableObject);
        _objectAnimationEvent->EventTriggered.Add(this, &ObjectVisual::ClipEventReceived);
    }
    if (_enabledParticle) _enabledParticle->isActive = true;
}

void ObjectVisual::OnDisable() {
    EnableRigidBody2DBehaviour();
    ResetSpritesColor();
    if (_isDestoyedWhenDisabled) Destroy(Owner());
    if (_objectAnimationEvent) {
        // Pairs with the Add calls in OnEnable. Without it, a reused object would be subscribed
        // once more per activation and handle each clip event several times.
        _objectAnimationEvent->ResetTriggered.RemoveAllOf(this);
        _objectAnimationEvent->DisableTriggered.RemoveAllOf(this);
        _objectAnimationEvent->EventTriggered.RemoveAllOf(this);
    }
}

void ObjectVisual::ClipEventReceived(std::string_view eventName) {
    if (eventName == "ResetColor") ResetSpritesColor();
}

// Requests

void ObjectVisual::TriggerSpawn() {
    // An object that is already on gets no OnEnable from SetActive(true), so only its pending
    // triggers are cleared. One that is off goes through OnEnable, which subscribes and resets the
    // colours.
    if (Owner()->IsActiveSelf()) {
        ResetTrigger();
    } else {
        Owner()->SetActive(true);
    }
}

void ObjectVisual::TriggerAction() {
    if (_animator) _animator->SetTrigger("Action");
}

void ObjectVisual::TriggerHit() {
    if (_animator) _animator->SetTrigger("Hit");
}

void ObjectVisual::TriggerDestroy() {
    if (_isDisabledByAnimation && Owner()->IsActive()) {
        if (_animator) _animator->SetTrigger("Destroy");
    } else if (!_isDisabledByAnimation && _enabledParticle && _useDelayStopParcticle) {
        // The particles are stopped first and the object stays on for `_delayStopParticle`
        // seconds, 0.4 by default, before the routine switches it off.
        _enabledParticle->isActive = false;
        Start(DisableAfterParticles());
    } else {
        Owner()->SetActive(false);
    }
    // OnDisable thaws the body, so one that is frozen after that would stay frozen for its next use.
    if (Owner()->IsActive()) DisableRigidBody2DBehaviour();
}

Routine ObjectVisual::DisableAfterParticles() {
    co_await Seconds(_delayStopParticle);
    Owner()->SetActive(false);
}

void ObjectVisual::ResetTrigger() {
    if (!_animator) return;
    for (const char* trigger : {"Destroy", "Hit", "Action"}) _animator->ResetTrigger(trigger);
}

void ObjectVisual::DisableObject() { Owner()->SetActive(false); }

// Colours

Color& ObjectVisual::ColorOf(std::size_t spriteIndex) {
    SpriteRenderer& sprite = *_colorableSprites[spriteIndex];
    // Returns a reference, so saving, changing and restoring all go through the same channel, tint
    // or colour.
    return _isColorChangeOnMaterial ? sprite.tint : sprite.color;
}

void ObjectVisual::SetDefaultColor() {
    // Cleared first, so that a repeated call replaces the saved colours and entry i still belongs
    // to sprite i.
    _spritesDefaultColor.clear();
    for (std::size_t i = 0; i < _colorableSprites.size(); ++i) _spritesDefaultColor.push_back(ColorOf(i));
}

void ObjectVisual::ChangeSpriteColor(Color color, int spriteIndex) {
    if (spriteIndex < 0 || spriteIndex >= ColorableSpritesCount()) return;
    ColorOf(static_cast<std::size_t>(spriteIndex)) = color;
    // Without this mark ResetSpritesColor would return early and the new colour would stay.
    _isColorDefault = false;
}

void ObjectVisual::ResetSpritesColor() {
    if (_isColorDefault) return;
    for (std::size_t i = 0; i < _spritesDefaultColor.size(); ++i) ColorOf(i) = _spritesDefaultColor[i];
    _isColorDefault = true;
}

// The body

void ObjectVisual::SaveComponentRigidBody2D(float mass, float gravity) {
    lastMass = mass;
    lastGravity = gravity;
}

void ObjectVisual::EnableRigidBody2DBehaviour() {
    if (!_rigidbody2D) return;
    _rigidbody2D->SetType(BodyType::Dynamic);
    _rigidbody2D->SetMass(lastMass);
    _rigidbody2D->SetGravityScale(lastGravity);
}

void ObjectVisual::DisableRigidBody2DBehaviour() {
    if (_rigidbody2D) _rigidbody2D->SetType(BodyType::Static);
}

void ObjectVisual_SelfDisable::OnEnable() {
    ObjectVisual::OnEnable();
    _countdown = Start(DestroyAfterDelay());
}

void ObjectVisual_SelfDisable::OnDisable() {
    ObjectVisual::OnDisable();
    // A countdown serves one activation, so it is dropped when something else switches the object
    // off before the delay is over.
    _countdown.Stop();
}

Routine ObjectVisual_SelfDisable::DestroyAfterDelay() {
    co_await Seconds(_disableDelay);
    TriggerDestroy();
}

}  // namespace tt
