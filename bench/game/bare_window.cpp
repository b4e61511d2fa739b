// The yardstick for the game's launch: a Qt Quick window with one rectangle and one text, started
// the way the game starts (the basic render loop). It prints a line when its first frame is on the
// screen, and ends.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQuickWindow view;
    view.resize(540, 960);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "Rectangle { width: 540; height: 960; color: \"teal\"\n"
        "    Text { anchors.centerIn: parent; text: \"LOADING\" } }",
        {});
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root) {
        std::fputs(qPrintable(component.errorString()), stderr);
        return 1;
    }
    root->setParentItem(view.contentItem());
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] {
            std::puts("drawn");
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QGuiApplication::exit(); });
        },
        Qt::SingleShotConnection);
    view.show();
    return QGuiApplication::exec();
}
