#pragma once

#include <memory>

#include "services/http/http_client.h"

namespace services {

class Connection;

// Sends each request where its address says: to the backend, to the web, or nowhere.
class HttpRouter final : public HttpClient {
public:
    HttpRouter(Connection& connection, std::unique_ptr<HttpClient> web);

    engine::Task<HttpResponse> Send(HttpRequest request) override;

private:
    engine::Task<HttpResponse> SendToBackend(HttpRequest request);

    Connection& connection;
    std::unique_ptr<HttpClient> web;
};

}  // namespace services
