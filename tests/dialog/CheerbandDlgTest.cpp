/*
 * Tests the list from which a player picks the target of a held room item, and the button that
 * opens it. Pushed room notices seat, move and remove players while the dialog is open, and the
 * tests compare its rows, its selection and the 3044 request that OK sends. The item held is
 * written straight into the own player's record, because the button's behaviour depends on it.
 */
#include "dialog/room/CheerbandDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Room.h"
#include "support/ClientTest.h"

namespace {

constexpr int32_t kCheerStick = 100928;

class CheerbandDlgTest : public CClientTest {
protected:
    void Enter(uint8_t place, std::string name) {
        // The notice repeats the present master slot, so a player coming in does not change who is
        // master as a side effect.
        IntoRoomNotice entry{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = place};
        entry.player.m_szName = std::move(name);
        Client().Push(entry);
    }
    void Leave(uint8_t place) {
        Client().Push(PlayerLeftNotice{.place = place, .masterPlace = CRoomData::Get().m_byMasterSlot});
    }
    void HoldRoomItem(int32_t code) { OwnPlayer()->m_inEffect[BagPosition::RoomItem] = code; }

    static std::vector<std::string> Rows() {
        const auto& list = dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("CheckList"));
        std::vector<std::string> names;
        // Column 2 holds the name.
        for (int row = 0; row < list.GetRowCount(); ++row) names.push_back(list.GetCellText(row, 2).value_or("?"));
        return names;
    }
    static std::string Selected() {
        const auto& list = dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("CheckList"));
        return list.GetCellText(list.GetSelectedItem(), 2).value_or("");
    }
};

TEST_F(CheerbandDlgTest, TheListFollowsTheRoomAndIgnoresSlotsThatAreNoSeatOrListedAlready) {
    // The dialog turns and grows as it opens.
    Play("include to-room.txt\nclick roomitem\nexpect-shown CheckList\nwait 500");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(Selected(), "Ann");
    Enter(1, "小月");
    Enter(3, "阿峰");
    // A seventh place, and a seat that is listed already.
    Enter(7, "夜风");
    // The seat decides, not the name: seat 1 is taken in the list, so its row stays 小月.
    Enter(1, "糖糖");
    Play("wait 100");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "小月", "阿峰"}));

    // The leave of a player above the selection keeps the same one selected; that of the selected one selects the
    // first row; an unlisted place changes nothing.
    Play("click-row CheckList 2");
    // The selected row moves up from index 2 to 1 here, so a selection kept by index would now
    // point past the end of the list.
    Leave(1);
    Play("wait 100");
    EXPECT_EQ(Selected(), "阿峰");
    Leave(9);
    Leave(3);
    Play("wait 100");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(Selected(), "Ann");
    Play("click OK");
    Play(Format("expect-sent 3044 str:\"Ann\" i32:%d\nexpect-hidden CheckList", kCheerStick));
}

TEST_F(CheerbandDlgTest, OkWithNoRowLeftSendsNothingWhoeverHasTakenASeatSince) {
    Play("include to-room.txt\nclick roomitem\nexpect-shown CheckList\nwait 500");
    // A spectator is never listed; once the last row has gone, it moves to the seat that row named.
    Enter(6, "夜风");
    // Seat 0 is the own player's, the only one listed.
    Leave(0);
    PlayerMovedNotice moved;
    moved.change = {.from = 6, .to = 0, .masterPlace = CRoomData::Get().m_byMasterSlot};
    Client().Push(moved);
    Play("wait 100");
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    // Proves that the move did arrive and seat 0 is taken again; otherwise the missing request
    // could be due to an empty seat.
    ASSERT_NE(CRoomData::Get().GetPlayer(0), nullptr);
    Play("click OK\nexpect-hidden CheckList\nexpect-not-sent 3044");
}

TEST_F(CheerbandDlgTest, TheRoomItemButtonRefusesSpectatorsAndTreatsTheTwoSpecialItemsItsOwnWay) {
    Play("include to-room.txt");
    // This item needs no choice: it is sent at once with the own name.
    HoldRoomItem(100956);
    Play("click roomitem\nexpect-sent 3044 str:\"Ann\" i32:100956\nexpect-no-box\nexpect-hidden CheckList");

    HoldRoomItem(101198);
    // This one asks first, and confirming sends no 3044 and opens no list.
    Play("click roomitem\nexpect-box \"您确定要对所有玩家使用该道具么？\"\nclick Dialog-OK\nexpect-no-box");
    Play("expect-not-sent 3044\nexpect-hidden CheckList");

    HoldRoomItem(kNoItem);
    Play("click roomitem\nwait 200\nexpect-no-box\nexpect-hidden CheckList\nexpect-not-sent 3044");

    HoldRoomItem(kCheerStick);
    // Slot 8 makes the own player a spectator. The old slot is kept and put back at the end,
    // because the room data is shared.
    const uint8_t seat = std::exchange(CRoomData::Get().m_byOwnSlot, uint8_t{8});
    Play("click roomitem\nexpect-box \"对不起，旁观玩家无法使用该道具~\"\nclick Dialog-Close\nexpect-hidden CheckList");
    CRoomData::Get().m_byOwnSlot = seat;
}

}  // namespace
