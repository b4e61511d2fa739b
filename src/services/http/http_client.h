#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace services {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
};

struct HttpResponse {
    int status = 0;  // 0: no answer came
    std::string body;
    std::string error;  // empty on success

    bool Ok() const { return status >= 200 && status < 300; }
};

// Web requests. A task never fails: look at the response. An address that begins with "backend:"
// reaches the game's own backend wherever that runs, and one without a scheme (what remains of a
// setting left empty) is answered with an error at once.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual engine::Task<HttpResponse> Send(HttpRequest request) = 0;

    engine::Task<HttpResponse> Get(std::string url);
    engine::Task<HttpResponse> GetWithBearer(std::string url, std::string_view token);
    engine::Task<HttpResponse> PostJson(std::string url, std::string json);
};

// Makes a text safe as one value of a URL's query.
std::string PercentEncode(std::string_view text);

}  // namespace services
