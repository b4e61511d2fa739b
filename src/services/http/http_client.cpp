#include "services/http/http_client.h"

#include <fmt/format.h>

namespace services {

engine::Task<HttpResponse> HttpClient::Get(std::string url) {
    return Send({.url = std::move(url)});
}

engine::Task<HttpResponse> HttpClient::GetWithBearer(std::string url, std::string_view token) {
    return Send({
        .url = std::move(url),
        .headers = {{"Authorization", fmt::format("Bearer {}", token)}},
    });
}

engine::Task<HttpResponse> HttpClient::PostJson(std::string url, std::string json) {
    return Send({
        .method = "POST",
        .url = std::move(url),
        .headers = {{"Content-Type", "application/json"}},
        .body = std::move(json),
    });
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        if (UNRESERVED.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

}  // namespace services
