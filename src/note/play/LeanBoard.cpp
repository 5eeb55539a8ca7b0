/*
 * Moves a board of three panels one step left or right at a time, as an animation that Update
 * drives. Lean only arms a command: the panels slide while the scale is pulled down to -0.75 and
 * for 200 ms after that, then ApplyLean changes the current panel and a bounce of four phases ends
 * the motion. Markers draw nextTarget separately, and it becomes the target when the next command
 * is applied. Slide, pull and bounce advance by a fixed step per call of Update, so their pace
 * follows the frame rate.
 */
#include "note/play/LeanBoard.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"
#include "note/NoteSetup.h"

namespace {

constexpr int kLeft = LeanState::kLeft, kCentre = LeanState::kCentre, kRight = LeanState::kRight;
constexpr int kCommandEvent = 8;
constexpr float kBaseX = 243;
constexpr float kShiftFactor = 1.95f;
constexpr float kPulledScale = -0.75f;
constexpr uint32_t kSlideAfterPullMs = 200;
constexpr uint32_t kMarkerGapMs = 6000;

/// A move of one frame, and where it ends.
struct Drift {
    float step;
    float limit;
    bool byScale = false;  ///< The step is this many times the pull.

    // The sign of the step picks the side to clamp on, so a value stops exactly at its limit. The
    // pull makes the scale negative, hence the minus: a step of 80 by scale moves 60 at -0.75.
    float From(float value, float scale) const {
        const float moved = value + (byScale ? -scale * step : step);
        return step < 0 ? std::max(moved, limit) : std::min(moved, limit);
    }
};

// The four moves: from the left, from the centre leftwards, from the centre rightwards, and from the right.
size_t MoveOf(int current, LeanCommand command) {
    // The command matters only at the centre, since a side panel can be left in one direction
    // only. The caller has to check CanLean first.
    if (current == kCentre) return command == LeanCommand::Left ? 1 : 2;
    return current == kLeft ? 0 : 3;
}

// Rows go by MoveOf, columns by panel.
constexpr Drift kTiltedPanelDrifts[4][3] = {
    {{-18, 0}, {-14, -330}, {-12, 1192}},
    {{27, 200}, {80, 930, true}, {12, 1570}},
    {{-18, -823}, {-18, -450}, {-23, 0}},
    {{16, -276}, {146.66667f, 970, true}, {20, 400}},
};
constexpr Drift kFlatPanelDrifts[4][3] = {
    {{-18, 1000}, {13.333333f, 682, true}, {-12, 2176}},
    {{12, 1600}, {80, 2183, true}, {8, 2628}},
    {{-20, 270}, {13, 450}, {-18, 1583}},
    {{16, 682}, {146.66667f, 2173, true}, {20, 1300}},
};
/// By move and target.
constexpr Drift kSwayDrifts[4][3] = {
    {{-5, -90}, {-14, -180}, {-6, -100}},
    {{27, 90}, {10, 130}, {7, 120}},
    {{-9, -100}, {-18, -200}, {-13, -100}},
    {{16, 90}, {10, 210}, {10, 90}},
};

/// Offsets from the lanes.
struct Slide {
    std::array<int, kLaneCount> from, to;
    float start, end;
};

constexpr Slide kCentreSlide = {
    {-100, -175, -210, -275, -240, -195, -190}, {270, 195, 140, 100, 110, 45, 20}, -200, 200};
constexpr Slide kRightSlide = {
    {-205, -265, -310, -375, -330, -285, -280}, {-125, -175, -260, -285, -230, -185, -180}, -400, -200};
constexpr Slide kTiltedRightSlide = {
    {-225, -285, -330, -405, -370, -325, -320}, {-125, -175, -240, -295, -250, -205, -200}, -400, -200};
constexpr Slide kLeftSlide = {{270, 205, 160, 100, 40, 45, 20}, {370, 285, 230, 200, 190, 125, 100}, 400, 200};
constexpr Slide kTiltedLeftSlide = {{270, 205, 160, 100, 40, 45, 20}, {370, 305, 250, 200, 210, 145, 120}, 400, 200};

}  // namespace

CLeanBoard::CLeanBoard(const NoteSetup& setup) : m_bTilted(setup.IsTilted()), m_laneX(setup.LaneX()) {
    PlacePanels();
    FillSlideTables();
}

