/*
 * Looks through a fighter's clips for events that are unknown, missing or sent too often, and
 * reports each as a problem. AnimationEvent::Check first compares the actions that used clips send
 * with the table in HandlerOf, then asks RequireEvents for those that certain states need, and
 * last has CheckCombo go through the combo clips.
 */
#include "characters/fighters/animation_event.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "engine/animation/animator.h"
#include "engine/content/name_checks.h"

// A clip that lacks one of its events leaves the fighter stuck, so content-check looks for them all.

namespace tt {
namespace {

void RequireEvents(Problems& problems, const Animator& animator, std::string_view state,
                   std::initializer_list<std::string_view> events) {
    // A state the animator lacks is no problem here: a fighter without a wall jump needs no
    // wall-jump events. CheckCombo reports missing combo states itself.
    if (!animator.HasState(state)) return;
    for (const std::string_view event : events) {
        problems.Require(animator.CountEvents(state, "Action", event) > 0, "the clip of {} never sends \"{}\"", state,
                         event);
    }
}

// Clips are numbered from 1. A combo of three steps needs combo-1 to combo-3, each with "RESET
// ACTION", while only the first two need "OpenCombo", since nothing follows the third.
void CheckCombo(Problems& problems, const Animator& animator, std::size_t steps) {
    for (std::size_t step = 1; step <= steps; ++step) {
        const std::string state = fmt::format("combo-{}", step);
        problems.Require(animator.HasState(state), "a combo of {} steps needs a clip for {}", steps, state);
        if (!animator.HasState(state)) continue;
        RequireEvents(problems, animator, state, {"RESET ACTION"});
        if (step < steps) RequireEvents(problems, animator, state, {"OpenCombo"});
        // Each "Hit" moves atkCounter on, so a second one in the same clip would strike with the
        // next step's damage and force. A clip with none is accepted.
        problems.Require(animator.CountEvents(state, "Action", "Hit") <= 1, "{} takes more than one step's \"Hit\"",
                         state);
    }
}

// Searches inactive parents as well. Without a fighter or a broadcaster there is nothing to ask,
// and the code counts as unknown.
bool KnowsShake(const AnimationEvent& events, std::string_view code) {
    const Ref<CharacterMainController> fighter = events.GetInParent<CharacterMainController>(Inactive::Include);
    return fighter && fighter->cameraBroadcaster && fighter->cameraBroadcaster->HasCodedShake(code);
}

}  // namespace

TT_NAME_CHECK(AnimationEvent, CodedShake, "coded shake", KnowsShake)

void AnimationEvent::Check(Problems& problems) const {
    const Ref<Animator> animator = Get<Animator>();
    problems.Require(animator && characterFxSelf, "AnimationEvent needs an Animator beside it and a characterFxSelf");
    // Everything further down reads the clips through the animator.
    if (!animator) return;

    for (const Clip* clip : animator->UsedClips()) {
        for (const ClipEvent& event : clip->events) {
            // Only events sent to Action carry a name from the table; those for other methods pass
            // this test.
            problems.Require(event.method != "Action" || HandlerOf(event.argument.text),
                             "the clip {} sends the unknown action \"{}\"", clip->name, event.argument.text);
        }
    }
    RequireEvents(problems, *animator, "wake-up", {"KnockdownFinish"});
    RequireEvents(problems, *animator, "jump", {"Jump", "JumpDone"});
    RequireEvents(problems, *animator, "air-jump", {"Jump", "JumpDone"});
    for (const char* skill : {"skill-a", "skill-d", "skill-u"}) {
        // Only the presence of both events is checked, not their order, although "RESET BASE" does
        // nothing while isAction is still set.
        RequireEvents(problems, *animator, skill, {"RESET ACTION", "RESET BASE"});
    }
    RequireEvents(problems, *animator, "wall-jump", {"PreJumpWall", "JumpWall", "JumpDone"});

    const Ref<CharacterMainController> fighter = GetInParent<CharacterMainController>();
    // The unit data is tested first because the number of combo steps comes from the fighter's
    // data.
    if (fighter && fighter->unitBase && fighter->unitBase->unitData) {
        CheckCombo(problems, *animator, fighter->Data().damageComboPercent.size());
    }
}

}  // namespace tt
