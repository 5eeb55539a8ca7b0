/*
 * Shows a window of kSlotCount rows over the table's current view. A table change or a view button
 * leads to RebuildRoomViews, which fetches the rows anew; scrolling and selecting only redraw
 * through RefreshRoomPage. Drawing and clicks both find their room through RoomAt and m_nFirstRow,
 * so a click acts on the room that its slot shows at that moment.
 */
#include "state/common/RoomPage.h"

#include "2DControl/controls/Ctl3StateButton.h"
#include "data/room/RoomModeName.h"
#include "system/config/ClientConfig.h"

using namespace Ctl2D;

namespace {

constexpr Color kSpecialModeColor = 0xFFBAFF00, kModeColor = 0xFFEDECA0, kPlayingNameColor = 0xFF821438;
constexpr int kHousePictureCount = 4;
constexpr std::array kDifficultyPictures = {"Lobby126.an", "Lobby125.an", "Lobby124.an"};
constexpr const char* kNoDifficultyPicture = "Lobby123.an";

// A picture shown for rooms whose kind lies from firstKind to lastKind, both included. The control
// name takes the slot number, and an optional control may be absent from the layout.
struct Marker {
    std::string_view control;
    uint8_t firstKind, lastKind;
    bool optional = false;
};
// The ranges do not overlap, so a room shows at most one of these: kind 10 shows LTRoom, kind 0
// none.
constexpr Marker kMarkers[] = {
    {"Ring%d", 1, 1},  {"Diamond%d", 2, 2}, {"MasterDouble%d", 6, 6}, {"Cairen%d", 7, 7},
    {"fmwar%d", 8, 8}, {"LTRoom%d", 9, 11}, {"swmaster%d", 101, 101}, {"FriendRoom%d", 15, 15, true}};

std::string HallPicture(std::string_view name) {
    return std::string("StateCommunityHall\\").append(name);
}

}  // namespace

void CRoomPage::Bind() {
    for (int slot = 0; slot < kSlotCount; ++slot) BindSlot(slot);
    // The bar stays disabled until RebuildRoomViews finds the table complete.
    m_scroll = Find<CCtlScrollBar>("roomscroll").Disable();
    m_scroll.Call(&CCtlScrollBar::SetPageSize, kSlotCount);
    Listen(m_scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int row) { RefreshRoomPage(row); });
    OnClick("showwaitroom", [this] { SetView(RoomView::Waiting); });
    OnClick("showallroom", [this] { SetView(RoomView::All); });
    Listen(m_table.OnChanged, [this] { RebuildRoomViews(); });
    // Comes last because it draws the first page and sets the bar's range, for which m_scroll must
    // already be found.
    SetView(RoomView::Waiting);
}

// The handlers capture the slot and look its room up when clicked, since scrolling or a table
// change can put another room there. Clicks on an empty slot pick no room.
void CRoomPage::BindSlot(int slot) {
    const std::string box = Format("roomchk%d", slot);
    OnClick(box, [this, slot] {
        if (const HallRoomEntry* room = RoomAt(slot)) m_bySelected = room->number;
        // The whole page is redrawn so that the mark also leaves the slot selected before.
        RefreshRoomPage(m_nFirstRow);
    });
    OnDoubleClick(box, [this, slot] {
        if (const HallRoomEntry* room = RoomAt(slot)) OnJoin.Invoke(room->number);
    });
    OnRightDown(box, [this, slot] {
        if (const HallRoomEntry* room = RoomAt(slot)) OnInformation.Invoke(room->number);
    });
}

void CRoomPage::SetView(RoomView view) {
    m_view = view;
    m_nFirstRow = 0;
    // Each button offers the view that is not shown.
    ShowCtrl("showallroom", view == RoomView::Waiting);
    ShowCtrl("showwaitroom", view == RoomView::All);
    RebuildRoomViews();
}

void CRoomPage::RebuildRoomViews() {
    // The view holds pointers to the table's entries, so it is fetched again at each change before
    // anything is drawn from it.
    m_rooms = m_table.GetView(m_view);
    RefreshRoomPage(m_nFirstRow);
    if (m_table.IsComplete()) m_scroll.Enable();
    m_scroll.Call(&CCtlScrollBar::SetRange, 0, std::max(static_cast<int>(m_rooms.size()) - 1, 0));
    // Set after RefreshRoomPage, which may have lowered m_nFirstRow because the list grew shorter.
    m_scroll.Call(&CCtlScrollBar::SetPos, m_nFirstRow);
}

// Null for a slot past the end of the list. The cast relies on m_nFirstRow never being negative,
// which RefreshRoomPage ensures.
const HallRoomEntry* CRoomPage::RoomAt(int slot) const {
    const auto row = static_cast<size_t>(m_nFirstRow + slot);
    return row < m_rooms.size() ? m_rooms[row] : nullptr;
}

