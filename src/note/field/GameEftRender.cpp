/*
 * Draws the running slots of CGameEft for one frame without changing them. Render lays down the
 * item overlays first, then goes through the slots below them in index order, on a tilted board
 * under the tilt camera as far as the combo, and last puts the end picture, the bursts, the combo
 * and the banners on top. The helpers turn a slot's frame into a scale, a colour or a row of
 * digits. Camera and blend mode are shared renderer state, so each step relies on what the one
 * before it left set.
 */
#include <span>

#include "data/room/Rings.h"
#include "note/field/GameEft.h"
#include "note/field/NoteCamera.h"
#include "system/InstanceMgr.h"
#include "system/render/RenderSysD3D.h"

namespace {

constexpr BlendPair kBlendOneOne{EngineBlendFactor::One, EngineBlendFactor::One};

/// A word pops up: large and faint at first.
Color PopColor(int frame) {
    return WithAlpha(kWhite, frame < 3 ? 0x66 : frame < 5 ? 0x7F : frame < 7 ? 0xB2 : frame < 14 ? 0xCC : 0xFF);
}

// Each entry holds for two frames and the last one for good: frames 0 and 1 give 2.0, frames 6 and
// 7 dip to 1.0, frames 8 and 9 swell again to 1.1, and from frame 12 on it stays 1.0.
float PopScale(int frame) {
    constexpr float kScales[] = {2.0f, 1.6f, 1.4f, 1.0f, 1.1f, 1.05f, 1.0f};
    return kScales[std::min(frame / 2, 6)];
}

Matrix ScaleAbout(Vec2 pivot, float scale) {
    return About(pivot, Matrix::Scaling({scale, scale, 1}));
}

void DrawCentred(const CPicSprite& sprite, TextureHandle picture, Vec2 at, Color color, const Matrix& corners = {}) {
    const Size size = SizeOf(picture);
    // Halving in whole numbers keeps a picture of odd size on whole pixels: one 25 wide moves left
    // by 12, not 12.5.
    const Point half{size.width / 2, size.height / 2};
    sprite.DrawPictureTransformed(at.x - static_cast<float>(half.x), at.y - static_cast<float>(half.y), picture, {},
                                  AllCorners(color), corners);
}

struct NumberLayout {
    Vec2 at;
    std::span<const int> shifts;  ///< Of the lowest digit, by the number of digits.
    float step;
};

// Draws from the lowest digit leftwards. The shift moves that digit right as the number gets
// longer, which keeps the row roughly centred: 123 with the combo's shifts and its step of 50 puts
// the 3 at +45, the 2 at -5 and the 1 at -55.
void DrawNumber(const CPicSprite& sprite, const CFrameList& digits, int number, const NumberLayout& layout, Color color,
                const Matrix& corners = {}) {
    number = std::max(number, 0);
    // Zero still has one digit. A number with more digits than there are shifts takes the last
    // shift and grows to the left.
    size_t count = 1;
    for (int rest = number / 10; rest > 0; rest /= 10) ++count;
    Vec2 at = layout.at + Vec2{static_cast<float>(layout.shifts[std::min(count, layout.shifts.size()) - 1]), 0};
    for (; count > 0; --count, number /= 10, at.x -= layout.step)
        DrawCentred(sprite, digits[number % 10], at, color, corners);
}

}  // namespace

void CGameEft::Render(const CPicSprite& sprite, const ActiveItem& item, uint32_t ringOptions) const {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    const bool glowing = m_setup.playMode == PlayMode::Kelpo;
    RenderOverlays(sprite);

    if (m_setup.IsTilted()) SetTiltCamera(m_setup);
    for (int index = 0; index < kSmoke; ++index) {
        // Tested before the skip below, so that the camera ends even when no combo is active. Hits
        // and holds lie on the tilted board; the slots after the combo are flat.
        if (index == kCombo && m_setup.IsTilted()) EndTiltCamera();
        if (!m_slots[index].active || index == kCombo || index == kEndPicture || index == kRoundPicture) continue;
        if (m_bDisabled && index >= kHold && index < kHoldEnd) continue;
        renderer.SetBlendMode(glowing ? kBlendAdditive : index < kHoldEnd ? kBlendOneOne : kBlendAlpha);
        RenderSlot(sprite, index, item, ringOptions);
    }
    // The last slot drawn may have left an additive mode, which the pictures below must not
    // inherit.
    renderer.SetBlendMode(kBlendAlpha);

    RenderEndPicture(sprite);
    RenderBurst(sprite);
    RenderCombo(sprite, ringOptions);
    for (const Slot& banner : std::span(m_slots).subspan(kBanner, kBannerCount)) {
        if (banner.active) sprite.DrawPicture(m_bCentred ? 368 : 128, 268, PictureOf(banner));
    }
}

void CGameEft::RenderOverlays(const CPicSprite& sprite) const {
    const auto draw = [&](const Slot& slot) {
        const Vec2 at = slot.at + slot.jitter;
        if (slot.active) DrawCentred(sprite, PictureOf(slot), at, kWhite, ScaleAbout(at, slot.scale));
    };
    for (const Slot& smoke : std::span(m_slots).subspan(kSmoke, kSmokePieces)) draw(smoke);
    // One piece shows at a time, for 150 ms: at 2400 ms, 16 % 15 picks piece 1.
    draw(m_slots[kClown + LocalTime().Now() / 150 % kClownPieces]);
}

