// Renders one template to a picture, for whoever is laying it out.

#include <CLI/CLI.hpp>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <iostream>

#include "engine/qt/items/scene_snapshot.h"
#include "engine/qt/qml_types.h"

namespace {

constexpr QSizeF DESIGN_SIZE(1080, 1920);
constexpr int FRAME_MS = 20;
constexpr QColor BACKDROP(0x5a, 0x55, 0x8c);

struct Options {
    std::string file;
    std::string picture;
    std::pair<int, int> size{540, 960};
    int waitMs = 600;
};

// Runs animations by whole frames, so that the picture is the same however busy the machine is.
class SteppedAnimations : public QAnimationDriver {
public:
    // Each step handles waiting events and then has the animations read elapsed(). Run(600) makes
    // 30 steps, at 0, 20 and so on up to 580. A wait that is no multiple of 20 is rounded up: 610
    // makes 31.
    void Run(int milliseconds) {
        for (const qint64 end = now + milliseconds; now < end; now += FRAME_MS) {
            QCoreApplication::processEvents();
            advance();
        }
    }

    qint64 elapsed() const override { return now; }

private:
    qint64 now = 0;
};

// Global because Qt's message handler is a plain function, with nowhere to keep a state of its
// own.
int warnings = 0;

// Debug and info messages are printed but not counted. Anything graver counts, and a single one
// makes Render return 1. Messages about XDG_RUNTIME_DIR are dropped altogether.
void CountWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (!message.contains("XDG_RUNTIME_DIR")) {
        std::cerr << message.toStdString() << '\n';
        warnings += type != QtDebugMsg && type != QtInfoMsg;
    }
}

// As in the game, the canvas is at least the design size and grows on one axis to fill the window.
void FitCanvas(QQuickItem& canvas, QSizeF window) {
    // The smaller ratio wins. A window of 800x960 has ratios of about 0.74 and 0.5, so the scale
    // is 0.5 and the canvas 1600x1920: wider than the design, never smaller. Scaling from the top
    // left keeps its corner at the window's.
    const qreal scale =
        std::min(window.width() / DESIGN_SIZE.width(), window.height() / DESIGN_SIZE.height());
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    canvas.setScale(scale);
    canvas.setSize(window / scale);
}

int Render(const Options& options) {
    QQmlEngine qml;
    engine::RegisterQmlTypes(qml);

    QQuickWindow window;
    window.setColor(BACKDROP);
    window.resize(options.size.first, options.size.second);
    SteppedAnimations animations;
    // Installed before the template is created, so that its animations run by these steps from the
    // start.
    animations.install();
    QQuickItem canvas(window.contentItem());
    FitCanvas(canvas, window.size());

    QQmlComponent component(&qml, QUrl::fromLocalFile(QString::fromStdString(options.file)));
    // The parent is set at creation, so that bindings to its size find the canvas the first time
    // they are evaluated. It is only the visual parent, and the pointer here owns the item.
    const std::unique_ptr<QObject> root(
        component.isReady()
            ? component.createWithInitialProperties({{"parent", QVariant::fromValue(&canvas)}})
            : nullptr);
    if (!root) {
        std::cerr << component.errorString().toStdString();
        return 1;
    }

    animations.Run(options.waitMs);
    engine::SceneSnapshot::TakeDue(window, [&window] { return window.grabWindow(); });
    if (!window.grabWindow().save(QString::fromStdString(options.picture))) {
        std::cerr << "Cannot write " << options.picture << '\n';
        return 1;
    }
    // The picture has been written even if there were warnings. Only the exit code tells of them.
    return warnings > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    Options options;
    CLI::App cli("Renders a template to a picture. Fails if QML warns of anything.");
    cli.set_version_flag("--version", "Torchtown " TORCHTOWN_VERSION);
    cli.add_option("file", options.file, "The template")->required()->check(CLI::ExistingFile);
    cli.add_option("picture", options.picture, "The PNG file to write")->required();
    cli.add_option("--size", options.size, "The picture's WxH (540x960)")->delimiter('x');
    cli.add_option("--wait", options.waitMs, "Milliseconds for animations to run first (600)");
    CLI11_PARSE(cli, argc, argv);
    options.file = std::filesystem::absolute(options.file);

    // Qt picks its render loop when the first window needs it, so this must be set before then.
    // The handler also goes in before the application, so that messages from its start count too.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(CountWarning);
    const QGuiApplication app(argc, argv);
    return Render(options);
}
