#pragma once

#include "engine/core.h"

namespace tt {

class Animator;

/// Plays the press of a combat button.
class AnimationButtonCombat : public Component {
public:
    void PlayAnimSmash() { Fire("effect"); }
    void ReleaseDefense() { Fire("effect end"); }

protected:
    void OnCreate() override;

private:
    void Fire(std::string_view trigger);

    Ref<Animator> anim;

    TT_DESCRIBE(AnimationButtonCombat, Component, PlayAnimSmash, ReleaseDefense)
};

}  // namespace tt
