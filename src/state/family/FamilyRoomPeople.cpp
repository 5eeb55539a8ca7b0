/*
 * Fills the room's list of people one page at a time and shows the viewed family's summary. Both
 * requests for the list first empty the shared list in CFamilyMgr; the answer's handler waits
 * until the manager expects no more entries, then returns to the first page. Rows are drawn from
 * that shared list by the pager's callback, and a click on a row opens that player's card.
 */
#include "state/family/FamilyRoomPeople.h"

#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardOpener.h"
#include "dialog/lobby/PlayerRow.h"
#include "state/family/StateFamilyRoom.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr RowPictures kRowPictures{"FamilyRoom\\", "sex0.an", "sex1.an"};
/// 0xFFFF is the unknown level; from 196 the levels count again from "S1".
constexpr LevelStyle kRoomLevels{.unknown = kUnknownLevel};
// The level goes in the next column, and OnMemberListClick reads the name back from this one, so
// filling and reading must keep the same number.
constexpr int kNameColumn = 2;
constexpr Color kCounterShadow = 0xFFFFFFFF, kSummaryShadow = 0xFF000000;
constexpr const char* kSummary[] = {"ListFamilyname", "ListFamilyShaikh", "ListFamilyPopulation", "ListFamilyPop"};

// The duty's number becomes part of a picture's file name, so a duty outside these four gets no
// picture at all.
bool IsKnownDuty(uint8_t duty) {
    return duty == FamilyDuty::kMember || duty == FamilyDuty::kManager || duty == FamilyDuty::kViceHead ||
           duty == FamilyDuty::kHead;
}

}  // namespace

void CFamilyRoomPeople::Bind() {
    m_list = Find<CCtlReportList>("memberlist");
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnMemberListClick(row); });
    OnClick("updatelist", [this] { OnUpdateListClick(); });
    m_pages.Bind({.previous = "listpageup", .next = "listpagedown"}, [this] { ShowMemberPage(); });
    for (const char* counter : {"curpage", "slash", "totalpage"}) {
        Find<CCtlLabel>(counter).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kCounterShadow); });
    }
    Find<CCtlLabel>("slash").SetText("/");
    // The counter reads 1/1 until the first list has arrived.
    Find<CCtlLabel>("curpage").SetNumber(1);
    Find<CCtlLabel>("totalpage").SetNumber(1);
    for (const char* summary : kSummary) {
        Find<CCtlLabel>(summary).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kSummaryShadow); });
    }
    HideCtrl("HouseListWin");

    // The handler takes nothing from the message itself: it reads the list and the flag for more
    // entries from CFamilyMgr, which must be up to date by then.
    OnMessage<FamilyRoomListAck>([this] { OnMemberListAck(); });
    OnMessage(this, &CFamilyRoomPeople::OnFamilyInfoAck);
}

void CFamilyRoomPeople::Start() {
    CFamilyMgr::Get().m_roomList.clear();
    Send(FamilyRoomListReq{});
}

// The count is set before the page, so the pager works with the new list's size: 23 people make
// three pages. The rows are drawn by the callback given to m_pages in Bind.
void CFamilyRoomPeople::ShowFirstPage() {
    m_pages.SetItemCount(CFamilyMgr::Get().m_roomList.size());
    m_pages.SetPage(0);
}

void CFamilyRoomPeople::ShowMemberPage() {
    Find<CCtlLabel>("curpage").SetNumber(m_pages.GetPage() + 1);
    Find<CCtlLabel>("totalpage").SetNumber(m_pages.GetPageCount());
    m_list.Call(&CCtlReportList::DeleteAllItems);
    const std::vector<FamilyRoomEntry>& people = CFamilyMgr::Get().m_roomList;
    const bool formalMember = OwnPlayer() && OwnPlayer()->m_bFamilyMember;
    for (int slot = 0; slot < kRowsPerPage; ++slot) {
        const auto index = m_pages.ItemAt(slot);
        // The pager may still hold an older count, because OnUpdateListClick clears the list
        // without telling it. Turning to the second page then asks for item 10 of an empty list,
        // and the size check ends the loop.
        if (!index || *index >= people.size()) break;
        const FamilyRoomEntry& person = people[*index];
        const CPlayerRow row = CPlayerRow::Append(m_list.Get(), "", kRowPictures);
        if (person.sex <= kMale) row.SetPicture(0, Format("sex%d.an", person.sex));
        // To a viewer who is no formal member everybody appears with this picture, even people of
        // the viewed family.
        if (person.familyId != m_room.ViewedId() || !formalMember) row.SetPicture(1, "otherfamily.an");
        else if (IsKnownDuty(person.duty)) row.SetPicture(1, Format("duty%d.an", person.duty));
        row.SetNameCell(kNameColumn, person.name, person.level, kRoomLevels);
        row.SetLevelCell(kNameColumn + 1, person.level, kRoomLevels);
    }
}

void CFamilyRoomPeople::OnUpdateListClick() {
    // Refused before anything is cleared, so a click that comes too soon leaves the list as it
    // was.
    if (!m_updates.Accept()) return Notice(CClickThrottle::kTooFastText);
    CFamilyMgr::Get().m_roomList.clear();
    Send(FamilyRoomListReq{});
    DisableCtrl("updatelist");
}

void CFamilyRoomPeople::OnMemberListAck() {
    // An answer may come in several parts. Until the last one the old rows stay on show and the
    // button stays disabled.
    if (CFamilyMgr::Get().m_bMoreInRoom) return;
    EnableCtrl("updatelist");
    ShowFirstPage();
}

void CFamilyRoomPeople::OnMemberListClick(int row) {
    const std::optional<std::string> name = m_list ? m_list.Get()->GetCellText(row, kNameColumn) : std::nullopt;
    if (!name || name->empty()) return;
    const FamilyMember* member = CFamilyMgr::Get().FindMember(*name);
    // A whisper begun on the card goes into the room's chat line.
    OpenPlayerCard(*this, *name, member ? member->sex : kMale,
                   {.whisper = [this](const std::string& to) { m_room.Chat().StartWhisper(to); }});
}

void CFamilyRoomPeople::OnFamilyInfoAck(const FamilyDetailAck& ack) {
    // The own family's detail comes too, after every change of the own record: only the viewed family's is shown.
    if (ack.result != 0 || ack.family.id != m_room.ViewedId()) return;
    Find<CCtlLabel>("ListFamilyname").SetText(ack.family.name);
    Find<CCtlLabel>("ListFamilyShaikh").SetText(ack.family.leader);
    Find<CCtlLabel>("ListFamilyPopulation").SetNumber(ack.family.memberCount);
    Find<CCtlLabel>("ListFamilyPop").SetNumber(ack.family.popularity);
}
