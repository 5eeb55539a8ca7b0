/*
 * Runs the reward dialog as a chain of requests and replies. A pack button swaps the choice page
 * for the prize page and asks for that pack's prizes, the reply fills the numbered prize slots,
 * and Draw asks for the pack itself. The pack clicked last is the state these steps share: the
 * draw request and the text for a successful draw both read it.
 */
#include "dialog/reward/RankRewardDlg.h"

#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Gbk.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr RankPack kEncouragementPack = 0, kWinnerPack = 1;
constexpr int kLastScrollPos = 3;

// A draw refused for another reason shows nothing.
const CResultTexts kDrawRefusals(
    {
        {-1, "您今天已经领过礼包了，请下次再来！"},
        {-2, "现在还没有到领奖时间，请在规定时间内领取奖励，不要错过噢！"},
        {-3, "您没有进入综合排行，请继续努力！进入了综合排行，每天可在此处领取一次奖励噢！"},
        {-4, "您没有进入综合排行前500名，请继续努力！每周五只要您进入综合排行的前500名，可以领取一次 优胜礼包！"},
        {-5,
         "您没有进入综合排行前100名，请继续努力！每个月的第一个周五，只要您进入综合排行的前100名，可以领取一次 "
         "明星礼包！"},
    },
    kOtherResultsPassInSilence);

std::string_view DrawnText(RankPack pack) {
    if (pack == kEncouragementPack) return "恭喜您获得了鼓励礼包！请去邮件中查收礼包！";
    if (pack == kWinnerPack) return "恭喜您获得了优胜礼包！请去邮件中查收礼包！";
    // Pack 2, the last one the buttons offer, falls through to here.
    return "恭喜您获得了明星礼包！请去邮件中查收礼包！";
}

}  // namespace

CRankRewardDlg::CRankRewardDlg()
    : CDlgBase({.layout = "StateWeb\\RankReward.xml",
                .closeOnEscape = true,
                .disableScreen = false,
                .layer = UiLayer::Reward,
                .sound = DlgSound::Silent}) {}

// A field equal to kNone changes the text instead of being printed: no days means permanent, no
// count drops the line. Seven days and a count of 2 give the name, 期限：7天 and 个数：2.
std::string CRankRewardDlg::PrizeTip(const RankPrize& prize) {
    // The name's field may lack its end; what fits in it is shown.
    std::string tip = Format("%s\n", Gbk::Cut(prize.name, RankPrize::kNameBytes - 1));
    tip += prize.days == RankPrize::kNone ? Format("期限：%s\n", "永久") : Format("期限：%d天\n", prize.days);
    if (prize.count != RankPrize::kNone) tip += Format("个数：%d\n", prize.count);
    return tip;
}

void CRankRewardDlg::Load() {
    ShowCtrl("GetReward");
    HideCtrl("ChooseReward");
    // The lambda copies `pack`, so each button keeps its own number after the loop has ended.
    for (RankPack pack = 0; pack < 3; ++pack)
        OnClick(Format("GetRewardBtn%d", pack), [this, pack] { OnPackButton(pack); });
    // Reads m_nPack at the moment of the click, not when the handler is bound.
    OnClick("Draw", [this] { Send(RankRewardDrawReq{m_nPack}); });
    OnClick("ComeBack", [this] {
        HideCtrl("ChooseReward");
        ShowCtrl("GetReward");
    });
    Find<CCtlScrollBar>("RewardScroll").With([](CCtlScrollBar& bar) {
        bar.SetRange(0, kLastScrollPos);
        bar.EnableMouseWheel(true);
        bar.SetEnabled(false);
    });
    for (const char* button : {"Close", "GetRewardClose"}) OnClick(button, [this] { SetClosed(); });
    OnMessage(this, &CRankRewardDlg::OnPrizeList);
    OnMessage(this, &CRankRewardDlg::OnDrawResult);
}

void CRankRewardDlg::OnPackButton(RankPack pack) {
    ShowCtrl("ChooseReward");
    HideCtrl("GetReward");
    // Kept for Draw and for the text in OnDrawResult, since the draw's answer is matched with no
    // pack of its own here.
    m_nPack = pack;
    Send(RankPrizesReq{pack});
}

void CRankRewardDlg::OnPrizeList(const RankPrizesAck& ack) {
    if (ack.result != 0) return;
    // The position in the reply is the slot number; slots past the reply's end keep what they
    // showed.
    for (size_t i = 0; i < ack.prizes.size(); ++i) {
        const RankPrize& prize = ack.prizes[i];
        const int slot = static_cast<int>(i);
        Find<CCtlAvtShow>(Format("RankPrize_%d", slot)).Call(&CCtlAvtShow::ShowItem, prize.code, true);
        SetCtrlTip(Format("RankTips_%d", slot), PrizeTip(prize));
    }
}

void CRankRewardDlg::OnDrawResult(const RankRewardDrawAck& ack) {
    if (ack.result == 0) return Notice(DrawnText(m_nPack));
    kDrawRefusals.Show(ack.result);
}
