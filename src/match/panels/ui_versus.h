#pragma once

#include "match/panels/end_panel.h"

namespace tt {

/// The result of a duel.
class UI_Versus : public EndPanel {
public:
    /// Saves first.
    void OpenPanel();

    TT_DESCRIBE(UI_Versus, EndPanel)
};

}  // namespace tt
