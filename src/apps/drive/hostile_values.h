#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/math/random.h"

// What no honest and healthy game would type or store.
namespace apps::HostileValues {

// The hostile texts hold these letters with a tag between them, so they stand together on the
// screen only where a text was taken for markup.
constexpr std::string_view SIGN_OF_MARKUP = "ZQXJ";

// On one line and without double quotes, so that a scenario can type it.
std::string Text(engine::Random& random);

// Spoils about `share` of the values in `tree`: most become extremes of their own kind, or numbers
// just outside what the game's content holds, and some go missing or are copied to a key that means
// nothing, such as one past the end of a list.
void Damage(nlohmann::json& tree, float share, engine::Random& random);

// Turns about `share` of the nodes in `tree` into values of any kind.
void Garble(nlohmann::json& tree, float share, engine::Random& random);

}  // namespace apps::HostileValues
