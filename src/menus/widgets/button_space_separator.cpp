/*
 * Adds mission buttons to a row one by one, up to MAX, and counts them in currentNum. The count
 * also decides whether the row's spacer shows. ResetParameter sets only the count back, so
 * removing the old buttons is up to the caller.
 */
#include "menus/widgets/button_space_separator.h"

#include "data/missions/mission_tables.h"
#include "menus/widgets/btn_irregular_updater.h"

namespace tt {

TT_REGISTER(ButtonSpaceSeparator)

Ref<Btn_IrregularUpdater> ButtonSpaceSeparator::InstantiateButton(int index, ActiveMissionType name,
                                                                  Ref<Object> buttonTemplate,
                                                                  const Mission& currentMission, bool isCollectedToday,
                                                                  std::function<void()> action) {
    // Tested before the count goes up. In a row after the first, the spacer shows after one
    // button, hides after two and shows again after three. Row 0 has none.
    objSpace->SetActive(currentNum % 2 == 0 && index > 0);
    if (IsFull()) return {};

    const Ref<Object> made = Instantiate(buttonTemplate, trfLine);
    made->SetName(std::string(EnumName(name)));
    const Ref<Btn_IrregularUpdater> button = made->Get<Btn_IrregularUpdater>();
    // Has to precede UpdateButton, which reads the flag to show the claimed state.
    button->SetUsedClaimedIndicator(true);
    button->UpdateTextColor(name);
    button->UpdateButton(isCollectedToday, currentMission.icon, currentMission.currentCollectedProgress,
                         currentMission.maxCollectedProgress, currentMission.dailyRewardType, std::move(action));
    ++currentNum;
    // Keeps the spacer last among its siblings.
    objSpace->SetSiblingIndex(objSpace->Parent()->ChildCount() - 1);
    return button;
}

}  // namespace tt
