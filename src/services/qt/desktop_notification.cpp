/*
 * Starts `notify-send` as a detached process without waiting for it; the `--` keeps a title that
 * begins with a dash from being read as an option.
 */
#include "services/qt/desktop_notification.h"

#include <QProcess>
#include <QStandardPaths>

namespace services {

void ShowDesktopNotification(const std::string& title, const std::string& body) {
    const QString program = QStandardPaths::findExecutable("notify-send");
    if (!program.isEmpty()) {
        QProcess::startDetached(program,
                                {"--app-name=Torchtown", "--", QString::fromStdString(title),
                                 QString::fromStdString(body)});
    }
}

}  // namespace services