void CGameEft::RenderSlot(const CPicSprite& sprite, int index, const ActiveItem& item, uint32_t ringOptions) const {
    const Slot& slot = m_slots[index];
    const bool word = index == kJudgeText;
    Vec2 at = slot.at;
    // With this ring the Kelpo board's words move out of the rows that stay visible; the combo below does the same.
    if (word && m_setup.playMode == PlayMode::Kelpo) at.y += ringOptions == Ring::kSecondC ? -45.0f : 135.0f;
    // Moved before the matrices are made, so that scaling and zooming pivot on the new place.
    if (m_setup.kelpoCharts && slot.list == kHitList) at.y -= 30;
    if (m_setup.kelpoCharts && slot.list == kHoldList) at.y += 8;

    Matrix corners = word ? ScaleAbout(at, 0.8f * PopScale(slot.frame)) : Matrix{};
    if (m_setup.playMode == PlayMode::Drum) {
        // What sits on the board turns with it; words stay upright.
        if (slot.list == kHitList || slot.list == kHoldList) corners = ScaleAbout(at, 2);
        if (index < kCombo || index >= kLaneFlash) corners *= DrumMatrix();
    } else if (item.kind == Attack::kSway || item.kind == Attack::kSwayVariant) {
        corners *= MoveBy(item.SwayOffset(), 0);
    } else if (item.kind == Attack::kZoom) {
        corners *= item.ZoomAbout(at.x);
    }
    DrawCentred(sprite, PictureOf(slot), at, word ? PopColor(slot.frame) : 0xCCFFFFFF, corners);
}

void CGameEft::RenderEndPicture(const CPicSprite& sprite) const {
    constexpr int kRestSteps = 20;
    // The end picture hides a round picture that runs at the same time.
    const Slot& slot = m_slots[m_slots[kEndPicture].active ? kEndPicture : kRoundPicture];
    if (!slot.active) return;

    // It slides in from the left, rests in the middle and leaves to the right.
    const Size size = SizeOf(PictureOf(slot));
    const int step = (size.width + kScreenWidth) / 30;
    const int arrival = (size.width / 2 + kScreenWidth / 2) / step;
    // The steps spent resting are taken off the count. If both widths add up to 1200, a step is 40
    // pixels and arrival is 15, so cycles 10, 25 and 40 give 10, 15 and 20 moves.
    const int moves = slot.cycles - std::clamp(slot.cycles - arrival, 0, kRestSteps);
    const int top = (kScreenHeight - size.height) / 2;
    sprite.DrawPicture(static_cast<float>(moves * step - size.width), static_cast<float>(top), PictureOf(slot));
}

void CGameEft::RenderBurst(const CPicSprite& sprite) const {
    constexpr int kShifts[kBurstKinds][5] = {{0, 10, 20, 30, 40}, {0, 15, 30, 45, 60}, {0, 18, 36, 54, 72}};
    for (int kind = 0; kind < kBurstKinds; ++kind) {
        const Slot& slot = m_slots[kBurst + 2 * kind];
        if (!slot.active) continue;
        // Slides right by 40 pixels a frame and stops after six, 240 pixels from its start.
        const Vec2 at = slot.at + Vec2{static_cast<float>(40 * std::min(slot.frame, 6)), 0};
        DrawCentred(sprite, PictureOf(slot), at, 0xCFFFFFFF);
        // The digits of a kind are the list right after its picture's list.
        DrawNumber(sprite, List(slot.list + 1), m_nBurstValue,
                   {{at.x, 346}, kShifts[kind], static_cast<float>(24 + 6 * kind)}, kWhite);
    }
}

void CGameEft::RenderCombo(const CPicSprite& sprite, uint32_t ringOptions) const {
    constexpr int kShifts[] = {0, 20, 45, 70};
    const Slot& slot = m_slots[kCombo];
    if (!slot.active) return;

    // Word and digits scale about the same column, so they stay in line while they pop.
    float pivotX = slot.at.x;
    Vec2 digits{slot.at.x, 346};
    if (m_setup.playMode == PlayMode::MoveUp) {
        pivotX = 170;
        digits = {180, 376};
    } else if (m_setup.playMode == PlayMode::Drum) {
        digits.x = 135;
    } else if (m_setup.playMode == PlayMode::Kelpo && (m_setup.kelpoCharts || !m_bCentred)) {
        digits.y = ringOptions == Ring::kSecondC ? 26 : 266;
    }

    const float scale = PopScale(slot.frame) * (m_setup.kelpoCharts ? 0.55f : 0.8f);
    const Color color = PopColor(slot.frame);
    DrawCentred(sprite, PictureOf(slot), slot.at, color, ScaleAbout({pivotX, 286}, scale));
    DrawNumber(sprite, List(kDigitList), m_nCombo, {digits, kShifts, 50}, color,
               ScaleAbout({pivotX, m_setup.kelpoCharts ? 246.0f : 326.0f}, scale));
}
