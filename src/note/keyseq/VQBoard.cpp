/*
 * Turns the state of play into a list of named pictures with place, colour and scale, and hands
 * each to the painter and to the test hook. SetRows supplies the rows and the typed keys, and
 * VQBeat turns the song's phase into the ball, beat and pulse that animate them. DrawRows marks
 * the board active and DrawTimingBar clears the mark again, so the level board and banners are
 * bright only when drawn between the two. DrawKeySet also decides which arrow pictures later rows
 * use.
 */
#include "note/keyseq/VQBoard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Format.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint32_t kFramePeriodMs = 45;
// Seven frames of 45 ms: a typed arrow shows its push pictures for 315 ms before the hit pictures.
constexpr uint32_t kPushFrames = 7;
constexpr uint32_t kFadeInMs = 500;
// The top byte is the alpha, so this is white at about half strength.
constexpr Color kDimmed = 0x7FFFFFFF;
constexpr Color kGlow = 0x3CE6E6E6, kGlowDimmed = 0x5C808080, kGlowCopyDimmed = 0x1E808080;
constexpr float kBannerScale = 1.2f;

/// The opposite direction on the numeric pad.
int Opposite(int key) {
    // 7 becomes 3 and 8 becomes 2.
    return 10 - key;
}

Color WithPulse(int alpha, Color rgb) {
    return WithAlpha(rgb, std::clamp(alpha, 0, 255));
}

}  // namespace

VQBeat VQBeat::Of(float phase) {
    // With this exponent a closeness of 0.5 is raised to 1/20, so the pulse stays low between
    // beats (1 - 0.95^3, about 0.14) and rises steeply near one.
    const float k = std::log2(20.0f);
    VQBeat beat;
    // A whole phase puts the ball at 0.75, the judge point: beat 3, closeness 1, pulse 1. An
    // eighth later the ball is at 0.875, midway between two beats, where closeness and pulse are
    // 0.
    beat.ball = std::fmod(phase + 0.75f, 1.0f);
    // From 0.875 on, the rounding gives 4, which the remainder turns into beat 0 of the next
    // round.
    beat.beat = static_cast<int>(std::lround(4 * beat.ball)) % 4;
    beat.closeness = std::fabs(std::fmod(beat.ball, 0.25f) * 4 - 0.5f) * 2;
    beat.pulse = 1 - std::pow(1 - std::pow(beat.closeness, k), 3.0f);
    return beat;
}

CVQBoard::CVQBoard(std::unique_ptr<IVQBoardPainter> painter) : m_pPainter(std::move(painter)) {}

void CVQBoard::SetRows(const std::vector<VQKeyRow>& rows, const VQKeyRow& typed) {
    m_vecRows = rows;
    m_typed = typed;
}

void CVQBoard::Paint(VQBoardPicture picture) {
    // The hook comes first and does not depend on a painter, so a headless board reports its
    // pictures too.
    if (m_onPaint) m_onPaint(picture);
    if (m_pPainter) m_pPainter->Paint(picture);
}

void CVQBoard::BeginDraw() {
    if (m_pPainter) m_pPainter->BeginDraw();
}

void CVQBoard::EndDraw() {
    if (m_pPainter) m_pPainter->EndDraw();
}

uint32_t CVQBoard::Elapsed(uint32_t stamp) const {
    // Stamps count from m_dwTimeBase: with now 10500, base 10000, no shift and stamp 300 the age
    // is 200 ms. The arithmetic is unsigned, so a stamp still ahead wraps to a huge age and counts
    // as long past.
    return LocalTime().Now() + m_dwTimeShift - m_dwTimeBase - stamp;
}

uint8_t CVQBoard::FindTypedRow() const {
    for (size_t row = 0; row < m_vecRows.size(); ++row) {
        const VQKeyRow& offered = m_vecRows[row];
        // A row shorter than the typed keys cannot begin with them. With nothing typed the first
        // row matches, so 0 may mean the first row, no typing or no match.
        if (offered.count < m_typed.count) continue;
        if (std::equal(m_typed.keys.begin(), m_typed.keys.begin() + m_typed.count, offered.keys.begin()))
            return static_cast<uint8_t>(row);
    }
    return 0;
}

