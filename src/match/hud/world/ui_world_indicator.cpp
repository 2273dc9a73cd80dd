/*
 * Sets a bar's horizontal scale from the distance between player and target, optionally capped and
 * with an extra that grows over time.
 */
#include "match/hud/world/ui_world_indicator.h"

namespace tt {

TT_REGISTER(UI_WorldIndicator)

void UI_WorldIndicator::Init(Ref<Object> player, Ref<Object> follow) {
    trfPlayer = player;
    trfFollow = follow;
    ResetCreep();
}

void UI_WorldIndicator::OnFrame() {
    if (!rctTrf || !trfPlayer || !trfFollow) return;
    const float currentScale = distance(trfPlayer->Position(), trfFollow->Position()) / posRatio;
    // With a posRatio of 10, a distance of 30 gives a scale of 3; the height is left alone.
    rctTrf->SetLocalScale(Vec2(currentScale >= 0 ? ScaleFor(currentScale) : 0, rctTrf->LocalScale().y));
}

float UI_WorldIndicator::ScaleFor(float currentScale) {
    if (!useLimit) return currentScale;
    if (currentScale >= limit) {
        ResetCreep();
        return limit;
    }
    if (useAdditionalScale && !stopAdditionalScale) {
        // The growth stops once the sum reaches the limit: at a limit of 5, a scale of 4.5 stops
        // with an extra of 0.5. It starts again only after ResetCreep.
        stopAdditionalScale = currentScale + additionalScale >= limit;
        if (!stopAdditionalScale) additionalScale += Time::Delta();
    }
    return currentScale + additionalScale;
}

void UI_WorldIndicator::ResetCreep() {
    stopAdditionalScale = false;
    additionalScale = 0;
}

}  // namespace tt
