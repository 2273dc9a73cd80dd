#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Image;
class Text;

/// The share of a campaign's stages that have been won.
class UI_CampaignProgress : public Component {
public:
    CampaignType currentType = CampaignType::Rampage;

    void Show(CampaignType type);
    void Lock();

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    void Tint(Color tint);
    bool HasFrontText() const;

    bool isIndividual = true;         ///< Shows `currentType` by itself.
    bool isTintProgressOnly = false;  ///< Colours only the figure.
    Ref<Text> txtProgress;
    Ref<Image> icon;
    std::vector<Color> color;  ///< Under way, complete, locked.
    std::string frontText = "null";

    TT_DESCRIBE(UI_CampaignProgress, Component, currentType, isIndividual, isTintProgressOnly, txtProgress, icon, color,
                frontText)
};

}  // namespace tt
