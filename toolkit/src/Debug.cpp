/*
 * Writes log lines to the console and to a text file, and builds paths for screenshots. Write
 * stamps the text with elapsed and local time, gets its path from GetUserDirectoryPath, which
 * creates the folder, and appends one line. The console, the elapsed clock and the screenshot
 * folder are static members that can be replaced at run time.
 */
#include "Lumo/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>

namespace Lumo::Logger {

namespace {

std::string DefaultScreenshotDirectory() {
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/Desktop/";
}

// Set during static initialisation, so elapsed times count from about program load and, being on
// the steady clock, ignore changes to the system time.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

struct LocalTime {
    std::tm tm{};
    int millis = 0;
};

LocalTime ToLocal(std::chrono::system_clock::time_point t) {
    LocalTime local;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    // localtime_r fills the caller's struct, so no static buffer is shared between threads.
    localtime_r(&seconds, &local.tm);
    const auto sinceSecond = t - std::chrono::system_clock::from_time_t(seconds);
    local.millis =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
    if (local.millis < 0) local.millis = 0;  // times before 1970
    return local;
}

// strftime pattern plus an optional three-digit millisecond part after `millisSeparator`.
std::string Format(const LocalTime& t, const char* pattern, const char* millisSeparator = nullptr) {
    char buffer[64];
    std::strftime(buffer, sizeof buffer, pattern, &t.tm);
    std::string text = buffer;
    if (millisSeparator) {
        char millis[8];
        // Padded to three digits, so 7 becomes 007 and stamps keep one width.
        std::snprintf(millis, sizeof millis, "%03d", t.millis);
        text += millisSeparator;
        text += millis;
    }
    return text;
}

std::string SecondsText(double seconds) {
    std::ostringstream out;
    // Seven significant digits, not seven decimals: 12.3456789 is written as 12.34568.
    out << std::setprecision(7) << seconds;
    return out.str();
}

}  // namespace

std::string DEBUG::SCREENSHOT_DIRECTORY = DefaultScreenshotDirectory();
std::function<void(const std::string&, bool)> DEBUG::console = WriteToConsole;
std::function<double()> DEBUG::secondsSinceStart = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
};

void DEBUG::WriteToConsole(const std::string& line, bool isError) {
    (isError ? std::cerr : std::cout) << line << '\n';
}

void DEBUG::LogError(std::string_view lastFilename, std::string_view text, bool isScreenShot) {
    if (!isDebug) return;
    if (isScreenShot) captureScreenShot("LogError");
    Write(lastFilename, text, true);
}

void DEBUG::Write(std::string_view lastFilename, std::string_view text, bool isError) {
    if (!isDebug) return;
    const std::string seconds = "(" + SecondsText(secondsSinceStart()) + ")";
    // The console line carries only the elapsed time; the file line adds local time and an (E) or
    // (L) mark.
    console(seconds + std::string(text), isError);

    const LocalTime time = ToLocal(now());
    // The log folder lies beside dataPath: for a/b it is a/b/../log.
    const std::string folder = (dataPath / ".." / "log").string();
    // The hour is part of the name, so a new file begins every hour for each lastFilename.
    const std::string fileName = Format(time, "%Y-%m-%d_%H") + "_Log" + std::string(lastFilename) + ".txt";
    // Opened in append mode for each line and closed on return, so earlier lines stay and nothing
    // is left in the stream's buffer.
    std::ofstream file(FileOperation::GetUserDirectoryPath(folder, fileName),
                       std::ios::app | std::ios::binary);
    file << seconds << Format(time, "%Y-%m-%d %H:%M:%S", " ") << (isError ? " (E)  " : " (L)  ") << text
         << '\n';
}

std::string DEBUG::captureScreenShot(std::string_view foldername) {
    const std::string fileName = Format(ToLocal(now()), "%Y%m%d%H%M%S", "") + ".png";
    return FileOperation::GetUserDirectoryPath(SCREENSHOT_DIRECTORY + std::string(foldername), fileName);
}

std::string FileOperation::GetUserDirectoryPath(const std::string& directory, const std::string& fileName) {
    // An existing directory is fine; one that cannot be created throws a filesystem_error.
    std::filesystem::create_directories(directory);
    return (std::filesystem::path(directory) / fileName).string();
}

}  // namespace Lumo::Logger
