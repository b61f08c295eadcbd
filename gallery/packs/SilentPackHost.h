#pragma once

#include "LoadingPanel.h"
#include "PackLog.h"

#include <string_view>

// A panel and a log that show nothing, for runs of the loader without a
// screen: fuzzers and measuring programs.
class SilentLoadingPanel : public LoadingPanel {
  public:
    void Show() override {}
    void Hide() override {}
};

class SilentPackLog : public PackLog {
  public:
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
};
