#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/Delegate.h"
#include "note/chart/NoteEvent.h"

struct NoteSetup;

enum class LeanCommand { None = 0, Left = 7, Right = 8 };

/// Where the three panels of the lean board stand. Panels and the arrays go left, centre, right.
struct LeanState {
    static constexpr int kLeft = 0, kCentre = 1, kRight = 2;

    int current = kCentre;
    int target = kCentre;
    int nextTarget = kCentre;
    bool settled = true;  ///< The current panel is the target.

    std::array<float, 3> panelX{};
    std::array<int, 3> picture = {18, 19, 20};  ///< In the table of board pictures.
    /// Lane positions of the notes on a side panel.
    std::array<int, kLaneCount> slideFrom{}, slideTo{};
    float slideStart = -200, slideEnd = 200;
    int sway = 0;

    bool animating = false;
    int phase = 1;  ///< Of the bounce, 1 to 4.
    float scale = 0;
    float shiftX = 0;

    /// The side panel that lies towards the target has no shadow.
    bool IsLeftLit() const { return !settled && (current == kLeft ? target == kCentre : target == kLeft); }
    bool IsRightLit() const { return !settled && (current == kRight ? target == kCentre : target == kRight); }
};

/// The motion of the lean board. Markers in the chart name a new target panel, and the player leans over to it.
class CLeanBoard {
public:
    static constexpr uint32_t kMarkerSample = 501, kResetSample = 502;

    explicit CLeanBoard(const NoteSetup& setup);

    const LeanState& State() const { return m_state; }
    /// Which way a marker points.
    int GetLeanPanelCode() const;
    bool AcceptsPresses() const { return m_state.settled && !(m_state.animating && m_state.phase == 1); }

    void Lean(LeanCommand command);
    /// Once a frame, with the frame clock's time.
    void Update(uint32_t now);
    /// A lane event has come into view.
    void OnEventInView(NoteEvent event, uint32_t now);
    /// A marker has passed: a board that the player has not moved leans by itself.
    void LeanStep();

    CDelegateList<int> OnLean;  ///< 8 for every command; 1 to 4 as the board arrives at a panel.
    CDelegateList<int> OnSettle;
    CDelegateList<int> OnBounce;

private:
    bool CanLean(LeanCommand command) const;
    void PickTarget();
    void ApplyLean(LeanCommand command);
    void RestartAnimation();
    void PlacePanels();
    void FillSlideTables();
    void MoveLeanPanels();
    void UpdateLeanSway();
    void AnimateLeanPull(uint32_t now);
    void BounceLean();
    void EndBounce();

    LeanState m_state;
    bool m_bTilted;
    std::array<int, kLaneCount> m_laneX;
    LeanCommand m_command = LeanCommand::None;
    bool m_bStepPending = false;  ///< The command has not moved the board yet.
    std::optional<uint32_t> m_pulledAt;
    std::optional<uint32_t> m_lastMarker;
    float m_fSpeed = 0;
};
