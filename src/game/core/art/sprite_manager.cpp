/*
 * Looks up colours, single sprites and lists of sprites in three sections of the data file. The
 * field initialisers of SpriteManager call these readers while Get makes the shared object.
 */
#include "game/core/art/sprite_manager.h"

#include "engine/base/fresh_start.h"

namespace game {

const SpriteManager& SpriteManager::Get() {
    static const engine::FreshlyRead<SpriteManager> sprites([] { return SpriteManager(); });
    return sprites.Get();
}

engine::Color SpriteManager::Tone(std::string_view key) const {
    return data["tones"][key].AsColor();
}

std::string SpriteManager::Sprite(std::string_view key) const {
    return data["sprites"][key].Text();
}

std::vector<std::string> SpriteManager::Sprites(std::string_view key, std::size_t count) const {
    // Called only for its check of the length; the result is dropped and the other overload builds
    // the list.
    data["lists"][key].Items(count);
    return Sprites(key);
}

std::vector<std::string> SpriteManager::Sprites(std::string_view key) const {
    return data["lists"][key].List([](const engine::DataNode& sprite) { return sprite.Text(); });
}

}  // namespace game
