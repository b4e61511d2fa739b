/*
 * Opens the default audio device for 16-bit mono at the Mixer's rate, then has Feed mix just as
 * many samples as the device has room for.
 */
#include "engine/qt/window/sound_output.h"

#include <QMediaDevices>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

// Long enough to bridge a slow frame, short enough for a tap to sound at once.
constexpr qint64 BUFFER_MICROSECONDS = 100'000;

}  // namespace

SoundOutput::SoundOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(Mixer::SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(BUFFER_MICROSECONDS));
    stream = sink->start();
}

void SoundOutput::Feed() {
    // Without a device the stream stays null, and the sink, also null, is not touched.
    if (!stream || sink->state() == QAudio::StoppedState) {
        return;
    }
    // With 960 bytes free, 480 samples are mixed.
    samples.resize(sink->bytesFree() / sizeof(std::int16_t));
    Mixer::Shared().Mix(samples);
    stream->write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<qint64>(samples.size() * sizeof(std::int16_t)));
}

}  // namespace engine
