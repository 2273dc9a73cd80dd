#pragma once

#include "engine/core.h"

namespace tt {

/// The finish line of a run. The camera stops at it, and the hero who crosses it sprints out of the picture.
class EscapeLine : public Component {
public:
    /// The line created last.
    static Ref<EscapeLine> Instance();

    bool IsOnEscapeLine();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    LayerMask _triggerLayer;
    Vec2 _raycastDirection{0, 1};
    float _raycastDistance = 999;

    bool _isTriggered = false;

    TT_DESCRIBE(EscapeLine, Component, _triggerLayer, _raycastDirection, _raycastDistance)
};

}  // namespace tt
