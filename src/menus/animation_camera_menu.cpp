/*
 * Starts the curtain's animations by trigger and turns an event in their clips into
 * OnScreenClosed, so listeners act when the clip says so and not when the trigger is set.
 */
#include "menus/animation_camera_menu.h"

#include "engine/animation/animator.h"

namespace tt {

TT_REGISTER(AnimationCameraMenu)

namespace {
constexpr std::string_view kOpen = "Open";
constexpr std::string_view kCloseOpen = "CloseOpen";
constexpr std::string_view kScreenClosed = "ScreenClosed";
}  // namespace

void AnimationCameraMenu::OnCreate() { anim = Get<Animator>(); }

void AnimationCameraMenu::Open() { anim->SetTrigger(kOpen); }

void AnimationCameraMenu::ClosedOpen() { anim->SetTrigger(kCloseOpen); }

void AnimationCameraMenu::Action(std::string_view act) {
    // Any other text is ignored.
    if (act == kScreenClosed) OnScreenClosed.Raise();
}

void AnimationCameraMenu::Check(Problems& problems) const {
    const Ref<Animator> animator = Get<Animator>();
    problems.Require(static_cast<bool>(animator), "needs an Animator beside it");
    // The loop below reads from the animator, so it cannot run without one.
    if (!animator) return;
    for (const auto& [trigger, state] : {std::pair{kOpen, "open"}, std::pair{kCloseOpen, "close-open"}}) {
        // With no such event the listeners would wait in vain, and with two they would be called
        // twice in one run of the clip.
        problems.Require(animator->HasParameter(trigger) && animator->CountEvents(state, "Action", kScreenClosed) == 1,
                         "the trigger {} must lead to a state '{}' that raises 'Action {}' once", trigger, state,
                         kScreenClosed);
    }
}

}  // namespace tt
