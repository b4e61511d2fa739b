#pragma once

#include <string_view>
#include <vector>

#include "game/prelude.h"

// Templates refer to objects elsewhere in their scene by name. These look outwards from the one
// that asks, so the closest object of a name wins.
namespace game {

Object SceneOf(const Object& object);

Object FindNear(const Object& origin, std::string_view name);
Object RequireNear(const Object& origin, std::string_view name);

// The objects that a list property of `origin` names. Some screens are only made later, so a name
// that is not there is left out, and so is a property that the template does not have.
std::vector<Object> ObjectsNamedBy(const Object& origin, std::string_view property);

// A value that a template may leave out.
template <class T>
T PropertyOr(const Object& object, std::string_view property, T fallback) {
    return object.Has(property) ? object.Get<T>(property) : fallback;
}

}  // namespace game
