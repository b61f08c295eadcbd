#pragma once

#include "platform/sdl/SdlRuntime.h"

#include <gtest/gtest.h>

#include <memory>

// SDL with the dummy drivers, once for the whole test program.
class HeadlessSdl : public ::testing::Environment {
  public:
    void SetUp() override {
        s_runtime = std::make_unique<Platform::SdlRuntime>(Platform::SdlRuntimeOptions{true, true});
    }
    void TearDown() override { s_runtime.reset(); }
    static Platform::SdlRuntime& Runtime() { return *s_runtime; }

  private:
    static inline std::unique_ptr<Platform::SdlRuntime> s_runtime;
};
