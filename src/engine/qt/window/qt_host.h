#pragma once

#include <QCollator>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/platform/host.h"
#include "engine/qt/scene/template_library.h"
#include "engine/qt/window/animation_clock.h"
#include "engine/qt/window/input_watcher.h"
#include "engine/scene/object.h"

namespace engine {

// Runs the engine in a Qt Quick window. It leaves the desktop alone: whoever shows the window to a
// person overrides the clipboard and the URL opener.
class QtHost : public Host {
public:
    explicit QtHost(QQuickWindow& window);
    ~QtHost() override;

    // Sends Qt's messages to the log, and those of QML on as escaped errors.
    static void PrepareProcess();

    // Runs one frame of the game and of QML's animations.
    void RunFrame(double realSeconds);

    // Scales the canvas to the window, after its size has changed.
    void FitCanvas();

    QQuickItem& Canvas() { return canvas; }
    TemplateLibrary& Templates() { return templates; }

    ViewTree MakeTemplate(std::string_view address, View* parent) override;
    std::unique_ptr<View> MakeEmptyView(View* parent) override;
    bool HasTemplate(std::string_view address) override;

    Vec2 ScreenSize() override;
    float KeyboardHeight() override;
    bool TakesPointerAt(Vec2 point) override;
    std::vector<View*> ViewsAt(Vec2 point) override;

    void CollectGarbage() override { qml.collectGarbage(); }
    void ShowToast(const std::string& text) override;
    int CompareText(std::string_view a, std::string_view b) override;
    std::string ChangeCase(std::string_view text, bool upper) override;

private:
    QQuickWindow& window;
    AnimationClock animations;
    QQmlEngine qml;
    TemplateLibrary templates{qml};
    QQmlComponent emptyItem{&qml};
    QQuickItem canvas;
    InputWatcher input{canvas};
    QCollator collator{QLocale(QLocale::English)};
    Object toast;
};

}  // namespace engine
