/*
 * Keeps one whole-number position within a range and moves it from arrow clicks, track presses,
 * the wheel or a thumb drag. SetPos only stores the clamped value and marks an update as pending;
 * the next OnUpdate snaps it, places the thumb and fires OnPosChanged. A drag runs the other way:
 * the thumb moves first, its place gives the position and the event fires at once. The slider
 * shares both paths and changes the input handling, the rounding and the resting positions.
 */
#include "2DControl/controls/CtlScrollBar.h"

#include "2DControl/controls/CtlDragView.h"
#include "platform/InputEvent.h"
#include "system/input/UIEvent.h"

namespace Ctl2D {
namespace {

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

bool CCtlScrollBar::Create(const ScrollBarParts& parts, const Rect& rect) {
    if (!CCtlStatic::Create(parts.background, rect)) return false;
    m_pUpLeft = &CreateArrow(parts.upLeft, false);
    m_pDownRight = &CreateArrow(parts.downRight, true);
    // The handle comes after the arrows because its gap is measured from the first one: an arrow
    // 16 long gives a track that starts at 17 and ends 17 before the bar's end.
    CreateHandle(parts.handle, parts.arrowGap ? LengthOf(*m_pUpLeft) + 1 : 0, {});
    return true;
}

CCtlButton& CCtlScrollBar::CreateArrow(const ButtonPictures& pictures, bool atEnd) {
    CCtlButton& arrow = AddChild(std::make_unique<CCtlButton>());
    // An arrow without a picture still exists, so OnInput can hit-test both without a null check.
    if (!pictures.normal.empty()) arrow.Create(pictures, {});
    const int width = arrow.GetWidth();
    const int height = arrow.GetHeight();
    arrow.SetPosition(m_bVertical ? At((GetWidth() - width) / 2, atEnd ? GetHeight() - 1 : -height)
                                  : At(atEnd ? GetWidth() : -width, (GetHeight() - height) / 2));
    arrow.SetAutoRepeat(true);
    arrow.OnClick.Add([this, atEnd](int, CCtlBase*, int) { atEnd ? LineDown() : LineUp(); });
    return arrow;
}

void CCtlScrollBar::CreateHandle(std::string_view picture, int gap, std::optional<int> across) {
    m_pThumb = &AddChild(std::make_unique<CCtlDragView>());
    if (!picture.empty()) m_pThumb->Create(picture, {});
    m_pThumb->OnClick.Add([this](int code, CCtlBase*, int point) { OnThumbEvent(code, point); });

    m_nTrackStart = gap;
    m_nTrackEnd = LengthOf(*this) - gap;
    m_pThumb->SetPosition(m_bVertical ? At(across.value_or((GetWidth() - m_pThumb->GetWidth()) / 2), gap)
                                      : At(gap, across.value_or((GetHeight() - m_pThumb->GetHeight()) / 2)));
}

void CCtlScrollBar::SetRange(int min, int max) {
    m_nMin = min;
    m_nMax = max;
    // In this order a maximum below the minimum gives the maximum, where std::clamp would be
    // undefined.
    m_nPos = std::min(std::max(m_nPos, min), max);
}

void CCtlScrollBar::SetPos(int64_t position) {
    m_nPos = Clamp(position);
    m_bUpdatePending = true;
}

// Takes 64 bits so that a sum such as position plus page is limited before it is narrowed to int.
int CCtlScrollBar::Clamp(int64_t position) const {
    return position > m_nMax ? m_nMax : static_cast<int>(std::max<int64_t>(position, m_nMin));
}

bool CCtlScrollBar::OnInput(const UIEvent& event) {
    // This stands before the pointer tests because the wheel has no point. A positive delta lowers
    // the position, and less than a whole notch counts as zero.
    if (m_bWheel && event.kind == EventKind::Wheel)
        SetPos(m_nPos - int64_t{event.WheelDelta() / InputEvent::kWheelNotch} * m_nLineStep);

    const Vec2 point = ScreenPoint(event);
    const bool onPart =
        event.HasPoint() && (m_pThumb->HitTest(point) || m_pUpLeft->HitTest(point) || m_pDownRight->HitTest(point));
    SetHover(event, onPart || IsUnder(event));
    if (onPart || !IsUnder(event) || !SetFocus()) return false;

    if (event.kind == EventKind::LeftDown) {
        // Measured from the thumb's leading edge: with a thumb 20 long, -5 pages back, 25 pages
        // forward and 10, a press beside the thumb, does nothing.
        const float fromThumb = Along(m_pThumb->ScreenToLocal(point));
        if (fromThumb < 0) SetPos(int64_t{m_nPos} - m_nPage);
        else if (fromThumb > static_cast<float>(LengthOf(*m_pThumb))) SetPos(int64_t{m_nPos} + m_nPage);
    }
    return true;
}

void CCtlScrollBar::OnUpdate() {
    UpdateTooltip();
    // The flag is cleared before the event fires, so a SetPos from a handler stays pending for the
    // next update.
    if (!std::exchange(m_bUpdatePending, false)) return;
    // An empty range would divide by zero below. The thumb goes to the start and no event fires.
    if (m_nMin == m_nMax) return PlaceThumb(static_cast<float>(m_nTrackStart));

    m_nPos = Snap(m_nPos);
    // In double, so that the width of the range can't overflow. Position 50 of 0 to 200 on a track
    // from 17 with a travel of 120 puts the thumb at 17 + 30 = 47.
    const double share = (static_cast<double>(m_nPos) - m_nMin) / (static_cast<double>(m_nMax) - m_nMin);
    PlaceThumb(static_cast<float>(m_nTrackStart + GetTravel() * share));
    OnPosChanged.Invoke(this, m_nPos);
}

// The point carries x in its low 16 bits and y in the next 16. The end of a drag only requests an
// update, which snaps the position and settles the thumb.
void CCtlScrollBar::OnThumbEvent(int code, int point) {
    if (code == DragCode::kLeftMove) DragThumbTo(At(point & 0xFFFF, point >> 16 & 0xFFFF));
    else if (code == DragCode::kLeftEnd) m_bUpdatePending = true;
}

void CCtlScrollBar::DragThumbTo(Vec2 screenPoint) {
    const auto start = static_cast<float>(m_nTrackStart);
    const float wanted = Along(ScreenToLocal(screenPoint) - m_pThumb->GetLeftStart());
    const float place = std::clamp(wanted, start, start + static_cast<float>(GetTravel()));
    PlaceThumb(place);
    m_nPos = Clamp(PosFromThumb(TruncToInt(place)));
    OnPosChanged.Invoke(this, m_nPos);
}

void CCtlScrollBar::PlaceThumb(float place) {
    const Vec2 old = m_pThumb->GetPosition();
    m_pThumb->SetPosition(m_bVertical ? Vec2{old.x, place} : Vec2{place, old.y});
}

int CCtlScrollBar::GetTravel() const {
    return std::max(m_nTrackEnd - m_nTrackStart - LengthOf(*m_pThumb), 0);
}

double CCtlScrollBar::PosAt(int place) const {
    // Travel is zero when the thumb fills the track or is longer, and there is then nothing to
    // divide by.
    if (GetTravel() == 0) return m_nMin;
    return m_nMin + (place - m_nTrackStart) * (static_cast<double>(m_nMax) - m_nMin) / GetTravel();
}

int CCtlScrollBar::PosFromThumb(int place) const {
    return TruncToInt(PosAt(place));
}

bool CCtlSlider::Create(std::string_view picture, std::string_view handle, const Rect& rect) {
    if (!CCtlStatic::Create(picture, rect)) return false;  // NOLINT(bugprone-parent-virtual-call): it has no arrows.
    CreateHandle(handle, 0, 0);
    return true;
}

// Stands in for the base handler, which hit-tests arrows that a slider doesn't have.
bool CCtlSlider::OnInput(const UIEvent& event) {
    const bool onTrack = IsUnder(event) && !GetThumb().HitTest(ScreenPoint(event));
    SetHover(event, onTrack);
    if (!onTrack || !SetFocus()) return false;
    if (event.kind == EventKind::LeftDown) SetPos(TruncToInt(PosAt(LocalPoint(event).x)));
    return true;
}

int CCtlSlider::PosFromThumb(int place) const {
    // Rounds where the base truncates, so a thumb at 2.6 gives 3 instead of 2.
    return TruncToInt(PosAt(place) + 0.5);
}

// Goes to the nearer grid line counted from the minimum, and up on a tie: with a step of 10 from
// 0, 14 becomes 10 and 15 becomes 20. If the next line lies beyond the maximum the position stays,
// so the maximum can be reached even off the grid.
int CCtlSlider::Snap(int position) const {
    const int64_t step = GetPageSize();
    const int64_t past = (int64_t{position} - GetMin()) % step;
    const int64_t above = position - past + step;
    if (past <= 0 || above > GetMax()) return position;
    return static_cast<int>(step - past > past ? above - step : above);
}

}  // namespace Ctl2D
