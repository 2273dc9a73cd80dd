#pragma once

#include "engine/core.h"

namespace tt {

class ToggleButton;

/// The settings screen's switch for camera shakes.
class CameraSetting : public Component {
public:
    void SetCamShake(bool isCamShakeOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ToggleButton> _camShakeToggle;

    TT_DESCRIBE(CameraSetting, Component, _camShakeToggle)
};

}  // namespace tt
