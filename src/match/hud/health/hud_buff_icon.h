#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class CharacterMainController;
class HUD_HpBar;

/// Shows an icon while a panel's fighter takes less damage, or deals more.
class HUD_BuffIcon : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    struct BuffIconActive {
        Ref<Object> buff;
        int buffIndex = 0;
    };

    void AddIcon(int buffIndex);
    void RemoveIcons(int buffIndex);

    Ref<HUD_HpBar> hpBar;
    Ref<Object> buffParent;
    std::vector<Ref<Object>> prefabBuffIcon;  ///< By buff index.

    Ref<CharacterMainController> mainControll;
    std::vector<BuffIconActive> buffActive;

    TT_DESCRIBE(HUD_BuffIcon, Component, hpBar, buffParent, prefabBuffIcon)
};

}  // namespace tt
