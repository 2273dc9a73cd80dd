#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class CharacterMainController;
class Image;
class StaggerShield;
class Text;
class UI_HPBarNewSystem;
class UnitBase;

/// One side's panel: portrait, name, health, armour and ultimate energy.
class HUD_HpBar : public Component {
public:
    Ref<Text> txtCharacterName;

    /// `currentHP` runs from 0 to 1. At 0 the panel hides itself a moment later.
    void Show(float currentHP, Sprite avatar, Ref<UnitBase> unitBase);
    /// With the unit's own health and portrait.
    void Show(Ref<UnitBase> unitBase);
    /// The next Show builds the strips anew.
    void ResetUIBarAll();
    void DisableHPBar() { Owner()->SetActive(false); }

    Ref<CharacterMainController> MainController() const { return mainController; }
    void SetMainController(Ref<CharacterMainController> fighter);

    void HitHPBarShake(float damage);
    void UpdateUltiEnergy(float energyFill);
    void UpdateUltiUseTimeLeft(float percentage);
    void ReApplyStaggerArmorBar(Ref<UnitBase> unit);
    void InitializeEnergy(Ref<UnitBase> unit);

    Ref<UI_HPBarNewSystem> GetUiHpBar(int index) const { return uiHpBar.at(index); }
    Ref<UI_HPBarNewSystem> GetUiStaggerArmorBar(int index) const { return uiStaggerArmorBar.at(index); }
    Ref<Object> GetStaggerArmorBar() const;
    Ref<Object> GetStaggerArmorCont() const { return GetStaggerArmorBar()->Parent(); }

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override { InitializeArmor(); }
    void OnFrame() override;

private:
    void ColorHealth(const UnitBase& unit);
    void ShowArmor(const UnitBase& unit);
    void InitializeArmor();
    void OnArmorUpdated(float ratio);
    void OnArmorMaxUpdated(float max);
    void OnArmorToggled(bool isUp);
    void Shake();

    int player = 0;  ///< 0 for the first player's side, 1 for the other.
    Ref<Object> armorBarObject;
    Ref<Object> energyBarObject;
    std::vector<Ref<UI_HPBarNewSystem>> uiHpBar;  ///< The empty strip, then the full one.
    std::vector<Ref<UI_HPBarNewSystem>> uiStaggerArmorBar;
    Ref<Image> imgFillHpBar;  ///< Masks the full strip.
    Ref<Image> imgFillStaggerArmorBar;
    Ref<Image> imgAvatar;
    Ref<Image> imgFillUltiEnergy;
    Ref<Image> imgFillUltiEnergyHeader;
    Ref<Image> imgEnergy;
    Ref<Object> imgUltBarFullIndicator;

    Ref<CharacterMainController> mainController;
    Ref<StaggerShield> _watchedShield;
    bool isStaggerArmorFilled = false;
    Vec2 originalPos;
    float shakeAmount = 0;
    float shakeDuration = 0;  ///< Real seconds left.
    Rng _jitter;

    TT_DESCRIBE(HUD_HpBar, Component, player, armorBarObject, energyBarObject, uiHpBar, uiStaggerArmorBar, imgFillHpBar,
                imgAvatar, imgFillUltiEnergy, imgEnergy, imgFillUltiEnergyHeader, imgUltBarFullIndicator,
                imgFillStaggerArmorBar, txtCharacterName)
};

}  // namespace tt
