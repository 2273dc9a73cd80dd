#pragma once

#include "engine/core.h"

namespace tt {

class Text;
class UnitBase;

/// Says who controls a versus slot.
class HUD_Name : public Component {
public:
    void UpdatePanel(const UnitBase& unitBase);

protected:
    void OnStart() override;

private:
    int playerIndex = 0;
    Ref<Object> objPanel;
    Ref<Text> txtName;

    TT_DESCRIBE(HUD_Name, Component, playerIndex, objPanel, txtName)
};

}  // namespace tt
