/*
 * Shows marked-up text as one painted picture, shrinking and then cutting it to fit the item.
 * Parse turns the text into runs and hands over to Measure, which sets the implicit size from a
 * layout at full size. Painting, link lookup and the drawn size each go through Fitted, which lays
 * the same runs out again within the item's actual size, so a click is tested against the same
 * layout that is drawn.
 */
#include "engine/qt/items/rich_label.h"

#include <QQmlInfo>

#include "engine/qt/items/art.h"

namespace engine {

namespace {

constexpr qreal SHRINK_STEP = 0.94;
constexpr qreal FIT_TOLERANCE = 0.5;

// Below this many pixels a unit, lettering is painted at twice the resolution: it then stays sharp
// wherever it falls between the screen's pixels.
constexpr qreal OVERSAMPLE_BELOW = 0.8;

size_t CountBytes(const std::vector<TextRun>& runs) {
    size_t bytes = 0;
    for (const TextRun& run : runs) {
        bytes += run.text.size();
    }
    return bytes;
}

// At most `bytes` of the text, cut between characters, and an ellipsis.
std::vector<TextRun> Elided(const std::vector<TextRun>& runs, size_t bytes) {
    std::vector<TextRun> kept;
    for (const TextRun& run : runs) {
        kept.push_back(run);
        if (run.text.size() > bytes) {
            // In UTF-8 the bytes after a character's first look like 10xxxxxx, so the cut steps
            // back while it would land on one. For "aé", three bytes long, a limit of 2 falls
            // inside the é and gives "a…".
            while (bytes > 0 && (run.text[bytes] & 0xc0) == 0x80) {
                --bytes;
            }
            kept.back().text = run.text.substr(0, bytes) + "…";
            break;
        }
        // What is left of the limit carries over to the next run. A run that uses it up exactly
        // stays whole, and the ellipsis then comes in place of the next run's text.
        bytes -= run.text.size();
    }
    return kept;
}

}  // namespace

RichLabel::RichLabel(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &RichLabel::textChanged, &RichLabel::Parse);
    connect(this, &RichLabel::sizeChanged, &RichLabel::Parse);
    connect(this, &RichLabel::layoutChanged, &RichLabel::Measure);
    // Colour takes no part in the measuring, so a repaint is enough.
    connect(this, &RichLabel::colorChanged, &QQuickItem::update);
}

QString RichLabel::PlainText() const {
    return QString::fromStdString(StripMarkup(text.toStdString()));
}

void RichLabel::componentComplete() {
    PictureItem::componentComplete();
    Parse();
}

void RichLabel::Parse() {
    // While QML is still setting the properties, nothing is parsed; componentComplete does it once
    // they are all in.
    if (!isComponentComplete()) {
        return;
    }
    runs = ParseMarkup(text.toStdString(), static_cast<float>(textSize));
    std::erase_if(runs, [this](const TextRun& run) {
        const bool missing = run.sprite && !Art::Exists(Art::File(Art::TextSprite(*run.sprite)));
        if (missing) {
            qmlWarning(this) << "There is no text sprite " << *run.sprite;
        }
        return missing;
    });
    const bool hasLink = std::ranges::any_of(runs, [](auto& run) { return !run.link.empty(); });
    // Text without a link takes no mouse buttons, so presses on it reach whatever lies beneath.
    setAcceptedMouseButtons(hasLink ? Qt::LeftButton : Qt::NoButton);
    Measure();
}

void RichLabel::Measure() {
    if (!isComponentComplete()) {
        return;
    }
    update();
    if (runs.empty()) {
        setImplicitSize(0, std::ceil(textSize));
        return;
    }
    QSizeF natural = LayOut(runs, wrap ? maxWidth : 0, 1)->Size();
    // Once a width has been set, the height must come from wrapping at that width rather than at
    // maxWidth. This is why geometryChange measures again when the width changes.
    if (wrap && widthValid()) {
        natural.setHeight(LayOut(runs, width(), 1)->Size().height());
    }
    const qreal naturalWidth = std::ceil(natural.width());
    setImplicitSize(maxWidth > 0 ? std::min(maxWidth, naturalWidth) : naturalWidth,
                    std::ceil(natural.height()));
}

void RichLabel::geometryChange(const QRectF& now, const QRectF& before) {
    PictureItem::geometryChange(now, before);
    if (wrap && widthValid() && now.width() != before.width()) {
        Measure();
    }
}

