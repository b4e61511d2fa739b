/*
 * Lays out runs of text and sprites as one QTextLayout, and keeps a span for each run that records
 * its place in the joined text. The constructor calls SetRuns and then BreakLines, in that order,
 * because lines are broken over the text and fonts that SetRuns installs. The other methods
 * compare spans with the finished lines to find sizes, split words and links. Paint puts the
 * glyphs together from cached images, then adds sprites and the rules under links.
 */
#include "engine/qt/items/text_block.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "engine/qt/items/art.h"

namespace engine {

namespace {

// Used when the shape sets no width, so that in practice only line separators break the text.
constexpr qreal UNLIMITED_WIDTH = 100'000;
constexpr qsizetype STAMP_CACHE_BYTES = 16 << 20;

// Shares of the text's size.
constexpr qreal SPRITE_SIDE = 1.2;
constexpr qreal SPRITE_ADVANCE = 1.3;
constexpr qreal MARGIN = 0.14;
constexpr qreal OVERHANG = 0.36;  // of accents, descenders and sprites beyond the box

// A sprite is laid out as this letter, widened, and drawn in its place.
constexpr QChar SPRITE_LETTER = u'M';

QFont HeavyFont(const QString& family, qreal size) {
    QFont font(family);
    font.setWeight(QFont::Black);
    // Fonts take whole pixels of at least 1, while the span keeps its exact size for measures of
    // its own.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Texts pad their sprites with several blanks; one is enough, and none at either end.
QString TextOf(const std::vector<TextRun>& runs, size_t index) {
    // QTextLayout breaks at a line separator, not at a newline.
    QString text = QString::fromStdString(runs[index].text).replace('\n', QChar::LineSeparator);
    if (index > 0 && runs[index - 1].sprite) {
        // After a sprite, three blanks and a word keep one blank, while a last run of blanks alone
        // becomes empty.
        while (text.startsWith("  ") || (text == " " && index + 1 == runs.size())) {
            text.remove(0, 1);
        }
    }
    if (index + 1 < runs.size() && runs[index + 1].sprite) {
        while (text.endsWith("  ") || (text == " " && index == 0)) {
            text.chop(1);
        }
    }
    return text;
}

// One glyph, or its outline, as pixels. Texts are put together from these, which is much quicker
// than stroking their paths again whenever a counter changes.
struct Stamp {
    QImage image;
    QPoint offset;
};

Stamp MakeStamp(const QRawFont& font, quint32 glyph, const QColor& color, qreal thickness,
                qreal scale) {
    const QPainterPath path = QTransform::fromScale(scale, scale).map(font.pathForGlyph(glyph));
    // With a thickness of 2 at a scale of 2, reach is 4 and drop 2.8, so the box grows by 5 at the
    // left, top and right and by 7.8 below. The extra pixel is room for smooth edges, and gives a
    // glyph without a shape a small clear image.
    const qreal reach = thickness * scale;
    const qreal drop = 0.7 * reach;
    const QRect box = path.boundingRect()
                          .adjusted(-reach - 1, -reach - 1, reach + 1, reach + drop + 1)
                          .toAlignedRect();
    Stamp stamp{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft()};
    stamp.image.fill(Qt::transparent);

    QPainter painter(&stamp.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(path, color);
    if (thickness > 0) {
        // A stroke is centred on its path, so the pen is twice the reach to extend that far
        // outside. The second stroke, moved down, makes the outline heavier below.
        const QPen pen(color, 2 * reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(path, pen);
        painter.strokePath(path.translated(0, drop), pen);
    }
    painter.end();
    return stamp;
}

void StampGlyphs(QPainter& painter, const QGlyphRun& run, const QColor& color, qreal thickness,
                 qreal scale) {
    // One cache for each thread, so no lock is needed. Its limit counts the bytes of the images.
    thread_local QCache<std::pair<QString, quint32>, Stamp> stamps(STAMP_CACHE_BYTES);
    const QRawFont font = run.rawFont();
    // A glyph's index means something only within its font, so the key names the font along with
    // all else that changes the pixels.
    const QString look = font.familyName() + QString::asprintf(" %g %x %g %g", font.pixelSize(),
                                                               color.rgba(), thickness, scale);
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; const quint32 glyph : run.glyphIndexes()) {
        const Stamp* known = stamps.object({look, glyph});
        // A copy, not a pointer into the cache: insert may drop entries, even the new one if it is
        // too large. QImage shares its pixels, so copying is cheap.
        const Stamp stamp = known ? *known : MakeStamp(font, glyph, color, thickness, scale);
        if (!known) {
            stamps.insert({look, glyph}, new Stamp(stamp), stamp.image.sizeInBytes());
        }
        // Rounded to whole pixels so that stamps are not resampled: 10.3 at a scale of 2 lands on
        // 21.
        painter.drawImage((positions[i++] * scale).toPoint() + stamp.offset, stamp.image);
    }
}

}  // namespace

TextBlock::TextBlock(const std::vector<TextRun>& runs, const TextStyle& style, const Shape& shape)
    : style(style) {
    // The parameter hides the member, hence this. Sizes are zoomed in SetRuns; capHeight and
    // lineSpacing are shares of a size and need no zoom.
    this->style.thickness *= shape.zoom;
    SetRuns(runs, shape.zoom);
    BreakLines(shape);
}

void TextBlock::SetRuns(const std::vector<TextRun>& runs, qreal zoom) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        const QString piece = run.sprite ? QString(SPRITE_LETTER) : TextOf(runs, i);
        // Start and length count characters of the joined text, the same units in which lines
        // report theirs.
        const Span span{.start = static_cast<int>(text.size()),
                        .length = static_cast<int>(piece.size()),
                        .size = run.size * zoom,
                        .color = run.color ? QColor::fromRgba(*run.color) : style.color,
                        .sprite = run.sprite ? Art::TextSprite(*run.sprite) : QString(),
                        .link = QString::fromStdString(run.link)};
        QFont font = HeavyFont(style.family, span.size);
        if (i == 0) {
            layout.setFont(font);
        }
        if (run.sprite) {
            const qreal letter = QFontMetricsF(font).horizontalAdvance(SPRITE_LETTER);
            // Pads the letter to the sprite's advance: at size 40 that is 52, so a letter 36 wide
            // gets a spacing of 16.
            font.setLetterSpacing(QFont::AbsoluteSpacing, span.size * SPRITE_ADVANCE - letter);
        }
        // The layout's own font already covers a first run of letters; a first sprite still needs
        // a format for its spacing.
        if (run.sprite || i > 0) {
            formats.append({span.start, span.length, {}});
            formats.back().format.setFont(font);
        }
        text += piece;
        spans.push_back(span);
    }
    layout.setText(text);
    layout.setFormats(formats);
}

void TextBlock::BreakLines(const Shape& shape) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // Two passes: the lines are all broken first, because aligning any of them needs the width of
    // the widest.
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Leaves room for the outline on both sides, which the final size adds back: a width of
        // 200 with a thickness of 3 gives lines of 194.
        line.setLineWidth(shape.width > 0 ? shape.width - 2 * style.thickness : UNLIMITED_WIDTH);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // The share of the spare room that goes to the left of a line: 120 in a widest of 180 moves by
    // 30 when centred.
    const qreal share = shape.alignment & Qt::AlignLeft    ? 0
                        : shape.alignment & Qt::AlignRight ? 1
                                                           : 0.5;
    const qreal margin = std::max(style.thickness, MARGIN * LargestSizeIn(layout.lineAt(0)));
    qreal baseline = margin;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // The first line drops by the height of its capitals, so the box starts at their top and
        // not at the font's ascent. At size 40, with capHeight 0.7, lineSpacing 1.1 and a margin
        // of 5.6, baselines fall at 33.6 and 77.6 and two lines are 83.2 high.
        baseline += LargestSizeIn(line) * (i == 0 ? style.capHeight : style.lineSpacing);
        line.setPosition({style.thickness + (widest - line.naturalTextWidth()) * share,
                          baseline - line.ascent()});
    }
    size = QSizeF(widest + 2 * style.thickness, baseline + margin);
}

