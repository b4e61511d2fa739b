#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace services {

// Why a task of a service failed: a code for programs ("denied") and a sentence for people.
class ServiceError : public std::runtime_error {
public:
    ServiceError(std::string code, const std::string& message)
        : std::runtime_error(message), code(std::move(code)) {}

    std::string code;
    // Of a write: the backend refused the whole batch that held it, so nothing that was written in
    // the same frame was stored either.
    bool wholeBatch = false;
};

}  // namespace services
