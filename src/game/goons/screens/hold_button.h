#pragma once

#include "game/prelude.h"

namespace game {

// A button for costly steps (HoldButton.qml): it fills while it is held, and acts when it is full.
// Each step takes a press of its own.
class HoldButton : public Component {
public:
    using Component::Component;

protected:
    // Whether the step can be taken. When it can't, this tells the player why.
    virtual bool Checks() = 0;
    virtual void TakeStep() = 0;

    void OnCreated() override;

private:
    void OnFrame() override;
    void OnDisabled() override;

    void Fill();
    void SetFill(float amount);

    // So that only one hint shows at a time.
    static inline Event<> OnAnyTouched;

    bool holding = false;
    float fillAmount = 0;
};

}  // namespace game
