/*
 * Labels a button and adds its click action, adding none when the action is empty.
 */
#include "match/panels/btn_pop_up.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(BtnPopUp)

void BtnPopUp::Set(std::string_view txt, std::function<void()> actions) {
    txtBtn->text = txt;
    if (actions) btn->onClick.Add(this, std::move(actions));
}

}  // namespace tt
