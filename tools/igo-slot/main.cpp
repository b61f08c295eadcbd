/*
 * Passes the arguments after the program name to IgoSlot::Main and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "IgoSlot.h"

int main(int argc, char** argv) {
    return IgoSlot::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
