#pragma once

#include "skills/actions/effects/action_generate_effect.h"
#include "skills/hand_over.h"

namespace tt {

class Bullet;

/// A generator whose effects fight for its fighter, with a projectile's copy of its hit.
class ProjectileGenerator : public Action_GenerateEffect, public Targeter {
protected:
    void OnCreate() override;

    /// The copy with the fighter's present damage multiplied in.
    Hit ScaledHit() const;
    void Load(Bullet& bullet) const;
    /// For the kinds that multiply by their owner's damage themselves.
    void LoadUnscaled(Ref<Object> projectile, TargetSettings& targeting) const;

private:
    Ref<CharacterBase> _characterBase;
    Hit hit;  ///< Its amount is a factor of the fighter's damage.

    TT_DESCRIBE(ProjectileGenerator, Action_GenerateEffect, _characterBase, hit, isUsingTag, targetTagOption,
                targetFactionOption)
};

/// Shoots a bullet along each position's force: straight ahead, unless content lists them.
class Action_GenerateEffect_Bullet : public ProjectileGenerator {
protected:
    void OnCreate() override;
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

    TT_DESCRIBE(Action_GenerateEffect_Bullet, ProjectileGenerator)
};

/// For a bullet that carries actions along, which are told its side too.
class Action_GenerateEffect_Bullet_OnTick : public Action_GenerateEffect_Bullet {
protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

private:
    bool changeOriginPoint = false;  ///< Makes the bullet's pushes start from the next.
    Ref<Object> forceOriginPoint;

    TT_DESCRIBE(Action_GenerateEffect_Bullet_OnTick, Action_GenerateEffect_Bullet, changeOriginPoint, forceOriginPoint)
};

/// Lobs a bullet from each position at that position's aim target.
class Action_GenerateEffect_BulletArc : public ProjectileGenerator {
public:
    void Check(Problems& problems) const override;

protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

private:
    std::vector<Ref<Object>> _aimTargets;
    float _launchAngleLimit = 0;  ///< Flattens the arc by that many degrees.

    TT_DESCRIBE(Action_GenerateEffect_BulletArc, ProjectileGenerator, _aimTargets, _launchAngleLimit)
};

/// Shoots piercing bullets forwards at random slopes.
class Action_GenerateEffect_DirectionalPiercing : public ProjectileGenerator {
protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

private:
    Vec2 angleLaunch;  ///< The lowest and the highest slope.

    TT_DESCRIBE(Action_GenerateEffect_DirectionalPiercing, ProjectileGenerator, angleLaunch)
};

class Action_GenerateEffect_Slash : public ProjectileGenerator {
public:
    void Execute() override;

protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

private:
    /// Sends one slash towards `direction`: from the first position when facing right, else from the second.
    bool useManualDirection = false;
    float direction = 1;

    TT_DESCRIBE(Action_GenerateEffect_Slash, ProjectileGenerator, useManualDirection, direction)
};

class Action_GenerateEffect_Boomerang : public ProjectileGenerator {
protected:
    void OnCreate() override;
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

private:
    Ref<Object> trfBack;  ///< Where it returns to. Default: this object.

    TT_DESCRIBE(Action_GenerateEffect_Boomerang, ProjectileGenerator, trfBack)
};

/// Also tells everything within the boomerang its side.
class Action_GenerateEffect_Boomerang_WithHit : public Action_GenerateEffect_Boomerang {
protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

    TT_DESCRIBE(Action_GenerateEffect_Boomerang_WithHit, Action_GenerateEffect_Boomerang)
};

class Action_GenerateEffect_RockMountain : public ProjectileGenerator {
protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

    TT_DESCRIBE(Action_GenerateEffect_RockMountain, ProjectileGenerator)
};

/// Also tells everything within the column its side.
class Action_GenerateEffect_RockMountain_WithHit : public Action_GenerateEffect_RockMountain {
protected:
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;

    TT_DESCRIBE(Action_GenerateEffect_RockMountain_WithHit, Action_GenerateEffect_RockMountain)
};

/// For a ticking column, whose actions are among what is told.
class Action_GenerateEffect_RockMountain_WithHit_OnTick : public Action_GenerateEffect_RockMountain_WithHit {
    TT_DESCRIBE(Action_GenerateEffect_RockMountain_WithHit_OnTick, Action_GenerateEffect_RockMountain_WithHit)
};

/// Arms whatever in its effects can strike, such as a damage area or a falling rock, with the whole hit.
class Action_GenerateEffect_WithHit : public Action_GenerateEffect, public Targeter, public HitGiver {
protected:
    void OnCreate() override;
    void Configure(Ref<Object> effect, std::size_t effectIndex) override;
    void Missed() override { SayNothingToArm(*this); }

private:
    bool _usedOnBulletArc = false;  ///< Loads an arcing bullet instead, and lets it drop.

    TT_DESCRIBE(Action_GenerateEffect_WithHit, Action_GenerateEffect, _usedOnBulletArc, hitStat, baseDamage,
                characterBase, isUsingTag, targetTagOption, targetFactionOption)
};

}  // namespace tt
