// igo-draw-icon SIZE FILE: writes the game's icon, SIZE pixels square, to FILE as PNG.
#include "AppIcon.h"

#include "platform/sdl/PngCodec.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    int side = 0;
    const char* end = argc == 3 ? argv[1] + std::strlen(argv[1]) : nullptr;
    // from_chars stops at the first character that is not part of the number, so "48px" leaves ptr
    // at the 'p', short of end, and counts as a usage error. The argc test comes first because end
    // is null otherwise.
    if (argc != 3 || std::from_chars(argv[1], end, side).ptr != end) {
        std::cerr << "usage: igo-draw-icon SIZE FILE.png\n";
        return 2;
    }
    try {
        if (!Platform::SavePngFile(Packaging::DrawAppIcon(side), argv[2])) {
            std::cerr << "igo-draw-icon: cannot write " << argv[2] << "\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "igo-draw-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
