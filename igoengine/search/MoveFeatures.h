#pragma once
// What a candidate move looks like to the learned move model: its 3x3 shape and a few tactical
// facts, one value per group. The model gives each (group, value) a strength; a move's
// strength is the product of its features' strengths (a Bradley-Terry team).

#include <array>
#include <cstdint>

#include "core/Board.h"

namespace igo {

enum FeatureGroup : int {
    kPatternGroup,           // 3x3 shape with the atari state of the four adjacent chains
    kCaptureGroup,           // CaptureFeature
    kEscapeGroup,            // EscapeFeature
    kAtariGroup,             // AtariFeature
    kSelfAtariGroup,         // SelfAtariFeature
    kLineGroup,              // LineValue
    kLastDistanceGroup,      // DistanceValue to the opponent's last move
    kPreviousDistanceGroup,  // DistanceValue to our own move before it
    kFeatureGroupCount,
};

enum CaptureFeature : uint32_t { kCapture = 1, kCaptureLastMove, kCaptureSavesChain, kCaptureValues };
enum EscapeFeature : uint32_t {
    kEscapeToThree = 1,
    kEscapeLadderFails,
    kEscapeLadderCaught,
    kEscapeStillAtari,
    kEscapeValues
};
enum AtariFeature : uint32_t { kAtariCaptures = 1, kAtariEscapable, kAtariValues };
enum SelfAtariFeature : uint32_t { kSelfAtariOne = 1, kSelfAtariChain, kSelfAtariValues };

constexpr uint32_t kAbsent = 0;  // the group says nothing about this move
constexpr int kLineValues = 11;
constexpr int kDistanceValues = 18;
constexpr uint32_t kPatternCodes = 1u << 20;  // 16 bits of neighbour colours, 4 atari bits

// How many values each group has (0 included), used to size the weight tables.
constexpr std::array<uint32_t, kFeatureGroupCount> kGroupValues = {
    kPatternCodes,    kCaptureValues, kEscapeValues,   kAtariValues,
    kSelfAtariValues, kLineValues,    kDistanceValues, kDistanceValues,
};

const char* FeatureGroupName(int group);

struct MoveFeatures {
    // kPatternGroup holds the raw pattern code (CanonicalPattern reduces it); every other
    // group a value below kGroupValues, kAbsent when the group does not apply.
    std::array<uint32_t, kFeatureGroupCount> value{};
};

struct MoveContext {
    Point lastMove = kPass;      // the opponent's last move, kPass for none or a pass
    Point previousMove = kPass;  // the mover's own move before it
};

// Neighbours as own / opponent / empty / edge (0 empty, 1 own, 2 opponent, 3 edge, two bits
// each in the order NW, N, NE, W, E, SW, S, SE), then one bit for each of N, W, E, S holding a
// chain in atari. Relative colours make black's shape and white's mirror image one code.
uint32_t PatternCode(const Board& board, Point p, Color toMove);

// The smallest code among the eight rotations and reflections of `code`.
uint32_t CanonicalPattern(uint32_t code);

// 1 + 2 * min(line, 4) + open, line 0 being the edge and open meaning no stone within two
// points in both directions.
uint32_t LineValue(int line, bool open);

// Bucket of dx + dy + max(dx, dy) between two points, 2 (adjacent) to 17 and more; kAbsent
// when `to` is not a point.
uint32_t DistanceValue(Point from, Point to);

// The features of the legal move p for `toMove`.
MoveFeatures ExtractFeatures(const Board& board, Point p, Color toMove, const MoveContext& context);

}  // namespace igo
