// Drives "igo-slot show" and "igo-slot sgf" on arbitrary files. The first byte picks the command,
// the slot name and whether the digest is made valid (so the decoding is reached, not only the check).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "IgoSlot.h"
#include "SlotDigest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr const char* names[] = {"Slot_0.dat", "Slot_108.dat", "Slot_600.dat", "foreign.bin"};
    const std::uint8_t selector = data[0];
    std::vector<std::uint8_t> file(data + 1, data + size);
    if ((selector & 0x80) == 0) SlotDigest::Seal(file);
    std::ostringstream out, err;
    const int status =
        IgoSlot::RunCommand((selector & 0x40) != 0 ? "sgf" : "show", names[selector & 3], file, out, err);
    // A refusal is exactly one line; a success writes nothing to the error stream.
    const std::string message = err.str();
    if (status == IgoSlot::EXIT_BAD_FILE && (message.empty() || message.find('\n') != message.size() - 1)) {
        __builtin_trap();
    }
    if (status == IgoSlot::EXIT_OK && !message.empty()) __builtin_trap();
    return 0;
}
