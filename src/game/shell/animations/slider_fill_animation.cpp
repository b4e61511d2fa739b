#include "game/prelude.h"

namespace game {

// Fills a ProgressBar in a second whenever it is shown, counting up to "DONE!".
class SliderFillAnimation : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override {
        Run(Tween(1, [this](float share) {
            Self<Slider>().SetValue(share);
            Self().Set("text", share < 1 ? ToFixedText(share * 100, 0) + "%" : "DONE!");
        }));
    }
};

REGISTER_COMPONENT(SliderFillAnimation);

}  // namespace game
