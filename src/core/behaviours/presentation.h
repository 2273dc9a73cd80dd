#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Animator;
class ClipSet;
class ParticleEmitter;

/// Mirrors its object, or not, each time that it is enabled.
class ScaleXRandomizer : public Component {
protected:
    void OnCreate() override { _initialScaleX = Owner()->LocalScale().x; }
    void OnEnable() override;

private:
    float _initialScaleX = 1;

    TT_DESCRIBE(ScaleXRandomizer, Component)
};

/// Shows one object of a set, chosen by a number that clips can key. Content starts with the first one showing.
class ObjectActiveExclusive : public Component {
public:
    float activeIdx = 0;
    std::vector<Ref<Object>> gameObjects;

    /// Makes the set its object's children.
    void AddChildren() { gameObjects = Owner()->Children(); }

protected:
    void OnFrame() override;

private:
    int currentIdx = 0;

    TT_DESCRIBE(ObjectActiveExclusive, Component, activeIdx, gameObjects, AddChildren)
};

/// Plays its object's particles while a flag that clips can key is set.
class ParticleSytemAnimationController : public Component {
public:
    bool isActive = false;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<ParticleEmitter> particles;

    TT_DESCRIBE(ParticleSytemAnimationController, Component, isActive)
};

/// Plays an explosion in the colours of the side that set it off.
class LauncherExplosionBasedOnSide : public Component {
public:
    void SetColorBasedOnSide(Faction side);
    void Check(Problems& problems) const override;

private:
    Ref<Animator> anim;
    std::vector<Ref<ClipSet>> animSide;  ///< The player's, then the enemy's.

    TT_DESCRIBE(LauncherExplosionBasedOnSide, Component, anim, animSide, SetColorBasedOnSide)
};

}  // namespace tt
