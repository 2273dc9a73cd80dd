#pragma once

#include <string>

#include "engine/core.h"

namespace tt {

class CanvasGroup;
class Text;

/// The revive offer's texts, its countdown line and the portrait of the fallen hero.
class UI_PanelRevive : public Component {
public:
    void SetTextReviveLeft(int revives);
    void SetTextReviveTime(float seconds);
    void ScalingRectLine(float seconds);
    void SetTextReviveButton(std::string_view words);
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override { DimOverlay(true); }
    void OnStart() override;
    void OnDisable() override { DimOverlay(false); }

private:
    void CreatePortrait();
    void DimOverlay(bool isDimmed);

    Ref<Text> txtReviveLeft;
    Ref<Text> txtReviveTime;
    Ref<Text> txtReviveButton;
    Ref<Object> characterVisualParent;
    std::string disabledObUiTag;  ///< Parts of a fighter with this tag stay out of the portrait.
    Ref<Object> rectLine;
    float maxScaleX = 1;
    float minScaleX = 0.1f;
    Ref<CanvasGroup> overlay;  ///< Drawn after the cameras, and so out of reach of this panel's shade.

    TT_DESCRIBE(UI_PanelRevive, Component, txtReviveLeft, txtReviveTime, txtReviveButton, characterVisualParent,
                disabledObUiTag, rectLine, maxScaleX, minScaleX, overlay)
};

}  // namespace tt
