/*
 * Declares a world health bar that brings together a unit whose health it shows, an object whose
 * position it follows, and one of three looks chosen by type. InitiateHpBar supplies all of these
 * and is meant to run before OnStart, which dresses the bar from the stored values. Later changes
 * of look go through UpdateHpBarType, and the bar ends with its unit or through DestroyHpBar.
 */
#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Image;
class Slider;
class UnitBase;

// Each value has its own HpBarData in the bar, and a new one also needs a case in UpdateHpBarType.
BOOST_DEFINE_ENUM_CLASS(HpBarType, Normal, Special, Objective)

/// The small health bar that follows a unit through the world.
class WorldSceneHpBar : public Component {
public:
    static constexpr int kOrder = 10;

    /// The look of one kind of bar.
    class HpBarData {
    public:
        Sprite HandleSprite() const { return _handleSprite; }
        Sprite FillSprite() const { return _fillSprite; }
        Sprite IconSprite() const { return _iconSprite; }
        Color AllyColor() const { return _allyColor; }
        Color EnemyColor() const { return _enemyColor; }

    private:
        Sprite _handleSprite;
        Sprite _fillSprite;
        Sprite _iconSprite;
        Color _allyColor;
        Color _enemyColor;

        TT_RECORD(HpBarData, _handleSprite, _fillSprite, _iconSprite, _allyColor, _enemyColor)
    };

    void InitiateHpBar(Ref<UnitBase> trackedUnitBase, Ref<Object> trackedUnitTransform, Vec3 hpBarScale,
                       HpBarType hpBarType);
    void UpdateHpBarType(HpBarType hpBarType, Ref<UnitBase> unitBase);
    void DestroyHpBar();

protected:
    // Without an earlier InitiateHpBar this gives the Normal look in white.
    void OnStart() override { UpdateHpBarType(_hpBarType, _trackedUnitBase); }
    void OnLateFrame() override;

private:
    void UpdateHpBar();
    void SetHpBarData(const HpBarData& data, Ref<UnitBase> unit);

    Ref<Image> _handleImage;
    Ref<Image> _fillImage;
    Ref<Image> _statusIcon;
    Ref<Slider> _hpBarSlider;
    HpBarData _normalUnitHpBar;
    HpBarData _specialUnitHpBar;
    HpBarData _objectiveUnitHpBar;

    HpBarType _hpBarType = HpBarType::Normal;
    Ref<UnitBase> _trackedUnitBase;
    // Held apart from the unit, so the bar can follow some other object, such as a point above its
    // head.
    Ref<Object> _trackedUnitTransform;

    TT_DESCRIBE(WorldSceneHpBar, Component, _handleImage, _fillImage, _statusIcon, _hpBarSlider, _normalUnitHpBar,
                _specialUnitHpBar, _objectiveUnitHpBar)
};

}  // namespace tt
