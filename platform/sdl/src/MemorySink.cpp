/*
 * Lets SDL code write into a growing byte vector as if it were a file. OpenGrowingSink fills an
 * SDL_RWops with the callbacks above it and stores the vector's address in the stream, where
 * TargetOf finds it again.
 */
#include "MemorySink.h"

namespace Platform {
namespace {

std::vector<std::uint8_t>& TargetOf(SDL_RWops* stream) {
    return *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* stream) {
    return static_cast<Sint64>(TargetOf(stream).size());
}

Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only "where am I" is answered; the encoder never rewinds.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return SinkSize(stream);
    return -1;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    const auto* begin = static_cast<const std::uint8_t*>(data);
    TargetOf(stream).insert(TargetOf(stream).end(), begin, begin + size * count);
    // SDL expects the number of items, not bytes: 3 items of 4 bytes append 12 bytes and return 3.
    return count;
}

int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* OpenGrowingSink(std::vector<std::uint8_t>& target) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &target;
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    return stream;
}

}  // namespace Platform
