#include "dialog/play/PlayTimeNotice.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/UiScope.h"
#include "base/Format.h"
#include "system/InstanceMgr.h"

namespace {

constexpr std::string_view kNoticeTexts[] = {
    "您已进入不健康游戏时间，为了您的健康，请您立即下线休息。如不下线，您的身体将受到损害，您的收益已降为零，直到您的"
    "累计下线时间满5小时后，才能恢复正常。",
    "您已经进入疲劳游戏时间，您的游戏收益将降为正常值的50％，为了您的健康，请尽快下线休息，做适当身体活动，合理安排学习"
    "生活",
    "您累计在线时间已满3小时，请您下线休息，做适当身体活动",
    "您累计在线时间已满2小时",
    "您累计在线时间已满1小时",
};

/// The quarter hours online at the last play-time notice, for the whole run of the client.
int g_nLastNoticeQuarters = 0;

}  // namespace

std::optional<int> PlayTimeNoticeKind(int quarters, int lastQuarters) {
    if (quarters >= 20) return 0;
    if (quarters <= lastQuarters) return std::nullopt;
    if (quarters >= 14) return quarters / 2 > lastQuarters / 2 ? std::optional(1) : std::nullopt;
    if (quarters >= 12) return lastQuarters != 12 ? std::optional(2) : std::nullopt;
    if (quarters / 4 > lastQuarters / 4) return quarters >= 8 ? 3 : 4;
    return std::nullopt;
}

void CPlayTimeNotice::Offer(CUiScope& scope, int minutes) {
    const int quarters = minutes / 15;
    const std::optional<int> kind = PlayTimeNoticeKind(quarters, g_nLastNoticeQuarters);
    if (!kind) return;
    m_nKind = *kind;
    m_stamp = LocalTime().Now();
    g_nLastNoticeQuarters = quarters;
    m_pBox = &scope.ShowMsgBox(MessageKind::Wait, kNoticeTexts[*kind]);
    m_box = m_pBox->Lifetime().Observe();
}

void CPlayTimeNotice::Update(uint32_t now) {
    if (!m_stamp) return;
    // The notice may wait behind a question of the player's, which it must neither close nor word; and having no
    // button, it must not be left behind when its minute is up, or it would come and never go.
    const bool own = !m_box.expired();
    const uint32_t age = now - *m_stamp;
    if (age >= kShownMs) {
        m_stamp.reset();
        if (own) CQelUIMgr::Get().CloseMessageBox(*m_pBox);
        return;
    }
    if (own) m_pBox->SetText(Format("%s (%ds)", kNoticeTexts[m_nKind], (kShownMs - age) / 1000 + 1));
}
