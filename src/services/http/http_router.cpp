#include "services/http/http_router.h"

#include <fmt/format.h>

#include "services/connection/connection.h"

namespace services {
namespace {

constexpr std::string_view BACKEND_SCHEME = "backend:";

}  // namespace

HttpRouter::HttpRouter(Connection& connection, std::unique_ptr<HttpClient> web)
    : connection(connection), web(std::move(web)) {}

engine::Task<HttpResponse> HttpRouter::Send(HttpRequest request) {
    if (request.url.starts_with(BACKEND_SCHEME)) {
        return SendToBackend(std::move(request));
    }
    const bool isWeb = request.url.starts_with("http://") || request.url.starts_with("https://");
    if (isWeb && web) {
        return web->Send(std::move(request));
    }
    const engine::Promise<HttpResponse> promise;
    promise.Resolve(HttpResponse{.error = isWeb ? "There is no network." : "No address is set."});
    return promise.GetTask();
}

engine::Task<HttpResponse> HttpRouter::SendToBackend(HttpRequest request) {
    const engine::Promise<HttpResponse> promise;
    const auto onResult = [promise](nlohmann::json& result) {
        HttpResponse response{result.value("status", 0), result.value("body", "")};
        if (!response.Ok()) {
            response.error = fmt::format("HTTP {}", response.status);
        }
        promise.Resolve(std::move(response));
    };
    const auto onError = [promise](const ServiceError& error) {
        promise.Resolve(HttpResponse{.error = error.what()});
    };
    nlohmann::json message = {
        {"op", "http"},
        {"method", request.method},
        {"target", request.url.substr(BACKEND_SCHEME.size())},
        {"authorization", request.headers["Authorization"]},
        {"body", request.body},
    };
    connection.Ask({std::move(message), WhenCutOff::Fail, onResult, onError});
    return promise.GetTask();
}

}  // namespace services
