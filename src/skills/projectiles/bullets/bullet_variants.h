#pragma once

#include "skills/actions/action_series.h"
#include "skills/projectiles/bullets/bullet.h"
#include "skills/projectiles/strikes.h"

// The bullets that fly straight.

namespace tt {

class ObjectAnimationEvent;

/// Flies along the direction that it is given, unmirrored.
class Bullet_AngleLaunch : public Bullet {
public:
    void Launch(float direction, Vec2 forceDirection) override;

protected:
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    bool disableHit = false;  ///< It then neither strikes nor stops.

    TT_DESCRIBE(Bullet_AngleLaunch, Bullet, disableHit)
};

/// An angled bullet that carries a damage area along. The area deals the bullet's hit unless it is handed another.
class Bullet_AngleLaunch_OnTick : public Bullet_AngleLaunch,
                                  public IUseHit,
                                  public IHaveTag,
                                  public IUseFactionTagFilter {
public:
    float DamageInterval() const { return damageInterval; }
    void SetDamageInterval(float seconds) { damageInterval = seconds; }
    virtual void InitiateTickAction();
    virtual void DamageTargetsInside();
    virtual void RunTickAction() { ExecuteAll(onTickActions); }
    virtual void HitTarget(Ref<UnitBase> targetUnit);

    Hit& HitStat() override { return area.hit; }
    void SetHitStat(const Hit& stat) override { area.hit = stat; }
    float BaseDamage() const override { return area.BaseDamage(); }
    void SetBaseDamage(float damage) override { area.baseDamage = damage; }
    Ref<Tag> MyTag() const override { return myTag; }
    void SetMyTag(Ref<Tag> tag) override { myTag = tag; }
    bool IsUsingTag() const override { return isUsingTag; }
    void SetIsUsingTag(bool isUsing) override { isUsingTag = isUsing; }
    TargetFactionOption FactionTargetOption() const override { return targetFactionOption; }
    void SetFactionTargetOption(TargetFactionOption option) override { targetFactionOption = option; }
    TargetTagOption TagTargetOption() const override { return targetTagOption; }
    void SetTagTargetOption(TargetTagOption option) override { targetTagOption = option; }
    FactionTagFilter UsedFactionTagFilter() const override { return FactionTagFilter(side); }
    void SetUsedFactionTagFilter(FactionTagFilter /*filter*/) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void AnimEventHandler(std::string_view eventName);

private:
    Routine AOEDamagePerInterval();

    HitCarrier area;
    DamageType damageType = DamageType::NormalDamage;
    Ref<Object> hitEffect;
    Ref<HitBox> hitBox;
    std::vector<Ref<Action>> onTickActions;
    Ref<Tag> myTag;
    TargetTagOption targetTagOption = TargetTagOption::Hostile;
    float damageInterval = 0;  ///< Seconds; 0 means only on the clip's "Hit".
    bool isHitting = true;
    Ref<ObjectAnimationEvent> animationEvent;

    TT_DESCRIBE(Bullet_AngleLaunch_OnTick, Bullet_AngleLaunch, damageType, hitEffect, hitBox, onTickActions,
                damageInterval, isHitting, animationEvent, InitiateTickAction)
};

/// A bullet with a lifetime of its own.
class TimedBullet : public Bullet {
protected:
    TimedBullet() = default;
    void OnEnable() override;

private:
    float bulletTime = 0;  ///< Seconds; 0 means 3.

    TT_DESCRIBE(TimedBullet, Bullet, bulletTime)
};

/// Strikes each unit in its way once, and is stopped by nothing.
class Bullet_Piercing : public TimedBullet {
public:
    StruckList& EnemyHittedPierce() { return enemyHittedPierce; }

protected:
    void OnEnable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    StruckList enemyHittedPierce;

    TT_DESCRIBE(Bullet_Piercing, TimedBullet)
};

class Bullet_DirectionalPiercing : public Bullet_Piercing {
public:
    /// The direction's length counts too. The drawing points down when unturned.
    virtual void DirectionalLaunch(Vec2 direction);

    TT_DESCRIBE(Bullet_DirectionalPiercing, Bullet_Piercing)
};

/// Lets a piercing bullet strike the same units again at intervals.
class BulletSkill_ResetPiercingHittedList : public Component {
protected:
    void OnEnable() override { Start(ResetAtIntervals()); }

private:
    Routine ResetAtIntervals();

    Ref<Bullet_Piercing> bulletPierce;
    float resetInterval = 0.5f;

    TT_DESCRIBE(BulletSkill_ResetPiercingHittedList, Component, bulletPierce, resetInterval)
};

/// Goes through ground, walls and props to the first fighter of the other side.
class Bullet_Sniper_LaunchInAngle : public TimedBullet {
public:
    void Launch(float direction, Vec2 forceDirection) override;
    void InitializeLayers() override;

protected:
    bool ExpectsTrail() const override { return true; }

    TT_DESCRIBE(Bullet_Sniper_LaunchInAngle, TimedBullet)
};

}  // namespace tt
