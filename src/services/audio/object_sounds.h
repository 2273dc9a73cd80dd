#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core.h"

#include <string>

// Small components that sound when their object is switched on.

namespace tt {

class Character_Audio;

class IndividualAudioPlay : public Component {
protected:
    void OnEnable() override { Start(PlayAfterDelay()); }
    void OnDisable() override;

private:
    Routine PlayAfterDelay();

    Ref<AudioSource> audioSource;
    SoundClip audioPlay;
    float delay = 0;
    bool useLoop = false;

    TT_DESCRIBE(IndividualAudioPlay, Component, audioSource, audioPlay, delay, useLoop)
};

class VfxAudio : public Component {
protected:
    void OnEnable() override { _audioSource->PlayOneShot(_audioClip); }

private:
    Ref<AudioSource> _audioSource;
    SoundClip _audioClip;

    TT_DESCRIBE(VfxAudio, Component, _audioSource, _audioClip)
};

class Impact_AudioFx : public Component {
protected:
    void OnEnable() override;

private:
    Ref<Character_Audio> audioC;
    std::string clipName;

    TT_DESCRIBE(Impact_AudioFx, Component, audioC, clipName)
};

/// Fades a source so that it has died away when its object's time is up.
class Audio_SelfDisable : public Component {
protected:
    void OnEnable() override { _fade = Start(FadeOut()); }
    void OnDisable() override;

private:
    Routine FadeOut();
    void EndFade();

    Ref<AudioSource> _audioSource;
    float _delayFromMainObject = 1;  ///< The object's lifetime, in seconds.
    float _delayFade = 0.25f;
    bool isFadingOut = false;
    float _volumeBeforeFade = 1;  ///< The source's, which the fade brings back.
    RoutineHandle _fade;

    TT_DESCRIBE(Audio_SelfDisable, Component, _audioSource, _delayFromMainObject, _delayFade)
};

/// Keeps a source that goes through no mixer group at the player's sound level.
class AudioSoundHelper : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLevel(float level) { source->volume = level; }

    Ref<AudioSource> source;

    TT_DESCRIBE(AudioSoundHelper, Component)
};

}  // namespace tt
