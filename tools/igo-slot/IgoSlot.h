#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The slot inspection tool for players and support: "show FILE" and "sgf FILE".
namespace IgoSlot {

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_BAD_FILE = 1;
inline constexpr int EXIT_USAGE = 2;

// Runs one command on a file's bytes already in memory; `path` names the file in messages and
// tells which slot it is. A file that cannot be used gets one line on `err` and EXIT_BAD_FILE.
int RunCommand(std::string_view command, std::string_view path, std::span<const std::uint8_t> bytes,
               std::ostream& out, std::ostream& err);

// The command line: reads the file named by the arguments, then RunCommand.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace IgoSlot
