#pragma once

#include <array>

#include "base/Math.h"
#include "note/NoteSetup.h"

/// Where the judge keys stand: the top left corner of the first, and the step to the next.
struct JudgeKeyLayout {
    int count = 0;
    int x = 0, y = 0;
    int step = 0;
};

/// Where each lane's hit effects are centred. Lanes that the mode lacks are at the origin.
using LaneAnchors = std::array<Vec2, kLaneCount>;

/// Positions on the note plane that follow from the setup and the size of the skin's key pictures. Any thread.
namespace FieldLayout {

constexpr int kArrowStep = 69, kSixKeyStep = 46, kMoveUpStep = 35;
constexpr int kArrowLeftX = -1, kArrowCentredX = 242;
constexpr int kSixKeyLeftX = -13, kSixKeyCentredX = 230;
constexpr int kMoveUpX = 245, kDrumX = -51;
/// The lower edge of keys that stand at the top of the board.
constexpr int kArrowKeyBottom = 119, kSixKeyBottom = 111, kDrumKeyBottom = 169;
constexpr int kTiltedLeanKeyY = 484;
/// Kelpo lanes differ in width, so they have tables in place of a step.
constexpr std::array<int, kLaneCount> kKelpoKeyX{6, 36, 47, 86, 117, 146, 157};
constexpr std::array<int, kLaneCount> kKelpoAnchorX{23, 46, 73, 100, 128, 161, 183};

/// The row of keys of an arrow or six-key board; empty for the other modes. Kelpo charts use kKelpoKeyX instead.
inline JudgeKeyLayout Keys(const NoteSetup& setup, int keyHeight) {
    const bool tilted = setup.IsTilted();
    const bool centred = setup.IsPadCentred();
    const auto top = [&](int bottom) {
        return setup.direction == NoteDirection::Up ? bottom - keyHeight : setup.JudgeLineY();
    };
    switch (setup.playMode) {
    case PlayMode::Normal:
        return {4, centred && !tilted ? kArrowCentredX : kArrowLeftX, top(kArrowKeyBottom), kArrowStep};
    case PlayMode::Reverse: return {4, centred ? kArrowCentredX : kArrowLeftX, kArrowKeyBottom - keyHeight, kArrowStep};
    case PlayMode::SixKey:
    case PlayMode::Kelpo:
        return {6, centred && !tilted ? kSixKeyCentredX : kSixKeyLeftX, top(kSixKeyBottom), kSixKeyStep};
    case PlayMode::Arrow:
        if (tilted) return {4, kArrowLeftX, kTiltedLeanKeyY, kArrowStep};
        return {4, kArrowCentredX, top(kArrowKeyBottom), kArrowStep};
    default: return {};
    }
}

/// Half the key's width serves on both axes: a key picture may be taller than the key that it shows.
inline LaneAnchors AnchorsOf(const JudgeKeyLayout& keys, int keyWidth) {
    LaneAnchors anchors{};
    const int half = keyWidth / 2;
    for (int lane = 0; lane < keys.count; ++lane)
        anchors.at(lane) = {static_cast<float>(keys.x + lane * keys.step + half), static_cast<float>(keys.y + half)};
    return anchors;
}

/// The anchors outside show time, given the size of the skin's first key picture.
inline LaneAnchors Anchors(const NoteSetup& setup, int keyWidth, int keyHeight) {
    if (setup.kelpoCharts) {
        LaneAnchors anchors{};
        const auto y = static_cast<float>(setup.JudgeLineY() + keyWidth / 2);
        for (size_t lane = 0; lane < anchors.size(); ++lane)
            anchors[lane] = {static_cast<float>(kKelpoAnchorX[lane]), y};
        return anchors;
    }
    if (setup.playMode == PlayMode::Kelpo) return {};
    if (setup.playMode == PlayMode::MoveUp)
        return AnchorsOf({6, kMoveUpX, kArrowKeyBottom - keyHeight, kMoveUpStep}, keyWidth);
    if (setup.playMode == PlayMode::Drum)
        return AnchorsOf({4, kDrumX, kDrumKeyBottom - keyHeight, kArrowStep}, keyWidth);

    JudgeKeyLayout keys = Keys(setup, keyHeight);
    if (setup.playMode == PlayMode::SixKey) keys.count = kLaneCount;
    return AnchorsOf(keys, keyWidth);
}

/// The anchors during show time, given the size of the first show-time key picture.
inline LaneAnchors ShowTimeAnchors(const NoteSetup& setup, int keyWidth, int keyHeight) {
    JudgeKeyLayout keys = Keys(setup, keyHeight);
    if (setup.playMode == PlayMode::SixKey || setup.playMode == PlayMode::Kelpo) keys.count = kLaneCount;
    const bool followsDirection = setup.playMode == PlayMode::Normal || setup.playMode == PlayMode::Arrow;
    if (followsDirection && setup.direction != NoteDirection::Up) {
        keys.x = kArrowLeftX;
        keys.y = setup.JudgeLineY();
    }
    return AnchorsOf(keys, keyWidth);
}

}  // namespace FieldLayout
