#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace tt::AudioUtils {

/// Keeps several sources of one loop from playing in step.
void SetTimeToRandom(Ref<AudioSource> audioSource);
/// Makes `audio` sound like `copyCat`.
inline void Equalize(Ref<AudioSource> audio, Ref<AudioSource> copyCat) { audio->CopySettings(*copyCat); }

}  // namespace tt::AudioUtils
