/*
 * Tests the mixer and the audio source by recording the mix frame by frame and comparing its
 * loudness. Most checks are ratios over equal lengths, which cancel out how loud the clip itself
 * is. The fixture's one source and clip serve the tests, which change volume, pitch or group level
 * between measurements.
 */
#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace tt {
namespace {

class AudioTest : public WorldTest {
protected:
    // Member initialisers run before this body, so the source is already spawned when the recorder
    // opens.
    AudioTest() { Mixer::OpenRecorder(); }

    /// Plays that long, and gives the root mean square of the mix.
    float Loudness(float seconds) {
        std::vector<float> samples(2 * Mixer::kSampleRate / 60);
        double energy = 0;
        const int frames = RoundToInt(seconds / kFrame);
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            Mixer::Record(samples);
            for (const float sample : samples) energy += sample * sample;
        }
        return static_cast<float>(std::sqrt(energy / frames / static_cast<double>(samples.size())));
    }

    /// The loudness of the whole clip, played that many times at once.
    float Whole(int times = 1) {
        // With 0 times it measures what is already playing. The extra 0.2 seconds let the sound
        // die away before the next measurement.
        for (int i = 0; i < times; ++i) source->PlayOneShot(thud);
        return Loudness(thud.Length() + 0.2f);
    }

    Ref<AudioSource> source = Spawn<AudioSource>("AudioSource: {group: SFX, volume: 0.5}");
    SoundClip thud = SoundClip::Named("sound/hit_heavy_1");
};

TEST_F(AudioTest, AGroupScalesItsSoundsInDecibels) {
    Mixer::SetDecibels("SFXVolume", -6);
    const float full = Whole();
    Mixer::SetDecibels("BGMVolume", -40);
    // From -6 to -26 is 20 decibels down, a factor of 0.1 in amplitude.
    Mixer::SetDecibels("SFXVolume", -26);
    EXPECT_NEAR(Whole() / full, 0.1f, 0.005f);
    Mixer::SetDecibels("SFXVolume", -3000);
    EXPECT_LT(Whole(), 1e-6f);
}

TEST_F(AudioTest, OneShotsOverlapAndFollowTheLiveVolume) {
    const float one = Whole();
    EXPECT_NEAR(Whole(2) / one, 2, 0.05f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(thud);
    source->volume = 0.25f;
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(Whole(0) / one, 0.5f, 0.05f);
}

TEST_F(AudioTest, ANegativePitchPlaysBackwards) {
    // The hit is louder in its first half, so the louder half tells the direction.
    for (const float pitch : {1.0f, -1.0f}) {
        source->Stop();
        source->pitch = pitch;
        source->PlayOneShot(thud);
        const float firstHalf = Loudness(thud.Length() / 2);
        EXPECT_EQ(firstHalf > Loudness(thud.Length() / 2), pitch > 0);
    }
}

TEST_F(AudioTest, MusicStreamsAroundItsEndAndStopsWithItsSource) {
    source->clip = SoundClip::Named("music/menu");
    source->loop = true;
    source->SetTime(source->clip.Length() - 0.5f);
    source->Play();
    // Runs 2 seconds past the end of the clip, so the next measurement hears the repeat.
    Loudness(2.5f);
    EXPECT_GT(Loudness(0.5f), 0.005f);
    source->SetEnabled(false);
    Loudness(0.1f);
    EXPECT_LT(Loudness(0.1f), 1e-6f);
}

}  // namespace
}  // namespace tt
