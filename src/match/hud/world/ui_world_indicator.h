#pragma once

#include "engine/core.h"

namespace tt {

/// Stretches a bar on an arrow with the distance between two objects.
class UI_WorldIndicator : public Component {
public:
    void Init(Ref<Object> player, Ref<Object> follow);

protected:
    void OnFrame() override;
    void OnDisable() override { ResetCreep(); }

private:
    float ScaleFor(float currentScale);
    void ResetCreep();

    Ref<Object> rctTrf;
    float posRatio = 1;  ///< World units to one of scale.
    bool useLimit = false;
    float limit = 1;
    bool useAdditionalScale = false;  ///< Creeps up to the limit as time passes.

    Ref<Object> trfPlayer;
    Ref<Object> trfFollow;
    float additionalScale = 0;
    bool stopAdditionalScale = false;

    TT_DESCRIBE(UI_WorldIndicator, Component, rctTrf, posRatio, useLimit, limit, useAdditionalScale)
};

}  // namespace tt
