#pragma once

#include <string>

namespace backend {

struct HttpRequest {
    std::string method = "GET";
    std::string target;         // path and query, percent-encoded: "/getClubs?countryCode=SE"
    std::string authorization;  // the header's value: "Bearer ..."
    std::string body;
    std::string peer;  // the caller's address, for rate limits; empty on this device
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

}  // namespace backend
