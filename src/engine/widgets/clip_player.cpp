/*
 * Moves `position` on each frame while playing and hands the finish to SkipToEnd, so a clip that
 * runs out and one that is skipped end alike.
 */
#include "engine/widgets/clip_player.h"

#include "engine/time/time.h"

namespace engine {

void ClipPlayer::Play() {
    Self().Set("position", 0);
    playing = true;
}

void ClipPlayer::Stop() {
    playing = false;
}

void ClipPlayer::SkipToEnd() {
    if (!playing) {
        return;
    }
    Self().Set("position", Length());
    // Cleared before the event, so that a listener may call Play again and have it last.
    playing = false;
    onEnded.Raise();
}

float ClipPlayer::Length() const {
    return Property<float>("length");
}

float ClipPlayer::Position() const {
    return Property<float>("position");
}

void ClipPlayer::OnFrame() {
    if (!playing) {
        return;
    }
    const float next = Position() + Time::RealDelta();
    if (next >= Length()) {
        SkipToEnd();
        return;
    }
    Self().Set("position", next);
}

void ClipPlayer::OnDisabled() {
    Stop();
}

REGISTER_COMPONENT(ClipPlayer);

}  // namespace engine