void CVQBoard::DrawTimingBar(float phase) {
    const VQBeat beat = VQBeat::Of(phase);
    const Color color = m_bActive ? kWhite : kDimmed;
    Paint({.name = "JudgeBar.dds", .x = 391, .y = 356, .color = color});
    // The light never falls below a fifth of full strength, alpha 51, and unlike the bar and ball
    // it is not dimmed on an inactive board.
    const int alpha = static_cast<int>(255 * std::max(beat.pulse, 0.2f));
    VQBoardPicture light{.name = "JudgeLight.dds", .x = 445, .y = 364, .color = WithPulse(alpha, kWhite)};
    if (beat.beat == 3) {
        // Only the width grows, up to 1.75 times at the judge point.
        light.scaleX = 1 + 0.75f * beat.closeness;
        light.scaleAboutCentre = true;
    }
    Paint(light);
    // The travel is cut to whole pixels: at the judge point 136 * 0.75 = 102, so x is 493.
    Paint({.name = "JudgeBall.dds", .x = 391 + std::trunc(136 * beat.ball), .y = 356, .color = color});
    // Cleared for the next frame, so what is drawn after the bar is dim until rows are drawn
    // again.
    m_bActive = false;
}

void CVQBoard::DrawCrazySequence(int /*level*/, float phase, int rowsToLight, bool flash) {
    DrawRows(phase, rowsToLight, flash, true);
}

void CVQBoard::DrawRows(float phase, int rowsToLight, bool flash, bool crazy) {
    m_bActive = true;
    VQBeat beat = VQBeat::Of(phase);
    // While flashing, the colours step every 100 ms by the clock; the pulse strength still follows
    // the song.
    if (flash) beat.beat = static_cast<int>(LocalTime().Now() / 100 % 4);
    const int alpha = static_cast<int>(255 * beat.pulse);
    const int lit = std::min(rowsToLight, kShownRows);
    // Lit boards are painted even where there is no row to type. With three to light and one row,
    // boards 0 to 2 come first and then the arrows of row 0; a row beyond the lit ones gets its
    // board just before its arrows.
    for (int row = 0; row < lit; ++row) DrawBackground(row, beat.beat, alpha, flash, crazy);
    for (int row = 0; row < std::min<int>(kShownRows, static_cast<int>(m_vecRows.size())); ++row) {
        if (row >= lit) DrawBackground(row, beat.beat, alpha, flash, crazy);
        DrawArrows(m_vecRows[static_cast<size_t>(row)], row, crazy);
    }
}

void CVQBoard::DrawBackground(int row, int beat, int pulseAlpha, bool flash, bool crazy) {
    const std::string board = crazy ? "SkillBoard11" : "SkillBoard";
    const float y = 371.0f + 52.0f * static_cast<float>(row);
    Paint({.name = Format("%s_Normal0.dds", board), .x = 247, .y = y});
    Paint({.name = Format("%s_Normal1.dds", board), .x = 503, .y = y});
    std::string layer = "Color";
    Color color = 0;
    if (flash) {
        constexpr Color kFlashColors[] = {0xC8000054, 0, 0xC8005400, 0};
        // Beats 1 and 3 pulse with the song, the other two have a fixed colour and strength.
        color = beat == 1 || beat == 3 ? WithPulse(pulseAlpha, 0xFF0000) : kFlashColors[beat];
    } else {
        constexpr Color kBeatColors[] = {0x54, 0x540000, 0x5400, 0xFFFFFF};
        color = WithPulse(pulseAlpha, kBeatColors[beat]);
        if (beat == 3) layer = "Light";
    }
    // Added over the plain board, so a colour of 0 leaves it as it is.
    for (int half = 0; half < 2; ++half) {
        Paint({.name = Format("%s_%s%d.dds", board, layer, half),
               .x = half == 0 ? 244.0f : 500.0f,
               .y = y,
               .color = color,
               .additive = true});
    }
}

void CVQBoard::DrawArrows(const VQKeyRow& row, int index, bool crazy) {
    const uint32_t now = LocalTime().Now();
    const float y = 373.0f + 52.0f * static_cast<float>(index);
    // Centres the row, as each arrow takes 34 pixels: six arrows start at 387 - 102 = 285 and end
    // at 489.
    float x = (crazy ? 423.0f : 387.0f) - 17.0f * static_cast<float>(row.count);
    Color color = kWhite;
    if (!m_vecRows.empty()) {
        // The first key's stamp in the first row times the fade of all rows, so they appear
        // together: after 250 ms the alpha is 250 * 255 / 500 = 127.
        const uint32_t shown = Elapsed(m_vecRows.front().times[0]);
        if (shown < kFadeInMs) color = static_cast<Color>(shown * 255 / kFadeInMs) << 24 | 0xFFFFFF;
    }
    for (size_t key = 0; key < row.count; ++key, x += 34) {
        Paint({.name = ArrowPicture(row, key, now), .x = x, .y = y, .color = color});
    }
}

