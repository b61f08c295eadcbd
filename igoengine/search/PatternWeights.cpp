/*
 * Loads feature strengths from text and multiplies them into one strength per move. Parse is all
 * or nothing: the first bad line ends it with a message. Patterns are listed once by canonical
 * code, then spread over all raw codes, so that Strength needs one table read per group and no
 * symmetry work. A feature that is not listed keeps strength 1 and leaves the product unchanged.
 * The built-in table goes through the same parser on first use.
 */
#include "search/PatternWeights.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace igo {
namespace {

std::string_view Trim(std::string_view s) {
    // Includes the carriage return, so text with Windows line ends parses the same.
    const size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// Splits on blanks; false when there are not exactly three fields.
bool SplitThree(std::string_view line, std::string_view (&fields)[3]) {
    int n = 0;
    while (!line.empty()) {
        const size_t end = line.find_first_of(" \t");
        // Tested before the write, so a fourth field is refused instead of running past the array.
        // The line must come in trimmed: a leading blank would yield an empty first field.
        if (n == 3) return false;
        fields[n++] = line.substr(0, end);
        line = end == std::string_view::npos ? std::string_view{} : Trim(line.substr(end));
    }
    return n == 3;
}

int GroupOf(std::string_view name) {
    for (int g = 0; g < kFeatureGroupCount; ++g)
        if (name == FeatureGroupName(g)) return g;
    return -1;
}

std::optional<uint32_t> ParseValue(int group, std::string_view text) {
    int base = 10;
    if (group == kPatternGroup) {
        // The prefix is stripped by hand because from_chars does not accept it, even in base 16.
        if (text.substr(0, 2) != "0x") return std::nullopt;
        text.remove_prefix(2);
        base = 16;
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The end check refuses trailing characters such as "12a", and the range check keeps the value
    // a valid index into its group's table.
    if (ec != std::errc() || end != text.data() + text.size() || value >= kGroupValues[size_t(group)]) {
        return std::nullopt;
    }
    // A pattern must be given in canonical form, since Parse looks it up by that code alone:
    // 0x10008 passes, its turned form 0x40200 does not. In the other groups 0 means absent and
    // must keep strength 1.
    if (group == kPatternGroup ? CanonicalPattern(value) != value : value == kAbsent) return std::nullopt;
    return value;
}

// Read straight into a float: a value a float cannot hold would otherwise turn into an
// infinity or a zero, and the priors take its logarithm.
std::optional<float> ParseStrength(std::string_view text) {
    float strength = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), strength);
    // from_chars accepts "inf" and "nan", hence isfinite. min() is the smallest normal positive
    // float, so zero, negative and subnormal strengths are refused too.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(strength) ||
        strength < std::numeric_limits<float>::min()) {
        return std::nullopt;
    }
    return strength;
}

}  // namespace

PatternWeights::PatternWeights() : byRawPattern_(kPatternCodes, 1.0f) {
    for (int g = 0; g < kFeatureGroupCount; ++g) {
        // The pattern group gets an empty table, which keeps byGroup_ indexed by group number.
        byGroup_.emplace_back(g == kPatternGroup ? 0 : kGroupValues[size_t(g)], 1.0f);
    }
}

std::optional<PatternWeights> PatternWeights::Parse(std::string_view text, std::string& error) {
    PatternWeights weights;
    std::unordered_map<uint32_t, float> patterns;
    std::unordered_set<uint64_t> seen;
    int features = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        auto fail = [&](const char* what) {
            error = "line " + std::to_string(lineNumber) + ": " + what + ": \"" + std::string(line) + "\"";
            return std::nullopt;
        };
        std::string_view fields[3];
        if (!SplitThree(line, fields)) return fail("expected <group> <value> <strength>");
        const int group = GroupOf(fields[0]);
        if (group < 0) return fail("unknown feature group");
        const std::optional<uint32_t> value = ParseValue(group, fields[1]);
        if (!value) return fail("bad feature value");
        const std::optional<float> strength = ParseStrength(fields[2]);
        if (!strength) return fail("bad strength");
        // Group in the high half and value in the low half make one key: capture 1 becomes
        // 0x100000001, distinct from escape 1.
        if (!seen.insert(uint64_t(group) << 32 | *value).second) return fail("feature listed twice");
        if (group == kPatternGroup) {
            patterns.emplace(*value, *strength);
        } else {
            weights.byGroup_[size_t(group)][*value] = *strength;
        }
        ++features;
    }
    if (features == 0) {
        error = "no features";
        return std::nullopt;
    }
    // Runs CanonicalPattern over all 2^20 codes, a cost paid once per parse. Codes whose canonical
    // form was not listed keep 1.
    for (uint32_t code = 0; code < kPatternCodes; ++code) {
        const auto it = patterns.find(CanonicalPattern(code));
        if (it != patterns.end()) weights.byRawPattern_[code] = it->second;
    }
    return weights;
}

// With pattern strength 2, capture strength 3 and the rest absent or unlisted, the result is 6.
// Indexes are not checked here, so the values must stay below kGroupValues.
double PatternWeights::Strength(const MoveFeatures& features) const {
    double strength = byRawPattern_[features.value[kPatternGroup]];
    for (int g = kPatternGroup + 1; g < kFeatureGroupCount; ++g) {
        strength *= byGroup_[size_t(g)][features.value[size_t(g)]];
    }
    return strength;
}

double PatternWeights::FeatureStrength(int group, uint32_t value) const {
    // at() throws std::out_of_range for a bad group or value, unlike the unchecked reads in
    // Strength.
    return group == kPatternGroup ? byRawPattern_.at(value) : byGroup_.at(size_t(group)).at(value);
}

std::string FormatWeight(int group, uint32_t value, double strength) {
    char text[96];
    if (group == kPatternGroup) {
        // Five hex digits hold the 20 bits of a code. The line has the shape Parse reads, with the
        // strength rounded to six significant digits.
        std::snprintf(text, sizeof text, "%s 0x%05x %.6g", FeatureGroupName(group), unsigned(value),
                      strength);
    } else {
        std::snprintf(text, sizeof text, "%s %u %.6g", FeatureGroupName(group), unsigned(value), strength);
    }
    return text;
}

const PatternWeights* BuiltInPatternWeights() {
    // A function-local static: parsed once even with several threads calling, so a failure is
    // reported once and each later call returns null again.
    static const std::optional<PatternWeights> weights = [] {
        std::string error;
        std::optional<PatternWeights> parsed = PatternWeights::Parse(BuiltInPatternText(), error);
        if (!parsed)
            std::fprintf(stderr, "move patterns unusable, hand-written priors in use: %s\n", error.c_str());
        return parsed;
    }();
    return weights ? &*weights : nullptr;
}

}  // namespace igo
