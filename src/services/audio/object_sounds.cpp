#include "services/audio/object_sounds.h"

#include "data/state/runtime_data.h"
#include "services/audio/character_audio.h"

namespace tt {

TT_REGISTER(IndividualAudioPlay)
TT_REGISTER(VfxAudio)
TT_REGISTER(Impact_AudioFx)
TT_REGISTER(Audio_SelfDisable)
TT_REGISTER(AudioSoundHelper)

Routine IndividualAudioPlay::PlayAfterDelay() {
    co_await Seconds(delay);
    audioSource->loop = useLoop;
    audioSource->PlayOneShot(audioPlay);
}

void IndividualAudioPlay::OnDisable() {
    if (audioSource) audioSource->loop = false;
}

void Impact_AudioFx::OnEnable() { audioC->Play(clipName); }

Routine Audio_SelfDisable::FadeOut() {
    co_await Seconds(_delayFromMainObject - _delayFade);
    isFadingOut = true;
    _volumeBeforeFade = _audioSource ? _audioSource->volume : 1;
    co_await FadeToSilence(_audioSource, _delayFade);
    EndFade();
}

// A pooled object that is switched off in mid-fade would otherwise stay quiet for its next use. Its source gets back
// the volume that it had before the fade, which its content may have set below full.
void Audio_SelfDisable::OnDisable() {
    _fade.Stop();
    EndFade();
}

void Audio_SelfDisable::EndFade() {
    if (std::exchange(isFadingOut, false) && _audioSource) _audioSource->volume = _volumeBeforeFade;
}

void AudioSoundHelper::OnEnable() {
    source = Get<AudioSource>();
    const Ref<RuntimeData> runtimeData = RuntimeData::Instance();
    if (!source || !runtimeData) return;
    SetLevel(runtimeData->SfxCurrentVolume());
    runtimeData->OnCurrentSfxVolumeChanged.Add(this, &AudioSoundHelper::SetLevel);
}

void AudioSoundHelper::OnDisable() {
    if (const Ref<RuntimeData> runtimeData = RuntimeData::Instance()) {
        runtimeData->OnCurrentSfxVolumeChanged.Remove(this, &AudioSoundHelper::SetLevel);
    }
}

}  // namespace tt
