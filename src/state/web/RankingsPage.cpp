/*
 * Runs the rankings' tabs, page buttons, lists and row menu on top of a cache of places for each
 * kind. A tab or page control changes the shown kind or paging and ends in ShowRankPage, which
 * draws from the cache or sends a request. The reply is decoded in ListenPage, stored by
 * OnRankListAck and drawn if its page is still the one shown. Requests are noted in queues in the
 * order they are sent, because that order alone tells which page or kind a reply belongs to.
 */
#include "state/web/RankingsPage.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Log.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/mail/MailDlg.h"
#include "net/msg/Friend.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

// `act` is a plain function pointer, so the lambdas in the table capture nothing and get the page
// and the player's name as arguments.
struct PopItem {
    const char* text;
    void (*act)(CUiScope& page, const std::string& name);
};

const std::array<PopItem, 3> kPopItems = {{
    {"玩家信息", [](CUiScope& page, const std::string& name) { page.Open<CPlayerInformationDlg>(name); }},
    {"加为好友", [](CUiScope&, const std::string& name) { Send(AddFriendReq{name}); }},
    {"发送短信", [](CUiScope& page, const std::string& name) { CMailDlg::OpenFor(page, name); }},
}};

/// A reply as it came, read by its handler, which must know of a reply that cannot be read.
template <MsgId Id>
struct WholeReply {
    static constexpr MsgId kId = Id;
    Bytes payload;

    void Fields(CFieldIo& io) { io.Rest(payload); }
};

// Cache keys count places from 0 through the whole ranking, so page 3 has the keys 30 to 39.
int FirstIndexOf(int page) {
    return page * kRankPageSize;
}

}  // namespace

// Replies are listened for in all nine kinds whichever tab is shown, so a page that arrives after
// a change of tab still reaches its own cache. The move handlers read m_paging and the extent at
// the click, not here.
void CRankingsPage::Bind() {
    m_pageTabs.Bind("RankNum%d", [this](int tab) { OnRankNumClick(tab); });
    for (const RankKindRow& row : RankKinds()) {
        OnClick(row.tab, [this, kind = row.kind] { OnRankTab(kind); });
        Listen(ListOf(row.kind), &CCtlListCtrl::OnRightClick, [this](CCtlBase*, int slot) { OnRankRowMenu(slot); });
    }
    OnClick("FirstPage", [this] { Move(FirstRankPage(m_paging)); });
    OnClick("LeftPage", [this] { Move(LeftRankPage(m_paging)); });
    OnClick("RightPage", [this] { Move(RightRankPage(m_paging, Extent())); });
    OnClick("LastPage", [this] { Move(LastRankPage(m_paging, Extent())); });

    ListenPage<IntegrateRankAck>(RankKind::Integrate);
    ListenPage<LevelRankAck>(RankKind::Level);
    ListenPage<AngelRankAck>(RankKind::Angel);
    ListenPage<WinRankAck>(RankKind::Win);
    ListenPage<CharmRankAck>(RankKind::Charm);
    ListenPage<OnlineRankAck>(RankKind::Online);
    ListenPage<FamousRankAck>(RankKind::Famous);
    ListenPage<AdmireRankAck>(RankKind::Admire);
    ListenPage<IntimateRankAck>(RankKind::Intimate);
    OnMessage(this, &CRankingsPage::OnMyRankAck);
    OnMessage<RankTotalAck>([this](const RankTotalAck& ack) {
        // The page count of the overall ranking depends on this total. While it is still 0, the
        // page tabs and the right and last buttons leave the paging as it is, so the buttons are
        // drawn again once the total is known.
        m_nIntegrateTotal = std::max(ack.total, 0);
        DrawPageButtons();
    });
    ResetRankPageButtons();
}

void CRankingsPage::Open() {
    // ShowTab comes first because it sets the kind and the paging that ShowRankPage reads.
    ShowTab(RankKind::Integrate);
    ShowRankPage();
    AskOwnPlace(RankKind::Integrate);
    Send(RankTotalReq{});
}

