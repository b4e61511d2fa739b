/*
 * Finds how far the visible pixels reach in each band of rows and covers those spans with
 * triangles in unit coordinates. Small pictures skip the scan and get the whole square as two
 * triangles.
 */
#include "engine/qt/items/coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int BAND_HEIGHT = 16;
constexpr int SMALLEST_AREA_WORTH_TRIMMING = 96 * 96;

// Filtering spreads a pixel over its neighbours.
constexpr int MARGIN = 2;

// The columns of a band of rows that hold something; `left` is beyond `right` when none does.
struct Span {
    int left;
    int right;
};

Span SpanOfRows(const QImage& picture, int top, int bottom) {
    // Starting inside out lets the first visible pixel set both ends, and leaves an empty band
    // recognisable.
    Span span{picture.width(), 0};
    for (int y = std::max(top, 0); y < std::min(bottom, picture.height()); ++y) {
        // Pixels are read as QRgb, so the picture must have 32 bits a pixel with alpha in the top
        // byte.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // The search stops at the best column so far, so a row can only move the left end
        // outwards.
        const QRgb* first =
            std::find_if(row, row + span.left, [](QRgb pixel) { return qAlpha(pixel) != 0; });
        span.left = static_cast<int>(first - row);
        for (int x = picture.width(); x > span.right; --x) {
            if (qAlpha(row[x - 1]) != 0) {
                span.right = x;
            }
        }
    }
    return span;
}

}  // namespace

// Neighbouring bands share their corners, so that no crack opens when the picture is turned.
std::vector<QPointF> CoveringTriangles(const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    if (width * height < SMALLEST_AREA_WORTH_TRIMMING) {
        return {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    }

    std::vector<Span> bands;
    for (int top = 0; top < height; top += BAND_HEIGHT) {
        bands.push_back(SpanOfRows(picture, top - MARGIN, top + BAND_HEIGHT + MARGIN));
    }
    const int count = static_cast<int>(bands.size());
    // Takes count as well as the band numbers, for the bottom edge of the last band. An empty
    // neighbour, with left at the width and right at 0, does not widen the edge.
    const auto edgeAbove = [&](int band) {
        const Span above = bands[std::max(band - 1, 0)];
        const Span below = bands[std::min(band, count - 1)];
        // With a width of 200 and neighbouring lefts of 40 and 50, the edge starts at 38, which
        // becomes 0.19.
        const qreal left = std::max(std::min(above.left, below.left) - MARGIN, 0);
        const qreal right = std::min(std::max(above.right, below.right) + MARGIN, width);
        // The last band may be short: at height 100 the seventh ends at 100, not 112.
        const qreal y = std::min(band * BAND_HEIGHT, height);
        return std::pair(QPointF(left / width, y / height), QPointF(right / width, y / height));
    };

    std::vector<QPointF> triangles;
    for (int band = 0; band < count; ++band) {
        // Empty bands add nothing, so a large picture that is wholly transparent gives an empty
        // list.
        if (bands[band].left < bands[band].right) {
            const auto [topLeft, topRight] = edgeAbove(band);
            const auto [bottomLeft, bottomRight] = edgeAbove(band + 1);
            triangles.insert(triangles.end(),
                             {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
        }
    }
    return triangles;
}

}  // namespace engine