// A nextTarget equal to the current panel falls into the second code of its row: at the start,
// centre and centre give 3.
int CLeanBoard::GetLeanPanelCode() const {
    if (m_state.current == kLeft) return m_state.nextTarget == kCentre ? 6 : 4;
    if (m_state.current == kCentre) return m_state.nextTarget == kLeft ? 1 : 3;
    return m_state.nextTarget == kLeft ? 0 : 5;
}

bool CLeanBoard::CanLean(LeanCommand command) const {
    return m_state.current != (command == LeanCommand::Left ? kLeft : kRight);
}

void CLeanBoard::Lean(LeanCommand command) {
    if (!CanLean(command)) return;
    OnLean.Invoke(kCommandEvent);
    // A command cuts short the one before it, which still takes effect.
    if (m_bStepPending) ApplyLean(m_command);
    // This comes after ApplyLean, which may have changed the current panel; the new command is
    // then measured from there.
    if (m_state.animating) RestartAnimation();
    m_state.animating = true;
    m_command = command;
    m_bStepPending = true;
}

void CLeanBoard::RestartAnimation() {
    m_fSpeed = 0;
    m_state.phase = 1;
    m_state.shiftX = 0;
    // The scale is put just past the pulled mark and the old stamp stays, so the new command is
    // not pulled again. It is applied as soon as 200 ms have gone by since the earlier pull.
    if (m_pulledAt) m_state.scale = -0.76f;
}

void CLeanBoard::PickTarget() {
    // Target and current panel rule out at most two of the three, so the loop can always find one.
    do m_state.nextTarget = static_cast<int>(SharedRandom() % 3);
    while (m_state.nextTarget == m_state.target || m_state.nextTarget == m_state.current);
}

void CLeanBoard::ApplyLean(LeanCommand command) {
    m_bStepPending = false;
    m_state.target = m_state.nextTarget;
    m_state.sway = 0;
    // Lean checked the command before an earlier pending one was applied, so it may have become
    // impossible: two quick Lefts from the centre leave the second nowhere to go. It still takes
    // over the target, but moves nothing and raises no event.
    const bool moves = CanLean(command);
    if (moves) m_state.current += command == LeanCommand::Left ? -1 : 1;
    m_state.settled = m_state.current == m_state.target;
    if (!moves) return;
    PlacePanels();
    FillSlideTables();
    // Arrival gives 1 for left, 2 for the centre from the left, 3 for right, and 4 for the centre
    // from the right.
    OnLean.Invoke(m_state.current == kCentre && command == LeanCommand::Left ? 4 : m_state.current + 1);
    OnSettle.Invoke(1);
}

void CLeanBoard::PlacePanels() {
    using Places = std::array<float, 3>;
    constexpr std::array<Places, 3> kTilted = {{{1200, 0, 1570}, {-276, 0, 1192}, {-773, 0, -360}}};
    constexpr std::array<Places, 3> kFlat = {{{kBaseX + 1940, kBaseX, kBaseX + 2285},
                                              {kBaseX + 439, kBaseX, kBaseX + 1930},
                                              {kBaseX + 27, kBaseX, kBaseX + 360}}};
    m_state.panelX = (m_bTilted ? kTilted : kFlat)[m_state.current];
    // The panel in front changes places with the centre one.
    m_state.picture = LeanState{}.picture;
    // With the left panel current, the pictures become 19, 18, 20. Starting from the defaults
    // keeps earlier swaps from adding up.
    std::swap(m_state.picture[kCentre], m_state.picture[m_state.current]);
}

void CLeanBoard::FillSlideTables() {
    const Slide& left = m_bTilted ? kTiltedLeftSlide : kLeftSlide;
    const Slide& right = m_bTilted ? kTiltedRightSlide : kRightSlide;
    const Slide& slide = m_state.current == kCentre ? kCentreSlide : m_state.current == kLeft ? left : right;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        m_state.slideFrom[lane] = m_laneX[lane] + slide.from[lane];
        m_state.slideTo[lane] = m_laneX[lane] + slide.to[lane];
    }
    m_state.slideStart = slide.start;
    m_state.slideEnd = slide.end;
}

void CLeanBoard::Update(uint32_t now) {
    if (!m_state.animating) return;
    if (!m_pulledAt) AnimateLeanPull(now);
    // Until the pull is stamped, and for 200 ms after it, only the panels slide. Later frames
    // apply the command once, then bounce.
    if (!m_pulledAt || now - *m_pulledAt <= kSlideAfterPullMs) return MoveLeanPanels();
    if (m_bStepPending) ApplyLean(m_command);
    BounceLean();
}