void CRoomPage::RefreshRoomPage(int firstRow) {
    // Keeps the page full where it can: with 10 rooms a request for row 7 gives 4. With 3 rooms
    // the upper bound is -3, so the limit to 0 has to be applied last. The size is cast first
    // because an unsigned subtraction would wrap.
    m_nFirstRow = std::max(std::min(firstRow, static_cast<int>(m_rooms.size()) - kSlotCount), 0);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const HallRoomEntry* room = RoomAt(slot);
        ShowFrame(slot, room);
        ShowMarks(slot, room);
        if (room) ShowRoom(slot, *room);
    }
}

// An empty slot is never selected, whatever m_bySelected holds. The two "emptyroom" pictures
// depend on the selection alone, so they also appear behind a room that is not selected.
void CRoomPage::ShowFrame(int slot, const HallRoomEntry* room) {
    const bool selected = room && room->number == m_bySelected;
    Find<CCtl3StateButton>(Format("roomchk%d", slot)).SetChecked(selected).SetEnabled(room != nullptr);
    ShowCtrl(Format("room_chk%d", slot), selected);
    ShowCtrl(Format("emptyroom%d", slot), !selected);
    ShowCtrl(Format("emptyroombtn%d", slot), !selected);
    ShowCtrl(Format("notemptywin%d", slot), room != nullptr);
}

// Each mark is set to shown or hidden on every call, so nothing stays behind from the room that
// the slot showed before.
void CRoomPage::ShowMarks(int slot, const HallRoomEntry* room) {
    ShowCtrl(Format("jianpan%d", slot), room && room->keyboard);
    ShowCtrl(Format("tiaowutan%d", slot), room && !room->keyboard);
    for (const Marker& marker : kMarkers) {
        const std::string name = Format(marker.control, slot);
        (marker.optional ? FindOptional(name) : Find(name))
            .SetVisible(room && room->kind >= marker.firstKind && room->kind <= marker.lastKind);
    }
    // housePicture counts from 1 and the controls from 0: a value of 3 shows the control ending in
    // _2, while 0 or anything above 4 shows none.
    for (int house = 0; house < kHousePictureCount; ++house)
        ShowCtrl(Format("CohabitHouse%d_%d", slot, house), room && room->inHouse && room->housePicture == house + 1);

    // Difficulties 0 to 2 index the pictures; a higher value or an empty slot gets
    // kNoDifficultyPicture.
    const bool rated = room && room->difficulty < kDifficultyPictures.size();
    Find(Format("roommusiclevel%d", slot))
        .SetPicture(HallPicture(rated ? kDifficultyPictures[room->difficulty] : kNoDifficultyPicture));
}

void CRoomPage::ShowRoom(int slot, const HallRoomEntry& room) {
    const auto label = [&](std::string_view format) { return Find<CCtlLabel>(Format(format, slot)); };
    // A status that is neither of the two hides both number labels and both sets of state
    // pictures.
    const bool waiting = room.status == RoomStatus::Waiting, playing = room.status == RoomStatus::Playing;
    label("roomnum0_%d").SetNumber(room.number).SetVisible(waiting);
    label("roomnum%d").SetNumber(room.number).SetVisible(playing);
    for (const char* name : {"roomstate%d_waitting", "waiting_%d"}) ShowCtrl(Format(name, slot), waiting);
    for (const char* name : {"roomstate%d_playing", "playing_%d"}) ShowCtrl(Format(name, slot), playing);
    ShowCtrl(Format("password%d", slot), room.hasPassword);

    // A room in a house goes by the house's name. The playing colour is kept for kind 0, and the
    // kind's number also serves as the label's scroll mode.
    label("roomname%d")
        .SetText(room.inHouse ? room.houseName : room.name)
        .SetTextColor(playing && room.kind == 0 ? kPlayingNameColor : kWhite)
        .Call(&CCtlLabel::SetScrollMode, static_cast<ScrollMode>(room.kind));
    const bool tilted = CClientConfig::Get().GetNoteDirection() == NoteDirection::Tilted;
    label("roommusic%d")
        .SetText(RoomModeName(room.specialKind, room.roomMode, room.playMode, room.difficulty, tilted))
        .SetTextColor(room.specialKind == ModeFamily::None ? kModeColor : kSpecialModeColor);
    label("roomuser%d").SetNumber(room.players);
    label("roommaxuser%d").SetNumber(room.capacity);
    ShowSeats(slot, room);
}

// Fills the seats with women first, then men, then the picture for an unoccupied seat. With 5
// players of whom 2 are male, seats 0 to 2 show female, 3 and 4 male, and the rest man.an.
void CRoomPage::ShowSeats(int slot, const HallRoomEntry& room) {
    const int women = room.players - room.malePlayers;
    for (int seat = 0; seat < static_cast<int>(kSeatCount); ++seat) {
        const char* picture = seat < women ? "female.an" : seat < room.players ? "male.an" : "man.an";
        Find(Format("roomplayer%d_%d", slot, seat)).SetPicture(HallPicture(picture));
    }
}
