#pragma once

#include "engine/core.h"

namespace tt {

/// Keeps a tutorial page's ring and hand over the control that the page speaks of, wherever the window's shape puts
/// that control and however large its pad is drawn.
class TutorialPointer : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnLateFrame() override;

private:
    Ref<Object> _control;

    TT_DESCRIBE(TutorialPointer, Component, _control)
};

}  // namespace tt
