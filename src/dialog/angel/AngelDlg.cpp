/*
 * Shows the player's standing with one of two angels and sends wishes to that angel. Load takes
 * the side from the state shared through AngelDlgMgr and asks for the status, which OnStatus turns
 * into the bouquet count, the tips and the hearts. A wish, quick or composed, passes through
 * ConfirmWish and is sent only after the player agrees; a successful answer makes OnWishAck ask
 * for the status again. Leave stores the number of the next dialog in the same shared state.
 */
#include "dialog/angel/AngelDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Math.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/angel/AngelRules.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// Other refusals show nothing.
const CResultTexts kRefusals(
    {
        {WishAck::kNoBouquets, "您的天使花束数量不足，请检查。"},
        {WishAck::kTooLong, "许愿内容过长"},
        {WishAck::kBouquetPack, "天使花束礼包"},
    },
    kOtherResultsPassInSilence);

}  // namespace

CAngelDlg::CAngelDlg()
    : CDlgBase({.layout = "angel\\AngelDlg.xml", .effects = DlgEffect::All, .closeOnEscape = true}) {}

void CAngelDlg::Load() {
    // Any stored value other than Light counts as Dark.
    m_angel = AngelDlgMgr().m_byAngel == static_cast<uint8_t>(AngelSide::Light) ? AngelSide::Light : AngelSide::Dark;
    if (const CPlayerInfo* own = OwnPlayer()) {
        m_strNickname = own->m_szName;
        m_strPartner = own->m_szPartnerName;
    }
    for (const char* hidden : {"WinMakeWish", "WinGetMoney", "AngelWishB", "AngelWishW"}) HideCtrl(hidden);
    // The hearts start hidden; OnStatus shows as many as the level once it is known.
    HideCtrlRange("AngelHeart", 0, kAngelLevels - 1);
    ShowCtrl("AngelbgW", m_angel == AngelSide::Light);
    ShowCtrl("AngelbgB", m_angel != AngelSide::Light);
    Find<CCtlLabel>("nickname").SetText(m_strNickname);
    // A wish as a couple can be chosen only when a partner's name is known.
    Find("couplecheck").SetEnabled(!m_strPartner.empty());

    OnClick("Angelreturn", [this] { Close(); });
    OnClick("AngelWishList", [this] { Leave(NextDialog::kWishGiftList); });
    OnClick("AngelWishB", [this] { Leave(NextDialog::kWishList); });
    OnClick("AngelWishW", [this] { Leave(NextDialog::kWishList); });
    OnClick("MakeOneWish", [this] { OnMakeOneWish(); });
    OnClick("couplecheck", [this] {
        const bool couple = Find<CCtlButton>("couplecheck").IsChecked();
        Find<CCtlLabel>("nickname").SetText(couple ? Format("%s,%s", m_strNickname, m_strPartner) : m_strNickname);
    });
    OnClick("wishput", [this] {
        // The server judges the length; what the filter masks goes masked, not cut.
        CWordFilter filter;
        // The fields are read at this click, so the wish waiting for confirmation is a copy that
        // later changes to the window don't touch.
        ConfirmWish({.angel = m_angel,
                     .silent = Find<CCtlButton>("wishsilently").IsChecked(),
                     .couple = Find<CCtlButton>("couplecheck").IsChecked(),
                     .content = filter.Filter(Find<CCtlEdit>("content").GetText())});
    });
    OnClick("wishcancel", [this] {
        EnableCtrl("WinAngel");
        HideCtrl("WinMakeWish");
    });
    OnMessage(this, &CAngelDlg::OnStatus);
    OnMessage(this, &CAngelDlg::OnWishAck);
    Send(AngelStatusReq{});
}

void CAngelDlg::Leave(int32_t next) {
    Close();
    AngelDlgMgr().m_nNextDlg = next;
}

// The whole answer is kept because OnWishAck later needs its penalty for the result text.
void CAngelDlg::OnStatus(const AngelStatusAck& ack) {
    if (ack.result != 0) return;
    m_status = ack;
    Find<CCtlLabel>("AngelMyMoney").SetNumber(ack.bouquets);
    SetCtrlTip("AngelMyMoneyTip", BouquetTip(ack.bouquets));
    const AngelStanding& standing = m_angel == AngelSide::Light ? ack.light : ack.dark;
    // A level the table lacks shows no heart and keeps the tip as it was.
    const std::optional<int32_t> points = AngelLevelPoints(standing.level);
    if (!points) return;
    // The last number is what is still missing: with 100 points required and a devotion of 30, it
    // is 70.
    SetCtrlTip("AngelHeartTip", Format("等级：%d（%d），升级需要%d", standing.level, standing.devotion,
                                       SaturatingSub(*points, standing.devotion)));
    // Hearts are numbered from 0, so level 3 shows 0 to 2.
    ShowCtrlRange("AngelHeart", 0, standing.level - 1);
}

// With "overcheck" ticked the composing window is skipped and a quick wish without text goes
// straight to the confirmation. Otherwise the main window is disabled until the wish is confirmed
// or cancelled.
void CAngelDlg::OnMakeOneWish() {
    if (!Find<CCtlButton>("overcheck").IsChecked()) {
        DisableCtrl("WinAngel");
        ShowCtrl("WinMakeWish");
        return;
    }
    ConfirmWish({.angel = m_angel, .quick = true});
}

void CAngelDlg::ConfirmWish(WishReq wish) {
    const std::string_view question = m_angel == AngelSide::Light
                                          ? "许愿后将得到光天使的回馈大礼，许愿会消耗1朵天使花束"
                                          : "许愿后将得到暗天使的回馈大礼，许愿会消耗1朵天使花束";
    const bool composed = !wish.quick;
    // Nothing is sent and no window changes unless the player agrees, so after a refusal the
    // composing window is still there. A quick wish never opened that window and has nothing to
    // put back.
    Ask(MessageKind::OkCancel, question, [this, wish = std::move(wish), composed] {
        Send(wish);
        if (!composed) return;
        EnableCtrl("WinAngel");
        HideCtrl("WinMakeWish");
    });
}

void CAngelDlg::OnWishAck(const WishAck& ack) {
    if (ack.result != 0) {
        kRefusals.Show(ack.result);
        return;
    }
    const std::string text = WishResultText(ack, m_angel, m_status.penalty);
    // A negative reward means that no item came with the wish, so plain text is enough; 0 and
    // above is shown as an item in the treasure box.
    if (ack.reward < 0) Notice(text);
    else ShowMsgBox(MessageKind::TreasureBox).SetItemTextEx(ack.reward, text);
    // The wish's answer doesn't update the bouquets or the devotion on display, so they are
    // fetched anew.
    Send(AngelStatusReq{});
}
