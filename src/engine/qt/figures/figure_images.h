#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>
#include <thread>

namespace engine::figures {
struct Shot;
}

namespace engine {

// Answers "image://figure/<shot>/<look>" with a picture drawn from the models, and remembers it.
class FigureImages : public QQuickImageProvider {
public:
    FigureImages();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Find(const QString& id, int requestedHeight);
    // From the shelf, if an earlier run kept it.
    static QImage Photographed(const QString& id, const figures::Shot& shot, int size);
    void DrawAhead(const std::stop_token& stop);

    QMutex mutex;
    QCache<QString, QImage> cache;  // Costs are bytes.
    std::jthread painter;
};

}  // namespace engine
