#pragma once

#include "Lumo/Component.h"
#include "Lumo/Math.h"

#include <string>

namespace Lumo {

enum class TextAlignment { Left, Center, Right };

// A line (or lines, split at '\n') of UTF-8 text. The text is laid out in a width x height box
// placed by `pivot` like an Image; `alignment` places each line horizontally in the box, and the
// block of lines is centred vertically. A width of 0 means "as wide as the text".
class Label : public ComponentOf<Label> {
  public:
    std::string text;
    Color color = Color::Black();
    float fontSize = 32;  // canvas units (pixels of the 720 x 1280 canvas)
    TextAlignment alignment = TextAlignment::Center;
    float width = 0;
    float height = 0;
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace Lumo
