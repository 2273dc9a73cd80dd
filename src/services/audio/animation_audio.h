#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class Character_Audio;
class CharacterCombat;
class CharacterMainController;

/// Plays the sounds that a fighter's clips and skills name, from the table on its own object.
class AnimationAudio : public Component {
public:
    /// "Combo" and "Whoosh" have one variant per combo step.
    void PlaySFX(std::string_view name);
    void Interupted() { AudioStop(); }
    void AudioStop();

protected:
    void OnCreate() override;

private:
    Ref<CharacterMainController> mainController;
    Ref<Character_Audio> charAudio;

    TT_DESCRIBE(AnimationAudio, Component, PlaySFX, Interupted, AudioStop)
};

/// Now and then a growl when a combo goes on.
class CharacterCombatAudio : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CharacterCombat_OnCombo();

    Ref<AudioSource> _audioSource;
    MixerGroup _audioMixerGroup;
    Ref<CharacterCombat> _characterCombat;
    std::vector<SoundClip> _combatAudios;
    float _audioPlayedChance = 0.5f;

    TT_DESCRIBE(CharacterCombatAudio, Component, _audioSource, _audioMixerGroup, _characterCombat, _combatAudios,
                _audioPlayedChance)
};

}  // namespace tt
