/*
 * Picks a notice by the quarter hours spent online and shows it in a message box that counts down.
 * Offer turns minutes into quarters, asks OnlineTimeNoticeKind what is due and opens the box;
 * Update, which needs the same clock, rewords it until the time is up. The owner's last quarter
 * moves only when a notice is shown.
 */
#include "dialog/common/OnlineTimeNotice.h"

#include <array>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "base/Format.h"

namespace {

constexpr std::array<std::string_view, 5> kNoticeTexts = {
    "您已进入不健康游戏时间，为了您的健康，请您立即下线休息。如不下线，您的身体将受到损害，您的收益已降为零，直到您的"
    "累计下线时间满5小时后，才能恢复正常。",
    "您已经进入疲劳游戏时间，您的游戏收益将降为正常值的50％，为了您的健康，请尽快下线休息，做适当身体活动，合理安排学习"
    "生活",
    "您累计在线时间已满3小时，请您下线休息，做适当身体活动",
    "您累计在线时间已满2小时",
    "您累计在线时间已满1小时",
};

}  // namespace

std::optional<int> OnlineTimeNoticeKind(int32_t quarters, int32_t lastQuarters, FiveHourNotice fiveHours) {
    constexpr int32_t kHalfHour = 2;
    constexpr int32_t kHour = 4;
    // True if a period boundary lies between the last notice and now: from 7 to 9 quarters, 9 / 4
    // = 2 exceeds 7 / 4 = 1, so the two-hour mark was crossed.
    const auto entersNew = [&](int32_t period) { return quarters / period > lastQuarters / period; };

    // Must come before the next check, which would hold back a repeat within the same quarter.
    if (quarters >= 5 * kHour && fiveHours == FiveHourNotice::EveryOffer) return 0;
    if (quarters <= lastQuarters) return std::nullopt;
    if (quarters >= 5 * kHour) return 0;
    if (quarters >= 3 * kHour + kHalfHour) return entersNew(kHalfHour) ? std::optional(1) : std::nullopt;
    if (quarters >= 3 * kHour) return lastQuarters != 3 * kHour ? std::optional(2) : std::nullopt;
    if (!entersNew(kHour)) return std::nullopt;
    return quarters >= 2 * kHour ? 3 : 4;
}

std::string_view OnlineTimeNoticeText(int kind) {
    return kind >= 0 && kind < static_cast<int>(kNoticeTexts.size()) ? kNoticeTexts[static_cast<size_t>(kind)] : "";
}

void COnlineTimeNotice::Offer(int32_t minutes, uint32_t now) {
    const int32_t quarters = minutes / 15;
    const std::optional<int> kind = OnlineTimeNoticeKind(quarters, m_lastQuarters, m_fiveHours);
    if (!kind) return;
    m_nKind = *kind;
    m_nStart = now;
    m_lastQuarters = quarters;
    m_pBox = &CQelUIMgr::Get().ShowMessageBox(MessageKind::Wait, true);
    m_pBox->SetText(OnlineTimeNoticeText(m_nKind));
    m_box = m_pBox->Lifetime().Observe();
}

void COnlineTimeNotice::Update(uint32_t now) {
    // Only the notice's own box is worded and closed: the question that it waits behind keeps its text and its answer;
    // and having no button, the notice must not come to stay once its minute is up.
    if (m_box.expired()) return;
    const uint32_t elapsed = now - m_nStart;
    if (elapsed <= kShownMs) {
        // Adding 1 keeps the last second from reading 0: with 500 ms left the box shows 1s.
        m_pBox->SetText(Format("%s (%ds)", OnlineTimeNoticeText(m_nKind), (kShownMs - elapsed) / 1000 + 1));
    } else {
        CQelUIMgr::Get().CloseMessageBox(*m_pBox);
        m_box.reset();
    }
}
