#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterMainController;
class SpriteRenderer;

/// Blinks a fighter while it cannot be hurt, and all but hides it while it is cloaked.
class Character_InvulnerableMask : public Component {
public:
    bool isCloacking = false;

    void SetIsCloacking(bool cloaked) { isCloacking = cloaked; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool ShouldBlink() const;
    void ShowSolid();
    void SetAlpha(float alpha);
    Routine Blink();
    Routine PulseCloak();

    Ref<CharacterMainController> mainControll;
    std::vector<Ref<SpriteRenderer>> spriteToMask;
    float alphaLerp = 0.1f;
    bool flagInvul = false;
    bool flagRetreat = false;
    RoutineHandle _driver;

    TT_DESCRIBE(Character_InvulnerableMask, Component, isCloacking, SetIsCloacking)
};

}  // namespace tt
