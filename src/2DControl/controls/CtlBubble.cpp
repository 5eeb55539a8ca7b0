/*
 * Moves a speech bubble in timed steps and lets the mouse drag it. An older bubble eases towards a
 * spot above its newer neighbour, so moving the newest pulls the stack along. The newest eases to
 * its home, drifts upwards from there and takes the place it reaches as its new home.
 */
#include "2DControl/controls/CtlBubble.h"

#include "system/InstanceMgr.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr int kLargestOneLineSize = 7;

constexpr uint32_t kMoveStepMs = 50;
constexpr uint32_t kDriftPeriodMs = 800;
constexpr float kDrift = -10;
constexpr float kDriftStep = kDrift / 16;
constexpr float kFollowShare = 1.0f / 3;

}  // namespace

bool CCtlBubble::Create(std::string_view folder, int size, const Rect& rect) {
    // Keeps the folder current while the pictures and the mask load. Sizes count from 0 but files
    // from 1: size 0 uses N1.an, 1.an and 1.msk.
    const CUIFolderScope scope(folder);
    const std::string resting = Format("N%d.an", size + 1);
    const std::string touched = Format("%d.an", size + 1);
    const ButtonPictures pictures{
        .normal = resting, .hover = touched, .pushed = touched, .mask = Format("%d.msk", size + 1)};
    if (!CCtlButton::Create(pictures, rect, 1)) return false;

    m_nSize = size;
    m_pTextLabel = CreateChild<CCtlLabel>(*this, "empty.an", BubbleTextRect(size));
    m_pTextLabel->SetFontSpec(GetFontSpec());
    m_pTextLabel->SetSingleLine(false);
    m_pTextLabel->EnableExpressions(true);
    return true;
}

bool CCtlBubble::OnDragInput(const UIEvent& event) {
    // Pressed at (30, 40) while standing at (10, 15), it keeps an offset of (20, 25) and so stays
    // under the same spot of the pointer.
    if (event.kind == EventKind::MouseMove && IsPressed() && HoldsMouse())
        SetPosition(ScreenPoint(event) - m_grabOffset);
    return TrackPointer(event);
}

void CCtlBubble::OnLeftDown(const UIEvent& event) {
    // Leaves the home where it is but ends any drift.
    MoveHome(0);
    m_grabOffset = ScreenPoint(event) - GetPosition();
    OnClickSink(kClickCode);
    CCtlButton::OnLeftDown(event);
}

void CCtlBubble::SetNewer(const CCtlBubble* newer) {
    m_pNewer = newer;
    if (!newer) m_home = GetPosition();
}

float CCtlBubble::GetStackOffset() const {
    // A bubble 100 high of size 9 settles 35 + 20 = 55 above its neighbour.
    return static_cast<float>(GetHeight()) * 0.35f +
           static_cast<float>(std::max(m_nSize - kLargestOneLineSize, 0) * 10);
}

void CCtlBubble::MoveHome(float dy) {
    m_home.y += dy;
    m_bDrifting = m_bArrived = false;
}

void CCtlBubble::OnUpdate() {
    Float();
    // A pressed bubble takes no steps, which would pull it away from the pointer.
    if (LocalTime().CheckElapsed(m_nMoveStamp, kMoveStepMs, true) && !IsPressed()) MoveStep();
    CCtlButton::OnUpdate();
}

void CCtlBubble::Float() {
    if (!m_pNewer && m_bArrived && !m_bDrifting)
        m_bDrifting = LocalTime().CheckElapsed(m_nDriftStamp, kDriftPeriodMs, true);
}

void CCtlBubble::MoveStep() {
    if (m_pNewer)
        return SetPosition(Lerp(GetPosition(), m_pNewer->GetPosition() - Vec2{0, GetStackOffset()}, kFollowShare));

    Vec2 position = m_bDrifting ? GetPosition() : Lerp(GetPosition(), m_home, kFollowShare);
    m_bArrived = std::abs(m_home.y - position.y) <= 1;
    if (m_bDrifting) {
        position.y += kDriftStep;
        // Each step rises 0.625. Starting at home, the drift ends after 15 steps, 9.375 up,
        // because a sixteenth would pass the limit of 9.9.
        m_bDrifting = position.y + kDriftStep > m_home.y + kDrift + 0.1f;
        if (!m_bDrifting) m_home.y = position.y;
    }
    SetPosition(position);
}

}  // namespace Ctl2D
