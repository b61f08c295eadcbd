// Compiled with the model's include path only: a build in which SDL's headers can be found from
// the model fails here.
#include <gtest/gtest.h>

#include "GameModel.h"

#if __has_include(<SDL.h>) || __has_include(<SDL_render.h>) || __has_include(<Lumo/Node.h>)
#error "the game model's include path reaches SDL or the scene toolkit"
#endif

TEST(GameModelIncludePath, HoldsNeitherSdlNorTheScene) {
    SUCCEED();
}
