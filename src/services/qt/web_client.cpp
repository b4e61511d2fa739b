/*
 * Sends requests through one network manager, which the first call creates and later calls share.
 * A request that is refused or fails still completes its task, with a response whose error is set.
 * That happens at once if a token would travel unencrypted, and otherwise when Qt's finished
 * signal has ResponseOf turn the reply into a response.
 */
#include "services/qt/web_client.h"

#include <fmt/format.h>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "services/qt/privacy.h"

namespace services {
namespace {

// Counts from the last bytes transferred, so a long download that keeps moving is not cut off.
constexpr int SILENCE_LIMIT_MS = 30'000;

HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response;
    // An aborted reply is already closed, and reading it would only draw a warning from Qt.
    if (reply.isOpen()) {
        response.body = reply.readAll().toStdString();
    }
    // Without an answer the attribute is an invalid QVariant, which converts to 0.
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt's own messages quote the address, and a webhook's address is a secret.
    if (response.status != 0 && !response.Ok()) {
        response.error = fmt::format("HTTP {}", response.status);
    } else if (reply.error() != QNetworkReply::NoError) {
        // A transfer can break off after a 200 has arrived. Resetting the status keeps its partial
        // body from passing for a success.
        response.status = 0;
        response.error = fmt::format("No answer from {} ({})", reply.url().host().toStdString(),
                                     QVariant::fromValue(reply.error()).toString().toStdString());
    }
    return response;
}

}  // namespace

WebClient::WebClient() = default;

WebClient::~WebClient() = default;

engine::Task<HttpResponse> WebClient::Send(HttpRequest request) {
    if (!network) {
        network = std::make_unique<QNetworkAccessManager>();
        network->setAutoDeleteReplies(true);
        network->setTransferTimeout(SILENCE_LIMIT_MS);
        // A bearer token must not follow a redirection to another host.
        network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest message(QUrl::fromEncoded(QByteArray::fromStdString(request.url)));
    for (const auto& [name, value] : request.headers) {
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    engine::Promise<HttpResponse> promise;
    if (message.hasRawHeader("Authorization") && !KeepsSecrets(message.url())) {
        promise.Resolve(HttpResponse{.error = "A token is only sent over https://."});
        return promise.GetTask();
    }
    QNetworkReply* reply =
        request.method == "GET"
            ? network->get(message)
            : network->sendCustomRequest(message, QByteArray::fromStdString(request.method),
                                         QByteArray::fromStdString(request.body));

    // With the manager as context, the connection ends when the manager does.
    QObject::connect(reply, &QNetworkReply::finished, network.get(),
                     [reply, promise] { promise.Resolve(ResponseOf(*reply)); });
    return promise.GetTask();
}

}  // namespace services
