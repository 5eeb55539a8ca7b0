/*
 * Drives the parts that both wedding dialogs share, leaving the content of each page to
 * RefreshPage in the derived class. A page change takes two steps: ShowPage records the page and
 * raises a flag, and the next Update swaps the "merry" panels and calls RefreshPage. The ways out
 * bound here, from quit buttons, hotspots and menu entries, meet in Leave, which stores the trip
 * code before closing so that GetLeaveCode can be read afterwards. Requests that need a
 * confirmation wait in m_pending until the player says OK.
 */
#include "dialog/wedding/WeddingDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/WordFilter.h"
#include "data/item/BondRings.h"
#include "data/item/ItemBagMgr.h"
#include "dialog/wedding/BondTexts.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPopMenu = "MerryDlg\\PopMenu.xml";
constexpr float kFigureFactor = 5.0f;

struct Hotspot {
    const char* name;
    const char* tip;
};
constexpr Hotspot kHotspots[] = {{"weddingfamily", "消息盒子"},
                                 {"weddinghouse", "娱乐场所"},
                                 {"weddingrank", "赛事查询"},
                                 {"weddingwedding", "信息咨询"},
                                 {"weddingexit", "返回"}};

/// The trips of the two menus' entries; none for a grey one.
constexpr int32_t kVenueTrips[] = {HallCode::kWeddingToDance, HallCode::kWeddingToShop, HallCode::kWeddingToHouse,
                                   HallCode::kNone};
// The position in the array is the number in the control's name, so "Formal_Pop0" goes to the
// family place and "Formal_Pop3" to the ranking.
constexpr int32_t kInfoTrips[] = {HallCode::kWeddingToFamily, HallCode::kNone, HallCode::kNone,
                                  HallCode::kWeddingToRanking, HallCode::kNone};

}  // namespace

CWeddingDlg::CWeddingDlg(std::string_view layout, BondKind kind, int pageCount, bool quitPlaysTransition)
    : CDlgBase({.layout = std::string(layout), .effects = DlgEffect::All}),
      m_kind(kind),
      m_nPageCount(pageCount),
      m_bQuitPlaysTransition(quitPlaysTransition) {}

// Page 0 is the menu, so there is one menu button fewer than pages: with 4 pages the panels are
// merry0 to merry3 and the buttons button0 to button2.
void CWeddingDlg::BindWedding(const WeddingFigure& figure) {
    // m_bRefresh starts out false, so no RefreshPage runs for the first page by itself. Panels and
    // common buttons are therefore put into the menu's state by hand here.
    for (int page = 0; page < m_nPageCount; ++page) HideCtrl(Format("merry%d", page));
    ShowCtrl("merry0");
    OnClickEach("button%d", m_nPageCount - 1, [this](int button) { OnMenuButton(button); });
    OnClick("back", [this] { ShowPage(0); });
    for (const char* quit : {"quit", "quit1", "close"}) OnClick(quit, [this] { LeaveByQuit(); });
    OnClick("send", [this] { OnSendClick(); });
    m_friends.Bind();
    BindHotspots();
    // The opening transition runs at once. The closing one is only reset, and waits for Leave to
    // restart it.
    FindEffect("tranweddingwin0").Restart();
    FindEffect("tranweddingwin1").Reset();
    for (const char* button : {"quit", "back", "send"}) HideCtrl(button);
    ShowCtrl("quit1");

    const auto figureView = Find<CCtlAvtShow>("AvatarFox");
    m_figure = figureView;
    // Without the control the figure is skipped and the rest of the dialog still works.
    if (CCtlAvtShow* view = figureView.Get()) {
        // The scope must outlive the loading calls below, since model, mesh and action are named
        // relative to this pack.
        const CPackScope pack(figure.pack);
        view->SetViewOffset(0, 100, 0);
        view->SetViewScale(kFigureFactor);
        view->LoadModel(figure.model, false);
        view->SetMainPartMesh(figure.mesh);
        view->PlayAction(figure.action, true);
    }
    m_tuneName.Bind();
    OnMessage(this, &CWeddingDlg::OnDissolveAck);
}

void CWeddingDlg::BindHotspots() {
    for (const Hotspot& hotspot : kHotspots) SetCtrlTip(hotspot.name, hotspot.tip);
    // Bound but switched off, and the ranking hidden as well. The same two trips can be taken from
    // the information menu, whose entries 0 and 3 carry them.
    OnClick("weddingfamily", [this] { Leave(HallCode::kWeddingToFamily, true); }).Disable();
    OnClick("weddingrank", [this] { Leave(HallCode::kWeddingToRanking, true); }).Disable().Hide();
    OnClick("weddinghouse", [this] { OpenPlaceMenu(true); });
    // A hotspot: it plays the closing transition even where the quit buttons do not.
    OnClick("weddingexit", [this] { Leave(HallCode::kWeddingBack, true); });
    OnClick("weddingwedding", [this] { OpenPlaceMenu(false); });
}