// `Ack` gives both the message id and the format of the entries. The handler turns them into
// RankPlace, so OnRankListAck works on one form for all kinds.
template <class Ack>
void CRankingsPage::ListenPage(RankKind kind) {
    OnMessage<WholeReply<Ack::kId>>([this, kind](const WholeReply<Ack::kId>& reply) {
        std::vector<RankPlace> places;
        try {
            const Ack ack = CMsg(Ack::kId, reply.payload).template As<Ack>();
            places.assign(ack.entries.begin(), ack.entries.end());
        } catch (const CBadInput&) {
            // It still answers the oldest request of its kind, so that the next reply is filed under the next one
            // and the page may be asked for again.
            m_askedPages[static_cast<size_t>(kind)].Take();
            throw;
        }
        OnRankListAck(kind, std::move(places));
    });
}

void CRankingsPage::OnRankTab(RankKind kind) {
    ShowTab(kind);
    AskOwnPlace(kind);
    ShowRankPage();
}

// Hides the windows of every kind before showing those of the chosen one, since kinds may share a
// window and hiding later could undo the showing. The lists and own rows are hidden too, and
// FillRankList and DrawOwnRow make them visible when they have rows to draw.
void CRankingsPage::ShowTab(RankKind kind) {
    m_paging = {};
    m_nRankKind = kind;
    for (const RankKindRow& row : RankKinds()) {
        Find<CCtl3StateButton>(row.tab).SetChecked(false);
        ListOf(row.kind).Hide();
        Find(row.ownRow).Hide();
        for (std::string_view window : row.windows) {
            if (!window.empty()) Find(window).Hide();
        }
    }
    const RankKindRow& shown = RankKindOf(kind);
    Find<CCtl3StateButton>(shown.tab).SetChecked(true);
    for (std::string_view window : shown.windows) {
        if (!window.empty()) Find(window).Show();
    }
    ResetRankPageButtons();
}

// A refused tab leaves the paging unchanged, and the current page is then simply shown again.
void CRankingsPage::OnRankNumClick(int tab) {
    m_paging = ClickRankTab(m_paging, tab, Extent());
    ShowRankPage();
}

void CRankingsPage::Move(std::optional<PageTabPlace> paging) {
    // With no move to make, only the buttons are drawn again; the list is left alone and nothing
    // is requested.
    if (!paging) return DrawPageButtons();
    m_paging = *paging;
    ShowRankPage();
}

void CRankingsPage::ShowRankPage() {
    DrawPageButtons();
    // Looking for the page's first place is enough, because OnRankListAck stores all ten places of
    // a page at once, blanks included. A stored page is therefore not requested again.
    if (m_caches[static_cast<size_t>(m_nRankKind)].contains(FirstIndexOf(m_paging.Page()))) {
        return FillRankList(m_nRankKind);
    }
    AskPage(m_nRankKind, m_paging.Page());
}

void CRankingsPage::ResetRankPageButtons() const {
    m_pageTabs.Draw(0, 0, RankExtent{m_nRankKind, m_nIntegrateTotal}.PageCount());
}

void CRankingsPage::DrawPageButtons() const {
    m_pageTabs.Draw(m_paging.base, m_paging.tab, Extent().PageCount());
}

void CRankingsPage::AskPage(RankKind kind, int page) {
    // A page asked for and given up may be asked for again.
    CAwaitedAnswers<int>& asked = m_askedPages[static_cast<size_t>(kind)];
    if (asked.Awaits(page)) return;
    // Each request is noted together with its send. A send without its note, or a note without its
    // send, would shift every later reply of this kind to the wrong page.
    asked.Begin(page);
    Send(RankPageRequest(kind, page));
}

// Asked again at each change of tab, unlike the pages, which are cached. One queue serves all
// kinds here, because the reply does not say which ranking it is about.
void CRankingsPage::AskOwnPlace(RankKind kind) {
    m_askedOwn.Begin(kind);
    Send(OwnRankReq{kind});
}

void CRankingsPage::OnRankListAck(RankKind kind, std::vector<RankPlace> places) {
    const std::optional<int> asked = m_askedPages[static_cast<size_t>(kind)].Take();
    if (!asked)
        return LogWarning("CRankingsPage::OnRankListAck", "a page of ranking %d dropped: none is awaited",
                          static_cast<int>(kind));
    const int page = *asked;
    std::map<int, RankPlace>& cache = m_caches[static_cast<size_t>(kind)];
    for (int slot = 0; slot < kRankPageSize; ++slot) {
        const auto index = static_cast<size_t>(slot);
        // A short page is filled up with blanks: with 3 places received, slots 3 to 9 become
        // blank. This marks the page as loaded even when the ranking has nobody there, and places
        // beyond the tenth are ignored.
        cache.insert_or_assign(FirstIndexOf(page) + slot,
                               index < places.size() ? std::move(places[index]) : BlankRankPlace(kind));
    }
    // A reply for a tab or page that the player has left is only stored, so it cannot overwrite
    // the rows on screen.
    if (kind == m_nRankKind && page == m_paging.Page()) FillRankList(kind);
}

