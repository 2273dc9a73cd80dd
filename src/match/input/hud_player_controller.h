/*
 * Declares a component that mirrors one fighter's state on lists of images, texts and objects.
 * AssignPlayer has to come first, as the frame update does nothing without a fighter. The lock
 * arrives by event instead, through TargetLockToggledHandler.
 */
#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class CharacterMainController;
class ControllerIcon;
class Image;
class Text;

/// Shows a fighter's cooldowns, energy and lock on its player's buttons. The lists hold one entry for each layout.
class HUD_PlayerController : public Component {
public:
    void AssignPlayer(Ref<CharacterMainController> fighter);
    void TargetLockToggledHandler(bool isLocked);

protected:
    // The handler otherwise runs only on a toggle, so this hides the indicators until the first
    // one.
    void OnStart() override { TargetLockToggledHandler(false); }
    void OnFrame() override;

private:
    void ShowCooldowns();
    void ShowUltimate();

    std::vector<Ref<Image>> imgSkillACd;
    std::vector<Ref<Image>> imgSkillDCd;
    std::vector<Ref<Image>> imgEnergyFillHeader;
    std::vector<Ref<Text>> txtSkillACooldownTime;
    std::vector<Ref<Text>> txtSkillDCooldownTime;
    std::vector<Ref<Image>> imgIconSkillA;
    std::vector<Ref<Image>> imgIconSkillD;
    std::vector<Ref<ControllerIcon>> iconControl;
    std::vector<Ref<Object>> ultimateReadyIndicators;
    std::vector<Ref<Object>> targetLockIndicator;

    // Set by AssignPlayer at run time, and so left out of the description below.
    Ref<CharacterMainController> player;

    TT_DESCRIBE(HUD_PlayerController, Component, imgSkillACd, imgSkillDCd, imgEnergyFillHeader, txtSkillACooldownTime,
                txtSkillDCooldownTime, imgIconSkillA, imgIconSkillD, iconControl, ultimateReadyIndicators,
                targetLockIndicator)
};

}  // namespace tt
