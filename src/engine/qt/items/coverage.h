#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

namespace engine {

// Triangles over the unit square that cover all of a picture that is not transparent. Drawing only
// these spares a software renderer the empty corners, which are half of an isometric tile.
std::vector<QPointF> CoveringTriangles(const QImage& picture);

}  // namespace engine
