#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace tt {

class Characters;
class UI_CharacterVisual;

/// Makes every model when the menu starts, so that browsing the roster only switches them on and off.
class CharacterVisualGenerator : public Component {
public:
    void InitiateCharacterVisual();

protected:
    void OnStart() override { InitiateCharacterVisual(); }

private:
    void AddModels(UI_CharacterVisual& visual, const Characters& character) const;
    Ref<Object> MakeModel(Ref<Object> original, Ref<Object> holder, const Characters& character) const;

    std::vector<Ref<UI_CharacterVisual>> _uiCharacterVisuals;  ///< By default, all below this object.
    std::string disableOnUiTag = "DisableOnUi";

    TT_DESCRIBE(CharacterVisualGenerator, Component, _uiCharacterVisuals, disableOnUiTag)
};

}  // namespace tt
