/*
 * Two components follow the screen type held in RuntimeData, one with button pictures and the
 * other with the blend of a sound. Both subscribe, have the stored type loaded and then call their
 * own handler with the current value, so they are right even if loading announces nothing.
 */
#include "menus/versus/multi_player_settings.h"

#include "data/state/runtime_data.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tt {

TT_REGISTER(MultiPlayerDisplaySetting)
TT_REGISTER(MultiPlayerAudioSetting)

void MultiPlayerDisplaySetting::OnStart() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    runtimeData->OnScreenTypeChanged.Add(this, &MultiPlayerDisplaySetting::OnCurrentScreenTypeChanged);
    runtimeData->LoadScreenType();
    btnLandscape->onClick.Add(this, [runtimeData] { runtimeData->SetScreenType(ScreenType::LandscapeZoom); });
    btnLandscapeTilt->onClick.Add(this, [runtimeData] { runtimeData->SetScreenType(ScreenType::LandscapeSplit); });
    OnCurrentScreenTypeChanged(runtimeData->GetScreenType());
}

void MultiPlayerDisplaySetting::OnCurrentScreenTypeChanged(ScreenType screenType) {
    // LandscapeNormal has no entry in spriteUsage, so both pictures stay as they are.
    if (screenType == ScreenType::LandscapeNormal) return;
    // The subtraction skips that first type: value 1 takes entry 0 and value 2 takes entry 1.
    const SpriteUsge& pictures = spriteUsage.at(static_cast<int>(screenType) - 1);
    imgLandscape->sprite = pictures.landscape;
    imgLandscapeTilt->sprite = pictures.landscapeTilt;
}

void MultiPlayerAudioSetting::OnEnable() {
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    // A filled audioSource doubles as the mark that listening has begun, which keeps a second
    // enabling from subscribing twice.
    if (audioSource || !runtimeData) return;  // A pooled object has been listening since its first use.
    audioSource = Get<AudioSource>();
    if (!audioSource) return;
    runtimeData->OnScreenTypeChanged.Add(this, &MultiPlayerAudioSetting::OnCurrentScreenTypeChanged);
    runtimeData->LoadScreenType();
    OnCurrentScreenTypeChanged(runtimeData->GetScreenType());
}

void MultiPlayerAudioSetting::OnCurrentScreenTypeChanged(ScreenType screenType) {
    audioSource->spatialBlend = screenType == ScreenType::LandscapeNormal ? 1.0f : 0.0f;
}

}  // namespace tt
