#pragma once
// The learned strengths of move features (written by the pattern-train tool), and the
// table the engine looks them up in: one strength per raw pattern code, so the search never
// reduces a shape under its symmetries.
//
// Text format, one feature a line, '#' starts a comment:
//     <group name> <value> <strength>
// values of the pattern group as hexadecimal canonical codes (0x...), the others in decimal.
// A feature that is not listed has strength 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/MoveFeatures.h"

namespace igo {

class PatternWeights {
  public:
    // Nothing, with the reason in `error` (line number included), when the text is damaged.
    static std::optional<PatternWeights> Parse(std::string_view text, std::string& error);

    double Strength(const MoveFeatures& features) const;
    // The strength of one feature; for the pattern group any code, mirrored codes sharing one.
    double FeatureStrength(int group, uint32_t value) const;

  private:
    PatternWeights();

    std::vector<float> byRawPattern_;          // kPatternCodes entries
    std::vector<std::vector<float>> byGroup_;  // the other groups, indexed by value
};

// Formats one line of the text (the trainer's output and the parser's input).
std::string FormatWeight(int group, uint32_t value, double strength);

// The table built into the library; nothing when it is damaged (the reason is written to
// standard error once) and the priors fall back to the hand-written ones.
const PatternWeights* BuiltInPatternWeights();

// The built-in table's text (generated from move-patterns.txt at build time).
std::string_view BuiltInPatternText();

}  // namespace igo
