/*
 * Draws a look as one still exhibit when the shot has no clip, and otherwise as a strip of moments
 * from the clip. The strip's mesh is built once at rest; each frame then bends, moves and
 * rasterises its own copy and pastes the result beside the one before.
 */
#include "engine/figures/photographer.h"

#include "engine/figures/mesh_builder.h"

namespace engine::figures {
namespace {

constexpr float EXHIBIT_MARGIN = 1.06f;
// Pixels for each model unit at which a picture deserves the full detail.
constexpr float CLOSE_UP = 1.6f;

Picture PhotographExhibit(const ModelLibrary& library, const Outfit& outfit, const Shot& shot,
                          int size) {
    const Mesh mesh = BuildExhibit(library, outfit, {.outline = shot.outline});
    const Vec3 extent = mesh.Bounds().Size();
    // The floor of 1 keeps the span, which Rasterise divides by, above zero.
    return Rasterise(mesh, std::max({extent.x, extent.y, 1.f}) * EXHIBIT_MARGIN, size);
}

void Paste(const Picture& frame, int left, Picture& strip) {
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(&frame.pixels[y * frame.width], frame.width,
                    &strip.pixels[y * strip.width + left]);
    }
}

}  // namespace

Picture Photograph(const ModelLibrary& library, const Look& look, const Shot& shot, int size) {
    const Outfit outfit = library.Dress(look);
    if (!shot.clip) {
        return PhotographExhibit(library, outfit, shot, size);
    }
    const Skeleton& skeleton = outfit.build->skeleton;
    // 128 pixels over a span of 100 give 1.28 / 1.6 = 0.8.
    const float detail = std::clamp(size / shot.span / CLOSE_UP, 0.5f, 0.9f);
    Mesh resting = BuildMesh(library, outfit, {detail, shot.outline});

    // The figure turns on the spot, and then the camera tips.
    const Transform view = Transform::Rotation({shot.turn.x, 0, shot.turn.z}) *
                           Transform::Rotation({0, shot.turn.y, 0});
    // Taken from the rest pose, so the view holds still while the clip moves the bone.
    const Vec3 centre = view.Point(skeleton.bones[shot.focusBone].rest) + shot.focus;

    Picture strip{size * shot.frames, size, {}};
    strip.pixels.resize(strip.width * strip.height);
    for (int frame = 0; frame < shot.frames; ++frame) {
        // Bend and Move change the mesh, so only the last frame may use up the resting one.
        Mesh mesh = frame + 1 < shot.frames ? resting : std::move(resting);
        // Four frames fall at 0, 1/4, 1/2 and 3/4 of the clip; its end is not sampled.
        mesh.Bend(skeleton, shot.clip->Sample(shot.clip->Length() * frame / shot.frames));
        mesh.Move(Transform::Translation(-centre) * view);
        Paste(Rasterise(mesh, shot.span, size), frame * size, strip);
    }
    return strip;
}

}  // namespace engine::figures
