#include "engine/qt/window/qt_host.h"

#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/scene/item_tree.h"
#include "engine/qt/scene/qt_view.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

constexpr QColor BEHIND_EVERYTHING(0x25, 0x24, 0x56);

// Making a scene or a popup, and drawing it for the first time, asks for many large blocks and
// gives them back. Left to itself the allocator maps each one afresh and returns it to the system,
// so the next one must be cleared page by page again: some tenth of the launch and of a popup's
// first frame. Kept, they cost a few megabytes.
constexpr int BLOCKS_MAPPED_FROM = 256 << 20;
constexpr int FREE_MEMORY_KEPT = 1 << 30;

// What QML complains of is a mistake of ours; the rest is Qt talking about the machine.
void RouteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = message.contains(".qml") || QByteArrayView(context.file).endsWith(".qml");
    if (message.contains("XDG_RUNTIME_DIR")) {
        return;
    }
    if (type == QtDebugMsg || type == QtInfoMsg) {
        Log::Info("{}", message.toStdString());
    } else if (fromQml) {
        ReportEscapedError(message.toStdString());
    } else {
        Log::Warning("{}", message.toStdString());
    }
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtHost::QtHost(QQuickWindow& window) : window(window), canvas(window.contentItem()) {
    RegisterQmlTypes(qml);
    templates.AddFolder(Assets::Path("ui"));
    emptyItem.setData("import QtQuick\nItem { width: parent.width; height: parent.height }", {});

    window.setColor(BEHIND_EVERYTHING);
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    FitCanvas();
}

QtHost::~QtHost() {
    App::Shutdown();
}

void QtHost::PrepareProcess() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, BLOCKS_MAPPED_FROM);
    mallopt(M_TRIM_THRESHOLD, FREE_MEMORY_KEPT);
#endif
    qInstallMessageHandler(RouteQtMessage);
}

void QtHost::RunFrame(double realSeconds) {
    App::RunFrame(realSeconds);
    animations.Advance(realSeconds);
}

void QtHost::FitCanvas() {
    const QSizeF size = window.size();
    if (size.isEmpty()) {
        return;
    }
    const qreal scale =
        std::min(size.width() / Screen::DESIGN_SIZE.x, size.height() / Screen::DESIGN_SIZE.y);
    canvas.setScale(scale);
    canvas.setSize(size / scale);
    Screen::onResized.Raise();
}

ViewTree QtHost::MakeTemplate(std::string_view address, View* parent) {
    return QtView::Make(templates.Get(address), parent, canvas);
}

std::unique_ptr<View> QtHost::MakeEmptyView(View* parent) {
    return QtView::Make(emptyItem, parent, canvas).view;
}

bool QtHost::HasTemplate(std::string_view address) {
    return templates.Has(address);
}

Vec2 QtHost::ScreenSize() {
    return {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
}

float QtHost::KeyboardHeight() {
    const qreal pixels = QGuiApplication::inputMethod()->keyboardRectangle().height();
    return static_cast<float>(pixels / window.effectiveDevicePixelRatio() / canvas.scale());
}

bool QtHost::TakesPointerAt(Vec2 point) {
    return PointerTargetAt(canvas, {point.x, point.y}) != nullptr;
}

std::vector<View*> QtHost::ViewsAt(Vec2 point) {
    std::vector<View*> views;
    for (const QQuickItem* item : ItemsAt(canvas, {point.x, point.y})) {
        if (View* view = QtView::Of(item)) {
            views.push_back(view);
        }
    }
    return views;
}

void QtHost::ShowToast(const std::string& text) {
    if (!toast) {
        toast = Object::Instantiate("SystemToast", Scenes::Overlay());
    }
    toast.Call("show", {EscapeMarkup(text)});
}

int QtHost::CompareText(std::string_view a, std::string_view b) {
    return collator.compare(ToQString(a), ToQString(b));
}

std::string QtHost::ChangeCase(std::string_view text, bool upper) {
    return (upper ? ToQString(text).toUpper() : ToQString(text).toLower()).toStdString();
}

}  // namespace engine
