/*
 * Plays the game in real time from a timer: Tick measures the time since the last tick, settles
 * whether the game is paused, and hands the frame to the host, the snapshots and the sound.
 * Closing the window and a signal both merely ask App to quit; Tick then pauses the game, raises
 * onFrameEnd once more and leaves the event loop. PrepareProcess comes first, then the
 * constructor, then Open, which makes the sound and starts the timer.
 */
#include "engine/qt/window/game_window.h"

#include <QAccelerometer>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <csignal>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/qt/items/scene_snapshot.h"
#include "engine/qt/window/qt_host.h"
#include "engine/qt/window/sound_output.h"
#include "engine/scene/app.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr QSize USUAL_SIZE(540, 960);
constexpr QSize SMALLEST_SIZE(270, 480);
constexpr qreal LARGEST_SHARE_OF_SCREEN = 0.92;
constexpr int FRAME_MILLISECONDS = 16;
constexpr float GRAVITY = 9.81f;

// The signal handler does nothing but set this flag, since little else is allowed inside one; Tick
// polls it.
volatile std::sig_atomic_t isInterrupted = 0;

class PlayerHost : public QtHost {
public:
    using QtHost::QtHost;

    void CopyToClipboard(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }

    void OpenUrl(const std::string& url) override {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

    // Qt has no call for it, and a desktop no motor.
    void Vibrate() override {}

    std::string DeviceModel() override {
        return (QSysInfo::prettyProductName() + " " + QSysInfo::currentCpuArchitecture())
            .toStdString();
    }

    // Qt has no call for this either, so the kernel is asked.
    float BatteryLevel() override {
        const QDir supplies("/sys/class/power_supply");
        for (const QString& battery : supplies.entryList({"BAT*", "battery"}, QDir::Dirs)) {
            QFile percentage(supplies.filePath(battery + "/capacity"));
            if (percentage.open(QIODevice::ReadOnly)) {
                // The file holds a whole percentage, so "87" and its newline become 0.87. The
                // first battery that can be opened decides, and without one the level counts as
                // full.
                return percentage.readAll().trimmed().toFloat() / 100;
            }
        }
        return 1;
    }
};

}  // namespace

GameWindow::GameWindow() {
    const QSize room = screen()->availableSize() * LARGEST_SHARE_OF_SCREEN;
    // Shrinks to fit the screen without changing the shape: a usable height of 768 allows about
    // 707, so the window becomes about 397 by 707.
    resize(USUAL_SIZE.scaled(USUAL_SIZE.boundedTo(room), Qt::KeepAspectRatio));
    setMinimumSize(SMALLEST_SIZE);
    host = std::make_unique<PlayerHost>(*this);

    Random::SeedAll(QRandomGenerator::system()->generate64());
    Time::SetDeviceTimestamp(QDateTime::currentMSecsSinceEpoch());

    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &GameWindow::Tick);
}

GameWindow::~GameWindow() = default;

void GameWindow::PrepareProcess() {
    QtHost::PrepareProcess();

    // The threaded loop would bring an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
}

void GameWindow::Open() {
    // Ctrl-C in the terminal saves as closing the window does.
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { isInterrupted = 1; });
    }

    show();
    sound = std::make_unique<SoundOutput>();
    if (!QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty()) {
        accelerometer = std::make_unique<QAccelerometer>();
        accelerometer->start();
    }
    sinceLastFrame.start();
    frameTimer.start(FRAME_MILLISECONDS);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    // The constructor resizes the window before it makes the host, which fits its own canvas when
    // it is built.
    if (host) {
        host->FitCanvas();
    }
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps the window and the host alive until Tick has paused the game and
    // raised onFrameEnd.
    event->ignore();
    App::Quit();
}

void GameWindow::Tick() {
    const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
    sinceLastFrame.restart();

    if (isInterrupted) {
        App::Quit();
    }
    // Quitting counts as a pause, so listeners of onPauseChanged are told before the event loop
    // ends below.
    App::SetPaused(IsInBackground() || App::IsQuitting());
    if (App::IsPaused()) {
        // What the pause has saved still has to go out.
        Time::SkipRealTime(seconds);
        App::onFrameEnd.Raise();
        if (App::IsQuitting()) {
            frameTimer.stop();
            QCoreApplication::exit();
        }
        // Sound is not fed while paused, so the device falls silent once its buffer has run out.
        return;
    }

    if (const QAccelerometerReading* reading = accelerometer ? accelerometer->reading() : nullptr) {
        const Vec3 force{static_cast<float>(reading->x()), static_cast<float>(reading->y()),
                         static_cast<float>(reading->z())};
        // In units of gravity: a device at rest reports a length of about 1.
        Input::ReportAcceleration(force / GRAVITY);
    }
    host->RunFrame(seconds);
    SceneSnapshot::TakeDue(*this, [this] { return grabWindow(); });
    sound->Feed();
}

bool GameWindow::IsInBackground() const {
    return visibility() == Minimized ||
           QGuiApplication::applicationState() == Qt::ApplicationSuspended;
}

}  // namespace engine
