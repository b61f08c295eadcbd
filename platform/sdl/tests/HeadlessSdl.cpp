/*
 * Registers the headless SDL environment with GoogleTest during static initialisation, before main
 * runs.
 */
#include "HeadlessSdl.h"

namespace {
[[maybe_unused]] ::testing::Environment* const kHeadless =
    ::testing::AddGlobalTestEnvironment(new HeadlessSdl);
}