// Each opening runs CreatePopMenu and then binds the entries of the chosen menu again, so the
// handlers are set after the menu has been created.
void CWeddingDlg::OpenPlaceMenu(bool venue) {
    {
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu(kPopMenu);
    }
    // The two arrays have 4 and 5 entries and thus different types. Naming the span type on one
    // side gives the conditional a common type.
    const std::span<const int32_t> trips = venue ? std::span<const int32_t>(kVenueTrips) : kInfoTrips;
    for (size_t entry = 0; entry < trips.size(); ++entry) {
        // Captured by value, because the handler runs long after the loop has ended.
        const int32_t trip = trips[entry];
        OnClick(Format(venue ? "Apply_Pop%d" : "Formal_Pop%d", entry), [this, trip] {
            Leave(trip, true);
        }).SetEnabled(trip != HallCode::kNone);
    }
    // The menus open where the dialog's layout puts them, right above its own row of places, and not at the fixed
    // place below the right end of the screen's bar.
    Find<CCtlPopMenu>(venue ? "Apply_Pop_Menu" : "Formal_Pop_Menu").SetActive(true);
    // Only one of the two menus is on screen at a time.
    Find(venue ? "Formal_Pop_Menu" : "Apply_Pop_Menu").SetVisible(false);
}

// The first departure wins: once the dialog is closing, a further click can't replace the stored
// code. An entry without a trip does nothing.
void CWeddingDlg::Leave(int32_t code, bool transition) {
    if (code == HallCode::kNone || IsClosing()) return;
    m_nLeaveCode = code;
    if (transition) FindEffect("tranweddingwin1").Restart();
    Close();
}

// Items for which BondRingOfItem finds no ring of this dialog's relation are passed over and don't
// count towards the limit.
std::vector<CWeddingDlg::OwnedRing> CWeddingDlg::ListOwnedRings() const {
    std::vector<OwnedRing> rings;
    for (const CBagItem& item : CItemBagMgr::Get().GetRecords()) {
        const std::optional<uint8_t> kind = BondRingOfItem(m_kind, item.code);
        if (!kind) continue;
        // The lists have room for eleven; a player seldom owns more, and the rest are left out.
        if (rings.size() == kMaxOwnedRings) break;
        rings.push_back({*kind, item.name});
    }
    return rings;
}

// Row i shows rings[i], so a selected row can be used as an index into the same vector. With no
// rings only the count is set, to 0.
void CWeddingDlg::FillRingList(std::string_view list, const std::vector<OwnedRing>& rings) const {
    const auto combo = Find<CCtlComboButton>(list);
    for (size_t row = 0; row < rings.size(); ++row)
        combo.Call(&CCtlComboButton::SetItemText, static_cast<int>(row), rings[row].name);
    combo.Call(&CCtlComboButton::SetCount, static_cast<int>(rings.size()));
}

// Several calls before the next Update end in one refresh, for the last page asked. Asking for the
// current page refreshes it again.
void CWeddingDlg::ShowPage(int page) {
    m_nPage = page;
    m_bRefresh = true;
}

void CWeddingDlg::Update() {
    // The flag is cleared before RefreshPage runs, so a ShowPage made from inside it isn't lost
    // but takes effect one Update later.
    if (!std::exchange(m_bRefresh, false)) return;
    for (int page = 0; page < m_nPageCount; ++page) ShowCtrl(Format("merry%d", page), page == m_nPage);
    RefreshPage(m_nPage);
}

// Every flag left at its default hides or disables its control, so a page names only what it
// needs.
void CWeddingDlg::ShowPageButtons(const PageButtons& buttons) {
    ShowCtrl("back", buttons.back);
    ShowCtrl("send", buttons.send);
    ShowCtrl("quit", buttons.quit);
    ShowCtrl("quit1", !buttons.quit);
    for (const char* edit : {"EditMailAddress", "EditMailText"}) EnableCtrl(edit, buttons.editable);
}

// The two buttons after applyButton must be those for players with a partner. With applyButton 1,
// a partner hides button1, and no partner hides button2 and button3.
void CWeddingDlg::ShowMenuFor(bool hasPartner, int applyButton) {
    // A button hidden once stays hidden while the dialog is open.
    if (hasPartner) {
        HideCtrl(Format("button%d", applyButton));
    } else {
        HideCtrl(Format("button%d", applyButton + 1));
        HideCtrl(Format("button%d", applyButton + 2));
    }
}

void CWeddingDlg::AskToSend(const CMsg& request, std::string_view question) {
    m_pending = request;
    Ask(MessageKind::OkCancel, question, [this] {
        // Emptying m_pending while taking the request out means that it is sent once at most.
        // After a refusal the request stays stored until a later question overwrites it.
        if (m_pending) Send(*std::exchange(m_pending, std::nullopt));
    });
}

// Kinds without a table of texts pass without a message. The player's own record is asked for
// again whatever the result.
void CWeddingDlg::OnDissolveAck(const BreakUpAck& ack) {
    if (const CResultTexts* texts = BreakUpResults(ack.kind)) texts->Show(ack.result);
    // The forgetting potion is gone.
    if (ack.result == 0 && ack.kind <= BondKind::IntimateFriends) Send(ItemListReq{});
    Send(OwnRecordReq{});
}

std::string CWeddingDlg::GetEditText(std::string_view edit) const {
    return Find<CCtlEdit>(edit).GetText();
}

// The filter works on a copy of the text, so the edit keeps what the player typed.
std::string CWeddingDlg::GetVow() const {
    return CWordFilter().Filter(GetEditText("EditMailText"));
}

void CWeddingDlg::OnShow() {
    m_figure.SetVisible(true);
}

void CWeddingDlg::OnHide() {
    m_figure.SetVisible(false);
}
