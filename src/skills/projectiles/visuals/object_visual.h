#pragma once

#include "engine/core.h"

#include <string_view>
#include <vector>

namespace tt {

class Animator;
class Body;
class ObjectAnimationEvent;
class ParticleSytemAnimationController;
class SpriteRenderer;

/// The animated look of a shot, a prop or an effect. To destroy one is to switch it off, so that a pool can reuse it.
class ObjectVisual : public Component {
public:
    Ref<ObjectAnimationEvent> GetAnimationEvent() const { return _objectAnimationEvent; }
    Ref<Animator> ObjectAnimator() const { return _animator; }

    virtual void TriggerSpawn();
    virtual void TriggerAction();
    virtual void TriggerHit();
    /// Ends the object: after its destroy clip, after its particles have faded, or at once.
    virtual void TriggerDestroy();
    virtual void ResetTrigger();
    virtual void DisableObject();

    int ColorableSpritesCount() const { return static_cast<int>(_colorableSprites.size()); }
    bool IsColorDefault() const { return _isColorDefault; }
    virtual void SetDefaultColor();
    /// An index outside the list is ignored.
    void ChangeSpriteColor(Color color, int spriteIndex);
    void ResetSpritesColor();

    virtual void SaveComponentRigidBody2D(float mass, float gravity);
    virtual void EnableRigidBody2DBehaviour();
    virtual void DisableRigidBody2DBehaviour();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> _animator;  ///< Optional, like the other references.
    Ref<ObjectAnimationEvent> _objectAnimationEvent;

private:
    void ClipEventReceived(std::string_view eventName);
    Color& ColorOf(std::size_t spriteIndex);
    Routine DisableAfterParticles();

    bool _isDisabledByAnimation = false;   ///< The "Destroy" clip must then end with the relay's DisableObject.
    bool _isDestoyedWhenDisabled = false;  ///< For objects that are not pooled.
    std::vector<Ref<SpriteRenderer>> _colorableSprites;
    bool _isColorChangeOnMaterial = false;  ///< Recolours the tint, which clips leave alone.
    Ref<ParticleSytemAnimationController> _enabledParticle;
    bool _useDelayStopParcticle = false;
    float _delayStopParticle = 0.4f;
    Ref<Body> _rigidbody2D;  ///< Frozen while the object is ending.

    bool _isColorDefault = true;
    std::vector<Color> _spritesDefaultColor;
    float lastMass = 1;
    float lastGravity = 1;

    TT_DESCRIBE(ObjectVisual, Component, _animator, _objectAnimationEvent, _isDisabledByAnimation,
                _isDestoyedWhenDisabled, _colorableSprites, _isColorChangeOnMaterial, _enabledParticle,
                _useDelayStopParcticle, _delayStopParticle, _rigidbody2D, TriggerSpawn, TriggerAction, TriggerHit,
                TriggerDestroy)
};

/// A visual that ends itself a while after each activation.
class ObjectVisual_SelfDisable : public ObjectVisual {
public:
    float DisableDelay() const { return _disableDelay; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DestroyAfterDelay();

    float _disableDelay = 1;  ///< Seconds of game time.
    RoutineHandle _countdown;

    TT_DESCRIBE(ObjectVisual_SelfDisable, ObjectVisual, _disableDelay)
};

}  // namespace tt
