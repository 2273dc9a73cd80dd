#pragma once

#include "skills/projectiles/flyers/glider.h"

namespace tt {

class ObjectVisual;

/// A summoned flyer that trails its slot until it is launched. Its visual's destroy clip is then its attack.
class BabyPtera : public Glider {
public:
    Ref<Object> FollowPos() const { return followPos; }
    void SetFollowPos(Ref<Object> slot) { followPos = slot; }
    /// Each minion draws its own, so that a flock trails unevenly.
    virtual void InitDelay(float min, float max) { followDelay = Random::Range(min, max); }
    /// In percent of `followSpeed`.
    virtual void InitFollowSpeed(float min, float max) {
        usedFollowSpeed = Random::Range(min, max) / 100 * followSpeed;
    }

    /// It leaves from where it is, `launchDelay` seconds from now.
    virtual void Launch(float direction, float launchDelay);
    virtual Routine GoToLaunchPos(Vec3 origin, Vec3 destination, float direction, float launchDelay);
    virtual void Shoot(float direction);
    virtual void ExcludeLayer(LayerMask exclude);

protected:
    void OnEnable() override;
    void OnFrame() override;

    Ref<ObjectVisual> objectVisual;
    float currentDirection = 1;

private:
    Routine ResumeFollowing();
    Routine AttackAfter(float delay);

    float followSpeed = 30;
    float launchSpeed = 30;
    float smoothTime = 0.2f;

    Ref<Object> followPos;
    float usedFollowSpeed = 0;
    float followDelay = 0;
    Vec3 velocity;
    bool isLaunched = false;
    bool isFollowing = true;
    bool isDelayFollowing = false;  ///< Resting on its slot.

    TT_DESCRIBE(BabyPtera, Glider, objectVisual, followSpeed, launchSpeed, smoothTime, ExcludeLayer)
};

/// Armed by the clip event "ActiveHit" and shot by "Shoot", it strikes each target once. The hit's amount is final.
class BabyPtera_WithHit : public BabyPtera, public HitCarrier {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    virtual void ObjectVisual_AnimationEventTriggered(std::string_view eventName);

private:
    bool hitActive = false;

    TT_DESCRIBE(BabyPtera_WithHit, BabyPtera)
};

}  // namespace tt
