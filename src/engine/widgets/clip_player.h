#pragma once

#include "engine/scene/component.h"

namespace engine {

// Plays an authored animation as if it were a video. The template gives its `length` in seconds and
// draws itself from its `position`, which this moves on in real time. Hiding it stops it.
class ClipPlayer : public Component {
public:
    using Component::Component;

    // From the beginning.
    void Play();
    void Stop();
    void SkipToEnd();

    bool IsPlaying() const { return playing; }
    float Length() const;
    float Position() const;

    Event<> onEnded;

private:
    void OnFrame() override;
    void OnDisabled() override;

    bool playing = false;
};

}  // namespace engine
