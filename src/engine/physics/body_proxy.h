#pragma once

#include "engine/physics/body.h"
#include "engine/physics/box2d.h"

namespace tt {

struct Placement {
    Vec2 position;
    float angle = 0;  ///< Degrees, counter-clockwise on screen, and not wrapped.

    bool operator==(const Placement&) const = default;
};

/// Sets the object's own z angle so that it is turned that far counter-clockwise on screen, mirrored or not.
void TurnOnScreen(Object& object, float degrees);

/// An enabled Body in the solver. The Body holds the truth between steps: it is pushed before each and pulled after.
struct BodyProxy {
public:
    BodyProxy(Body& component, b2World& world);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    static BodyProxy* Of(const Body& component) { return component._proxy; }

    const Placement& Solved() const { return _solved; }
    /// Takes over what others have written to the object's pose, axis by axis.
    void FollowObject();
    void TakeAngle();
    /// Puts the object that far (0 to 1) along the last step.
    void Show(float progress);

    void Push();
    void Pull();
    void Refilter();

    Body& body;
    Object& object;
    /// The same object, for colliders to name as what was hit without looking into it.
    const Ref<Object> objectRef;
    b2Body& native;
    bool isMassStale = true;

private:
    void PushSettings();
    void PushMass();

    Placement _previous;
    Placement _solved;
    Placement _shown;  ///< What the object was left at.
    bool _hasJumped = true;
    float _pushedMass = 0;
};

}  // namespace tt
