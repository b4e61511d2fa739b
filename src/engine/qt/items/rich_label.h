#pragma once

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "engine/qt/items/picture_item.h"
#include "engine/qt/items/text_block.h"

namespace engine {

// Marked-up lettering with an optional outline. A text that does not fit the width or height it
// was given shrinks, down to `minSize`, and is then cut short with an ellipsis.
class RichLabel : public engine::PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY colorChanged)
    Q_PROPERTY(qreal size MEMBER textSize NOTIFY sizeChanged)
    Q_PROPERTY(qreal minSize MEMBER minSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal maxWidth MEMBER maxWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY layoutChanged)
    Q_PROPERTY(QString family MEMBER family NOTIFY layoutChanged)
    Q_PROPERTY(qreal capHeight MEMBER capHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing NOTIFY layoutChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY layoutChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY layoutChanged)
    Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment NOTIFY layoutChanged)

public:
    explicit RichLabel(QQuickItem* parent = nullptr);

    QString PlainText() const;

    // The size of its smallest letters as drawn, once shrunk to fit; 0 when it shows none.
    qreal DrawnSize() const;

    // The id of the link at a point of this item; empty when there is none.
    QString LinkAt(QPointF point) const;

signals:
    void linkActivated(const QString& link);

    void textChanged();
    void colorChanged();
    void sizeChanged();
    void layoutChanged();

protected:
    QString PictureKey() const override;
    Picture Paint(qreal scale) const override;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Parse();
    void Measure();

    std::unique_ptr<TextBlock> LayOut(const std::vector<TextRun>& shown, qreal wrapWidth,
                                      qreal zoom) const;
    std::unique_ptr<TextBlock> Fitted() const;
    bool Fits(const TextBlock& block) const;
    QPointF Origin(const TextBlock& block) const;

    QString text;
    QColor color = Qt::white;
    QColor outlineColor = Qt::black;
    qreal textSize = 36;
    qreal minSize = 20;
    qreal maxWidth = 0;  // Caps the implicit width; 0 for none.
    qreal thickness = 0;
    QString family;
    qreal capHeight = 0.7;
    qreal lineSpacing = 1.1;
    bool wrap = false;
    int horizontalAlignment = Qt::AlignHCenter;
    int verticalAlignment = Qt::AlignVCenter;

    std::vector<TextRun> runs;
    QString pressedLink;
};

}  // namespace engine