std::string CVQBoard::ArrowPicture(const VQKeyRow& row, size_t key, uint32_t now) const {
    const int code = row.keys[key];
    const bool marked = (row.markMask >> key & 1) != 0;
    const bool bonus = (row.bonusMask >> key & 1) != 0;
    // A bonus key above 10 is the hard kind and carries its direction as code - 10, so 14 shows
    // direction 4.
    const bool petHard = bonus && code > 10;
    const bool pet = bonus && !petHard;
    const int direction = petHard ? code - 10 : code;
    // The typed keys are kept once for all rows, so a row shows them only while it is marked as
    // matched.
    const bool typed = key < m_typed.count && row.matched;
    if (!typed) {
        // The waiting arrows turn on the clock alone, in a replay as in the game.
        const uint32_t frame = (now - m_dwTimeBase) / kFramePeriodMs % 16 / 2;
        if (marked) return Format("notes\\normal_c%d%d.dds", Opposite(code), frame + 1);
        if (petHard) return Format("PetNotes\\PetHardNormal%d.png", direction);
        if (pet) return Format("PetNotes\\PetNormalNormal%d.png", code);
        return Format("notes\\normal_%d%d.dds", code, frame + 1);
    }
    // Each key runs on its own stamp, so the arrows of a row go from push to hit one after
    // another.
    const uint32_t frame = Elapsed(m_typed.times[key]) / kFramePeriodMs;
    const bool eight = IsEightKeyPlay();
    if (frame < kPushFrames) {
        if (eight)
            return marked ? Format("notes\\push_c8%d%d.dds", Opposite(code), frame + 1)
                          : Format("notes\\push_8%d%d.dds", code, frame + 1);
        if (marked) return Format("notes\\push_c%d%d.dds", Opposite(code), frame + 1);
        // The pet push pictures are numbered from 0, the others from 1.
        if (petHard) return Format("PetNotes\\PetHardPush%d%d.png", direction, frame);
        if (pet) return Format("PetNotes\\PetNormalPush%d%d.png", code, frame);
        return Format("notes\\push_%d%d.dds", code, frame + 1);
    }
    // The count goes on from the push frames, so the first hit picture is 7 / 2 + 1 = 4. A marked
    // key now shows its own direction, no longer the opposite one.
    const uint32_t hit = frame % 16 / 2;
    if (eight) return Format("notes\\hit_8%d%d.dds", code, hit + 1);
    if (petHard) return Format("PetNotes\\PetHardHit%d.png", direction);
    if (pet) return Format("PetNotes\\PetNormalHit%d.png", code);
    return Format("notes\\hit_%d%d.dds", code, hit + 1);
}

