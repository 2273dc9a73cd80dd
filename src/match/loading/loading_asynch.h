#pragma once

#include "engine/core.h"

namespace tt {

class Image;
class Text;

/// The first scene's bar, which fills while the menu loads.
class LoadingAsynch : public Component {
public:
    /// Shows the transition object, which times its own fade.
    Routine FadeLoadingScreen();
    /// Shows how far the menu has loaded: the load's last stretch is the scene waking, so the bar is full before it.
    void ShowProgress(float progress);

protected:
    void OnStart() override { Start(LoadMenu()); }

private:
    Routine LoadMenu();

    Ref<Text> txtProgress;
    Ref<Image> fillLoad;
    Ref<Object> transition;

    TT_DESCRIBE(LoadingAsynch, Component, txtProgress, fillLoad, transition)
};

}  // namespace tt
