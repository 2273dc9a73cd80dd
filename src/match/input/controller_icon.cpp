/*
 * Dresses the combat buttons with a character's icons and colours, and shows the charge of the
 * ultimate as a fill amount beside separate on and off indicators.
 */
#include "match/input/controller_icon.h"

#include "data/definitions/character_data.h"
#include "engine/ui/image.h"
#include "match/show_all.h"

namespace tt {

TT_REGISTER(ControllerIcon)

void ControllerIcon::InitializeCharacterUI(const CharacterData& data) {
    const auto& visual = data.visual;
    // The order of iconSkill is fixed: attack, skill A, skill D, then skill U, so it needs at
    // least four entries.
    attack->sprite = visual.iconSkill.at(0);
    skillA->sprite = visual.iconSkill.at(1);
    skillD->sprite = visual.iconSkill.at(2);
    for (const Ref<Image>& icon : skillUIcons) icon->sprite = visual.iconSkill.at(3);
    skillUFillingImage->color = visual.ultiColor;
    defend->sprite = visual.iconDefend;
    defend->color = visual.defendColor;
}

void ControllerIcon::SetActiveUltimateReady(bool isOn) {
    ShowAll(skillUOnIndicators, isOn);
    ShowAll(skillUOffIndicators, !isOn);
}

void ControllerIcon::SetSkillU(float percent) { skillUFillingImage->fillAmount = percent; }

Color ControllerIcon::SetColorAlpha(const Image& image, float alpha) { return image.color.WithAlpha(alpha); }

}  // namespace tt
