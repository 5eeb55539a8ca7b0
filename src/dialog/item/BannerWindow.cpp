/*
 * Runs the window for writing banners and call cards, from opening it for an item code to the
 * server's word that the message is on show. Submitting checks the fields and asks only for the
 * state of the queue; the answer leads either straight to SendBanner or to a question first.
 * SendBanner then picks the request by the stored code, so that code and both edits must last
 * until the queue has answered. Later notices matter only while the window is visible.
 */
#include "dialog/item/BannerWindow.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Gbk.h"
#include "data/chat/ChatSysMgr.h"
#include "data/chat/ExpressionPanel.h"
#include "data/notice/BannerMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/SpeakerPages.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Item.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

// Limits the text both when an expression is added and when a banner is sent.
constexpr size_t kMaxTextBytes = 259;
constexpr Color kCallCardText = 0xFF873059;
// Windows are named Win1 to Win6; a higher number in the table below would hide them all.
constexpr int kVariants = 6;

/// The window of each banner; the three that are not listed keep the one shown last.
constexpr std::pair<int32_t, int> kVariantOf[] = {{100050, 2}, {100051, 1}, {100999, 1}, {101041, 1},
                                                  {100887, 3}, {100888, 4}, {101046, 5}, {101175, 6}};

// False while there is no own player record, so no notice is then taken for the player's own.
bool IsOwn(const std::string& name) {
    return OwnPlayer() && Gbk::EqualNoCase(OwnPlayer()->m_szName, name);
}

}  // namespace

CBannerWindow::CBannerWindow(CUiScope& owner) : CUiComponent(owner) {}
// Defined here, where CExpressionPanel is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the panel.
CBannerWindow::~CBannerWindow() = default;

void CBannerWindow::Bind() {
    OnClick("SendBanner", [this] { OnSubmit(); });
    OnClick("CloseBanner", [this] { CloseWindow(); });
    OnClick("SuperSweetExp", [this] { OpenExpressions(); });
    // The button works as a switch: the list and its frame are visible while it is checked.
    OnClick("BannerObj", [this] {
        const bool picking = Find<Ctl2D::CCtlButton>("BannerObj").IsChecked();
        Find("ReportListWin").SetActive(picking);
        Find("BannerObjList").SetActive(picking);
    });
    Listen(Find<Ctl2D::CCtlReportList>("BannerObjList"), &Ctl2D::CCtlReportList::OnSelect,
           [this](Ctl2D::CCtlBase*, int row) {
               auto* list = Find<Ctl2D::CCtlReportList>("BannerObjList").Get();
               if (!list) return;
               // Column 0 goes into the receiver field; a cell without a value empties it.
               Find<Ctl2D::CCtlEdit>("BannerReceiver").SetText(list->GetCellText(row, 0).value_or(""));
               Find("BannerObjList").SetActive(false);
               // The switch must follow the hidden list, or the next click would try to close what
               // is already closed.
               Find<Ctl2D::CCtlButton>("BannerObj").SetChecked(false);
               HideCtrl("ReportListWin");
           });
    OnMessage(this, &CBannerWindow::OnQueue);
    OnMessage<BannerAck>([this](const BannerAck& ack) {
        if (ack.result == 0) {
            Notice("横幅已发送成功！");
            Send(SpeakerPricesReq{SpeakerPage::Banner});
        } else {
            Notice(ack.result == -2 ? "你的发送消费金额超出了你的实际拥有金额！" : "排队上限已满，请稍后再发");
        }
    });
    // The three notices share one handler; the last argument says whether it was a call card.
    OnMessage<BannerNotice>([this](const BannerNotice& notice) { OnShown(notice.result == 0, notice.from, false); });
    OnMessage<CallNotice>([this](const CallNotice& notice) { OnShown(notice.result == 0, notice.from, true); });
    OnMessage<SuperCallNotice>(
        [this](const SuperCallNotice& notice) { OnShown(notice.result == 0, notice.from, true); });
    Find("ReportListWin").SetActive(false);
    Find("BannerObjList").SetActive(false);
}

void CBannerWindow::Open(int32_t code) {
    m_nCode = code;
    OpenOverBag(*this, "WinBannerUse");
    const auto variant = std::ranges::find(kVariantOf, code, &std::pair<int32_t, int>::first);
    if (variant != std::end(kVariantOf)) {
        // Exactly one window stays active: 101175 shows Win6 and hides Win1 to Win5.
        for (int window = 1; window <= kVariants; ++window)
            Find(Format("Win%d", window)).SetActive(window == variant->second);
    }
    if (code == kCallCard || code == kSuperCallCard) {
        for (const char* edit : {"BannerReceiver", "BannerText"})
            Find<Ctl2D::CCtlEdit>(edit).Call(&Ctl2D::CCtlEdit::SetTextColor, kCallCardText);
    }
}

