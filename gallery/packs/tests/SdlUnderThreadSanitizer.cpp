// SDL is not built with ThreadSanitizer, so it cannot see SDL's own locks
// (the pixel-format list shared by concurrent decodes) and reports the
// allocations behind them as races. Ignore what happens inside SDL.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so.0\n";
}
