#pragma once

#include <map>
#include <vector>

#include "data/definitions/characters.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

// Small displays of what a side has chosen.

class Image;
class Rect;
class UI_CharacterSelection;

/// The star rating of the pick, as it is when the stars are shown.
class UI_StarCostume : public Component {
protected:
    void OnCreate() override { Show(-1); }
    void OnEnable() override;

private:
    void Show(int rating);
    Routine HoldFiveStars();

    Ref<UI_CharacterSelection> uiCharacterSelection;
    std::vector<Ref<Object>> stars;  ///< The ratings of the three costumes, then that of five stars.
    std::vector<Ref<Object>> starFill, fiveStarAddition;

    TT_DESCRIBE(UI_StarCostume, Component, uiCharacterSelection, stars, starFill, fiveStarAddition)
};

class UI_CharacterLogo : public Component {
public:
    void SetCharacterLogo(const CharacterLogoData& data);

private:
    Ref<Rect> _logoRectTransform;
    Ref<Image> _logoBase;
    Ref<Image> _logoImage;

    TT_DESCRIBE(UI_CharacterLogo, Component, _logoRectTransform, _logoBase, _logoImage)
};

/// Keeps a logo on the character that a panel shows.
class UI_CharacterLogoSelection : public Component {
public:
    void SetCharacterLogoDatas(std::map<int, CharacterLogoData> logos) { _characterLogoDataDict = std::move(logos); }
    void CharacterSelectedHandler(int characterIndex, int costumeIndex);
    void UpdateCharacterLogo();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UI_CharacterSelection> _uiCharacterSelection;
    int _sideIndex = 0;                 ///< Whose pick counts while the panel is hidden: 0 the player's, 1 the enemy's.
    bool _isSideBaseOnFaction = false;  ///< Takes that side from the campaign.
    Ref<UI_CharacterLogo> _uiCharacterLogo;
    std::map<int, CharacterLogoData> _characterLogoDataDict;

    TT_DESCRIBE(UI_CharacterLogoSelection, Component, _uiCharacterSelection, _sideIndex, _isSideBaseOnFaction,
                _uiCharacterLogo)
};

/// The portrait of the chosen costume, on its side's colour.
class UI_CharacterSelectedIcon : public Component {
public:
    void SetBGColor(int index);

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;

private:
    void ShowIcon(int character, int costume, bool preferVillains);

    std::vector<Ref<Image>> imgBackground;
    std::vector<Color> colorBackground;  ///< Hero, villain.
    Ref<Image> imgIcon;
    // Three to a character. The villains are the second half of the roster.
    std::vector<Sprite> heroSpritesCharacter, villainSpritesCharacter;
    bool isSpecificFaction = true;  ///< Goes by `isHero`, not by the campaign.
    bool isHero = true;
    bool versusFlexible = false;  ///< Takes the colour from the character.

    TT_DESCRIBE(UI_CharacterSelectedIcon, Component, imgBackground, colorBackground, imgIcon, heroSpritesCharacter,
                villainSpritesCharacter, isSpecificFaction, isHero, versusFlexible, SetBGColor)
};

}  // namespace tt