// Draws the page that m_paging selects, so `kind` must be the shown kind; both callers see to
// that.
void CRankingsPage::FillRankList(RankKind kind) {
    ShowCtrl("FlashStar", m_paging.Page() == 0);
    ListOf(kind).With([&](CCtlReportList& list) {
        list.DeleteAllItems();
        list.SetVisible(true);
        const std::map<int, RankPlace>& cache = m_caches[static_cast<size_t>(kind)];
        for (int slot = 0; slot < kRankPageSize; ++slot) {
            const auto place = cache.find(FirstIndexOf(m_paging.Page()) + slot);
            if (place == cache.end()) break;
            DrawRankEntry(list, list.InsertItem(""), kind, place->second);
        }
    });
}

void CRankingsPage::OnMyRankAck(const OwnRankAck& ack) {
    // Even a reply whose entry is too short for its kind answers the oldest request: it is dropped then, and the
    // next reply is read for the next request.
    const std::optional<RankKind> asked = m_askedOwn.Take();
    if (!asked) return LogWarning("CRankingsPage::OnMyRankAck", "an own place dropped: none is awaited");
    const RankKind kind = *asked;
    std::optional<RankPlace> place;
    // The place stays empty both for a player who is not ranked and for an entry that cannot be
    // read, and DrawOwnRow then gets null and draws the row for a player without a rank.
    if (ack.notRanked == 0) place = ReadOwnRankEntry(kind, ack.entry);
    if (place) m_ownPlaces[static_cast<size_t>(kind)] = place;
    if (kind == m_nRankKind) DrawOwnRow(kind, place ? &*place : nullptr);
}

// `place` is used only during the call. Without one, the row shows the player's own sex and name,
// or female and an empty name while there is no own player.
void CRankingsPage::DrawOwnRow(RankKind kind, const RankPlace* place) {
    Find<CCtlReportList>(RankKindOf(kind).ownRow).With([&](CCtlReportList& row) {
        row.SetVisible(true);
        row.DeleteAllItems();
        const int added = row.InsertItem("");
        if (place) return DrawRankEntry(row, added, kind, *place, true);
        const CPlayerInfo* own = OwnPlayer();
        DrawNotRanked(row, added, kind, own ? own->m_bySex : kFemale, own ? std::string_view(own->m_szName) : "");
    });
}

// Builds the menu for the clicked row and binds its items. The inner block limits the pack scope
// to loading the layout.
void CRankingsPage::OnRankRowMenu(int row) {
    {
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu("StateWeb\\PopMenu.xml");
    }
    const auto menu = Find<CCtlPopMenu>("Rank_Pop_Menu");
    menu.Hide();
    for (int item = 0; item < std::ssize(kPopItems); ++item) Find(Format("Rank_Pop%d", item)).Hide();
    // Only the row number is kept; PopRowName reads the name from the list when an item is chosen.
    m_nPopRow = row;
    menu.With([](CCtlPopMenu& popup) { popup.MoveToMouse(); });
    menu.SetActive(true);
    for (int item = 0; item < std::ssize(kPopItems); ++item) {
        const PopItem& action = kPopItems[static_cast<size_t>(item)];
        // The handler may keep a reference to `action` because kPopItems lives as long as the
        // program.
        OnClick(Format("Rank_Pop%d", item), [this, menu, &action] {
            menu.Hide();
            action.act(*this, PopRowName());
        });
        Find<CCtlButton>(Format("Rank_Pop%d", item)).SetText(action.text).Show();
    }
}

// The name's column differs from ranking to ranking, so it comes from the table of kinds. A
// missing list or cell gives an empty name.
std::string CRankingsPage::PopRowName() const {
    const CCtlReportList* list = ListOf(m_nRankKind).Get();
    if (!list) return {};
    return list->GetCellText(m_nPopRow, RankKindOf(m_nRankKind).nameColumn).value_or("");
}

CtlHandle<CCtlReportList> CRankingsPage::ListOf(RankKind kind) const {
    return Find<CCtlReportList>(RankKindOf(kind).list);
}
