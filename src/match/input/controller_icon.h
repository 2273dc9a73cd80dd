#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class CharacterData;
class Image;

/// Dresses one strip of buttons in a fighter's icons.
class ControllerIcon : public Component {
public:
    void InitializeCharacterUI(const CharacterData& data);
    void SetActiveUltimateReady(bool isOn);
    void SetSkillU(float percent);
    /// The image's colour with another alpha.
    static Color SetColorAlpha(const Image& image, float alpha);

private:
    Ref<Image> skillA;
    Ref<Image> skillD;
    Ref<Image> attack;
    Ref<Image> defend;
    std::vector<Ref<Image>> skillUIcons;
    Ref<Image> skillUFillingImage;
    std::vector<Ref<Object>> skillUOnIndicators;
    std::vector<Ref<Object>> skillUOffIndicators;

    TT_DESCRIBE(ControllerIcon, Component, skillA, skillD, attack, defend, skillUIcons, skillUFillingImage,
                skillUOnIndicators, skillUOffIndicators)
};

}  // namespace tt
