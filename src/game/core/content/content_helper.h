#pragma once

#include <string>

#include "engine/math/geometry.h"
#include "game/core/content/content.h"
#include "game/core/content/safe_tier.h"

namespace engine {
class DataNode;
}

namespace game {

// How a reward cell draws one kind of reward. All is empty for a type without a row.
struct ContentSprites {
    std::string sprite;
    std::string backgroundSprite;
    engine::Vec2 textPosition;  // The amount's centre, as a share of the icon's width and height.
};

// The names and pictures of rewards.
namespace ContentHelper {

// Singular for an amount of 1, else plural.
std::string GetContentTypeString(ContentType contentType, int amount);

ContentSprites GetContentTypeAndBackgroundSprites(ContentType contentType);
ContentSprites GetContentTypeAndBackgroundSpritesWithRibbon(ContentType contentType);

// Whatever is not a safe counts as a bronze one.
ContentType SafeTierToContentType(SafeTier safeTier);
SafeTier ContentTypeToSafeTier(ContentType contentType);

// For data files, which name the type: {"contentType": "GoldSafes", "amount": 2}.
ContentType ReadContentType(const engine::DataNode& node);
Content ReadContent(const engine::DataNode& node);

}  // namespace ContentHelper
}  // namespace game
