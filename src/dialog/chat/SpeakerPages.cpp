/*
 * Checks, prices and sends the two kinds of paid broadcast. The horn page repeats a line: a submit
 * starts a run, Update sends the further lines at the chosen interval, and the player's own horn
 * coming back counts the run down. The banner page sends once, but first asks for the queue and
 * lets the player decide on the wait. Both keep the prices and stocks of the last reply and choose
 * between them by the index of the chosen row, so the tables here must stay in the order of the
 * replies.
 */
#include "dialog/chat/SpeakerPages.h"

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Gbk.h"
#include "data/chat/ChatSysMgr.h"
#include "data/notice/BannerMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Friend.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// Counted in GBK bytes, not characters: 24 two-byte characters take 48.
constexpr size_t kMaxContentBytes = 49;

struct Choice {
    std::string_view name;
    int32_t code;
    std::string_view description = {};
};

// Entry 0 means no pencil; the others stand in the order of the pencils in the price reply.
constexpr Choice kPens[] = {
    {"不使用铅笔", kNoPen}, {"绿色铅笔", 100072}, {"红色铅笔", 100070}, {"紫色铅笔", 100071}, {"炫彩铅笔", 100891}};

// The index also selects the price and the stock in the price reply, so a new banner needs its
// place in both.
constexpr Choice kBanners[] = {{"告白横幅", 100050, "让整个大区的朋友都看到你对她的真情告白。"},
                               {"春节横幅", 100887, "让整个大区的朋友都能看到您真诚的新春祝福。"},
                               {"情人节横幅", 100888, "特殊的日子为特别的他/她献上最浪漫的表白吧。"},
                               {"圣诞横幅", 101041, "浪漫的圣诞想对他/她说些什么？让温馨的横幅替你告白吧。"}};

const CResultTexts kBannerResults({{0, "横幅已发送成功！"}, {-2, "你的发送消费金额超出了你的实际拥有金额！"}},
                                  "排队上限已满，请稍后再发");

std::string Typed(const CUiScope& page, std::string_view edit) {
    return page.Find<CCtlEdit>(edit).GetText();
}

void ShowNumber(const CUiScope& page, std::string_view label, int64_t number, bool blank = false) {
    page.Find<CCtlLabel>(label).SetText(blank ? "" : std::to_string(number));
}

/// `button` shows and hides `window`, in which a row of `list` is chosen.
void BindFoldingList(CUiScope& page, const char* button, const char* window, const char* list,
                     std::function<void(size_t)> chosen) {
    const auto folding = page.Find(window).SetActive(false);
    page.OnClick(button, [folding] { folding.SetActive(!folding.IsVisible()); });
    page.Listen(page.Find<CCtlReportList>(list), &CCtlReportList::OnSelect, [folding, chosen](CCtlBase*, int row) {
        folding.SetActive(false);
        chosen(static_cast<size_t>(row));
    });
}

void BindChoices(CUiScope& page, const char* button, const char* list, std::span<const Choice> choices,
                 std::function<void(size_t)> chosen) {
    page.Find<CCtlReportList>(list).With([&](CCtlReportList& rows) {
        for (const Choice& choice : choices) rows.AppendRow(choice.name);
    });
    // The list serves as its own folding window.
    BindFoldingList(page, button, list, list, std::move(chosen));
}

}  // namespace

void CHornPage::Bind() {
    Find<CCtlEdit>("content").Call(&CCtlEdit::SetSingleLine, false);
    m_size.Bind({"littleSpeaker", "largeSpeaker"},
                [](int size) { CChatSysMgr::Get().m_chosenHorn = size == 0 ? HornSize::Small : HornSize::Big; });
    m_size.Select(0);
    CChatSysMgr::Get().m_chosenHorn = HornSize::Small;
    BindChoices(*this, "DrawDown", "PenColorList", kPens, [this](size_t pen) { OnPenSelect(pen); });
    OnPenSelect(0);
    OnMessage(this, &CHornPage::OnPrices);
    ShowAmounts();
}

