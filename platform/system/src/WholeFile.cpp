#include "igo/system/WholeFile.h"

#include <fstream>

namespace igo::system::WholeFile {

std::optional<std::vector<std::uint8_t>> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // istream::read turns a failing read into badbit; the stream buffer itself would throw.
    std::vector<std::uint8_t> data;
    char chunk[4096];
    do {
        in.read(chunk, sizeof chunk);
        data.insert(data.end(), chunk, chunk + in.gcount());
    } while (in);
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace igo::system::WholeFile
