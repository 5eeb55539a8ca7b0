#include "state/common/OwnPanel.h"

#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Player.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr Vec3 kFigureOffset{-5, 2, 0};
constexpr float kFigureScale = 2.6f;
constexpr int32_t kMostGoldLeavesShown = 99999;

int PercentOfLevel(const CPlayerInfo& player) {
    const int64_t start = LevelThreshold(player.m_wLevel - 1), end = LevelThreshold(player.m_wLevel);
    if (end <= start) return 0;
    return static_cast<int>(std::clamp<int64_t>((player.m_nExp - start) * 100 / (end - start), 0, 100));
}

}  // namespace

void COwnPanel::Bind() {
    Find<CCtlProgressBar>("exp_progress").With([](CCtlProgressBar& bar) { bar.GetLabel().SetVisible(false); });
    Listen(CPlayerInfoMgr::Get().m_onOwnRecord, [this](const CPlayerInfo& own) {
        ShowRecord(own);
        ShowExperience(own);
        ShowMoney(own);
        ShowFigure(own);
    });
    OnMessage<BalancesAck>([this](const BalancesAck& ack) {
        CPlayerInfo* own = OwnPlayer();
        if (!own) return;
        own->m_nMCoin = ack.mCoins;
        own->m_nGCoin = ack.gCoins;
        own->m_nPPoint = ack.points;
        own->m_nYPoint = ack.goldLeaves;
        ShowMoney(*own);
    });
}

void COwnPanel::ShowRecord(const CPlayerInfo& own) {
    Find<CCtlLabel>("charname")
        .SetText(own.m_szName)
        .SetTextColor(IsMasterLevel(own.m_wLevel) ? kMasterNameColor : kWhite);
    Find<CCtlLabel>("charlevel").SetText(LevelText(own.m_wLevel));
    Find<CCtlLabel>("charperformance").SetTextF("%d胜 %d负", own.m_nWins, own.m_nLosses);
    FindOptional<CCtlLabel>("VQcharperformance").SetTextF("%d胜 %d负", own.m_nWins2, own.m_nLosses2);
    Find<CCtlLabel>("charwinrate").SetTextF("%.2f%%", WinPercent(own, m_rate));
    FindOptional<CCtlLabel>("charrank").SetTextF("LV %d (%d)", own.m_wFameLevel, own.m_nFamePoints);
}

double WinPercent(const CPlayerInfo& player, WinRate rate) {
    double wins = player.m_nWins, games = wins + player.m_nDraws + player.m_nLosses;
    if (rate == WinRate::AllModes) {
        wins += player.m_nWins2;
        games += static_cast<double>(player.m_nWins2) + player.m_nLosses2;
    }
    return games > 0 ? 100 * wins / games : 0.0;
}

void COwnPanel::ShowExperience(const CPlayerInfo& own) {
    const int percent = PercentOfLevel(own);
    Find<CCtlProgressBar>("exp_progress").Call(&CCtlProgressBar::SetPos, percent);
    Find<CCtlLabel>("charexprate").SetText(own.m_wLevel == kTopLevel ? "已到最高级" : Format("%d%%", percent));
    FindOptional<CCtlLabel>("charscore").SetNumber(own.m_nExp);
}

void COwnPanel::ShowMoney(const CPlayerInfo& own) {
    Find<CCtlLabel>("charM").SetNumber(own.m_nMCoin);
    Find<CCtlLabel>("charG").SetNumber(own.m_nGCoin);
    Find<CCtlLabel>("charP").SetNumber(own.m_nPPoint);
    FindOptional<CCtlLabel>("charY").SetNumber(std::min(own.m_nYPoint, kMostGoldLeavesShown));
}

void COwnPanel::ShowFigure(const CPlayerInfo& own) {
    CCtlAvtShow* view = FindOptional<CCtlAvtShow>("AvatarShow").Get();
    if (!view) return;
    const CPackScope pack(AvatarPack::kPlayers);
    view->SetViewOffset(kFigureOffset.x, kFigureOffset.y, kFigureOffset.z);
    view->SetViewScale(kFigureScale);
    view->AttachModel(CreateAvatar(own), own.IsMale());
    view->PlayAction(MotionList::kStand, true);
}