// Both pages listen to this message, so each takes only the replies for its own page.
void CHornPage::OnPrices(const SpeakerPricesAck& ack) {
    if (ack.result != 0 || ack.page != SpeakerPage::Speaker) return;
    m_nCoins = ack.coins;
    m_horns = ack.horns;
    // Slot 0, no pencil, is not in the reply and is left as it is; the pencils fill the slots from
    // 1.
    std::ranges::copy(ack.pens, m_pens.begin() + 1);
    // The player's own item counts are brought into line with the reply, when his record is there.
    if (CPlayerInfo* own = OwnPlayer()) {
        own->m_mapItemCount[ItemCode::kSmallHorn] = m_horns[0].owned;
        own->m_mapItemCount[ItemCode::kBigHorn] = m_horns[1].owned;
    }
}

void CHornPage::OnPenSelect(size_t pen) {
    m_nPen = pen;
    Find<CCtlLabel>("PenColorName").SetText(kPens[pen].name);
}

void CHornPage::OnSubmit() {
    // Submit and pause both come here: a click during a run only ends it, and a click otherwise
    // goes on to start one.
    if (std::exchange(m_bRunning, false)) return;
    m_strContent = m_filter.Filter(Gbk::Cut(Typed(*this, "content"), kMaxContentBytes));
    m_nSendCount = LeadingInt(Typed(*this, "submittimes"));
    m_nIntervalSeconds = LeadingInt(Typed(*this, "intervaltimes"));

    // The objection comes first, so that no cost is put to the player for input that cannot be
    // sent. Both it and the total use the count read just above.
    if (const std::string_view objection = FindObjection(); !objection.empty()) Notice(objection);
    else if (GetTotal() > 0)
        Ask(Format("您本次操作需要总计花费%d M币，是否确定继续？", GetTotal()), [this] { StartPaid(); });
    else Start();
}

std::string_view CHornPage::FindObjection() const {
    // Tests the text after filtering and cutting, as it would be sent.
    if (m_strContent.empty() || Typed(*this, "submittimes").empty() || Typed(*this, "intervaltimes").empty()) {
        return "请输入必要的喇叭信息：次数、间隔及内容";
    }
    if (m_nIntervalSeconds < 1 || m_nIntervalSeconds > 60) return "您输入的喇叭发送间隔时间有误，请重新输入";
    if (m_nSendCount < 1 || m_nSendCount > 99) return "您输入的喇叭发送次数有误，请重新输入";
    // Comes last, when the count is known to lie within 1 to 99.
    return GetTotal() > m_nCoins ? "你的发送消费总金额超出了你的实际拥有金额" : "";
}

void CHornPage::Start() {
    m_bRunning = true;
    SendLine();
}

// The password is asked once for the whole run, as the cost was: its first line waits for it, and the others follow
// it as those of a free run do.
void CHornPage::StartPaid() {
    // The player's consent arrives later than the submit; by then a run may be going or a first
    // line waiting, and a second one must not start.
    if (m_bRunning || m_firstLine.IsPending()) return;
    m_firstLine.Send(LineRequest());
}

// Only now does the paid run count as running, so Update cannot send a second line while the first
// still waits. The interval is counted from here.
void CHornPage::OnFirstLineSent() {
    m_firstLine.Forget();
    m_bRunning = true;
    TakeLineCost();
}

CMsg CHornPage::LineRequest() const {
    const HornRequest request{kPens[m_nPen].code, m_strContent, 1};
    if (m_size.GetSelection() == 0) return SmallHornReq{request};
    return BigHornReq{request};
}

void CHornPage::SendLine() {
    Send(LineRequest());
    TakeLineCost();
}

// Keeps the coins shown in step between price replies: a horn or pencil costs coins only when none
// is owned. The stocks themselves fall in OnOwnHorn, not here.
void CHornPage::TakeLineCost() {
    if (Horn().owned <= 0) m_nCoins -= Horn().price;
    if (m_pens[m_nPen].owned <= 0) m_nCoins -= m_pens[m_nPen].price;
    m_nLastSend = LocalTime().Now();
}

