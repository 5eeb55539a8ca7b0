/*
 * Draws a fill over a background by cropping the fill's texture rectangle to match the position.
 * OnUpdate moves the position by the step, lays the fill out again if needed and then picks the
 * label's text. m_laidOutPos holds the position of the last layout; clearing it forces a new one
 * after a change of range, direction or picture. Create makes the fill and label windows, so it
 * has to come before the calls that use them.
 */
#include "2DControl/controls/CtlProgressBar.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/effects/AnimationEffect.h"
#include "system/effect/EffectHandle.h"

namespace Ctl2D {
namespace {

constexpr float kIndicatorEyeZ = -1000;
constexpr float kIndicatorNear = 800;
constexpr float kIndicatorFar = 1200;
// In steps of the position: how far the indicator keeps from each end, and the room that it needs there.
constexpr int kStartInset = 6;
constexpr int kEndInset = 9;
constexpr int kEndRoom = 4;

}  // namespace

CCtlProgressBar::CCtlProgressBar() = default;

CCtlProgressBar::~CCtlProgressBar() {
    if (m_pIndicator) m_pIndicator->Stop();
}

bool CCtlProgressBar::Create(std::string_view forePicture, std::string_view backPicture, const Rect& rect) {
    if (!CCtlStatic::Create(backPicture, rect)) return false;
    // An unknown picture leaves the bar without a size, which is no reason to fail.
    m_pFore = &AddChild(std::make_unique<CCtlStatic>());
    m_pLabel = &m_pFore->AddChild(std::make_unique<CCtlLabel>());
    m_pFore->SetRect(GetLocalRect());
    m_pLabel->SetRect(GetLocalRect());
    SetForePicture(forePicture);
    return true;
}

void CCtlProgressBar::SetForePicture(std::string_view picture) {
    m_pFore->SetBackground(picture);
    // The full frames are kept apart, because LayOut gives the window cropped copies and must
    // start from the whole picture each time.
    m_frames = m_pFore->GetBackground()->GetFrames();
    m_laidOutPos.reset();
}

bool CCtlProgressBar::OnInput(const UIEvent& event) {
    TrackHover(event);
    return false;
}

void CCtlProgressBar::OnUpdate() {
    UpdateTooltip();
    Advance();
    if (m_laidOutPos != m_nPos) LayOut();
    if (!m_strStaticText.empty()) m_pLabel->SetText(m_strStaticText);
    else if (!m_bTextSet && m_nMax != m_nMin) m_pLabel->SetText(GetPercentText());
}

void CCtlProgressBar::SetRange(int min, int max) {
    m_nMin = min;
    m_nMax = m_nPos = max;
    m_laidOutPos.reset();
}

void CCtlProgressBar::SetPos(int position) {
    m_nPos = Clamp(position);
    m_bAnimated = m_bTextSet = false;
}

int CCtlProgressBar::Clamp(int64_t position) const {
    // The lower bound is applied last and wins if the range is inverted. The 64-bit argument lets
    // a position plus a step go beyond an int without overflow.
    return static_cast<int>(std::max<int64_t>(std::min<int64_t>(position, m_nMax), m_nMin));
}

void CCtlProgressBar::SetDirection(FillDirection direction) {
    m_direction = direction;
    m_laidOutPos.reset();
}

void CCtlProgressBar::AnimateTo(int target) {
    m_nTarget = Clamp(target);
    m_bAnimated = true;
    m_bReached = false;
}

void CCtlProgressBar::SetText(std::string_view text) {
    m_pLabel->SetText(text);
    m_bTextSet = true;
}

void CCtlProgressBar::SetTextColor(Color color) {
    m_pLabel->SetTextColor(color);
}

std::string CCtlProgressBar::GetPercentText() const {
    return m_nMax == m_nMin ? std::string() : Format("%d%%", Share(int64_t{m_nPos} - m_nMin, 100));
}

void CCtlProgressBar::Advance() {
    const int next = Clamp(int64_t{m_nPos} + m_nStep);
    if (!m_bAnimated) {
        m_nPos = next;
        return;
    }
    // The test comes before the move, so HasReachedTarget turns true one update after the position
    // arrives.
    m_bReached = m_nPos == m_nTarget;
    if (m_bReached) return;
    // Stops at the target instead of passing it: in a range of 0 to 200, position 90 with step 20
    // and target 100 becomes 100, not 110. A draining bar needs a negative step to move down.
    m_nPos = m_direction == FillDirection::Draining ? std::max(next, m_nTarget) : std::min(next, m_nTarget);
}

int CCtlProgressBar::Share(int64_t distance, int size) const {
    // The fraction is cut off: a distance of 1 in a range of 3 is 33 of 100. The product is formed
    // in 64 bits before the division.
    return m_nMax == m_nMin ? 0 : static_cast<int>(distance * size / (int64_t{m_nMax} - m_nMin));
}

void CCtlProgressBar::LayOut() {
    if (m_nMax == m_nMin) return;
    m_laidOutPos = m_nPos;

    const int filled = Share(int64_t{m_nPos} - m_nMin, GetWidth());
    const int emptyWidth = Share(int64_t{m_nMax} - m_nPos, GetWidth());
    const int emptyHeight = Share(int64_t{m_nMax} - m_nPos, GetHeight());
    PictureFrames frames = m_frames;
    for (PictureRecord& frame : frames) {
        // Never beyond the frame: its neighbours in the texture are other pictures.
        Rect& part = frame.rect;
        // SlideIn and Upward crop here, and the window is shifted below by the same amount.
        // Draining shows the empty share: at 25 in a range of 0 to 100, a height of 40 keeps the
        // top 30 pixels.
        switch (m_direction) {
        case FillDirection::Rightward: part.right = std::min(part.left + filled, part.right); break;
        case FillDirection::Leftward: part.left = std::min(part.left + emptyWidth, part.right); break;
        case FillDirection::SlideIn: part.right = std::max(part.right - emptyWidth, part.left); break;
        case FillDirection::Upward: part.top = std::min(part.top + emptyHeight, part.bottom); break;
        case FillDirection::Draining: part.bottom = std::min(part.top + emptyHeight, part.bottom); break;
        }
    }
    m_pFore->SetBackgroundFrames(std::move(frames));
    m_pFore->SetPosition({static_cast<float>(m_direction == FillDirection::SlideIn ? emptyWidth : 0),
                          static_cast<float>(m_direction == FillDirection::Upward ? emptyHeight : 0)});
    m_pFore->SetClipRect(GetClipRect());
}

void CCtlProgressBar::PlayIndicator(int kind, EffectClass displayClass, EffectPass pass, const Vec3& rotation,
                                    const Vec3& scale) {
    const int64_t range = int64_t{m_nMax} - m_nMin;
    if (range <= 0 || GetRect().IsEmpty()) return;

    // The view is as large as the bar in pixels and centred on the origin, so x below counts
    // pixels from the bar's middle. The plane z = 0 lies 1000 from the eye, between the near and
    // far limits.
    const EffectCamera camera{
        Matrix::LookAt({0, 0, kIndicatorEyeZ}, {0, 0, 0}, {0, 1, 0}),
        Matrix::Ortho(static_cast<float>(GetWidth()), static_cast<float>(GetHeight()), kIndicatorNear, kIndicatorFar)};
    if (!m_pIndicator) m_pIndicator = std::make_unique<CEffectHandle>();
    m_pIndicator->Play(kind, displayClass, pass, &camera);

    // For a range of 0 to 100 and a width of 200, a step is 2 pixels: the effect stands at -100 +
    // 12 = -88 at the start and at 100 - 18 = 82 at the end. The pixels per step are a whole
    // number, so a bar narrower than its range gets no inset.
    const int steps = m_nPos == m_nMin ? kStartInset : m_nPos == m_nMax ? -kEndInset : -1;
    const int64_t x = (int64_t{m_nPos} - m_nMax / 2) * (GetWidth() / 2) / std::max<int64_t>(range / 2, 1);
    m_pIndicator->SetTransform({static_cast<float>(x + steps * (GetWidth() / range)), 0, 0}, rotation, scale);

    Rect view = LocalRectToScreen(GetLocalRect());
    // In the same example the viewport grows by 8 pixels on both sides.
    if (m_nPos == m_nMin || m_nPos == m_nMax) {
        view.left -= Share(kEndRoom, GetWidth());
        view.right += Share(kEndRoom, GetWidth());
    }
    m_pIndicator->SetViewportRect(view);
}

}  // namespace Ctl2D