void CVQBoard::DrawGlow(const std::string& name, float x, float y, float scale, Color color, float cut) {
    // Four faint copies, each two pixels off to one side, add up to a soft edge around the
    // picture.
    constexpr float kOffsets[][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    for (const auto& offset : kOffsets) {
        Paint({.name = name,
               .x = x + offset[0],
               .y = y + offset[1],
               .color = color,
               .scaleX = scale,
               .scaleY = scale,
               .widthCut = cut,
               .additive = true});
    }
}

void CVQBoard::DrawFreeStyleBanner(float value) {
    Paint({.name = "free_style.dds",
           .x = 294,
           .y = 354,
           .color = m_bActive ? kGlow : kGlowDimmed,
           .scaleX = kBannerScale,
           .scaleY = kBannerScale});
    // `value` is the share of the banner's width that glows, from the left.
    DrawGlow("free_style.dds", 294, 354, kBannerScale, m_bActive ? kGlow : kGlowCopyDimmed, value);
}

void CVQBoard::PaintFilling(const std::string& name, float x, float y, float cut) {
    // A dim picture, and over it as much of a bright copy as the progress has filled.
    Paint({.name = name, .x = x, .y = y, .color = m_bActive ? 0x80C8C8C8 : 0x5C808080});
    Paint({.name = name,
           .x = x,
           .y = y,
           .color = m_bActive ? 0xC8808080 : 0x1E808080,
           .widthCut = cut,
           .additive = true});
}

void CVQBoard::PaintProgress(const std::string& word, float wordX, const std::string& number, float numberX,
                             float progress) {
    // The word fills over the first three quarters of the progress, the number over the last.
    PaintFilling(word, wordX, 355, std::min(1.0f, progress * 4 / 3));
    PaintFilling(number, numberX, 346, std::max(0.0f, (progress - 0.75f) * 4));
}

void CVQBoard::DrawLevel(bool freeStyle, int level, float value, bool finish, float progress) {
    if (finish) {
        Paint({.name = "finish move.dds",
               .x = 294,
               .y = 362,
               .color = m_bActive ? kWhite : kDimmed,
               .scaleX = kBannerScale,
               .scaleY = kBannerScale});
    } else if (freeStyle) {
        DrawFreeStyleBanner(value);
    } else {
        // Only levels 1 to 11 have a picture, hence the clamp.
        PaintProgress("Level.dds", 282, Format("Level_%d.dds", std::clamp(level, 1, 11)), 331, progress);
    }
}

void CVQBoard::DrawFreeLevel(int level, float value, bool finish) {
    const Color white = m_bActive ? kWhite : kDimmed;
    if (finish) {
        Paint({.name = "finish move.dds",
               .x = 294,
               .y = 354,
               .color = white,
               .scaleX = kBannerScale,
               .scaleY = kBannerScale});
        // The finish move replaces both the banner and the level.
        return;
    }
    DrawFreeStyleBanner(value);
    Paint({.name = "Level.dds", .x = 282, .y = 335, .color = white});
    Paint({.name = Format("Level_%d.dds", std::clamp(level, 1, 11)), .x = 331, .y = 326, .color = white});
}

void CVQBoard::DrawPetRound(int petLevel, float progress) {
    // Without a pet level only the word fills.
    const std::string number = petLevel >= 1 && petLevel <= 9 ? Format("Level_%d.dds", petLevel) : "";
    if (number.empty()) PaintFilling("PETROUND.png", 262, 355, std::min(1.0f, progress * 4 / 3));
    else PaintProgress("PETROUND.png", 262, number, 348, progress);
}

void CVQBoard::DrawKeySet(uint8_t switchA) {
    switch (switchA) {
    case 0: Paint({.name = "4key.png", .x = 546, .y = 372}); break;
    case 1: Paint({.name = "8key.png", .x = 546, .y = 372, .color = kDimmed}); break;
    case 2: Paint({.name = "8key.png", .x = 546, .y = 374}); break;
    case 3: Paint({.name = "4key.png", .x = 546, .y = 372, .color = kDimmed}); break;
    default: break;
    }
    // The dimmed icon of cases 1 and 3 shows the other key set while the present one still holds:
    // 1 plays on with four keys, 3 with eight. A value above 3 shows no icon and means four keys.
    m_bEightKeys = switchA == 2 || switchA == 3;
}

void CVQBoard::DrawChance(uint8_t switchB) {
    if (switchB == 1) Paint({.name = "chance.png", .x = 546, .y = 428, .color = kDimmed});
    else if (switchB == 2) Paint({.name = "chance.png", .x = 546, .y = 428});
}

void CVQBoard::DrawReady() {
    Paint({.name = "ready.dds", .x = 270, .y = 290});
}

void CVQBoard::DrawStart() {
    Paint({.name = "start.dds", .x = 270, .y = 290});
}

void CVQBoard::DrawCountdown(float phase) {
    PaintCountdown(phase, "start_%d.dds");
}

void CVQBoard::DrawCrazyReady() {
    Paint({.name = "crazy\\level10count_ready.dds", .x = 270, .y = 226});
    Paint({.name = "crazy\\crazydancetime.dds", .x = 170, .y = 10});
}

void CVQBoard::DrawCrazyStart() {
    Paint({.name = "crazy\\crazydancetime.dds", .x = 170, .y = 10});
    Paint({.name = "crazy\\level10count_start.dds", .x = 270, .y = 226});
}

void CVQBoard::DrawCrazyTime() {
    Paint({.name = "crazy\\crazydancetime.dds", .x = 170, .y = 10});
}

void CVQBoard::DrawCrazyCountdown(float phase) {
    PaintCountdown(phase, "crazy\\level10count_font%d.dds");
}

void CVQBoard::PaintCountdown(float phase, const char* pictureFormat) {
    // Three, two, one over the first three beats.
    const int beat = VQBeat::Of(phase).beat;
    // Beats 0, 1 and 2 show 3, 2 and 1; beat 3 shows nothing. Both picture formats must take
    // exactly one number.
    if (beat < 3) Paint({.name = Format(pictureFormat, 3 - beat), .x = 337, .y = 210});
}
