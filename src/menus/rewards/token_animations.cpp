/*
 * Plays a pop clip for a token note, after putting the note in its reset pose. Enabling decides
 * whether a note has anything to do: one pops after a delay if the current stage can give the
 * token, the other ties its pop to a button press and fades the button's graphics.
 */
#include "menus/rewards/token_animations.h"

#include <array>

#include "core/utils/object_utils.h"
#include "data/state/runtime_data.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"
#include "menus/selection/dominator_token.h"

namespace tt {

TT_REGISTER(TokenAnimation)
TT_REGISTER(GetTokenAnimation)
TT_REGISTER(NoTokenAnimation)

namespace {
constexpr float kAnnounceDelay = 1;
}  // namespace

void TokenAnimation::Play() {
    if (thisAnimation->IsPlaying(popAnimation)) return;
    Rewind();
    thisAnimation->Play(popAnimation);
}

void TokenAnimation::Rewind() { thisAnimation->Play(resetAnimation); }

void GetTokenAnimation::OnEnable() {
    const Ref<StageData> stage = RuntimeData::Instance()->CurrentStageData();
    if (!stage || !stage->canGetDominatorToken) return;
    Rewind();
    Start(DelayUtils::Delay(kAnnounceDelay, [this] { Play(); }));
}

void NoTokenAnimation::OnEnable() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // Comes before the early return, so that a handler from an earlier enabling neither piles up
    // nor stays on once the token is held.
    btnTarget->onClick.RemoveAllOf(this);
    if (DominatorToken::IsHeld() || !runtimeData->IsUseDominatorAura()) return;
    btnTarget->onClick.Add(this, &NoTokenAnimation::Play);
    Rewind();
    if (objAnimation) objAnimation->SetActive(false);
    ColorAll(std::array<Ref<Graphic>, 4>{imgIcon, imgPanel, outline, txt}, colorFade);
}

}  // namespace tt
