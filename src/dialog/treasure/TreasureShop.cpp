/*
 * Handles the buying of chances, the refresh and the flip, each behind a numbered confirmation
 * window. A click disables the board and shows the confirmation; its OK button sends the request,
 * and its close button calls CloseConfirmation, which enables the board again. The replies to a
 * refresh and a purchase come to OnRefresh and OnBuy, which update the dialog's counts and jars
 * and show refusals for lack of coins through ShowNotice.
 */
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/security/SecurityPassword.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/treasure/TreasureTables.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

/// The confirmations, by their number in the layout.
constexpr int kFlip = 1, kRefresh = 2, kPurchase = 3;

// Indexed by size - 1, so a purchase of 3 reads the third caption. If kTreasureMostBought grows,
// the entries without text here are empty.
constexpr std::string_view kPurchaseCaptions[kTreasureMostBought] = {"1次50MB", "2次75MB", "3次100MB", "4次125MB",
                                                                     "5次150MB"};

}  // namespace

void CTreasureHouseDlg::BindShop() {
    OnClick("Remake", [this] { OnRemakeClick(); });
    OnClick("Refresh", [this] { OnRefreshClick(); });
    OnClick("AddHammer", [this] {
        m_bBuyPanelOpen = !m_bBuyPanelOpen;
        ShowCtrl("WinMainBuyHammer", m_bBuyPanelOpen);
    });
    for (int size = 1; size <= kTreasureMostBought; ++size) {
        OnClick(Format("BuyHammer%d", size), [this, size] { OnBuyClick(size); }).With([size](CCtlBase& control) {
            if (auto* button = dynamic_cast<CCtlButton*>(&control)) {
                button->SetText(kPurchaseCaptions[size - 1]);
                button->SetTextColor(0xFFFFFFFF);
            }
        });
    }
    for (int confirmation : {kFlip, kRefresh, kPurchase}) {
        OnClick(Format("Noticeokclose%d", confirmation), [this, confirmation] { CloseConfirmation(confirmation); });
    }
    OnClick("Noticeokok1", [] { Send(TreasureFlipReq{}); });
    // Both cost coins, and go through the security password.
    OnClick("Noticeokok2", [] { CSecurityPassword::Get().Send(TreasureRefreshReq{}); });
    // The size is read when the player confirms, from what OnBuyClick stored.
    OnClick("Noticeokok3", [this] { CSecurityPassword::Get().Send(TreasureBuyReq{m_nPurchaseSize}); });
}

void CTreasureHouseDlg::OnBuyClick(int size) {
    m_nPurchaseSize = size;
    EnableBoard(false);
    ShowCtrl("WinMainNoticeOK3");
    Find<CCtlLabel>("NoticeokTip31").SetTextF("您确定要购买%d次砸罐子机会吗？", size);
}

void CTreasureHouseDlg::OnRemakeClick() {
    EnableBoard(false);
    ShowCtrl("WinMainNoticeOK1");
    Find<CCtlLabel>("NoticeokTip11").SetText("翻牌后此轮砸罐子结束，必");
    Find<CCtlLabel>("NoticeokTip12").SetText("须刷新后才能继续砸罐子");
}

void CTreasureHouseDlg::OnRefreshClick() {
    EnableBoard(false);
    ShowCtrl("WinMainNoticeOK2");
    // The count of refreshes already done picks the price of the next: 2 gives the 40000 G coin
    // text, 3 the M coin text.
    Find<CCtlLabel>("NoticeokTip21").SetText(TreasureRefreshPriceText(m_nRefreshes));
}

void CTreasureHouseDlg::CloseConfirmation(int confirmation) {
    HideCtrl(Format("WinMainNoticeOK%d", confirmation));
    EnableBoard();
}

void CTreasureHouseDlg::OnRefresh(const TreasureRefreshAck& ack) {
    switch (ack.result) {
    case 0:
        EnableBoard();
        HideCtrl("WinMainNoticeOK2");
        // Raised only when the server grants the refresh, since the next price and the next
        // refusal text both depend on it.
        ++m_nRefreshes;
        m_jars = ack.value;
        for (int jar = 0; jar < kTreasureJars; ++jar) ShowWholeJar(jar, m_jars[static_cast<size_t>(jar)]);
        break;
    case TreasureRefreshAck::kTooPoor:
        HideCtrl("WinMainNoticeOK2");
        // The refresh that was refused is the one after those done today.
        if (TreasureRefreshCostsGCoins(m_nRefreshes)) ShowNotice(1, "所需G币不足");
        else ShowNotice(1, "对不起，M币不足！", "请去充值");
        break;
    case TreasureRefreshAck::kDevilThere:
        m_bDevil = true;
        HideCtrl("WinMainNoticeOK2");
        ShowDevil();
        break;
    default: break;
    }
}

void CTreasureHouseDlg::OnBuy(const TreasureBuyAck& ack) {
    HideCtrl("WinMainNoticeOK3");
    // The three named results end in notice 1, whose close button enables the board again.
    switch (ack.result) {
    case 0:
        // A plain signed addition could overflow, which C++ leaves undefined.
        m_nChancesAvailable = SaturatingAdd(m_nChancesAvailable, ack.bought);
        m_bBought = true;
        ShowAvailable();
        ShowNotice(1, Format("您成功购买了%d次使用机会", ack.bought));
        break;
    case TreasureBuyAck::kTooPoor: ShowNotice(1, "对不起，M币不足！", "请去充值"); break;
    case TreasureBuyAck::kNoMoreToday: ShowNotice(1, "每天最多购买五次，", "请明天再来"); break;
    // Left disabled, the board could never be played again.
    default: EnableBoard(); break;
    }
}