qreal TextBlock::LargestSizeIn(const QTextLine& line) const {
    const int end = line.textStart() + line.textLength();
    qreal largest = 0;
    for (const Span& span : spans) {
        // Both ranges exclude their end, so a span that merely touches the line does not count.
        // The result is 0 when none overlaps.
        if (span.start < end && span.start + span.length > line.textStart()) {
            largest = std::max(largest, span.size);
        }
    }
    return largest;
}

qreal TextBlock::SmallestSize() const {
    const QString text = layout.text();
    qreal smallest = 0;
    for (const Span& span : spans) {
        // Sprites and blank spans have no letters to read, so they do not count; 0 means none was
        // found.
        const bool hasLetters = span.sprite.isEmpty() &&
                                !QStringView(text).mid(span.start, span.length).trimmed().isEmpty();
        if (hasLetters && (smallest == 0 || span.size < smallest)) {
            smallest = span.size;
        }
    }
    return smallest;
}

bool TextBlock::SplitsAWord() const {
    const QString text = layout.text();
    for (int i = 1; i < layout.lineCount(); ++i) {
        const int start = layout.lineAt(i).textStart();
        // A wrap inside a word leaves letters or digits on both sides of the break: extra|ordinary
        // counts, but not when a blank comes before the break. A sprite counts as a letter, since
        // M takes its place in the text.
        if (start < text.size() && text[start].isLetterOrNumber() &&
            text[start - 1].isLetterOrNumber()) {
            return true;
        }
    }
    return false;
}

