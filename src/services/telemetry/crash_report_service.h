#pragma once

#include <string>
#include <string_view>

namespace services {

// Keeps a record of what went wrong in the field.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;

    // Goes with every later report.
    virtual void SetUserId(std::string userId) = 0;
    // Marks the reports of errors that nothing caught as fatal. The game goes on all the same.
    virtual void SetUncaughtErrorsFatal(bool fatal) = 0;

    // Records an error that the game caught.
    virtual void Report(std::string_view title, std::string_view description) = 0;
    // For the program to call with each error that escaped a task or a callback.
    virtual void ReportUncaught(std::string_view message) = 0;
};

}  // namespace services
