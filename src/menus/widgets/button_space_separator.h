#pragma once

#include <functional>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Btn_IrregularUpdater;
struct Mission;

/// One row of daily-mission buttons.
class ButtonSpaceSeparator : public Component {
public:
    static constexpr int MAX = 3;

    /// `index` is the row's number. A full row makes nothing.
    Ref<Btn_IrregularUpdater> InstantiateButton(int index, ActiveMissionType name, Ref<Object> buttonTemplate,
                                                const Mission& currentMission, bool isCollectedToday,
                                                std::function<void()> action);
    void ResetParameter() { currentNum = 0; }
    bool IsFull() const { return currentNum >= MAX; }

private:
    int currentNum = 0;
    Ref<Object> trfLine;
    Ref<Object> objSpace;  ///< Staggers the row against the one above.

    TT_DESCRIBE(ButtonSpaceSeparator, Component, trfLine, objSpace)
};

}  // namespace tt
