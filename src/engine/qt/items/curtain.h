#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace engine {

// An opaque screen's promise that nothing stacked beneath it can be seen. While it is shown and
// not lifted, the pictures beneath it are left unpainted, and they are painted in the frame after
// it is lifted, hidden or gone. A loading screen holds one, so that the town it hides is painted
// once the waiting is over rather than while the player waits.
class Curtain : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool lifted READ IsLifted WRITE SetLifted NOTIFY liftedChanged)

public:
    explicit Curtain(QQuickItem* parent = nullptr);
    ~Curtain() override;

    bool IsLifted() const { return lifted; }
    void SetLifted(bool lift);

    // Whether a curtain that is down hides `item`; if so, `item` is updated once none does.
    static bool Hides(QQuickItem& item);
    static void Forget(QQuickItem& item);

signals:
    void liftedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    static bool IsCovered(const QQuickItem& item);
    bool IsDown() const;
    bool Covers(const QQuickItem& item) const;
    void Raise();

    bool lifted = false;
};

}  // namespace engine
