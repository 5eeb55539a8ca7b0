/*
 * Shows a number in a row of child windows, one per digit position, and can count towards a new
 * value. RollTo records the roll and restarts the digits' scale effect; OnUpdate then advances the
 * roll by the local clock and hands each new value to Show, which picks the frames. StopAt drops
 * the roll first, or the next update would move the number on.
 */
#include "2DControl/controls/CtlNumLabel.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/effects/TweenEffects.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr int kRollSteps = 20;
constexpr uint32_t kRollStepMs = 50;
constexpr uint32_t kRollMs = 1000;
constexpr float kPopScale = 1.3f;
constexpr uint32_t kPopMs = 500;

}  // namespace

bool CCtlNumLabel::Create(const Rect& rect, int value, std::string_view digitPicture, uint16_t digitCount) {
    const Rect frame = CUIPicMgr::Get().GetPic(CurrentUIFolder().append(digitPicture), &m_frames).rect;
    if (m_frames.empty() || !CCtlStatic::Create({}, rect)) return false;

    const auto width = static_cast<float>(frame.Width());
    const CScaleEffect::Params pop{.centre = Vec2{width, static_cast<float>(frame.Height())} * 0.5f,
                                   .startScale = {kPopScale, kPopScale},
                                   .timing = {.duration = kPopMs}};
    for (int i = 0; i < digitCount; ++i) {
        auto* window = CreateChild<CCtlLabel>(*this, "", Rect{0, 0, frame.Width(), frame.Height()});
        if (!window) return false;
        window->SetPosition({static_cast<float>(i) * (width + static_cast<float>(m_nSpacing)), 0});
        m_digits.push_back({window, &Ctl2D::AddEffect<CScaleEffect>(*window, pop), kBlank});
    }
    Show(value);
    return true;
}

void CCtlNumLabel::OnUpdate() {
    UpdateTooltip();
    if (!m_roll) return;

    const uint32_t now = LocalTime().Now();
    // Short frames add up, because stepTime stays as it is until a full step has passed. After 70
    // ms one step counts and the spare 20 ms are dropped.
    const uint32_t steps = (now - m_roll->stepTime) / kRollStepMs;
    const bool timeUp = now - m_roll->startTime >= kRollMs;
    if (steps == 0 && !timeUp) return;

    m_roll->stepTime = now;
    const int64_t left = m_roll->target - m_nValue;
    const int64_t advance = m_roll->step * steps;
    // The roll ends exactly on its target. From 0 to 15 the step is 15 / 20 = 0, so the number
    // waits and jumps to 15 when the time is up.
    Show(timeUp || std::abs(advance) >= std::abs(left) ? m_roll->target : m_nValue + advance);
    if (m_nValue == m_roll->target) m_roll.reset();
}

void CCtlNumLabel::StopAt(int64_t value) {
    m_roll.reset();
    Show(value);
}

void CCtlNumLabel::RollTo(int value) {
    if (!m_bRollingEnabled || value == (m_roll ? m_roll->target : m_nValue)) return;
    const uint32_t now = LocalTime().Now();
    // A new target in mid-roll gets a full second again but keeps stepTime, so that frequent calls
    // do not hold back the next step.
    m_roll = Roll{value, (value - m_nValue) / kRollSteps, now, m_roll ? m_roll->stepTime : now};
    for (const Digit& digit : m_digits) digit.pop->Restart();
}

void CCtlNumLabel::SetDigitFrames(size_t position, PictureFrames frames) {
    if (position < m_digits.size()) m_digits[position].window->SetBackgroundFrames(std::move(frames));
}

std::vector<int> CCtlNumLabel::GetShownFrames() const {
    std::vector<int> frames;
    for (const Digit& digit : m_digits) frames.push_back(digit.frame);
    return frames;
}

void CCtlNumLabel::Show(int64_t value) {
    m_nValue = value;
    int64_t rest = std::abs(value);
    bool minus = value < 0;
    // Works from the lowest digit: -42 in four positions with hidden zeros gives blank, minus, 4,
    // 2. The last position is never hidden as a zero, so 0 still shows.
    for (auto digit = m_digits.rbegin(); digit != m_digits.rend(); ++digit, rest /= 10) {
        const bool leadingZero = m_bHideZero && rest == 0 && digit != m_digits.rbegin();
        if (!leadingZero) ShowFrame(*digit, static_cast<int>(rest % 10));
        else ShowFrame(*digit, std::exchange(minus, false) ? kMinusFrame : kBlank);
    }
}

void CCtlNumLabel::ShowFrame(Digit& digit, int frame) {
    // If the picture has no frame for the minus, its position stays blank.
    digit.frame = frame < std::ssize(m_frames) ? frame : kBlank;
    digit.window->SetVisible(digit.frame != kBlank);
    if (digit.frame != kBlank) digit.window->SetFrame(m_frames[static_cast<size_t>(frame)]);
}

}  // namespace Ctl2D
