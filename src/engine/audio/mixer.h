#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mixes one looping music track and any number of overlapping effects. Sounds are named by their
// path under assets/sounds/ without ".wav". Without a sound device it is simply never drained.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 22050;

    static Mixer& Shared();

    void PlayEffect(std::string_view sound, float volume = 1);

    // Chooses the track and stops; PlayMusic starts it, or goes on after a pause.
    void SetMusic(std::string_view sound);
    void PlayMusic();
    void PauseMusic();
    void StopMusic();
    void SetMusicVolume(float volume);

    const std::string& Music() const { return musicName; }

    // How many effects have been started since the process began.
    std::uint64_t EffectsStarted() const { return effectsStarted; }

    // For the sound device: the next stretch of 16-bit mono samples.
    void Mix(std::span<std::int16_t> output);

private:
    using Samples = std::vector<std::int16_t>;

    struct Voice {
        const Samples* samples = nullptr;
        std::size_t position = 0;
        float volume = 1;
    };

    const Samples& Load(std::string_view sound);

    std::map<std::string, Samples, std::less<>> loaded;
    std::vector<Voice> effects;
    Voice music;
    std::string musicName;
    bool musicPlaying = false;
    std::uint64_t effectsStarted = 0;
};

}  // namespace engine
