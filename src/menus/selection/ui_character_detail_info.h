/*
 * Declares the info panel and the two kinds of row it is built from, one for a figure with a bar
 * and one for an ability. The rows are plain records inside the panel: they hold references to the
 * widgets, and the panel hands them finished text to show.
 */
#pragma once

#include <string>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class CharacterData;
class Image;
class Slider;
class Text;

// One line of text with a bar beside it. The caller formats the text, so it may say something
// other than the number behind the bar, as the speed row does.
struct StatDetailUi {
    Ref<Text> _statText;
    Ref<Slider> _statSlide;
    float _statMaxValue = 1;  ///< Fills the bar.

    // Can be const because it changes the widgets referred to and not the row itself.
    void Show(std::string text, float value) const;

    TT_RECORD(StatDetailUi, _statText, _statSlide, _statMaxValue)
};

struct AbilityDetailUi {
    Ref<Image> _abilityIconImage;
    Ref<Text> _abiltyNameText;
    Ref<Text> _abilityDescText;
    Ref<Text> _abilitySmallDescText;

    /// The small print is hidden when empty.
    void Show(Sprite icon, const std::string& name, const std::string& description, std::string smallPrint) const;

    TT_RECORD(AbilityDetailUi, _abilityIconImage, _abiltyNameText, _abilityDescText, _abilitySmallDescText)
};

using CharacterDetailInfoEvent = Event<bool>;

/// A costume's story, figures and abilities.
class UI_CharacterDetailInfo : public Component {
public:
    // Follows the component being enabled and disabled, so listeners hear of it whichever way the
    // panel is opened or closed.
    CharacterDetailInfoEvent InfoToggled;

    // The data is read without a test, so it must not be null.
    void UpdateCharacterData(Ref<CharacterData> data);
    void UpdateSummaryPanel(Ref<CharacterData> data);
    void UpdateAbilityPanel(Ref<CharacterData> data);

protected:
    void OnEnable() override { InfoToggled.Raise(true); }
    void OnDisable() override { InfoToggled.Raise(false); }

private:
    Ref<Text> _characterNameText, _characterSummaryText, _characterSizeText;
    Ref<Image> _characterSizeImage;
    StatDetailUi _healthDetailUi, _armorDetailUi, _attackDetailUi, _energyDetailUi, _speedDetailUi;
    // The passive has fields of its own in the data; the other four rows take skill entries 0 to
    // 3, in this order.
    AbilityDetailUi _passiveDetailUi, _comboDetailUi, _skillADetailUi, _skillDDetailUi, _skillUDetailUi;
    Ref<Image> _skillUTintedImage;

    TT_DESCRIBE(UI_CharacterDetailInfo, Component, _characterNameText, _characterSummaryText, _characterSizeText,
                _characterSizeImage, _healthDetailUi, _armorDetailUi, _attackDetailUi, _energyDetailUi, _speedDetailUi,
                _passiveDetailUi, _comboDetailUi, _skillADetailUi, _skillDDetailUi, _skillUDetailUi, _skillUTintedImage)
};

}  // namespace tt
