/*
 * Locates, measures and draws SVG files, with parsed renderers and found files remembered
 * separately for each thread.
 */
#include "engine/qt/items/art.h"

#include <QCache>
#include <QFile>
#include <QSet>
#include <QSvgRenderer>

#include "engine/assets/assets.h"
#include "engine/text/markup.h"

namespace engine::Art {

namespace {

constexpr int PARSED_FILES_KEPT = 64;

// The reference is good only until a later call on this thread pushes the renderer out, so use it
// at once.
QSvgRenderer& Parsed(const QString& file) {
    thread_local QCache<QString, QSvgRenderer> parsed(PARSED_FILES_KEPT);
    if (!parsed.contains(file)) {
        parsed.insert(file, new QSvgRenderer(file));
    }
    return *parsed.object(file);
}

}  // namespace

QString File(const QString& sprite) {
    return QString::fromStdString(Assets::Root().native()) + "/art/" + sprite + ".svg";
}

bool Exists(const QString& file) {
    // Only successes are remembered: a missing file is looked for again at the next call.
    thread_local QSet<QString> found;
    if (!found.contains(file) && QFile::exists(file)) {
        found.insert(file);
    }
    return found.contains(file);
}

QString TextSprite(int index) {
    return QString::fromStdString(TextSpriteOf(index));
}

QSizeF NaturalSize(const QString& file) {
    return Parsed(file).viewBoxF().size();
}

void Draw(QPainter& painter, const QString& file, const QRectF& area) {
    Parsed(file).render(&painter, area);
}

}  // namespace engine::Art
