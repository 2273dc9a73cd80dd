/*
 * Loads the saved shake switch when the component is enabled, shows it on the toggle, and passes
 * later changes on to the save and the cameras.
 */
#include "match/camera/camera_setting.h"

#include "data/state/runtime_data.h"
#include "match/camera/multiple_camera.h"
#include "menus/widgets/toggle_button.h"

namespace tt {

TT_REGISTER(CameraSetting)

void CameraSetting::OnEnable() {
    if (_camShakeToggle) _camShakeToggle->Toggled.Add(this, &CameraSetting::SetCamShake);
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (!runtime) return;
    runtime->LoadCamShake();
    // The rigs hold their own copy of the switch, so the loaded value has to be pushed to them.
    SetCamShake(runtime->isCamShakeOn);
    if (_camShakeToggle) _camShakeToggle->SetValue(runtime->isCamShakeOn);
}

void CameraSetting::OnDisable() {
    // Balances OnEnable, so that enabling again does not leave two handlers.
    if (_camShakeToggle) _camShakeToggle->Toggled.RemoveAllOf(this);
}

void CameraSetting::SetCamShake(bool isCamShakeOn) {
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) {
        runtime->isCamShakeOn = isCamShakeOn;
        runtime->SaveCamShake();
    }
    if (const Ref<MultipleCamera> cameras = MultipleCamera::Instance()) cameras->UpdateIsShakeOnToAll(isCamShakeOn);
}

}  // namespace tt
