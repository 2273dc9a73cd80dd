/*
 * Copies one costume's CharacterData into the texts, bars and icons of the info panel.
 * UpdateCharacterData fills the summary and then the abilities, each through the Show method of
 * its rows. Nothing is kept from the data, so the panel has to be filled again whenever the pick
 * changes.
 */
#include "menus/selection/ui_character_detail_info.h"

#include "data/definitions/character_data.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UI_CharacterDetailInfo)

namespace {

// Each limit belongs to the lower band: 2 is "M", 2.5 is "L", and anything above 3 is "XL".
const char* SizeBand(float size) { return size <= 1 ? "S" : size <= 2 ? "M" : size <= 3 ? "L" : "XL"; }

// Limits are inclusive here too: 12 is "Medium", 12.5 is "Fast".
const char* SpeedBand(float speed) {
    return speed <= 9 ? "Slow" : speed <= 12 ? "Medium" : speed <= 15 ? "Fast" : "Very Fast";
}

}  // namespace

void StatDetailUi::Show(std::string text, float value) const {
    _statText->text = std::move(text);
    // The bar takes a fraction: 150 with a maximum of 200 gives 0.75. The maximum must not be
    // zero.
    _statSlide->SetValue(value / _statMaxValue);
}

void AbilityDetailUi::Show(Sprite icon, const std::string& name, const std::string& description,
                           std::string smallPrint) const {
    _abilityIconImage->sprite = icon;
    _abiltyNameText->text = name;
    _abilityDescText->text = description;
    // Tested before the text is moved out on the next line, since a moved-from string has no
    // guaranteed content.
    _abilitySmallDescText->Owner()->SetActive(!smallPrint.empty());
    _abilitySmallDescText->text = std::move(smallPrint);
}

void UI_CharacterDetailInfo::UpdateCharacterData(Ref<CharacterData> data) {
    UpdateSummaryPanel(data);
    UpdateAbilityPanel(data);
}

void UI_CharacterDetailInfo::UpdateSummaryPanel(Ref<CharacterData> data) {
    _characterNameText->text = data->unitName;
    _characterNameText->color = _characterSizeImage->color = data->unitAltColorCode;
    _characterSizeText->text = SizeBand(data->SizeValue);
    _characterSummaryText->text = data->info.characterDescription;

    // A multiplier of 1.5 is shown as 150, and the bar gets the same figure, so that row's maximum
    // has to be on the same scale.
    const float energyGain = data->energySkillUGainMultiplier * 100;
    // The g format drops trailing zeros, so 120 prints as "120" and 12.5 as "12.5".
    _healthDetailUi.Show(fmt::format("Health\t\t\t: {:.7g}", data->HP), data->HP);
    _armorDetailUi.Show(fmt::format("Armor\t\t\t: {:.7g}", data->staggerShield), data->staggerShield);
    _attackDetailUi.Show(fmt::format("Attack\t\t\t: {:.7g}", data->Damage), data->Damage);
    _energyDetailUi.Show(fmt::format("Energy Gain\t: {:.7g}", energyGain), energyGain);
    // The text names a band, but the bar uses the exact speed, so two "Fast" characters can still
    // differ.
    _speedDetailUi.Show(fmt::format("Speed\t\t\t: {}", SpeedBand(data->sprintSpeed)), data->sprintSpeed);
}

void UI_CharacterDetailInfo::UpdateAbilityPanel(Ref<CharacterData> data) {
    // One number picks the icon, name and description, so the three lists must share an order and
    // hold at least four entries; at() throws on a shorter one.
    const auto showSkill = [&](const AbilityDetailUi& row, int skill, std::string smallPrint) {
        row.Show(data->visual.iconSkill.at(skill), data->info.skillName.at(skill), data->info.skillDesc.at(skill),
                 std::move(smallPrint));
    };
    _passiveDetailUi.Show(data->visual.iconPasive, data->info.pasiveName, data->info.pasiveDesc, {});
    showSkill(_comboDetailUi, 0, {});
    showSkill(_skillADetailUi, 1, fmt::format("cooldown: {:.7g} s", data->cdSkillA));
    showSkill(_skillDDetailUi, 2, fmt::format("cooldown: {:.7g} s", data->cdSkillD));
    showSkill(_skillUDetailUi, 3, fmt::format("Energy Cost: {:.7g}", data->energySkillU));
    _skillUTintedImage->color = data->visual.ultiColor;
}

}  // namespace tt
