#pragma once

#include <QAudioSink>
#include <memory>
#include <vector>

namespace engine {

// Feeds the shared Mixer to the sound device. Without a device it does nothing.
class SoundOutput {
public:
    SoundOutput();

    // Tops up the device's buffer; call it every frame.
    void Feed();

private:
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
