/*
 * Keeps a press time for each lane's key and draws the key row from it. Update turns the held
 * state of the lanes into press and release times, and DrawJudgeKeys works out the picture from
 * the time that has passed, so no frame counter is stored. The MoveUp keys keep no state here:
 * they follow the lanes and the block they are given.
 */
#include "note/field/JudgeKeys.h"

namespace {

constexpr uint32_t kIdleMs = 300, kPressMs = 50;
constexpr int kPressFrames = 5;

// Makes a key follow what the board under it does. The order of the tests matters: Kelpo charts
// keep their keys still whatever the mode, and item effects reach the keys of Normal and Reverse
// only.
Matrix KeyMotion(const FieldFrame& frame, float centreX) {
    const PlayMode mode = frame.setup.playMode;
    if (frame.setup.kelpoCharts) return {};
    if (mode == PlayMode::Drum) return DrumMatrix();
    if (mode == PlayMode::Arrow && frame.setup.IsTilted()) {
        const LeanState& lean = frame.play.lean.State();
        const bool pulled = lean.animating && lean.phase == 1;
        return pulled ? MoveBy(lean.panelX[LeanState::kCentre] - 180 * lean.scale, 0) : Matrix{};
    }
    if (mode != PlayMode::Normal && mode != PlayMode::Reverse) return {};
    if (frame.item.Sways()) return MoveBy(frame.item.SwayOffset(frame.setup.IsPadCentred()), 0);
    return frame.item.kind == Attack::kZoom ? frame.item.ZoomAbout(centreX) : Matrix{};
}

}  // namespace

void CJudgeKeys::Update(const NotePlay& play, uint32_t now) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Key& key = m_keys[lane];
        const bool held = play.lanes[lane].held;
        if (key.pressed && play.setup.kelpoCharts) {
            // A Kelpo key goes round for as long as it is held, and stops at the first step after its release.
            if (!held && !key.released) key.released = now;
            const auto stepOf = [&](uint32_t time) { return (time - *key.pressed) / kPressMs; };
            // Steps count from the press. Pressed at 1000 and released at 1120, in step 2, the key
            // stops at 1150, when step 3 begins.
            if (key.released && stepOf(now) > stepOf(*key.released)) key.pressed.reset();
        } else if (key.pressed && now - *key.pressed >= kPressFrames * kPressMs) {
            key.pressed.reset();
        }
        // A release time left over would cut the next press short.
        if (!key.pressed) key.released.reset();
        // Only the change from up to held starts a shot, and it restarts one that is still
        // running. On the drum, all lanes play key 0.
        if (held && !key.wasHeld) {
            Key& shot = m_keys[play.setup.playMode == PlayMode::Drum ? 0 : lane];
            shot.pressed = now;
            shot.released.reset();
        }
        key.wasHeld = held;
    }
}

void CJudgeKeys::DrawJudgeKeys(const FieldFrame& frame) const {
    const KeyRow row = LayOutKeys(frame.setup, SizeOf(frame.skin.IdleKeys()[0]).height);
    const bool bigDrum = frame.setup.playMode == PlayMode::Drum && frame.play.bigDrum;
    for (int lane = 0; lane < row.count; ++lane) {
        // A set is two idle and five pressed pictures: lane 2 has idle 4 and 5 and pressed 10 to
        // 14.
        const int set = bigDrum ? 1 : lane;
        TextureHandle picture = frame.skin.IdleKeys()[2 * set + frame.Phase(kIdleMs, 2)];
        if (const auto& pressed = m_keys[lane].pressed) {
            // The remainder lets a held Kelpo key go round: after 320 ms, step 6 shows picture 1.
            const auto step = static_cast<int>((frame.now - *pressed) / kPressMs % kPressFrames);
            picture = frame.skin.PressedKeys()[kPressFrames * set + step];
        }
        const float centreX = static_cast<float>(row.x[lane]) + static_cast<float>(SizeOf(picture).width) / 2;
        frame.Draw({row.x[lane], row.y}, picture, {}, kWhite, KeyMotion(frame, centreX));
    }
}

void DrawMoveUpKeys(const FieldFrame& frame, const MoveUpBlock& block, int level) {
    constexpr int kKeysY = 557, kLineFrames = 17;
    constexpr int kKeyX[] = {276, 313, 348, 383, 418, 453};
    constexpr std::pair<int, int> kMarks[] = {{0, 308}, {1, 343}, {2, 378}, {1, 413}, {0, 448}};
    const BoardPictures& pictures = frame.pictures;

    if (block.lineY) {
        const int top = *block.lineY + 50;
        // The strip fills the gap between the line's sign and the keys and is cut to fit. With the
        // line at 400 it is 107 pixels high; a line too low leaves no gap.
        if (top < kKeysY)
            frame.Draw({275, top}, pictures.moveUpJudgeLine,
                       Rect{0, 0, SizeOf(pictures.moveUpJudgeLine).width, kKeysY - top});
        frame.Draw({275, *block.lineY}, frame.skin.IdleKeys()[kLineFrames + frame.Phase(kIdleMs, 3)]);
    }
    for (size_t key = 0; key < std::size(kKeyX); ++key)
        frame.Draw({kKeyX[key], kKeysY}, pictures.moveUpKeys[key][frame.play.lanes[key].down]);
    for (const auto& [mark, x] : kMarks) frame.Draw({x, kKeysY}, pictures.moveUpKeyMarks[mark]);
    if (level >= 1 && level <= 3) frame.Draw({488, 335}, pictures.moveUpLevels[level - 1][1 - frame.Phase(250, 2)]);
}
