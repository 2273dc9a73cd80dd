#pragma once

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(CameraOrientation, UpperCenter, BottomCenter, LeftCenter, RightCenter)

/// Pins its object to the middle of one edge of a player's view.
class TestCamPos : public Component {
public:
    CameraOrientation camOrientation = CameraOrientation::UpperCenter;
    int playerIndex = 0;

protected:
    void OnFrame() override;

    TT_DESCRIBE(TestCamPos, Component, camOrientation, playerIndex)
};

}  // namespace tt
