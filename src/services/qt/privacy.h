#pragma once

#include <QHostAddress>
#include <QUrl>

namespace services {

// Whether what is sent to `url` is hidden from others: it is encrypted, or stays on this machine.
inline bool KeepsSecrets(const QUrl& url) {
    return url.scheme() == "https" || url.scheme() == "wss" || url.host() == "localhost" ||
           QHostAddress(url.host()).isLoopback();
}

}  // namespace services
