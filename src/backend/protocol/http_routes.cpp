/*
 * Answers the HTTP requests: a club search for holders of an id token, and the pages that confirm
 * an e-mail address or set a new password. Route hands the request to Dispatch, which picks the
 * answer by method and path together, and turns whatever is thrown into a status. Query and form
 * body go through the same ParseFields.
 */
#include "backend/protocol/http_routes.h"

#include "backend/accounts/accounts.h"
#include "backend/error.h"
#include "backend/functions/get_clubs.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <map>

namespace backend {
namespace {

using Fields = std::map<std::string, std::string>;

// The form posts back to its own address, so nothing from the request is ever put into a page.
constexpr std::string_view PASSWORD_FORM =
    "<form method=post><label>New password "
    "<input type=password name=password minlength=6 autocomplete=new-password required></label> "
    "<button>Save</button></form>";

// Turns "a%20b+c" into "a b c". Decoded bytes are not looked at again, so "%2B" gives a plus and
// not a space.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // After a '%' at the very end, i + 1 equals the size, which substr still allows; the
        // result is empty and is refused below.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Parsing must use up both digits: "%4G" stops after the 4 and is refused.
        if (digits.size() != 2 ||
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
            throw Error(ErrorCode::Invalid, "The request is not properly percent-encoded.");
        }
        decoded += static_cast<char>(byte);
        // With the loop's own step this passes all three characters.
        i += 2;
    }
    return decoded;
}

// Splits at the first separator; the second part is empty if there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    // Without a separator find gives npos, the largest value, which min brings down to the end of
    // the text.
    const std::size_t place = std::min(text.find(separator), text.size());
    return {text.substr(0, place), text.substr(std::min(place + 1, text.size()))};
}

// Splits before it decodes, so an encoded separator stays within its value: "a=1%262&b" gives a =
// "1&2" and an empty b. If a name comes twice, the last one counts.
Fields ParseFields(std::string_view text) {
    Fields fields;
    while (!text.empty()) {
        const auto [field, rest] = Split(text, '&');
        const auto [name, value] = Split(field, '=');
        fields[PercentDecoded(name)] = PercentDecoded(value);
        text = rest;
    }
    return fields;
}

// The content goes in unescaped, so it must be finished markup.
HttpResponse Page(std::string_view content) {
    return {200, "text/html; charset=utf-8",
            fmt::format("<!doctype html><meta name=viewport content='width=device-width'>"
                        "<title>Torchtown</title>"
                        "<body style='font-family:sans-serif;max-width:30em;margin:3em auto'>"
                        "<h1>Torchtown</h1>{}",
                        content)};
}

// Sent as plain text, so that a browser does not read a message as markup.
HttpResponse Failure(int status, std::string message) {
    return {status, "text/plain; charset=utf-8", std::move(message)};
}

// Codes not listed, RateLimited and WrongCredentials among them, are answered with 400.
int StatusFor(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unauthenticated:
            return 401;
        case ErrorCode::Denied:
            return 403;
        case ErrorCode::Unavailable:
            return 503;
        default:
            return 400;
    }
}

// An absent header splits into two empty parts and fails at the scheme, before the token is looked
// up.
void RequireBearer(Accounts& accounts, const HttpRequest& request) {
    const auto [scheme, token] = Split(request.authorization, ' ');
    if (scheme != "Bearer" || !accounts.OwnerOfIdToken(token)) {
        throw Error(ErrorCode::Unauthenticated, "The bearer token is missing, wrong or expired.");
    }
}

HttpResponse Dispatch(Database& database, Accounts& accounts, const HttpRequest& request) {
    const auto [address, queryText] = Split(request.target, '?');
    const std::string route = fmt::format("{} {}", request.method, address);
    // Not const, because [] adds a missing field as empty, which the club filter takes as no
    // restriction.
    Fields query = ParseFields(queryText);

    if (route == "GET /getClubs") {
        RequireBearer(accounts, request);
        const ClubFilter filter{query["clubAvailability"], query["countryCode"], query["clubName"]};
        return {.body = CompactText(GetClubs(database, filter))};
    }
    if (route == "GET /verifyEmail") {
        accounts.VerifyEmail(query["token"]);
        return Page("<p>Your e-mail address is confirmed.");
    }
    if (route == "GET /resetPassword") {
        // The token is not checked yet: the form keeps the query when it posts back, so the token
        // arrives again with the new password.
        return Page(PASSWORD_FORM);
    }
    if (route == "POST /resetPassword") {
        // The token comes from the address, the password from the body.
        accounts.ResetPassword(query["token"], ParseFields(request.body)["password"]);
        return Page("<p>Your password is changed. Sign in with it in the game.");
    }
    return Failure(404, "There is nothing at this address.");
}

}  // namespace

HttpResponse Route(Database& database, Accounts& accounts, const HttpRequest& request) {
    try {
        return Dispatch(database, accounts, request);
    } catch (const Error& error) {
        // Must stand before the handler for std::exception, from which Error derives. An Error's
        // message goes to the caller; that of another exception goes only to the log.
        return Failure(StatusFor(error.code), error.what());
    } catch (const std::exception& error) {
        spdlog::error("An HTTP request failed: {}", error.what());
        return Failure(500, "The request failed.");
    }
}

}  // namespace backend
