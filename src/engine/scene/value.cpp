/*
 * Turns an object into the view pointer that a Value holds, and words the error for a value of the
 * wrong kind.
 */
#include "engine/scene/value.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/errors.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

namespace engine {

Value::Value(const Object& object) : content(object ? &object.GetNode().GetView() : nullptr) {}

void Value::ThrowWrongKind() const {
    // Indexed by the variant, so the order must follow Content: a Vec2 has index 5, "a point".
    static constexpr std::array<const char*, std::variant_size_v<Content>> KINDS = {
        "nothing", "a flag",     "a number", "a text",   "a colour",
        "a point", "a 3D point", "a list",   "a record", "an object"};
    throw Error(
        fmt::format("a template gave {} where another kind was asked for", KINDS[content.index()]));
}

}  // namespace engine