void CHornPage::OnOwnHorn(HornSize size) {
    // Send count, pencil stock and horn stock each fall by one, but not below zero. The comparison
    // picks index 1 for the big horn and 0 for the small.
    for (int32_t* count : {&m_nSendCount, &m_pens[m_nPen].owned, &m_horns[size == HornSize::Big].owned}) {
        if (*count > 0) --*count;
    }
    // Writing the rest back lets a paused run go on: of 5 lines with 2 seen, the field says 3, and
    // the next submit reads it.
    if (m_bRunning) Find<CCtlEdit>("submittimes").SetTextF("%d", m_nSendCount);
}

void CHornPage::Update() {
    // Outside a run the count follows the field, so the total shown changes as the player types.
    if (!m_bRunning) m_nSendCount = LeadingInt(Typed(*this, "submittimes"));
    // Must stand before the send, or a run whose count has reached zero would send one line more.
    if (m_nSendCount < 1) m_bRunning = false;
    if (m_bRunning && LocalTime().HasElapsed(m_nLastSend, static_cast<uint32_t>(m_nIntervalSeconds) * 1000)) SendLine();
    ShowAmounts();
}

int64_t CHornPage::GetTotal() const {
    const auto cost = [this](const PricedStock& stock) {
        // Only what the stock does not cover is paid: 10 lines with 3 owned at a price of 5 cost
        // 35. A larger stock gives 0, and the upper limit bounds a count typed but not yet
        // checked.
        return std::clamp<int64_t>(int64_t{m_nSendCount} - stock.owned, 0, INT16_MAX) * stock.price;
    };
    return cost(Horn()) + cost(m_pens[m_nPen]);
}

void CHornPage::ShowAmounts() {
    ShowNumber(*this, "RemainPrice", m_nCoins);
    ShowNumber(*this, "littlePrice", m_horns[0].price);
    ShowNumber(*this, "littleowntimes", m_horns[0].owned);
    ShowNumber(*this, "largePrice", m_horns[1].price);
    ShowNumber(*this, "largeowntimes", m_horns[1].owned);
    ShowNumber(*this, "PenPrice", m_pens[m_nPen].price, m_nPen == 0);
    ShowNumber(*this, "PenNum", m_pens[m_nPen].owned);
    // Left blank when nothing is to be paid, the same case in which a submit starts without
    // asking.
    ShowNumber(*this, "TotalPrice", GetTotal(), GetTotal() == 0);
    ShowCtrl("submit", !m_bRunning);
    ShowCtrl("pause", m_bRunning);
}

void CBannerPage::Bind() {
    Find<CCtlEdit>("BannerContent").Call(&CCtlEdit::SetSingleLine, false);
    BindChoices(*this, "BannerDrawDown", "BannerList", kBanners, [this](size_t banner) {
        m_banner = banner;
        ShowBanner();
    });
    BindFoldingList(*this, "BannerFriendList", "Friend", "ChatFriendList", [this](size_t row) {
        const auto& names = CFriendNameList::Get().GetNames();
        // The names can have changed since the list was filled, so the row is checked against
        // them.
        if (row < names.size()) Find<CCtlEdit>("PlayerName").SetText(names[row]);
    });
    OnMessage(this, &CBannerPage::OnPrices);
    OnMessage(this, &CBannerPage::OnQueue);
    OnMessage<FriendListAck>([this] { ShowFriends(); });
    OnMessage<BannerAck>([this](const BannerAck& ack) {
        // An answer ends the waiting purchase whatever its result. After a success the prices are
        // asked for again, as coins or stock have changed.
        m_purchase.TakeAnswer();
        kBannerResults.Show(ack.result);
        if (ack.result == 0) Send(SpeakerPricesReq{SpeakerPage::Banner});
    });
}

void CBannerPage::OnPrices(const SpeakerPricesAck& ack) {
    if (ack.result != 0 || ack.page != SpeakerPage::Banner) return;
    m_prices = ack;
    ShowNumber(*this, "BannerRemainPrice", ack.coins);
    ShowBanner();
}

