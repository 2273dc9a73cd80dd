#include "core/utils/audio_utils.h"

namespace tt {

void AudioUtils::SetTimeToRandom(Ref<AudioSource> audioSource) {
    // Sound keeps out of the game's own random numbers.
    struct Offsets {
        Rng random;
    };
    audioSource->SetTime(World::Local<Offsets>().random.Value() * audioSource->clip.Length());
}

}  // namespace tt
