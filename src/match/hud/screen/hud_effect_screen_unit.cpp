/*
 * Plays named effects over the player's view, in one of two ways told apart by the arguments. The
 * overload with a duration takes a pooled effect for each view in use, the whole screen or the two
 * halves, and fits it to that view's rect. The overload with a player index drives that player's
 * standing overlay instead. Both kinds of object start hidden.
 */
#include "match/hud/screen/hud_effect_screen_unit.h"

#include "core/effect_pooler.h"
#include "engine/ui/rect.h"
#include "match/hud/screen/hud_effect_chasm_activated.h"
#include "match/hud/screen/screen_tint_effect.h"
#include "match/match_state.h"
#include "match/show_all.h"

namespace tt {

TT_REGISTER(HUD_EffectScreenUnit)

void HUD_EffectScreenUnit::OnSingletonCreate() {
    ShowAll(chasmFx, false);
    ShowAll(canvas, false);
}

void HUD_EffectScreenUnit::ActivatedEffect(const std::string& fxName, float duration, Color color) {
    if (!EffectPooler::Instance()) return;
    const bool isSplit = Match::Layout() == ScreenType::LandscapeSplit;
    for (std::size_t view = 0; view < effectRectTransform.size(); ++view) {
        // View 0 is the whole screen. Unsplit, view 0 gives false != false and plays, while views
        // 1 and 2 are hidden; split, view 0 is hidden and the halves play.
        if (isSplit != (view > 0)) {
            canvas.at(view)->SetActive(false);
        } else if (!PlayOn(view, fxName, duration, color)) {
            return;
        }
    }
}

bool HUD_EffectScreenUnit::PlayOn(std::size_t view, const std::string& fxName, float duration, Color color) {
    const Ref<Rect> anchor = effectRectTransform[view];
    const Ref<Object> effect = EffectPooler::Instance()->Generate(fxName, anchor->Position());
    // Leaves before the canvas is switched on, and the false ends the caller's loop.
    if (!effect) return false;

    canvas.at(view)->SetActive(true);
    effect->SetParent(anchor->Owner(), Keep::LocalPose);
    effect->SetLocalPosition(Vec3());
    effect->SetLocalScale(Vec3(1));
    // An effect without a Rect keeps its own size and sits at the anchor's origin.
    if (const Ref<Rect> area = effect->Get<Rect>()) {
        area->SetAnchoredPosition(anchor->AnchoredPosition());
        area->SetSizeDelta(anchor->SizeDelta());
    }
    if (const Ref<ScreenTintEffect> tint = effect->Get<ScreenTintEffect>()) tint->Initiate(color, duration, 1, 0);
    return true;
}

void HUD_EffectScreenUnit::ActivatedEffect(const std::string& fxName, bool isActive, Color color, int playerIndex) {
    if (fxName == "Chasm") chasmFx.at(playerIndex)->Get<HUD_Effect_ChasmActivated>()->Activated(isActive, color);
}

void HUD_EffectScreenUnit::Check(Problems& problems) const {
    problems.Require(canvas.size() == effectRectTransform.size(), "needs a canvas for each of effectRectTransform");
}

}  // namespace tt
