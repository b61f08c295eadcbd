/*
 * Checks the logger by pointing its static settings at a temporary folder and at fixed clocks.
 * With the local time held at 13:59:00.250 and 12.5 s since the start, whole lines and file names
 * can be compared exactly. Console output is caught in consoleLines, and file output is read back
 * from disk. One test covers a helper that creates directories.
 */
#include "Lumo/Debug.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Lumo::Logger;
namespace fs = std::filesystem;

namespace {

// A local time, as the log sees it.
std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute,
                                            int millis = 0) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date; a
    // fixed 0 could shift the hour, which is part of the file name.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(millis);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DebugTest : public ::testing::Test {
  protected:
    fs::path base;
    std::vector<std::pair<std::string, bool>> consoleLines;

    void SetUp() override {
        // The process id and the test name keep runs side by side apart. Leftovers under the same
        // name are removed first, because log files are appended to.
        base = fs::temp_directory_path() / ("lumo-debug-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        fs::create_directories(base / "data");
        DEBUG::isDebug = true;
        DEBUG::dataPath = base / "data";
        DEBUG::SCREENSHOT_DIRECTORY = (base / "shots").string() + "/";
        DEBUG::now = [] { return Local(2024, 3, 5, 13, 59, 250); };
        DEBUG::secondsSinceStart = [] { return 12.5; };
        // The lambda holds this fixture, so it is valid only while the test runs; each SetUp
        // installs a new one.
        DEBUG::console = [this](const std::string& line, bool isError) {
            consoleLines.emplace_back(line, isError);
        };
    }
    void TearDown() override { fs::remove_all(base); }
    // The log folder lies beside the data folder, not inside it.
    fs::path LogFolder() const { return base / "log"; }
};

TEST_F(DebugTest, MessageGoesToConsoleAndToTheHourlyFile) {
    DEBUG::Log("Game", std::string("hello"));
    ASSERT_EQ(consoleLines.size(), 1u);
    // The console line carries only the elapsed seconds. The file line adds the date, the
    // milliseconds and a mark, (L) for messages or (E) for errors.
    EXPECT_EQ(consoleLines[0], (std::pair<std::string, bool>{"(12.5)hello", false}));
    const fs::path file = LogFolder() / "2024-03-05_13_LogGame.txt";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(ReadAll(file), "(12.5)2024-03-05 13:59:00 250 (L)  hello\n");
}

TEST_F(DebugTest, ErrorsAreMarkedAndAppended) {
    DEBUG::Log("Game", "first");
    DEBUG::LogError("Game", 42);
    EXPECT_TRUE(consoleLines.back().second);
    EXPECT_EQ(consoleLines.back().first, "(12.5)42");
    EXPECT_EQ(ReadAll(LogFolder() / "2024-03-05_13_LogGame.txt"),
              "(12.5)2024-03-05 13:59:00 250 (L)  first\n(12.5)2024-03-05 13:59:00 250 (E)  42\n");
}

TEST_F(DebugTest, TheHourAndTheCallerNameChooseTheFile) {
    DEBUG::Log("Game", "at 13:59");
    DEBUG::Log("Net", "other caller");
    // One minute later by the clock, but in a new hour, so the same caller gets a second file.
    DEBUG::now = [] { return Local(2024, 3, 5, 14, 0); };
    DEBUG::Log("Game", "at 14:00");
    EXPECT_TRUE(fs::exists(LogFolder() / "2024-03-05_13_LogGame.txt"));
    EXPECT_TRUE(fs::exists(LogFolder() / "2024-03-05_13_LogNet.txt"));
    EXPECT_TRUE(fs::exists(LogFolder() / "2024-03-05_14_LogGame.txt"));
}

TEST_F(DebugTest, SwitchedOffWritesNothing) {
    DEBUG::isDebug = false;
    DEBUG::Log("Game", "quiet");
    // The last argument asks for a screenshot. Switched off, the logger does not even create the
    // folder for it.
    DEBUG::LogError("Game", "quiet", true);
    EXPECT_TRUE(consoleLines.empty());
    EXPECT_FALSE(fs::exists(LogFolder()));
    EXPECT_FALSE(fs::exists(base / "shots"));
}

TEST_F(DebugTest, ErrorWithScreenshotCreatesTheFolderButNoPicture) {
    DEBUG::LogError("Game", "broken", true);
    const fs::path folder = base / "shots" / "LogError";
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    // The file name is the fixed time run together down to the milliseconds: 2024-03-05
    // 13:59:00.250 gives 20240305135900250.
    EXPECT_EQ(DEBUG::captureScreenShot("LogError"), (folder / "20240305135900250.png").string());
}

TEST_F(DebugTest, UserDirectoryPathCreatesTheDirectory) {
    // Neither x nor y exists yet, so both levels have to be created.
    const std::string path = FileOperation::GetUserDirectoryPath((base / "x" / "y").string(), "f.txt");
    EXPECT_TRUE(fs::is_directory(base / "x" / "y"));
    EXPECT_EQ(path, (base / "x" / "y" / "f.txt").string());
}

}  // namespace
