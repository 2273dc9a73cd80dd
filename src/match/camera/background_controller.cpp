/*
 * Switches the sets of background objects to suit the screen type, on creation and at each change,
 * and passes effects on to the managers whose objects are active.
 */
#include "match/camera/background_controller.h"

#include "data/state/runtime_data.h"
#include "stage/effects/background_effect_manager.h"

namespace tt {

TT_REGISTER(BackgroundController)

void BackgroundController::OnSingletonCreate() {
    RuntimeData& runtime = *RuntimeData::Instance();
    runtime.OnScreenTypeChanged.Add(this, &BackgroundController::OnScreenTypeChange);
    OnScreenTypeChange(runtime.GetScreenType());
}

void BackgroundController::OnScreenTypeChange(ScreenType screenType) {
    const bool isSplit = screenType == ScreenType::LandscapeSplit;
    // Set 0 shows when the screen is not split and the others when it is: for set 1, `set > 0` is
    // true and so equals `isSplit` only on a split screen.
    for (std::size_t set = 0; set < objActive.size(); ++set) objActive[set]->SetActive(isSplit == (set > 0));
}

void BackgroundController::ActivateEffect(const std::string& fxName, int backgroundIndex, float duration) {
    for (const Ref<BackgroundEffectManager>& effects : backgroundEffectManagers) {
        if (effects->Owner()->IsActive()) effects->ActivateEffect(fxName, backgroundIndex, duration);
    }
}

void BackgroundController::Check(Problems& problems) const {
    problems.Require(objActive.size() == 3, "objActive needs one set for each of the three views");
}

}  // namespace tt
