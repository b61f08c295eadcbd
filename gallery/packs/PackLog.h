#pragma once

#include <string_view>

// Where the pack loader reports its download steps and their errors.
class PackLog {
  public:
    virtual ~PackLog() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

// Messages to standard output, errors to standard error.
class ConsolePackLog : public PackLog {
  public:
    void Log(std::string_view message) override;
    void LogError(std::string_view message) override;
};
