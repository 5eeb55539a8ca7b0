#pragma once

/// Where things begin in a skin's note list (docs/formats/note-skins.md). A group has four phases for each lane.
namespace NotePicture {

constexpr int kPhases = 4;
constexpr int kRandomMark = 112, kItemBox = 140, kItemNote = 168, kEventMark = 252, kChainNote = 280;
/// From one kind of item note to the next.
constexpr int kGroupSize = 28;
constexpr int kMoveUpLine = 160, kBarLine = 336, kCapMark = 340;
/// By gem kind instead of lane.
constexpr int kGemNote = 368;
/// One picture for each gem kind; the glow has seven phases.
constexpr int kGem = 384, kShotGem = 388, kGemGlow = 392;
constexpr int kCount = 399;

}  // namespace NotePicture
