/*
 * Turns an outfit's trees of shapes into a single skinned mesh in two passes. The first walks the
 * trees, expands mirrors and repeats, and stores each primitive as a piece in its bone's space,
 * while canvas faces are gathered by bone. The second presses decals onto those faces, fits the
 * points to the build and emits paint and outline triangles. An exhibit takes the same path, on a
 * dummy build if its slot has one, and is then centred.
 */
#include "engine/figures/mesh_builder.h"

#include "engine/figures/primitives.h"

namespace engine::figures {
namespace {

// Away from close-ups, an outline is not worth its triangles when it is thinner than this share,
// or goes round a cuff, or round a shape whose box has a shorter diagonal than this.
constexpr float FAINT_INK = 0.8f;
constexpr float SMALL_SHAPE = 30;

// A coarser face would poke through the eyes that are pressed onto it.
constexpr float CANVAS_DETAIL = 0.5f;

// What a group hands down to the shapes inside it.
struct Context {
    // Leads from the shape's own space into that of `bone`.
    Transform transform;
    int bone = 0;
    // Flips with each mirrored side, so a mirrored copy inside a mirrored group is back on the
    // authored side.
    bool mirrored = false;
    float ink = 1;  // Share of the outline's full thickness.
    Look::Colors colors;
};

// One primitive, placed in its bone's space.
struct Piece {
    // Points into the outfit's parts, which must outlive the builder.
    const Shape* shape;
    Context context;
    Surface surface;
};

// The front of everything marked "canvas" on one bone; decals are pressed onto it.
class Canvas {
public:
    // Expects points that are already in the bone's space and faces that are turned outwards,
    // because the sign of the normal's z decides what counts as front.
    void Add(const Surface& surface) {
        const std::vector<Vec3>& points = surface.points;
        for (const Quad& quad : surface.Quads()) {
            const auto [a, b, c, d] = quad.corners;
            if (surface.AreaNormal(quad).z > 0) {
                triangles.push_back({points[a], points[b], points[c]});
                triangles.push_back({points[a], points[c], points[d]});
            }
        }
    }

    // Adds the canvas's depth to the decal's own z: a point at z 2 over a face at z 10 ends at 12.
    // Beside the canvas the depth is 0 and the point stays put.
    void Press(Surface& decal) const {
        for (Vec3& point : decal.points) {
            point.z += DepthAt(point);
        }
    }

private:
    // Looks along z and returns the foremost canvas depth at the point's x and y, or 0 where no
    // triangle covers them.
    float DepthAt(Vec3 point) const {
        constexpr float SLACK = 1e-4f;
        float depth = 0;
        for (const auto& [a, b, c] : triangles) {
            if (point.y < std::min({a.y, b.y, c.y}) || point.y > std::max({a.y, b.y, c.y})) {
                continue;
            }
            const float area = Cross(b - a, c - a).z;
            // These are barycentric weights: u belongs to a, v to b and the rest to c. For corners
            // (0,0), (4,0), (0,4) and the point (1,1), the area term is 16, u is 8/16 and v is
            // 4/16. Corner depths of 8, 4 and 4 then give 4 + 1 + 1 = 6.
            const float u = Cross(b - point, c - point).z / area;
            const float v = Cross(c - point, a - point).z / area;
            // Triangles with hardly any area as seen from the front are dropped, as their weights
            // mean nothing. The slack on the weights lets a point on a shared edge count as inside
            // despite rounding.
            if (area > SLACK && u >= -SLACK && v >= -SLACK && 1 - u - v >= -SLACK) {
                depth = std::max(depth, a.z * u + b.z * v + c.z * (1 - u - v));
            }
        }
        return depth;
    }

    std::vector<std::array<Vec3, 3>> triangles;
};

class MeshBuilder {
public:
    MeshBuilder(const ModelLibrary& library, const Outfit& outfit, Quality quality)
        : library(library), outfit(outfit), skeleton(outfit.build->skeleton), quality(quality) {}

