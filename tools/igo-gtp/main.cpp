// igo-gtp: the engine as a GTP version 2 program on standard input and output.
//   igo-gtp [--level N]     N = 0..7, the computer's level (default 7)
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "GtpSession.h"

namespace {

int LevelFromArgs(int argc, char** argv, bool& ok) {
    int level = 7;
    ok = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
            try {
                size_t used = 0;
                level = std::stoi(argv[++i], &used);
                ok = ok && used == std::strlen(argv[i]) && level >= 0 && level <= 7;
            } catch (const std::exception&) {
                ok = false;
            }
        } else {
            ok = false;
        }
    }
    return level;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = false;
    const int level = LevelFromArgs(argc, argv, ok);
    if (!ok) {
        std::cerr << "usage: igo-gtp [--level 0..7]\n";
        return 2;
    }
    igo::gtp::GtpSession session(level);
    std::string line;
    while (!session.QuitRequested() && std::getline(std::cin, line)) {
        std::cout << session.Handle(line) << std::flush;
    }
    return 0;
}
