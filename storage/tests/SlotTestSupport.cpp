/*
 * Gives the slot tests a temporary data folder, direct access to the files in it, a file size
 * limit and small builders for expected bytes. The folder is made by the first DataFolder call,
 * which also sets IGO_DATA_DIR, so that call, or one through ClearDataFolder or SlotPath, has to
 * come before the first slot is made.
 */
#include "SlotTestSupport.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace slot_test {
namespace {

struct TemporaryFolder {
    fs::path path;
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "igo-slots-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // path can be taken only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a test folder");
        path = pattern;
        ::setenv("IGO_DATA_DIR", path.c_str(), 1);
    }
    ~TemporaryFolder() {
        std::error_code error;
        // A folder left read-only could not be emptied. The error_code overloads report failures
        // without throwing, as a destructor must not throw.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path, error);
    }
};

}  // namespace

const fs::path& DataFolder() {
    static TemporaryFolder folder;
    return folder.path;
}

void ClearDataFolder() {
    // Comes first because a case that ended early may have left the folder without write
    // permission.
    fs::permissions(DataFolder(), fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
}

fs::path SlotPath(int slot) {
    return DataFolder() / ("Slot_" + std::to_string(slot) + ".dat");
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    // Without this the kernel ends the process with SIGXFSZ instead of failing the write.
    m_previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = limit.rlim_cur;
    // Lowers only the soft limit; with the hard limit untouched, an unprivileged process may raise
    // it again in the destructor.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The old limit returns before the old signal handler, so SIGXFSZ stays ignored for as long as
    // the lowered limit holds.
    limit.rlim_cur = m_previous;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, m_previousHandler);
}

Bytes Le32(std::int32_t value) {
    // Going through unsigned gives negative values their two's complement bytes: -2 becomes FE FF
    // FF FF.
    auto u = std::uint32_t(value);
    return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

Bytes Le16(std::int16_t value) {
    auto u = std::uint16_t(value);
    return {std::uint8_t(u), std::uint8_t(u >> 8)};
}

Bytes Le32s(std::initializer_list<std::int32_t> values) {
    Bytes out;
    for (std::int32_t value : values) {
        const Bytes one = Le32(value);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

Bytes Zeros(std::size_t count) {
    return Bytes(count, 0);
}

Bytes Hex(const std::string& hex) {
    Bytes out;
    std::string digits;
    for (char c : hex)
        if (c != ' ') digits += c;
    // Spaces are gone by now, so pairs may be grouped freely; an unpaired last digit is dropped.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(std::uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace slot_test