    Mesh Build() && {
        for (const Part* part : outfit.parts) {
            Collect(part->shape, {.colors = outfit.colors});
        }
        // Waits until the pieces of the whole outfit exist, so that a decal finds its canvas even
        // if the canvas belongs to a later part. Pressing comes before Emit, which moves the
        // points out of the bone's space.
        for (Piece& piece : pieces) {
            if (piece.shape->decal) {
                canvases[piece.context.bone].Press(piece.surface);
            }
            Emit(piece);
        }
        return std::move(mesh);
    }

private:
    // Expands "mirror" and "repeat", then places each copy.
    void Collect(const Shape& shape, const Context& outer) {
        // Returning here drops the shape's children along with it.
        if ((shape.fine && quality.detail < FINE_DETAIL) || (shape.flesh && !quality.flesh)) {
            return;
        }
        for (int side = 0; side < (shape.mirror ? 2 : 1); ++side) {
            Context context = outer;
            context.ink = shape.ink.value_or(outer.ink);
            // The innermost shape that sets a colour wins, even over the outfit's own colours.
            for (const auto& [name, color] : shape.colors) {
                context.colors[name] = color;
            }
            if (side == 1) {
                context.mirrored = !outer.mirrored;
                context.bone = skeleton.TwinOf(outer.bone);
                // The flip stands between the group's transform and the shape's own placement, so
                // the copy lies across the group's x = 0 plane: a shape placed at x 5 gets its
                // twin at x -5.
                context.transform = outer.transform * Transform::Scaling({-1, 1, 1});
            }
            // Comes after `mirrored` is settled, because BoneFor reads it to choose between the
            // named bone and its twin.
            if (shape.bone) {
                context.bone = BoneFor(*shape.bone, context);
            }
            for (int copy = 0; copy < shape.repeatCount; ++copy) {
                Place(shape, context);
                // Steps add up outside the shape's own placement: a step of 3 along x puts three
                // copies at offsets 0, 3 and 6.
                context.transform = context.transform * shape.repeatStep;
            }
        }
    }

    // Takes its own copy of the context, so the caller's transform is still free of this placement
    // when it steps on to the next copy.
    void Place(const Shape& shape, Context context) {
        context.transform = context.transform * shape.placement;
        for (const Shape& child : shape.children) {
            Collect(child, context);
        }
        // A shape with children is a group and adds no surface of its own.
        if (!shape.children.empty()) {
            return;
        }
        // At a detail of 0.35, a canvas is still cut at 0.5.
        Surface surface = Tessellate(
            shape, shape.canvas ? std::max(quality.detail, CANVAS_DETAIL) : quality.detail);
        for (Vec3& point : surface.points) {
            point = context.transform.Point(point);
        }
        // Has to follow the transform, since a mirroring one turns faces inside out, and Canvas
        // depends on the outcome.
        surface.FaceOutwards();
        if (shape.canvas) {
            canvases[context.bone].Add(surface);
        }
        pieces.push_back({&shape, std::move(context), std::move(surface)});
    }

    int BoneFor(int bone, const Context& context) const {
        return context.mirrored ? skeleton.TwinOf(bone) : bone;
    }

    // Fits the piece's points to the build and ties them to their bones.
    std::vector<Vertex> Skin(Piece& piece) const {
        const Shape& shape = *piece.shape;
        const int first = piece.context.bone;
        const int second = shape.blend ? BoneFor(shape.blend->bone, piece.context) : first;
        const std::vector<Bone>& bones = skeleton.bones;
        std::vector<Vertex> grid;
        for (Vec3& point : piece.surface.points) {
            // The share of the second bone rises along y in the bone's space: with a blend from 0
            // to 10, a point at y 5 is tied half to each.
            const float share =
                shape.blend ? Smoothstep(shape.blend->from, shape.blend->to, point.y) : 0;
            const Vec3 authored = bones[first].authored + point;
            point = Lerp(bones[first].Fit(authored), bones[second].Fit(authored), share);
            grid.push_back({.position = point,
                            .gloss = shape.gloss,
                            .glow = shape.glow,
                            .joints = {first, second, 0, 0},
                            .weights = {1 - share, share, 0, 0}});
        }
        // Taken from the fitted points, so the shading follows the stretched shape and not the
        // authored one.
        const std::vector<Vec3> normals = piece.surface.SmoothNormals();
        for (std::size_t i = 0; i < grid.size(); ++i) {
            grid[i].normal = normals[i];
        }
        return grid;
    }

    std::vector<Vec3> QuadColors(const Piece& piece, const std::vector<Quad>& quads) const {
        const Shape& shape = *piece.shape;
        std::vector<Vec3> bands;
        for (const std::string& name : shape.bands) {
            bands.push_back(library.ColorOf(name, piece.context.colors));
        }
        const Vec3 rim = shape.rim > 0 ? library.ColorOf("ink", piece.context.colors) : Vec3{};
        std::vector<Vec3> colors;
        for (const Quad& quad : quads) {
            // With a stripe width of 2 and two colours, columns 0 and 1 get the first, 2 and 3 the
            // second, and 4 and 5 the first again. The shape needs at least one band, as their
            // number is the divisor.
            const int band = shape.stripeWidth > 0 ? quad.column / shape.stripeWidth : quad.band;
            colors.push_back(quad.band == RIM_BAND ? rim : bands[band % bands.size()]);
        }
        return colors;
    }

    void Emit(Piece& piece) {
        const std::vector<Vertex> grid = Skin(piece);
        const std::vector<Quad> quads = piece.surface.Quads();
        const std::vector<Vec3> colors = QuadColors(piece, quads);
        EmitPaint(piece, grid, quads, colors);
        // The outline takes its shade from the last quad's colour, however many bands the shape
        // has.
        if (DeservesOutline(piece, grid)) {
            EmitOutline(grid, quads, piece.context.ink, colors.back());
        }
    }

