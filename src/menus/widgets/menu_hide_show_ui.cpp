/*
 * Each call of Hide flips one flag, from which both the listed objects and the picture are then
 * set.
 */
#include "menus/widgets/menu_hide_show_ui.h"

#include "engine/ui/image.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(Menu_HideShowUI)

void Menu_HideShowUI::Hide() {
    isHide = !isHide;
    SetAllActive(uiToHide, !isHide);
    imgHide->sprite = isHide ? spriteHide : spriteShow;
}

}  // namespace tt
