#pragma once

#include <QQuickItem>

namespace engine {

// Sits in a 3D view and gets its figures and props ready just before each frame that shows it.
// A view that is hidden, or a window that is not drawn, costs nothing.
class StageHand : public QQuickItem {
    Q_OBJECT

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void PrepareFrame();

    QMetaObject::Connection frames;
};

}  // namespace engine
