/*
 * Writes each message as a line of its own, flushed at once.
 */
#include "PackLog.h"

#include <iostream>

void ConsolePackLog::Log(std::string_view message) {
    std::cout << message << std::endl;
}

void ConsolePackLog::LogError(std::string_view message) {
    std::cerr << message << std::endl;
}
