#pragma once

#include <QColor>
#include <QTextLayout>
#include <vector>

#include "engine/qt/items/picture_item.h"
#include "engine/text/markup.h"

namespace engine {

struct TextStyle {
    QString family;
    qreal capHeight = 0.7;    // of the size
    qreal lineSpacing = 1.1;  // of the size
    qreal thickness = 0;      // of the outline, in units
    QColor color;
    QColor outlineColor;
};

// Runs of text broken into lines. Its box hugs the capitals and leaves an equal margin above and
// below, so that centring it centres the text by eye.
class TextBlock {
public:
    struct Shape {
        qreal width = 0;  // to wrap at; 0 breaks lines only where the text does
        qreal zoom = 1;
        Qt::Alignment alignment = Qt::AlignHCenter;
    };

    TextBlock(const std::vector<TextRun>& runs, const TextStyle& style, const Shape& shape);

    QSizeF Size() const { return size; }
    bool SplitsAWord() const;
    // The size of its smallest letters, in units; 0 when it holds none.
    qreal SmallestSize() const;
    QString LinkAt(QPointF point) const;

    Picture Paint(qreal scale) const;

private:
    // A run's place in the laid-out string.
    struct Span {
        int start = 0;
        int length = 0;
        qreal size = 0;
        QColor color;
        QString sprite;
        QString link;
    };

    void SetRuns(const std::vector<TextRun>& runs, qreal zoom);
    void BreakLines(const Shape& shape);
    qreal LargestSizeIn(const QTextLine& line) const;
    std::vector<QRectF> CapitalBoxes(const Span& span) const;

    TextStyle style;
    QTextLayout layout;
    std::vector<Span> spans;
    QSizeF size;
};

}  // namespace engine