void CLeanBoard::MoveLeanPanels() {
    if (!CanLean(m_command)) return;
    const auto& drifts = (m_bTilted ? kTiltedPanelDrifts : kFlatPanelDrifts)[MoveOf(m_state.current, m_command)];
    for (size_t panel = 0; panel < m_state.panelX.size(); ++panel)
        m_state.panelX[panel] = drifts[panel].From(m_state.panelX[panel], m_state.scale);
    // This one springs back from its limit.
    if (m_bTilted && m_state.panelX[kLeft] <= -823) m_state.panelX[kLeft] = -773;
    UpdateLeanSway();
}

void CLeanBoard::UpdateLeanSway() {
    // The column is the present target, not nextTarget, which takes over only in ApplyLean.
    const Drift& drift = kSwayDrifts[MoveOf(m_state.current, m_command)][m_state.target];
    m_state.sway = static_cast<int>(drift.From(static_cast<float>(m_state.sway), 0));
}

void CLeanBoard::AnimateLeanPull(uint32_t now) {
    // The speed itself grows each frame, so from a scale of 0 a flat board needs 19 frames: 0.004
    // * (1 + 2 + ... + 19) = 0.76, past 0.75. A tilted one takes 17 to the left and 12 to the
    // right.
    m_fSpeed -= !m_bTilted ? 0.004f : m_command == LeanCommand::Left ? 0.005f : 0.01f;
    m_state.scale += m_fSpeed;
    m_state.shiftX = m_state.scale * -100 * kShiftFactor;
    if (m_state.scale > kPulledScale) return;
    m_state.scale = kPulledScale;
    m_state.phase = 1;
    m_fSpeed = 0;
    m_pulledAt = now;
}

void CLeanBoard::BounceLean() {
    struct Phase {
        float tiltedStep, flatStep, end;
    };
    constexpr Phase kPhases[] = {
        {0.01f, 0.01f, 0}, {0.03f, 0.01f, 0.1f}, {-0.015f, -0.01f, -0.1f}, {0.03f, 0.01f, 0.1f}};
    // The phase stays within 1 to 4 because EndBounce resets it after the last. The scale runs
    // from -0.75 to 0, on to 0.1, back to -0.1 and up to 0.1 again.
    const Phase& phase = kPhases[m_state.phase - 1];
    const float step = m_bTilted ? phase.tiltedStep : phase.flatStep;
    float& scale = m_state.scale;

    scale += step;
    if (m_state.phase == 2) m_state.sway = 0;
    // Squaring the scale in phase 1 of a flat board keeps the shift positive while it shrinks to
    // 0.
    if (m_bTilted) m_state.shiftX = scale * -100 * kShiftFactor;
    else
        m_state.shiftX = m_state.phase == 1 ? scale * scale * 150 * (kShiftFactor + 8.5f) : scale * -200 * kShiftFactor;
    if (step > 0 ? scale < phase.end : scale > phase.end) return;
    scale = phase.end;
    if (++m_state.phase > static_cast<int>(std::size(kPhases))) EndBounce();
}

void CLeanBoard::EndBounce() {
    m_state.animating = false;
    // The last phase stops at 0.1, so the scale has to be brought back to rest here.
    m_state.scale = 0;
    // Leaving 2 rather than 1 lets AcceptsPresses stay true on a settled board during the next
    // pull, until AnimateLeanPull sets phase 1.
    m_state.phase = 2;
    m_command = LeanCommand::None;
    m_pulledAt.reset();
    if (!m_state.settled) return;
    OnLean.Invoke(m_state.current + 1);
    OnBounce.Invoke(1);
}

void CLeanBoard::OnEventInView(NoteEvent event, uint32_t now) {
    if (event.bits == kResetSample) m_lastMarker.reset();
    // An ignored marker does not renew the stamp: of markers at 10000, 15000 and 16001 ms, the
    // first and the third count. A reset sample makes the next one count at once.
    if (event.bits != kMarkerSample || (m_lastMarker && now - *m_lastMarker <= kMarkerGapMs)) return;
    m_lastMarker = now;
    PickTarget();
}

void CLeanBoard::LeanStep() {
    // Once a command has been applied, target equals nextTarget and nothing happens here until
    // another marker draws a new one. A single step is taken even if the target is two panels
    // away, so left to right stops at the centre, unsettled.
    if (m_bStepPending || m_state.nextTarget == m_state.target) return;
    Lean(m_state.nextTarget < m_state.current ? LeanCommand::Left : LeanCommand::Right);
}