// One box for each line that the span touches, from the top of its capitals to the baseline.
std::vector<QRectF> TextBlock::CapitalBoxes(const Span& span) const {
    std::vector<QRectF> boxes;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Clips the span to this line: characters 5 to 12 broken at 8 give one box for 5 to 8 and
        // another for 8 to 12.
        const int from = std::max(span.start, line.textStart());
        const int to = std::min(span.start + span.length, line.textStart() + line.textLength());
        if (from < to) {
            const qreal baseline = line.y() + line.ascent();
            boxes.emplace_back(
                QPointF(line.cursorToX(from), baseline - span.size * style.capHeight),
                QPointF(line.cursorToX(to), baseline));
        }
    }
    return boxes;
}

QString TextBlock::LinkAt(QPointF point) const {
    for (const Span& span : spans) {
        const qreal slack = span.size * OVERHANG;
        for (const QRectF& box : CapitalBoxes(span)) {
            // Grown only up and down, by 18 at size 50, so that points on accents and descenders
            // count. Where the areas of two links overlap, the earlier span wins.
            if (!span.link.isEmpty() && box.adjusted(0, -slack, 0, slack).contains(point)) {
                return span.link;
            }
        }
    }
    return {};
}

Picture TextBlock::Paint(qreal scale) const {
    const qreal overhang = OVERHANG * std::ranges::max(spans, {}, &Span::size).size;
    Picture picture = Picture::Blank(
        QRectF(QPointF(), size).adjusted(-overhang / 2, -overhang, overhang / 2, overhang), scale);
    scale = picture.image.width() / picture.area.width();
    // The origin is rounded to a whole pixel and the area moved to match, so stamps stay sharp and
    // the text keeps its place: a left edge of -7.2 at a scale of 2 gives 14 pixels, and the area
    // starts at -7.
    const QPoint origin = (-picture.area.topLeft() * scale).toPoint();
    picture.area.moveTopLeft(-QPointF(origin) / scale);
    QPainter painter(&picture.image);
    painter.translate(origin);

    const auto stampSpan = [&](const Span& span, const QColor& color, qreal thickness) {
        if (span.sprite.isEmpty() && span.length > 0) {
            for (const QGlyphRun& run : layout.glyphRuns(span.start, span.length)) {
                StampGlyphs(painter, run, color, thickness, scale);
            }
        }
    };
    // All outlines come before any letter, or the outline of one glyph would cover the face of its
    // neighbour.
    if (style.thickness > 0) {
        for (const Span& span : spans) {
            stampSpan(span, style.outlineColor, style.thickness);
        }
    }
    for (const Span& span : spans) {
        stampSpan(span, span.color, 0);
    }

    // Scaled only now: stamps are already in pixels, while the boxes below are in the layout's
    // units.
    painter.scale(scale, scale);
    for (const Span& span : spans) {
        for (const QRectF& box : CapitalBoxes(span)) {
            if (!span.sprite.isEmpty()) {
                // At size 40 the sprite is 48 across within an advance of 52, which leaves 2 on
                // either side.
                QRectF area(0, 0, span.size * SPRITE_SIDE, span.size * SPRITE_SIDE);
                area.moveCenter(box.center());
                Art::Draw(painter, Art::File(span.sprite), area);
            } else if (!span.link.isEmpty()) {
                // At size 36 the rule is 3 thick and starts 6 below the baseline. A sprite that is
                // a link gets none.
                const qreal rule = span.size / 12;
                painter.fillRect(QRectF(box.x(), box.bottom() + 2 * rule, box.width(), rule),
                                 span.color);
            }
        }
    }
    painter.end();
    return picture;
}

}  // namespace engine
