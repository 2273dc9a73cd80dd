/*
 * Holds the texts and images of a character sheet, with one call to fill it and one to close it.
 * Filling writes to the widgets without checking them, so all but infoParentPanel must be set
 * before UpdateInfo runs.
 */
#pragma once

#include "engine/core.h"

namespace tt {

class CharacterData;
class Image;
class Text;

/// A sheet of the figures and skills of the fighter that the player has equipped.
class MenuInfoCharacter : public Component {
public:
    // Call this again after the character or costume changes, as the sheet does not watch the
    // selection.
    void UpdateInfo();
    void CloseMenuInfo();

private:
    void ShowFigures(const CharacterData& data);
    void ShowSkills(const CharacterData& data);

    // May be left unset; closing then hides only the owner of this component.
    Ref<Object> infoParentPanel;
    Ref<Text> txtCharacterName, txtCharacterDesc;
    Ref<Text> txtHP, txtATK, txtMoveSpeed, txtAtkSpeed, txtEnergyGain;
    Ref<Image> imgPasive, imgBasicAtk, imgSkillA, imgSkillD, imgSkillU;
    Ref<Text> pasiveName, pasiveDesc;
    Ref<Text> txtBasicAtkName, txtBasicAtkDesc;
    Ref<Text> txtSkillAName, txtSkillADesc, txtSkillACooldown;
    Ref<Text> txtSkillDName, txtSkillDDesc, txtSkillDCooldown;
    Ref<Text> txtSkillUName, txtSkillUDesc, txtSkillUEnergy;
    // These take the ultimate's colour, the last one in its outline.
    Ref<Image> tintSkillU;
    Ref<Text> tintSkillUTxt, tintskillNameSkillU;

    TT_DESCRIBE(MenuInfoCharacter, Component, infoParentPanel, txtCharacterName, txtCharacterDesc, txtHP, txtATK,
                txtMoveSpeed, txtAtkSpeed, txtEnergyGain, imgPasive, imgBasicAtk, imgSkillA, imgSkillD, imgSkillU,
                pasiveName, pasiveDesc, txtBasicAtkName, txtBasicAtkDesc, txtSkillAName, txtSkillADesc,
                txtSkillACooldown, txtSkillDName, txtSkillDDesc, txtSkillDCooldown, txtSkillUName, txtSkillUDesc,
                txtSkillUEnergy, tintSkillU, tintSkillUTxt, tintskillNameSkillU, UpdateInfo, CloseMenuInfo)
};

}  // namespace tt
