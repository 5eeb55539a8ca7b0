/*
 * Picks the notice due for a player's time online and shows it in a message box with a countdown.
 * Times are compared in quarters of an hour with those of the last notice shown.
 */
#include "state/OnlineTimeNotice.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "platform/Clock.h"

std::string_view OnlineTimeText(int32_t quarters, int32_t lastQuarters) {
    constexpr int32_t kHalfHour = 2;
    constexpr int32_t kHour = 4;
    // From 13 to 14 quarters a new half hour begins, as 14 / 2 = 7 exceeds 13 / 2 = 6.
    const auto entersNew = [&](int32_t period) { return quarters / period > lastQuarters / period; };

    if (quarters <= lastQuarters) return {};
    // From five hours on, every new quarter brings a notice.
    if (quarters >= 5 * kHour) {
        return "您已进入不健康游戏时间，为了您的健康，请您立即下线休息。如不下线，您的身体将受到损害，"
               "您的收益已降为零，直到您的累计下线时间满5小时后，才能恢复正常。";
    }
    if (quarters >= 3 * kHour + kHalfHour) {
        if (!entersNew(kHalfHour)) return {};
        return "您已经进入疲劳游戏时间，您的游戏收益将降为正常值的50％，为了您的健康，请尽快下线休息，"
               "做适当身体活动，合理安排学习生活";
    }
    if (quarters >= 3 * kHour) {
        return lastQuarters != 3 * kHour ? "您累计在线时间已满3小时，请您下线休息，做适当身体活动" : "";
    }
    if (!entersNew(kHour)) return {};
    return quarters >= 2 * kHour ? "您累计在线时间已满2小时" : "您累计在线时间已满1小时";
}

void COnlineTimeNotice::OnOnlineMinutes(int32_t minutes) {
    const int32_t quarters = minutes / 15;
    const std::string_view text = OnlineTimeText(quarters, m_nLastQuarters);
    if (text.empty()) return;
    m_pBox = &CQelUIMgr::Get().ShowMessageBox(MessageKind::Wait, true);
    m_box = m_pBox->Lifetime().Observe();
    m_text = text;
    m_nStart = Clock::Now();
    // Moves on only when a notice is shown, so a skipped boundary still counts later.
    m_nLastQuarters = quarters;
}

void COnlineTimeNotice::Update() {
    constexpr uint32_t kShownMs = 60'000;
    if (m_box.expired()) return;
    // Unsigned, so it stays right when the clock wraps.
    const uint32_t elapsed = Clock::Now() - m_nStart;
    // Only the notice's own box is worded and closed: the question that it waits behind keeps its text and its answer.
    if (elapsed <= kShownMs) {
        // After 1500 ms this shows 58500 / 1000 + 1 = 59.
        m_pBox->SetText(Format("%s (%ds)", m_text, (kShownMs - elapsed) / 1000 + 1));
    } else {
        CQelUIMgr::Get().CloseMessageBox(*m_pBox);
        m_box.reset();
    }
}
