/*
 * Measures a mesh and moves its vertices in place, without touching its indices. Bend poses a
 * resting mesh by blending two joints for each vertex.
 */
#include "engine/figures/mesh.h"

namespace engine::figures {

Box Mesh::Bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a vertex instead of zero keeps the origin out of the box.
    Box box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        const Vec3 p = vertex.position;
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y),
                    std::max(box.high.z, p.z)};
    }
    return box;
}

float Mesh::Reach() const {
    float reach = 0;
    for (const Vertex& vertex : vertices) {
        reach = std::max(reach, vertex.position.Length());
    }
    return reach;
}

void Mesh::Move(const Transform& transform) {
    for (Vertex& vertex : vertices) {
        vertex.position = transform.Point(vertex.position);
        vertex.normal = transform.Direction(vertex.normal).Normalized();
    }
}

void Mesh::Bend(const Skeleton& skeleton, const Pose& pose) {
    std::vector<Transform> joints = skeleton.PlaceJoints(pose);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Takes the bone's resting place off first, so that the joint turns vertices about the
        // bone and not about the model's origin.
        joints[i] = joints[i] * Transform::Translation(-skeleton.bones[i].rest);
    }
    for (Vertex& vertex : vertices) {
        const Transform& first = joints[vertex.joints[0]];
        const Transform& second = joints[vertex.joints[1]];
        // With weights 0.7 and 0.3, a vertex ends up 30 percent of the way from the first joint's
        // result to the second's.
        const float share = vertex.weights[1];
        vertex.position = Lerp(first.Point(vertex.position), second.Point(vertex.position), share);
        vertex.normal =
            Lerp(first.Direction(vertex.normal), second.Direction(vertex.normal), share);
    }
}

}  // namespace engine::figures
