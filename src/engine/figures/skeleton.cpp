/*
 * Builds a figure's proportions and then its posed joints from one flat list of bones. Stretched
 * settles where each joint rests, and PlaceJoints chains rotations over those rests; both walk the
 * list once, so a parent must stand before its children.
 */
#include "engine/figures/skeleton.h"

namespace engine::figures {

std::optional<int> Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - bones.begin());
}

// "arm.L" looks for "arm.R"; an unpaired "head" looks for "head.R", finds none and gives back its
// own index.
int Skeleton::TwinOf(int index) const {
    const Bone& bone = bones[index];
    return Find(bone.PairName() + (bone.IsRight() ? ".L" : ".R")).value_or(index);
}

Skeleton Skeleton::Stretched(const std::map<std::string, Vec3>& bulks) const {
    Skeleton stretched = *this;
    for (Bone& bone : stretched.bones) {
        if (const auto bulk = bulks.find(bone.PairName()); bulk != bulks.end()) {
            bone.bulk = bulk->second;
        }
        if (bone.parent >= 0) {
            // The parent's rest and bulk are already final here.
            bone.rest = stretched.bones[bone.parent].Fit(bone.authored);
        }
    }
    return stretched;
}

std::vector<Transform> Skeleton::PlaceJoints(const Pose& pose) const {
    std::vector<Transform> joints;
    joints.reserve(bones.size());
    for (const Bone& bone : bones) {
        // The count of joints placed so far is this bone's index, so the pose needs a turn for
        // every bone.
        Transform local = Transform::Rotation(pose.turns[joints.size()]);
        if (bone.parent < 0) {
            local.origin = bone.rest + pose.shift;
            joints.push_back(local);
        } else {
            local.origin = bone.rest - bones[bone.parent].rest;
            joints.push_back(joints[bone.parent] * local);
        }
    }
    return joints;
}

}  // namespace engine::figures
