/*
 * Fills a character sheet from the data of the equipped character and costume, and closes it.
 * UpdateInfo looks up the pick and hands its CharacterData to one method for the figures and one
 * for the skills. Nothing is remembered between calls, so a new pick shows only after another
 * UpdateInfo.
 */
#include "menus/menu_info_character.h"

#include "data/state/character_selection.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(MenuInfoCharacter)

namespace {

// The speed that reads as 100%: a moveSpeed of 10 gives 10 / 8 = 1.25 and is shown as 125%.
constexpr float kOrdinaryMoveSpeed = 8;

std::string AsPercent(float share) { return fmt::format("{:.7g}<size=25>%</size>", share * 100); }

std::string AsSeconds(float seconds) { return fmt::format("{:.7g}<size=30>s</size>", seconds); }

}  // namespace

void MenuInfoCharacter::UpdateInfo() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    // Without a selection the sheet keeps its earlier contents.
    if (!selection) return;
    const Ref<Characters> character = selection->GetCharacter(selection->CurrentCharacterPlayerEquip());
    // The costume index must lie within the character's list, or at() throws.
    const CharacterData& data = *character->charactersInfo.at(selection->CurrentCostumePlayerEquip()).characterData;
    ShowFigures(data);
    ShowSkills(data);
}

void MenuInfoCharacter::CloseMenuInfo() {
    Owner()->SetActive(false);
    if (infoParentPanel) infoParentPanel->SetActive(false);
}

void MenuInfoCharacter::ShowFigures(const CharacterData& data) {
    txtCharacterName->text = data.unitName;
    txtCharacterDesc->text = data.info.characterDescription;
    txtHP->text = fmt::format("{:.7g}", data.HP);
    txtATK->text = fmt::format("{:.7g}", data.Damage);
    txtMoveSpeed->text = AsPercent(data.moveSpeed / kOrdinaryMoveSpeed);
    txtAtkSpeed->text = AsPercent(data.animatorMultiplier);
    txtEnergyGain->text = AsPercent(data.energySkillUGainMultiplier);
}

void MenuInfoCharacter::ShowSkills(const CharacterData& data) {
    imgPasive->sprite = data.visual.iconPasive;
    pasiveName->text = data.info.pasiveName;
    pasiveDesc->text = data.info.pasiveDesc;

    // One index picks the icon, name and description, so the three lists must share their order
    // and hold at least four entries.
    const auto show = [&](int skill, Ref<Image> icon, Ref<Text> name, Ref<Text> description) {
        icon->sprite = data.visual.iconSkill.at(skill);
        name->text = data.info.skillName.at(skill);
        description->text = data.info.skillDesc.at(skill);
    };
    show(0, imgBasicAtk, txtBasicAtkName, txtBasicAtkDesc);
    show(1, imgSkillA, txtSkillAName, txtSkillADesc);
    show(2, imgSkillD, txtSkillDName, txtSkillDDesc);
    show(3, imgSkillU, txtSkillUName, txtSkillUDesc);
    txtSkillACooldown->text = AsSeconds(data.cdSkillA);
    txtSkillDCooldown->text = AsSeconds(data.cdSkillD);
    // This skill shows a plain energy figure, so it gets no seconds sign.
    txtSkillUEnergy->text = fmt::format("{:.7g}", data.energySkillU);
    tintSkillU->color = tintSkillUTxt->color = tintskillNameSkillU->outlineColor = data.visual.ultiColor;
}

}  // namespace tt