void CBannerPage::ShowBanner() {
    // Until a banner is chosen there is no index to show; the prices are kept, and the choice
    // shows them later.
    if (!m_banner) return;
    Find<CCtlLabel>("BannerName").SetText(kBanners[*m_banner].name);
    Find<CCtlLabel>("BannerDefine").SetText(kBanners[*m_banner].description);
    ShowNumber(*this, "BannerPrice", m_prices.bannerPrices[*m_banner]);
    ShowNumber(*this, "BannerNum", m_prices.bannersOwned[*m_banner]);
}

void CBannerPage::ShowFriends() {
    Find<CCtlReportList>("ChatFriendList").With([](CCtlReportList& list) {
        list.DeleteAllItems();
        // Rows keep the order of the names, because a chosen row is used as an index into them.
        for (const std::string& name : CFriendNameList::Get().GetNames())
            list.SetCellColor(list.AppendRow(name), 0, 0xFF7B0B42);
        list.UpdateScrollBar();
    });
}

// Sends no banner yet: it asks for the queue, and OnQueue goes on from the reply.
void CBannerPage::OnSubmit() {
    if (!m_banner) Notice("请选择横幅。");
    else if (Typed(*this, "BannerContent").empty()) Notice("请输入横幅内容。");
    else if (Typed(*this, "PlayerName").empty()) Notice("请输入横幅发送对象。");
    else Send(BannerQueueReq{});
}

void CBannerPage::OnQueue(const BannerQueueAck& ack) {
    constexpr int32_t kQueueLimit = 100;
    if (!m_banner) return;
    // A free queue is not enough: while a banner is showing here, the player is asked as if he had
    // to wait.
    if (ack.free != 0 && !CBannerMgr::Get().IsShowing()) return SendBanner();
    if (ack.position >= kQueueLimit) return Notice("排列上限已满,请稍后再发！");
    // Positions count from 0 and a place is reckoned as a minute: position 4 is announced as
    // fifth, with 5 minutes to wait.
    Ask(Format("您的横幅排在第%d位,预计还需要%d分钟排队时间!是否确认发送横幅。", ack.position + 1, ack.position + 1),
        [this] { SendBanner(); });
}

// Completes a banner that already has its code, or tells the player what is missing and gives
// none. The emptiness tests follow the filter, since the filtered texts are what is sent; only the
// content is cut to length.
std::optional<BannerReq> MakeBannerRequest(BannerReq banner, std::string_view receiver, std::string_view text,
                                           size_t maxTextBytes) {
    CChatSysMgr& chat = CChatSysMgr::Get();
    const std::string to = chat.Filter(receiver);
    const std::string content = chat.Filter(text);
    if (to.empty()) {
        Notice("请输入对象");
        return std::nullopt;
    }
    if (content.empty()) {
        Notice("输入内容不能为空");
        return std::nullopt;
    }
    banner.recipient = to;
    banner.content = Gbk::Cut(content, maxTextBytes);
    return banner;
}

// True means that the request went out, not that it was accepted; false means that the player has
// been told why not.
bool SendBannerRequest(BannerReq banner, std::string_view receiver, std::string_view text, size_t maxTextBytes) {
    const std::optional<BannerReq> request = MakeBannerRequest(std::move(banner), receiver, text, maxTextBytes);
    if (!request) return false;
    Send(*request);
    CBannerMgr::Get().SetOwnBannerPending();
    return true;
}

void CBannerPage::SendBanner() {
    // Needs a chosen banner; OnQueue, the one way here, returns early without one. The fields are
    // read again now, so edits made while the question was open are sent.
    const size_t banner = *m_banner;
    const std::optional<BannerReq> request = MakeBannerRequest(
        {.code = kBanners[banner].code}, Typed(*this, "PlayerName"), Typed(*this, "BannerContent"), kMaxContentBytes);
    if (!request) return;
    // A banner that the player does not own is paid for in M coins.
    if (m_prices.bannersOwned[banner] > 0) {
        Send(*request);
        CBannerMgr::Get().SetOwnBannerPending();
    } else {
        // The purchase stays open until the banner's answer, which Bind's handler takes.
        m_purchase.Send(*request);
    }
}