std::unique_ptr<TextBlock> RichLabel::LayOut(const std::vector<TextRun>& shown, qreal wrapWidth,
                                             qreal zoom) const {
    const TextStyle style{family, capHeight, lineSpacing, thickness, color, outlineColor};
    return std::make_unique<TextBlock>(
        shown, style, TextBlock::Shape{wrapWidth, zoom, Qt::Alignment(horizontalAlignment)});
}

// A single line may stand taller than its item; only wrapped text is held to the height.
bool RichLabel::Fits(const TextBlock& block) const {
    return block.Size().width() <= width() + FIT_TOLERANCE &&
           (!wrap || block.Size().height() <= height() + FIT_TOLERANCE);
}

std::unique_ptr<TextBlock> RichLabel::Fitted() const {
    const qreal wrapWidth = wrap ? width() : 0;
    // Never above 1, so a minSize larger than textSize does not enlarge the text.
    const qreal minZoom = std::min(1.0, minSize / textSize);
    qreal zoom = 1;
    auto block = LayOut(runs, wrapWidth, zoom);
    // Wrapped text that fits but splits a word is shrunk too, down to the smallest zoom. With a
    // textSize of 40 and a minSize of 20 the zoom goes 1, 0.94, 0.88 and so on, and the last step
    // is held at 0.5.
    while (zoom > minZoom && (!Fits(*block) || block->SplitsAWord())) {
        zoom = std::max(minZoom, zoom * SHRINK_STEP);
        block = LayOut(runs, wrapWidth, zoom);
    }
    if (Fits(*block)) {
        return block;
    }

    size_t fitting = 0;
    // A binary search for the longest cut that fits. The whole text is known not to fit, so it is
    // the first upper bound; with 10 bytes the first try is 5, then 7 if that fits or 2 if not. A
    // cut to 0 bytes is never tested, and is what remains when nothing longer fits.
    for (size_t tooMany = CountBytes(runs); fitting + 1 < tooMany;) {
        const size_t middle = (fitting + tooMany) / 2;
        (Fits(*LayOut(Elided(runs, middle), wrapWidth, zoom)) ? fitting : tooMany) = middle;
    }
    return LayOut(Elided(runs, fitting), wrapWidth, zoom);
}

QPointF RichLabel::Origin(const TextBlock& block) const {
    const QSizeF spare = size() - block.Size();
    const qreal across = horizontalAlignment == Qt::AlignLeft    ? 0
                         : horizontalAlignment == Qt::AlignRight ? 1
                                                                 : 0.5;
    const qreal down = verticalAlignment == Qt::AlignTop      ? 0
                       : verticalAlignment == Qt::AlignBottom ? 1
                                                              : 0.5;
    return {spare.width() * across, spare.height() * down};
}

QString RichLabel::PictureKey() const {
    if (runs.empty() || width() <= 0) {
        return {};
    }
    // The key has to hold every value that LayOut, Fitted and Origin use, because labels with
    // equal keys share one picture. The runs are covered by the text and textSize they are parsed
    // from.
    return QString::asprintf("|text %g %g %g %g %g %g %g %d %d %d %x %x ", width(), height(),
                             textSize, minSize, thickness, capHeight, lineSpacing, wrap,
                             horizontalAlignment, verticalAlignment, color.rgba(),
                             outlineColor.rgba()) +
           family + '|' + text;
}

Picture RichLabel::Paint(qreal scale) const {
    const auto block = Fitted();
    Picture picture = block->Paint(scale < OVERSAMPLE_BELOW ? 2 * scale : scale);
    // LinkAt subtracts this same offset, so the two must change together.
    picture.area.translate(Origin(*block));
    return picture;
}

qreal RichLabel::DrawnSize() const {
    return runs.empty() ? 0 : Fitted()->SmallestSize();
}

QString RichLabel::LinkAt(QPointF point) const {
    if (runs.empty()) {
        return {};
    }
    const auto block = Fitted();
    return block->LinkAt(point - Origin(*block));
}

void RichLabel::mousePressEvent(QMouseEvent* event) {
    pressedLink = LinkAt(event->position());
    // A press that misses the links is left unaccepted, for items beneath to take.
    event->setAccepted(!pressedLink.isEmpty());
}

void RichLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The press and the release must hit the same link, so sliding off it before letting go
    // cancels the click.
    if (const QString link = LinkAt(event->position()); !link.isEmpty() && link == pressedLink) {
        emit linkActivated(link);
    }
}

}  // namespace engine
