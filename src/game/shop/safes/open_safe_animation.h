#pragma once

#include <string>

#include "engine/widgets/clip_player.h"
#include "game/prelude.h"

namespace game {

struct GoonData;

// Who gets the safe open, and whether it is one or a heap. The template knows them by number.
enum class OpenSafeAnimationType {
    OneItem,
    TenItem,
    OneManager,
    TenManager,
    OneSchemer,
    TenSchemer,
    OneBrawler,
    TenBrawler,
};

// The film of a safe being cracked. It is on from the start of an opening until the last of its
// reward screens hides it.
class OpenSafeAnimation : public Component {
public:
    static inline Handle<OpenSafeAnimation> instance;

    using Component::Component;

    static OpenSafeAnimationType GetAnimationTypeFromGoon(bool openingTenSafes,
                                                          const GoonData* goon);

    // Done when the film has ended, been skipped or been hidden. The light that leaks from the safe
    // takes the colour of `rarity`.
    Task<> Play(OpenSafeAnimationType type, std::string safeSprite, int rarity);
    void SkipAnimation() const;

    // Should `opening` fail before its reward screen is up, nothing else would hide the film.
    Task<> HideUnlessShown(Task<> opening);

private:
    void OnCreated() override;
    bool VideoEnded() const;

    Handle<ClipPlayer> animationVideo = FindComponent<ClipPlayer>("animationVideo");
    Button skipButton = Find<Button>("skipButton");
};

}  // namespace game