// Sends no message text yet. Call cards take this way through the queue too.
void CBannerWindow::OnSubmit() {
    if (Find<Ctl2D::CCtlEdit>("BannerReceiver").GetText().empty()) return Notice("请输入对象");
    if (Find<Ctl2D::CCtlEdit>("BannerText").GetText().empty()) return Notice("输入内容不能为空");
    Send(BannerQueueReq{});
}

void CBannerWindow::OnQueue(const BannerQueueAck& ack) {
    // The player may have closed the window before the answer came; nothing must be sent then.
    if (!IsOpen()) return;
    if (ack.free != 0 && !CBannerMgr::Get().IsShowing()) return SendBanner();
    // The position counts from 0: with no free place, position 2 is told as third place and three
    // minutes. If there is a free place but a banner is still showing, the player is told first
    // place.
    const int place = ack.free == 0 ? ack.position + 1 : 1;
    Ask(Format("您的横幅排在第%d位,预计还需要%d分钟排队时间!是否确认发送横幅。", place, place),
        [this] { SendBanner(); });
}

// Reads both edits afresh, because the player may have confirmed a question since they were
// checked; that is also why call cards are checked for empty fields again.
void CBannerWindow::SendBanner() {
    const std::string receiver = Find<Ctl2D::CCtlEdit>("BannerReceiver").GetText();
    const std::string text = Find<Ctl2D::CCtlEdit>("BannerText").GetText();
    if (m_nCode == kCallCard || m_nCode == kSuperCallCard) {
        CChatSysMgr& chat = CChatSysMgr::Get();
        if (receiver.empty()) return Notice("请输入对象");
        if (text.empty()) return Notice("输入内容不能为空");
        // Receiver and text both pass the chat filter before they go out; the super card wraps the
        // same request.
        const CallCardReq card{chat.Filter(receiver), chat.Filter(text)};
        if (m_nCode == kCallCard) Send(card);
        else Send(SuperCallCardReq{card});
    } else if (!SendBannerRequest({.code = m_nCode, .fromComposer = 0}, receiver, text, kMaxTextBytes)) {
        // A request that is not sent leaves the window open and the text in place for another try.
        return;
    }
    CloseOverBag(*this, "WinBannerUse");
    for (const char* edit : {"BannerReceiver", "BannerText"}) Find<Ctl2D::CCtlEdit>(edit).SetText("");
    Find("BannerObjList").SetActive(false);
}

// A failure is told before the sender is looked at, so it is shown whoever the notice names. A
// success counts only if it is the player's own: a call card then closes the window, and in both
// cases the bag is asked for again.
void CBannerWindow::OnShown(bool ok, const std::string& sender, bool callCard) {
    if (!IsOpen()) return;
    if (!ok) {
        Notice(callCard ? "当前正在显示其它呼叫卡，请稍后再试" : "当前正在显示其他横幅，请稍后再试");
        return EnableCtrl("WinBannerUse");
    }
    if (!IsOwn(sender)) return;
    if (callCard) CloseWindow();
    Send(BagListReq{});
}

void CBannerWindow::OpenExpressions() {
    // Keeps the pack open while the menu is loaded from it and the panel is built.
    const CPackScope pack("Datas\\UI.bin");
    CQelUIMgr::Get().CreatePopMenu("ItemDlg\\ItemPopMenu.xml");
    // A panel from an earlier opening is destroyed by this assignment.
    m_pExpressions = std::make_unique<CExpressionPanel>(*this, true);
    Listen(m_pExpressions->OnChosen, [this](const ExpressionChoice& choice) {
        const CtlHandle<Ctl2D::CCtlEdit> edit = Find<Ctl2D::CCtlEdit>("BannerText");
        // The code is added at the end of the text, and the result is cut to the limit: 255 bytes
        // and a code of 6 make 261, which is cut to 259 at most.
        edit.SetText(Gbk::Cut(edit.GetText() + choice.Code(), kMaxTextBytes));
        edit.Call(&Ctl2D::CCtlEdit::SetFocus);
    });
    FindOptional("chatmodemenu").SetActive(false);
    m_pExpressions->ShowAtCursor();
}

// Puts the window back to its first state: fields empty, friend list and frame hidden, switch
// unchecked and no item remembered, so that nothing is carried over to the next opening.
void CBannerWindow::CloseWindow() {
    CloseOverBag(*this, "WinBannerUse");
    for (const char* edit : {"BannerReceiver", "BannerText"}) Find<Ctl2D::CCtlEdit>(edit).SetText("");
    Find("BannerObjList").SetActive(false);
    HideCtrl("ReportListWin");
    Find<Ctl2D::CCtlButton>("BannerObj").SetChecked(false);
    m_nCode = kNoItem;
}
