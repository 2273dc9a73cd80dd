#pragma once

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

/// Holds the small loading icon, and a wipe that plays whenever its object is shown.
class CanvasTransition : public AppSingleton<CanvasTransition> {
public:
    void SpawnMiniLoadingIcon(bool isActive) { miniLoadingIcon->SetActive(isActive); }
    void ScreenTransition();
    /// The same with a frame between hiding and showing.
    Routine StartScreenTransition();

protected:
    void Initialize() override {}

private:
    Ref<Object> screenTransition;
    Ref<Object> miniLoadingIcon;

    TT_DESCRIBE(CanvasTransition, Component, screenTransition, miniLoadingIcon, ScreenTransition)
};

}  // namespace tt
