#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <cstdint>

namespace engine {

// Tells a button whether it may take a press that is just beginning: only once it has been in
// view and taking taps for a moment. Nobody aims at a button quicker than that, so an earlier
// press belongs to a tap meant for something else, such as the second tap of a double tap that
// lands on what the first one brought up.
class PressGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // In view and taking taps; the button binds it.
    Q_PROPERTY(bool live READ IsLive WRITE SetLive NOTIFY liveChanged)

public:
    // A phone still counts a press this long after a tap as the second of a double tap.
    static constexpr double SETTLING_SECONDS = 0.3;

    explicit PressGate(QObject* parent = nullptr);

    bool IsLive() const { return live; }
    void SetLive(bool isLive);

    Q_INVOKABLE bool admits() const;

    // Whether `button` holds a gate that is live, but has not been so for long enough.
    static bool IsSettling(const QObject& button);

signals:
    void liveChanged();

private:
    bool live = false;
    double liveSince = 0;  // In the engine's real seconds.
    std::int64_t lostInFrame = -1;
};

}  // namespace engine
