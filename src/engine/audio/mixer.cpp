/*
 * Loads sounds on first use, keeps their samples, and sums the music and the running effects into
 * the buffers that a device asks for. A voice is a pointer into the loaded samples with a position
 * and a volume, and Mix moves the positions on. The pointers hold because map entries do not move
 * and none are removed.
 */
#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

// More at once is only noise; the oldest gives way.
constexpr std::size_t MAX_EFFECTS = 16;

// The plain WAV header that tools/sound writes.
struct WavHeader {
    // The fields fill 44 bytes without padding, so the file's start can be copied straight over
    // them.
    char riff[16];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerSample;
    std::uint16_t bitsPerSample;
    char dataTag[4];
    std::uint32_t dataSize;
};

std::vector<std::int16_t> ReadWav(const std::string& path) {
    const std::string bytes = Assets::Read(path);
    WavHeader header{};
    std::memcpy(&header, bytes.data(), std::min(bytes.size(), sizeof header));
    // Demands at least one whole sample, as Mix indexes the music and takes a remainder by its
    // length.
    if (bytes.size() <= sizeof header + 1 || std::string_view(header.dataTag, 4) != "data" ||
        header.channels != 1 || header.bitsPerSample != 16 ||
        header.sampleRate != Mixer::SAMPLE_RATE) {
        throw Error(fmt::format("{} is not 16-bit mono sound at {} Hz", path, Mixer::SAMPLE_RATE));
    }
    std::vector<std::int16_t> samples((bytes.size() - sizeof header) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + sizeof header,
                samples.size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace

Mixer& Mixer::Shared() {
    static Mixer mixer;
    return mixer;
}

void Mixer::PlayEffect(std::string_view sound, float volume) {
    // Loading comes first, so a sound that cannot be read throws before an older effect is
    // dropped.
    const Samples& samples = Load(sound);
    if (effects.size() == MAX_EFFECTS) {
        effects.erase(effects.begin());
    }
    effects.push_back({.samples = &samples, .volume = volume});
    ++effectsStarted;
}

void Mixer::SetMusic(std::string_view sound) {
    music.samples = &Load(sound);
    musicName = sound;
    // The old position could lie beyond the end of a shorter new track.
    StopMusic();
}

void Mixer::PlayMusic() {
    musicPlaying = music.samples != nullptr;
}

void Mixer::PauseMusic() {
    musicPlaying = false;
}

void Mixer::StopMusic() {
    musicPlaying = false;
    music.position = 0;
}

void Mixer::SetMusicVolume(float volume) {
    music.volume = volume;
}

void Mixer::Mix(std::span<std::int16_t> output) {
    for (std::int16_t& sample : output) {
        float sum = 0;
        if (musicPlaying) {
            sum += (*music.samples)[music.position] * music.volume;
            // Wraps round to loop: with 3 samples the position goes 0, 1, 2, 0.
            music.position = (music.position + 1) % music.samples->size();
        }
        for (Voice& effect : effects) {
            // An effect that ends within this buffer stays silent for the rest of it, and is
            // removed after the loop.
            if (effect.position < effect.samples->size()) {
                sum += (*effect.samples)[effect.position++] * effect.volume;
            }
        }
        // Loud sums are clipped, since 40000 would not fit in 16 bits; it becomes 32767.
        sample = static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
    }
    std::erase_if(effects,
                  [](const Voice& effect) { return effect.position == effect.samples->size(); });
}

const Mixer::Samples& Mixer::Load(std::string_view sound) {
    if (const auto known = loaded.find(sound); known != loaded.end()) {
        return known->second;
    }
    return loaded.emplace(sound, ReadWav(fmt::format("sounds/{}.wav", sound))).first->second;
}

}  // namespace engine
