#pragma once

#include "engine/core.h"

namespace tt {

class CameraBehavior;
class CharacterMainController;

BOOST_DEFINE_ENUM_CLASS(CameraPositionOrientation, UpperCenter, BottomCenter, RightCenter, LeftCenter, MidCenter)

/// Pins its object to an edge of the view, whatever the zoom.
class PosPointUpdaterByCamera : public Component {
protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { isActive = false; }

private:
    Vec3 EdgePoint(CameraBehavior& camera) const;

    CameraPositionOrientation orientation = CameraPositionOrientation::UpperCenter;
    Ref<CameraBehavior> cam;  ///< Default: the one that shows the fighter above.
    float defYOffset = 0;     ///< At a camera size of `defOrtho`; it grows with the view.
    float defOrtho = 10;
    bool isActive = false;

    TT_DESCRIBE(PosPointUpdaterByCamera, Component, orientation, cam, defYOffset, defOrtho)
};

/// Keeps its object just above the view, so that what drops from it is never seen to appear.
class DropPointUpdaterByCamera : public Component {
protected:
    void OnStep() override;

private:
    /// The fighter named by content, the one above, or the one whose rock column this belongs to.
    Ref<CharacterMainController> Fighter() const;

    Ref<CharacterMainController> mainCharController;
    Vec2 offset;  ///< x is a drift for each physics step.

    TT_DESCRIBE(DropPointUpdaterByCamera, Component, mainCharController, offset)
};

/// A label for content.
class GroundCombatToggler : public Component {
    TT_DESCRIBE(GroundCombatToggler, Component)
};

}  // namespace tt