    bool DeservesOutline(const Piece& piece, const std::vector<Vertex>& grid) const {
        if (quality.outline * piece.context.ink <= 0) {
            return false;
        }
        // Fine detail keeps even thin and small outlines. Below it, the size is measured on the
        // fitted points: a box of 20 by 20 by 10 has a diagonal of 30 and just qualifies.
        return quality.detail >= FINE_DETAIL ||
               (piece.context.ink >= FAINT_INK && piece.shape->kind != ShapeKind::Ring &&
                Mesh{grid, {}}.Bounds().Size().Length() >= SMALL_SHAPE);
    }

    // Vertices are shared within a colour and split between colours, which keeps stripes crisp.
    void EmitPaint(const Piece& piece, const std::vector<Vertex>& grid,
                   const std::vector<Quad>& quads, const std::vector<Vec3>& colors) {
        const bool faceted = piece.shape->faceted;
        // The mesh vertex made last from each grid point. As no older ones are remembered, quads
        // in red, blue and red round one point make three vertices.
        std::vector<std::optional<std::uint32_t>> latest(grid.size());
        for (std::size_t q = 0; q < quads.size(); ++q) {
            std::array<std::uint32_t, 4> indices{};
            for (int i = 0; i < 4; ++i) {
                const int corner = quads[q].corners[i];
                std::optional<std::uint32_t>& index = latest[corner];
                if (faceted || !index || mesh.vertices[*index].color != colors[q]) {
                    // Read before the vertex is appended, while the size is still the new vertex's
                    // index.
                    index = mesh.vertices.size();
                    Vertex& vertex = mesh.vertices.emplace_back(grid[corner]);
                    vertex.color = colors[q];
                    if (faceted) {
                        vertex.normal = piece.surface.AreaNormal(quads[q]).Normalized();
                    }
                }
                indices[i] = *index;
            }
            AddTriangle(indices[0], indices[1], indices[2]);
            AddTriangle(indices[0], indices[2], indices[3]);
        }
    }

    // A swollen, inside-out copy in a very dark shade of the shape's own colour.
    void EmitOutline(const std::vector<Vertex>& grid, const std::vector<Quad>& quads, float ink,
                     Vec3 color) {
        // The outline's vertices follow what the mesh already holds, so adding this turns a grid
        // corner into a mesh index.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (Vertex vertex : grid) {
            vertex.position = vertex.position + vertex.normal * (ink * quality.outline);
            // The added tint keeps black from staying pure black, and white comes out as 0.26,
            // 0.13, 0.19.
            vertex.color = Scaled(color, {0.2f, 0.1f, 0.1f}) + Vec3{0.06f, 0.03f, 0.09f};
            vertex.gloss = -ink;
            vertex.glow = 1;
            mesh.vertices.push_back(vertex);
        }
        for (const Quad& quad : quads) {
            const auto [a, b, c, d] = quad.corners;
            // The corners run in the opposite order to EmitPaint's, which turns the faces inwards.
            AddTriangle(base + a, base + c, base + b);
            AddTriangle(base + a, base + d, base + c);
        }
    }

    // Skips the slivers at poles.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto at = [&](std::uint32_t i) { return mesh.vertices[i].position; };
        // The cross product is twice the area, so the limit is 0.00005 square units. Skipped
        // triangles leave their vertices in the mesh.
        if (Cross(at(b) - at(a), at(c) - at(a)).Length() > 1e-4f) {
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
        }
    }

    const ModelLibrary& library;
    const Outfit& outfit;
    const Skeleton& skeleton;
    Quality quality;
    std::vector<Piece> pieces;
    // Keyed by bone, because depths compare only within the same bone's space.
    std::map<int, Canvas> canvases;
    Mesh mesh;
};

}  // namespace

Mesh BuildMesh(const ModelLibrary& library, const Outfit& outfit, Quality quality) {
    return MeshBuilder(library, outfit, quality).Build();
}

Mesh BuildExhibit(const ModelLibrary& library, const Outfit& outfit, Quality quality) {
    // A setting for exhibits applies to a single part, found by its slot. Several parts together
    // are shown at rest on their own build.
    const auto exhibit = outfit.parts.size() == 1 ? library.exhibits.find(outfit.parts[0]->slot)
                                                  : library.exhibits.end();
    Mesh mesh;
    if (exhibit == library.exhibits.end()) {
        mesh = BuildMesh(library, outfit, quality);
    } else {
        const Build& dummy = library.builds.at(exhibit->second.build);
        quality.flesh = false;
        mesh = BuildMesh(library, {&dummy, outfit.parts, outfit.colors}, quality);
        // Bend expects a mesh at rest, so the turn must come after it.
        mesh.Bend(dummy.skeleton, exhibit->second.pose);
        mesh.Move(Transform::Rotation(exhibit->second.turn));
    }
    // Centred last, because bending and turning both change the box.
    mesh.Move(Transform::Translation(-mesh.Bounds().Centre()));
    return mesh;
}

}  // namespace engine::figures
