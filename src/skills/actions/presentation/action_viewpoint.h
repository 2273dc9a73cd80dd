#pragma once

#include "skills/actions/action.h"

namespace tt {

class CharacterMainController;
class ViewPointData;

/// Shows more or less of the arena around the fighter for a while.
class Action_Viewpoint : public Action {
public:
    void Execute() override;
    virtual void UpdateCamera();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowSize(float size);

    Ref<CharacterMainController> mainController;
    Ref<ViewPointData> viewPoint;
    float newViewPoint = 14;     ///< Half the height of the view.
    float defaultViewPoint = 0;  ///< Restored at the end. 0 stands for the fighter's own.
    float duration = 1;          ///< Seconds.
    bool useUnscaledTime = false;
    float tick = 0;

    TT_DESCRIBE(Action_Viewpoint, Action, mainController, viewPoint, newViewPoint, defaultViewPoint, duration,
                useUnscaledTime)
};

}  // namespace tt
