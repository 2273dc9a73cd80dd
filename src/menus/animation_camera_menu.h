#pragma once

#include <string_view>

#include "engine/core.h"

namespace tt {

class Animator;

/// Draws the curtain across the menu, and reports the moment at which nothing can be seen.
class AnimationCameraMenu : public Component {
public:
    Event<> OnScreenClosed;

    Ref<Object> ObjCanvasAnim() const { return objCanvasAnim; }
    /// From a view that is covered already.
    void Open();
    void ClosedOpen();
    /// For the clips: "ScreenClosed".
    void Action(std::string_view act);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    Ref<Animator> anim;
    Ref<Object> objCanvasAnim;  ///< The curtain.

    TT_DESCRIBE(AnimationCameraMenu, Component, objCanvasAnim, OnScreenClosed, Open, ClosedOpen, Action)
};

}  // namespace tt
