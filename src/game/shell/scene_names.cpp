/*
 * Finds objects by name, searching outwards: the starting object itself, then what TryFind sees
 * from it, then the same for its parent, up to the root. On a miss FindNear returns an empty
 * object, RequireNear throws, and ObjectsNamedBy leaves the name out.
 */
#include "game/shell/scene_names.h"

namespace game {

Object SceneOf(const Object& object) {
    return object.Parent() ? SceneOf(object.Parent()) : object;
}

Object FindNear(const Object& origin, std::string_view name) {
    // An empty name ends the loop before it starts and so finds nothing, which makes RequireNear
    // throw for it.
    for (Object scope = origin; scope && !name.empty(); scope = scope.Parent()) {
        if (scope.Name() == name) {
            return scope;
        }
        if (const Object found = scope.TryFind(name)) {
            return found;
        }
    }
    return {};
}

Object RequireNear(const Object& origin, std::string_view name) {
    const Object found = FindNear(origin, name);
    if (!found) {
        throw Error(
            fmt::format("\"{}\" refers to \"{}\", which its scene lacks", origin.Path(), name));
    }
    return found;
}

std::vector<Object> ObjectsNamedBy(const Object& origin, std::string_view property) {
    std::vector<Object> objects;
    for (const Value& name : PropertyOr<Value::List>(origin, property, {})) {
        if (const Object found = FindNear(origin, name.As<std::string>())) {
            objects.push_back(found);
        }
    }
    return objects;
}

}  // namespace game
