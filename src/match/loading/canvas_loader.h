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

protected:
    void Initialize() override {}
    void OnStart() override;

private:
    Routine FadeInAndLoad(std::string name);
    Routine FadeOut();

    Ref<CanvasGroup> canvasGroup;  ///< Its object is hidden between changes.

    RoutineHandle _fadingIn;
    RoutineHandle _fadingOut;

    TT_DESCRIBE(CanvasLoader, Component, canvasGroup)
};

}  // namespace tt
