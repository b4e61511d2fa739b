#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/figures/transform.h"

namespace engine::figures {

struct Bone {
    bool IsRight() const { return name.ends_with(".R"); }
    std::string PairName() const { return name.substr(0, name.find('.')); }

    // Moves a point of the neutral figure onto this build.
    Vec3 Fit(Vec3 point) const { return rest + Scaled(point - authored, bulk); }

    std::string name;  // Paired bones end in ".L" and ".R".
    int parent = -1;
    Vec3 authored;  // Where the joint is on the neutral figure that parts are drawn for.
    Vec3 rest;      // Where the joint is on this build.
    Vec3 bulk = UNIT_SCALE;
};

struct Pose {
    std::vector<Vec3> turns;  // Euler degrees, one for each bone.
    Vec3 shift;               // Moves the whole figure.
};

// The bones that all figures share, stretched to one build. Parents come before their children.
struct Skeleton {
    std::optional<int> Find(std::string_view name) const;
    // The same bone on the other side, or the bone itself when it has no twin.
    int TwinOf(int index) const;

    // This skeleton with the bones of each pair name scaled.
    Skeleton Stretched(const std::map<std::string, Vec3>& bulks) const;

    // Every joint's transform in the figure's own space.
    std::vector<Transform> PlaceJoints(const Pose& pose) const;

    std::vector<Bone> bones;
};

}  // namespace engine::figures
