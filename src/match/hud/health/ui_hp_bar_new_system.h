#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Animator;
class Characters;
class Rect;

/// The character whose colours a side's panel wears; none for an enemy that is not on the roster.
Ref<Characters> CharacterOnSide(int player);

/// A strip cut into segments of a fixed value, so that a big pool of health reads as a long bar.
class UI_HPBarNewSystem : public Component {
public:
    /// Whether the strip is built for its maximum.
    bool gotValue() const { return _gotValue; }
    /// False destroys the segments.
    void SetGotValue(bool value);
    /// Builds the strip, unless it is built.
    void GetMaxValue(float amount);
    void UpdateMaxValue(float amount);
    /// Builds the segments anew for the present maximum.
    void CalculateBar();
    void Recolor(Color color);
    void ToggleAnimator(bool isActive);

    /// An exact multiple of a segment's value still gets an empty last segment.
    int BarCount() const { return FloorToInt(maxValue / fullBarContainValue) + 1; }
    /// What the last segment holds.
    float restValue() const { return std::fmod(maxValue, fullBarContainValue); }
    /// The width of the last segment while the strip is within its limit.
    float tempRestBarWidthFixed() const { return restValue() / fullBarContainValue * chunkBarValue; }

    // Above the limit the full segments would fill the strip alone, so all give up an equal part for the last one.
    float tempFullBarWidth() const;
    float tempRestBarWidth() const { return restValue() / fullBarContainValue * tempFullBarWidth(); }
    float finalBarDecrement() const { return tempRestBarWidth() / static_cast<float>(BarCount()); }
    float finalFullBar() const { return tempFullBarWidth() - finalBarDecrement(); }
    float finalRestBar() const { return tempRestBarWidth() - finalBarDecrement(); }

    void Check(Problems& problems) const override;

private:
    void DestroySegments();

    Ref<Rect> itemFilled;  ///< Holds the segments, and is sized to them.
    int player = 0;
    std::vector<Ref<Object>> prefabBars;  ///< Used in turn.
    bool isRecolored = false;
    Color newColor;
    float chunkBarValue = 80;                ///< The width of a full segment.
    float fullBarContainValue = 100;         ///< What a full segment holds.
    float chunkBarStrechLimitAmount = 1000;  ///< Above this maximum, the segments share the width of four.

    bool _gotValue = false;
    float maxValue = 0;
    std::vector<Ref<Object>> bars;
    std::vector<Ref<Animator>> barAnimators;

    TT_DESCRIBE(UI_HPBarNewSystem, Component, itemFilled, player, prefabBars, isRecolored, newColor, chunkBarValue,
                fullBarContainValue, chunkBarStrechLimitAmount)
};

}  // namespace tt
