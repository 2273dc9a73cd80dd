#pragma once

#include "engine/core.h"

namespace tt {

class LoseObjective;
class WinObjective;

/// Slows time and closes in on the unit whose fall decides the match.
class ObjetiveHighlighter : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Highlight(Ref<Object> unit);

    Ref<WinObjective> _winObjective;
    Ref<LoseObjective> _loseObjective;

    TT_DESCRIBE(ObjetiveHighlighter, Component, _winObjective, _loseObjective)
};

}  // namespace tt
