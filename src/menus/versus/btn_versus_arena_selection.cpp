/*
 * Switches an arena button between its two looks by using the bool as an index, 0 or 1, into the
 * colour and size pairs, with the text colour taken from the opposite entry.
 */
#include "menus/versus/btn_versus_arena_selection.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(Btn_VersusArenaSelection)

void Btn_VersusArenaSelection::ToggleButton(bool isSelected) {
    _isSelected = isSelected;
    SetAllActive(_selectedIndicators, isSelected);
    ColorAll(_tintedImages, _tintColor[isSelected]);
    ColorAll(std::array<Ref<Graphic>, 2>{_tintedText, _outline}, _tintColor[!isSelected]);
    _rctTrf->SetSizeDelta(_scaleSizeData[isSelected]);
}

}  // namespace tt
