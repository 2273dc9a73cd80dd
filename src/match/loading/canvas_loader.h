#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class CanvasGroup;

/// Changes scenes behind a fade, on real time.
class CanvasLoader : public AppSingleton<CanvasLoader> {
public:
    void MoveScene(std::string_view name);
    /// Takes the curtain away at once, for a page that the player must read as soon as the new scene shows.
    void LiftNow();

protected:
    void Initialize() override {}
    void OnStart() override;

private:
    Routine FadeInAndLoad(std::string name);
    Routine FadeOut();

    Ref<CanvasGroup> canvasGroup;  ///< Its object is hidden between changes.
    /// What the curtain shows only while it covers a load, such as the logo, and not while it lifts over play.
    std::vector<Ref<Object>> whileCovering;

    RoutineHandle _fadingIn;
    RoutineHandle _fadingOut;

    TT_DESCRIBE(CanvasLoader, Component, canvasGroup, whileCovering)
};

}  // namespace tt
