/*
 * Turns the sound names in clips into calls on the Character_Audio of the same object, and lets
 * the name decide how the variant is chosen. A second component listens to a CharacterCombat while
 * it is enabled and answers some combos with a random clip.
 */
#include "services/audio/animation_audio.h"

#include "engine/content/name_checks.h"

#include "characters/fighters/character_combat.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/units/stats.h"
#include "services/audio/character_audio.h"

namespace tt {

TT_REGISTER(AnimationAudio)
TT_REGISTER(CharacterCombatAudio)

namespace {

/// The table that it plays from is taken on creation from the same object.
bool KnowsSound(const AnimationAudio& audio, std::string_view name) {
    const Ref<Character_Audio> table = audio.Get<Character_Audio>();
    return table && table->Has(name);
}

}  // namespace

TT_NAME_CHECK(AnimationAudio, PlaySFX, "sound", KnowsSound)

void AnimationAudio::OnCreate() {
    mainController = GetInParent<CharacterMainController>();
    charAudio = Get<Character_Audio>();
}

void AnimationAudio::PlaySFX(std::string_view name) {
    if (!charAudio) return;
    if (name == "Combo" || name == "Whoosh") {
        // Play wraps the counter by the number of clips: with three clips, a counter of 4 gives
        // the clip at index 1. Without a controller the first one plays.
        charAudio->Play(name, mainController ? mainController->Get<Stats>()->atkCounter : 0);
    } else if (name == "Walk" || name == "Jump" || name == "Walk2" || name == "WalkSuper") {
        charAudio->PlayRandomClip(name);
    } else {
        // Unlike the two branches above, this falls back to a temporary source when the table's
        // own is missing or disabled.
        charAudio->Play(name);
    }
}

void AnimationAudio::AudioStop() {
    if (charAudio && charAudio->source) charAudio->source->Stop();
}

void CharacterCombatAudio::OnEnable() {
    _characterCombat->OnCombo.Add(this, &CharacterCombatAudio::CharacterCombat_OnCombo);
}

void CharacterCombatAudio::OnDisable() {
    // The combat component may be gone before this one is disabled.
    if (_characterCombat) _characterCombat->OnCombo.Remove(this, &CharacterCombatAudio::CharacterCombat_OnCombo);
}

void CharacterCombatAudio::CharacterCombat_OnCombo() {
    // The draw comes last, so a zero chance or an empty list takes nothing from the random stream.
    // At a chance of 0.5, a draw of 0.7 stays silent.
    if (_audioPlayedChance <= 0 || _combatAudios.empty() || SoundRandom().Value() > _audioPlayedChance) return;
    _audioSource->group = _audioMixerGroup;
    _audioSource->PlayOneShot(_combatAudios[SoundRandom().Range(0, static_cast<int>(_combatAudios.size()))]);
}

}  // namespace tt
