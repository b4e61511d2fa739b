/*
 * Lets a test count the log lines that hold a given text, either in a string or in what spdlog's
 * default logger writes while a LogCapture lives.
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace backend::test {

// How many lines of `text` hold `part`.
inline int LinesWith(const std::string& text, std::string_view part) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line counts once, however often it holds the part.
        count += line.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

// What the backend logs while it lives.
class LogCapture {
public:
    LogCapture() : sink(std::make_shared<spdlog::sinks::ostream_sink_mt>(text)) {
        spdlog::default_logger()->sinks().push_back(sink);
    }
    LogCapture(const LogCapture&) = delete;
    // Takes out only this object's sink, and does so before the stream that the sink writes to is
    // destroyed.
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink); }

    std::string Text() const { return text.str(); }
    int Lines(std::string_view part) const { return LinesWith(text.str(), part); }

private:
    std::ostringstream text;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink;
};

}  // namespace backend::test
