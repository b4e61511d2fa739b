#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

class QAccelerometer;

namespace engine {

class QtHost;
class SoundOutput;

// The window that a person plays in: frames in real time, with sound and sensors. Minimising it
// pauses the game, and closing it pauses the game and then ends Qt's event loop.
class GameWindow : public QQuickWindow {
public:
    GameWindow();
    ~GameWindow() override;

    // Before the QGuiApplication is made.
    static void PrepareProcess();

    void Open();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Tick();
    bool IsInBackground() const;

    std::unique_ptr<QtHost> host;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<QAccelerometer> accelerometer;
    QTimer frameTimer;
    QElapsedTimer sinceLastFrame;
};

}  // namespace engine
