#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/figures/clip.h"

namespace engine::figures {

// One thing that a figure can be doing. It holds while its bool is set, or from its trigger to the
// end of its clip; with neither, always.
struct AnimatorState {
    std::string name;
    std::string whileBool;
    std::string onTrigger;
    bool stays = false;              // Once triggered it holds for good.
    float fade = 0;                  // Seconds of cross-fade into it.
    std::vector<std::string> wears;  // Parts put on meanwhile, such as a knocked-out face.
    Clip clip;
};

// States by priority: the first that holds is played. The last one always holds.
using Controller = std::vector<AnimatorState>;

// Plays a controller. A long step gives the same pose as many short ones, so a figure that nobody
// sees need not be stepped every frame.
class Animator {
public:
    // The controller must outlive the animator.
    explicit Animator(const Controller& controller);

    // These throw Error for a name that the controller doesn't know.
    void SetBool(const std::string& name, bool value);
    // Has no effect while a state of higher priority holds.
    void SetTrigger(const std::string& name);

    bool GetBool(const std::string& name) const { return bools.contains(name); }
    void SetSpeed(float value) { speed = std::max(value, 0.f); }

    // Goes on with another build's clips, keeping the bools and the state.
    void SetController(const Controller& other) { controller = &other; }

    void Advance(double seconds);

    const AnimatorState& State() const { return (*controller)[current]; }
    Pose CurrentPose() const;

private:
    std::size_t StateForBools() const;
    void Enter(std::size_t state);

    const Controller* controller;
    std::set<std::string> bools;
    std::size_t current;
    double time = 0;  // Seconds into the current clip.
    float speed = 1;
    std::optional<Pose> fadingFrom;
};

}  // namespace engine::figures
