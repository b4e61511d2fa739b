/*
 * Animates the text of a waiting screen: from the moment it is enabled, a loop redraws the row of
 * dots at a fixed pace and picks another tip each time the row is full.
 */
#include "game/prelude.h"

namespace game {
namespace {

constexpr float SECONDS_PER_DOT = 0.5f;
constexpr int MOST_DOTS = 3;

constexpr std::string_view TIPS[] = {
    "OUR BANK MANAGER IS TAKING A NAP. PLEASE HOLD ON A LITTLE LONGER!",
    "WE'RE PLAYING ROCK, PAPER, SCISSORS TO DECIDE WHO PROCESSES YOUR TRANSACTION!",
    "PLEASE BE PATIENT AS OUR BANK TELLER FINISHES HIS TACO!",
    "DON'T WORRY, OUR BANKER WILL FINISH HIS COFFEE SOON AND GET BACK TO YOUR TRANSACTION!",
    "OUR BANKER IS SINGING IN THE BACKROOM. YOUR TRANSACTION WILL BE PROCESSED AS SOON AS THE SONG "
    "IS OVER!",
    "OUR BANKER IS TAKING A STRESS RELIEF BREAK. WE'LL BE BACK WITH YOU SHORTLY!",
    "PLEASE BEAR WITH US AS OUR BANKER TRIES TO FIGURE OUT THE MEANING OF LIFE.",
    "DON'T WORRY, OUR BANKER IS JUST CHECKING HIS HOROSCOPE. YOUR TRANSACTION WILL BE PROCESSED "
    "SOON!",
    "OUR BANKER IS TAKING A QUICK NAP, BUT WE PROMISE TO WAKE HIM UP SOON TO PROCESS YOUR "
    "TRANSACTION!",
    "PLEASE HOLD ON AS OUR BANKER PRACTICES HIS YOGA POSES. YOUR TRANSACTION IS NEXT ON HIS TO-DO "
    "LIST!",
};

// Keeps the player company while the store is busy.
class IAPLoadingProgress : public Component {
public:
    using Component::Component;

private:
    // Animate has no end of its own, so nothing may wait for it to finish.
    void OnEnabled() override { Run(Animate()); }

    Task<> Animate() {
        // Starting from the full row has a tip picked on the very first pass. The remainder by 4
        // then gives 0, 1, 2, 3 and round again, so at half a second a step the tip is picked anew
        // every 2 seconds.
        for (int dots = MOST_DOTS;; dots = (dots + 1) % (MOST_DOTS + 1)) {
            // At 0 dots the string of dots is empty, and the text is the bare word.
            loadingText.Set("LOADING" + std::string(dots, '.'));
            if (dots == MOST_DOTS) {
                loadingSomethingText.Set(Random::Cosmetic().Pick(TIPS));
            }
            co_await RealSeconds(SECONDS_PER_DOT);
        }
    }

    Text loadingText = Find<Text>("loadingText");
    Text loadingSomethingText = Find<Text>("loadingSomethingText");
};

}  // namespace

REGISTER_COMPONENT(IAPLoadingProgress);

}  // namespace game
