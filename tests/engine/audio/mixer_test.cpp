/*
 * Mixes effects and music into buffers and compares the samples exactly, so a mix has to be
 * repeatable. Time passes for a mixer only as samples are drawn from it.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<std::int16_t> Listen(Mixer& mixer, int seconds) {
    std::vector<std::int16_t> samples(seconds * Mixer::SAMPLE_RATE);
    mixer.Mix(samples);
    return samples;
}

bool IsSilent(const std::vector<std::int16_t>& samples) {
    return std::ranges::all_of(samples, [](int sample) { return sample == 0; });
}

TEST(Sound, EffectsOverlapAndEnd) {
    Mixer mixer;
    mixer.PlayEffect("effects/DefaultClick");
    const auto alone = Listen(mixer, 3);
    EXPECT_FALSE(IsSilent(alone));
    // The first three seconds held the whole effect, so nothing may be left over.
    EXPECT_TRUE(IsSilent(Listen(mixer, 1)));

    mixer.PlayEffect("effects/DefaultClick", 0.5f);
    mixer.PlayEffect("effects/DefaultClick", 0.5f);
    // Two copies at half volume add up to one at full volume, sample for sample.
    EXPECT_EQ(Listen(mixer, 3), alone);
}

TEST(Sound, MusicLoopsAndGoesOnWhereItPaused) {
    Mixer steady;
    Mixer paused;
    for (Mixer* mixer : {&steady, &paused}) {
        mixer->SetMusic("music/city");
        mixer->PlayMusic();
        Listen(*mixer, 60);
    }
    paused.PauseMusic();
    EXPECT_TRUE(IsSilent(Listen(paused, 1)));
    paused.PlayMusic();

    // The silent second did not move the paused music on, so both mixers continue from second 60.
    const auto next = Listen(steady, 1);
    EXPECT_FALSE(IsSilent(next));
    EXPECT_EQ(Listen(paused, 1), next);
}

}  // namespace
}  // namespace engine
