/*
 * Reads a node of data into a part with its tree of shapes. ReadShape fills one shape in three
 * passes over the same node: form, place and paint. Their order matters, because the paint pass
 * looks at the children found by the first and the decal flag set by the second. Groups and uses
 * lead back into ReadShape through ReadOutline, so nesting is handled by recursion.
 */
#include "engine/figures/shape_reader.h"

namespace engine::figures {
namespace {

constexpr float DEFAULT_PATCH_DEPTH = 0.6f;

// The order decides when a node has several of these keys: the first entry found here wins, so a
// node with both `ball` and `tube` is a ball.
constexpr std::pair<std::string_view, ShapeKind> SHAPE_KINDS[] = {
    {"shapes", ShapeKind::Group}, {"use", ShapeKind::Use},     {"ball", ShapeKind::Ball},
    {"box", ShapeKind::Box},      {"lathe", ShapeKind::Lathe}, {"ring", ShapeKind::Ring},
    {"tube", ShapeKind::Tube},    {"patch", ShapeKind::Patch},
};

// Absent keys mean no shift, no turn and a scale of 1, so an empty placement leaves the shape
// where it is.
Transform ReadPlacement(const DataNode& node) {
    return Transform::Placement(ReadVector(node, "at", {}), ReadVector(node, "turn", {}),
                                ReadVector(node, "scale", UNIT_SCALE));
}

}  // namespace

Part ShapeReader::ReadPart(const std::string& name, const DataNode& node) {
    // A part that names no slot takes its own name as the slot. The shape's keys sit in the same
    // node, which is why ReadShape has to accept `slot` and `hides`.
    Part part{node.Text("slot", name), {}, ReadShape(node)};
    if (node.Has("hides")) {
        part.hides = ReadTexts(node["hides"]);
    }
    return part;
}

Shape ShapeReader::ReadShape(const DataNode& node) {
    // A key newly read by one of the three passes belongs in this list too.
    AllowKeys(
        node,
        {"slot",    "hides", "shapes", "use",    "ball",   "box",    "lathe",   "ring",  "tube",
         "patch",   "sides", "bevel",  "square", "taper",  "depth",  "rim",     "sharp", "bone",
         "blend",   "at",    "turn",   "scale",  "repeat", "mirror", "canvas",  "decal", "color",
         "stripes", "every", "colors", "ink",    "gloss",  "glow",   "faceted", "fine",  "flesh"});
    Shape shape;
    ReadForm(node, shape);
    ReadPlace(node, shape);
    ReadPaint(node, shape);
    return shape;
}

void ShapeReader::ReadForm(const DataNode& node, Shape& shape) {
    const auto* kind = std::ranges::find_if(
        SHAPE_KINDS, [&](const auto& candidate) { return node.Has(candidate.first); });
    // The next lines dereference `kind`, so they depend on this call not returning when nothing
    // was found.
    node.Require(kind != std::end(SHAPE_KINDS),
                 "expected shapes, use, ball, box, lathe, ring, tube or patch");
    shape.kind = kind->second;
    ReadOutline(node[kind->first], shape);
    if (node.Has("sides")) {
        shape.sides = node["sides"].Int();
        // Fewer than 3 points to a ring would enclose no area.
        node["sides"].Require(shape.sides >= 3, "must be at least 3");
    }
    // Left empty when absent, which tells Box to derive the bevel from its size; `sides` works the
    // same way for SidesFor.
    if (node.Has("bevel")) {
        shape.bevel = node["bevel"].Float();
    }
    shape.square = node.Float("square", 0);
    shape.taper = node.Float("taper", 0);
    shape.depth = node.Float("depth", DEFAULT_PATCH_DEPTH);
    shape.rim = node.Float("rim", 0);
    shape.sharp = node.Bool("sharp", false);
}

void ShapeReader::ReadOutline(const DataNode& node, Shape& shape) {
    const auto readShape = [this](const DataNode& child) { return ReadShape(child); };
    switch (shape.kind) {
        case ShapeKind::Group:
            shape.children = node.List(readShape);
            break;
        case ShapeKind::Use:
            shape.children.push_back(files.Follow("parts", node, readShape));
            break;
        case ShapeKind::Ball:
        case ShapeKind::Box:
        case ShapeKind::Ring:
            shape.size = ReadVector(node);
            break;
        case ShapeKind::Tube:
            // A tube point has four numbers, the last its radius: 0, 10, 0, 2.5 is 2.5 thick at
            // height 10. The radius goes into x of a vector so that the same spline can smooth it.
            // Falling through reads the positions from the same list, so both lists have equal
            // length.
            shape.radii =
                node.List([](const DataNode& point) { return Vec3{point.Items(4)[3].Float()}; });
            [[fallthrough]];
        case ShapeKind::Lathe:
        case ShapeKind::Patch:
            shape.points = node.List([](const DataNode& point) { return ReadVector(point); });
            // Two points are the least that make a span to build along.
            node.Require(shape.points.size() >= 2, "expected at least 2 points");
    }
}

void ShapeReader::ReadPlace(const DataNode& node, Shape& shape) const {
    if (node.Has("bone")) {
        shape.bone = ReadBone(node["bone"], skeleton);
    }
    if (node.Has("blend")) {
        const std::vector<DataNode> blend = node["blend"].Items(3);
        // The list holds the second bone and then the two heights.
        shape.blend = {ReadBone(blend[0], skeleton), blend[1].Float(), blend[2].Float()};
    }
    if (node.Has("repeat")) {
        AllowKeys(node["repeat"], {"count", "at", "turn", "scale"});
        shape.repeatCount = ReadCount(node["repeat"], "count");
        // The step has its own `at`, `turn` and `scale` inside `repeat`, apart from the shape's
        // own placement.
        shape.repeatStep = ReadPlacement(node["repeat"]);
    }
    shape.placement = ReadPlacement(node);
    shape.mirror = node.Bool("mirror", false);
    shape.canvas = node.Bool("canvas", false);
    shape.decal = node.Bool("decal", false);
}

void ShapeReader::ReadPaint(const DataNode& node, Shape& shape) const {
    // Only a shape without children needs a colour of its own. `stripes` wins over `color`, and
    // `every` is read only with it; a width of 0 marks plain bands.
    if (shape.children.empty()) {
        shape.bands = ReadPaints(node[node.Has("stripes") ? "stripes" : "color"], library);
        shape.stripeWidth = node.Has("stripes") ? ReadCount(node, "every") : 0;
    }
    // A decal without the key gets an ink of 0, while any other shape stays empty and so can be
    // told apart from one that asks for 0.
    if (node.Has("ink") || shape.decal) {
        shape.ink = node.Float("ink", 0);
    }
    shape.colors = ReadOverrides(node, library);
    shape.gloss = node.Float("gloss", 0);
    shape.glow = node.Float("glow", 0);
    shape.faceted = node.Bool("faceted", false);
    shape.fine = node.Bool("fine", false);
    shape.flesh = node.Bool("flesh", false);
}

}  // namespace engine::figures
