#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The vector pictures under assets/art.
namespace engine::Art {

// The file of a sprite such as "icons/cash".
QString File(const QString& sprite);
bool Exists(const QString& file);

// The sprite that `<sprite=index>` stands for in a text; empty when there is none.
QString TextSprite(int index);

QSizeF NaturalSize(const QString& file);
void Draw(QPainter& painter, const QString& file, const QRectF& area);

}  // namespace engine::Art
