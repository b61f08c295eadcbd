#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Lumo::Logger {

// Diagnostic log: each message goes to the console and is appended to an hourly file
// "<yyyy-MM-dd_HH>_Log<lastFilename>.txt" in the folder "log" beside the data folder.
class DEBUG {
  public:
    static inline bool isDebug = true;
    // Base folder of screenshot files (ends in "/"); the user's desktop by default.
    static std::string SCREENSHOT_DIRECTORY;

    // Where the application keeps its data; the log folder is <dataPath>/../log.
    static inline std::filesystem::path dataPath = ".";
    // Sources and sinks, replaceable (tests pin the time).
    static inline std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
    static std::function<double()> secondsSinceStart;
    static std::function<void(const std::string& line, bool isError)> console;  // stdout, errors to stderr

    static void Log(std::string_view lastFilename, std::string_view text) {
        Write(lastFilename, text, false);
    }
    template <class T>
    static void Log(std::string_view lastFilename, const T& obj) {
        Log(lastFilename, std::string_view(Text(obj)));
    }
    static void LogError(std::string_view lastFilename, std::string_view text, bool isScreenShot = false);
    template <class T>
    static void LogError(std::string_view lastFilename, const T& obj, bool isScreenShot = false) {
        LogError(lastFilename, std::string_view(Text(obj)), isScreenShot);
    }

    // The path of a screenshot file for now, in <SCREENSHOT_DIRECTORY><foldername>/ (created);
    // no picture is written.
    static std::string captureScreenShot(std::string_view foldername);

  private:
    static void Write(std::string_view lastFilename, std::string_view text, bool isError);
    static void WriteToConsole(const std::string& line, bool isError);
    template <class T>
    static std::string Text(const T& obj) {
        std::ostringstream out;
        out << obj;
        return out.str();
    }
};

struct FileOperation {
    // Creates `directory` when missing and gives the path of `fileName` inside it.
    static std::string GetUserDirectoryPath(const std::string& directory, const std::string& fileName);
};

}  // namespace Lumo::Logger
