#include "StandInRoomPair.h"
#include "net/msg/Channel.h"
#include "net/msg/KeySeq.h"

namespace {

class StandInKeySequence : public CStandInRoomPair {
protected:
    VQResultsNotice::Read ResultsFor(RoomPlayer& player) {
        player.link->Send(ResultRowsReq{});
        std::vector<VQResultsNotice> results;
        Until([&] { return !(results = player.Take<VQResultsNotice>()).empty(); });
        return results[0].ReadRows(false);
    }
};

TEST_F(StandInKeySequence, EveryPlayerWhoAsksGetsTheSameResultsAndALateBarChangesNothing) {
    for (RoomPlayer* player : {&m_first, &m_second}) {
        player->link->Send(VQBarReport{{.slot = player->slot, .levelBefore = 1, .grade = 0, .halfBar = 4}});
    }
    m_second.link->Send(VQBarReport{{.slot = m_second.slot, .levelBefore = 2, .grade = 1, .halfBar = 6}});
    // Each bar comes back to its sender, with the computer players' bars after it.
    size_t heard = 0;
    Until([&] { return (heard += m_first.Take<VQBarNotice>().size()) >= 9; });
    Settle();

    const VQResultsNotice::Read first = ResultsFor(m_first);
    ASSERT_EQ(first.rows.size(), 4u) << "two people and two computer players";
    m_second.link->Send(VQBarReport{{.slot = m_second.slot, .levelBefore = 3, .grade = 0, .halfBar = 8}});
    const VQResultsNotice::Read second = ResultsFor(m_second);
    ASSERT_EQ(second.rows.size(), first.rows.size());
    for (size_t i = 0; i < first.rows.size(); ++i) {
        EXPECT_EQ(second.rows[i].slot, first.rows[i].slot);
        EXPECT_EQ(second.rows[i].score, first.rows[i].score);
        EXPECT_EQ(second.rows[i].placement, first.rows[i].placement);
    }
    const auto row = std::ranges::find(first.rows, m_second.slot, &VQResultRow::slot);
    ASSERT_NE(row, first.rows.end());
    EXPECT_EQ(row->perfect, 1);
    EXPECT_EQ(row->great, 1);
    EXPECT_EQ(row->score, 1000 + 700 * 2);
    EXPECT_EQ(first.rows[0].placement, 1);
}

TEST_F(StandInKeySequence, TheNextGameHasResultsOfItsOwnAlsoWithoutABar) {
    m_first.link->Send(VQBarReport{{.slot = m_first.slot, .levelBefore = 1, .grade = 3, .halfBar = 4}});
    Settle();
    const VQResultsNotice::Read first = ResultsFor(m_first);
    const auto score = [this](const VQResultsNotice::Read& results) {
        return std::ranges::find(results.rows, m_first.slot, &VQResultRow::slot)->score;
    };
    EXPECT_EQ(score(first), 100);
    // The next game starts, and nobody strikes a bar in it.
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    rooms.Find(rooms.All().begin()->first)->status = RoomStatus::Playing;
    const VQResultsNotice::Read next = ResultsFor(m_first);
    EXPECT_EQ(score(next), 0);
    EXPECT_EQ(std::ranges::find(next.rows, m_first.slot, &VQResultRow::slot)->bad, 0);
}

TEST_F(StandInKeySequence, TheLobbyListsTheRoomAsWaitingOnceTheResultsAreGiven) {
    m_second.link->Send(EnterChannelReq{0, 0});
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    StandInRoom& room = *rooms.Find(rooms.All().begin()->first);
    room.status = RoomStatus::Playing;
    Settle();
    m_second.Take<ListedRoomChanged>();

    ResultsFor(m_first);
    Settle();
    EXPECT_EQ(room.status, RoomStatus::Waiting);
    const std::vector<ListedRoomChanged> listed = m_second.Take<ListedRoomChanged>();
    ASSERT_EQ(listed.size(), 1u) << "the lobby hears once that the game is over";
    EXPECT_EQ(listed[0].room.number, room.settings.roomNumber);
    EXPECT_EQ(listed[0].room.status, RoomStatus::Waiting);
    // Asked again, the results change nothing in the lobby.
    ResultsFor(m_second);
    Settle();
    EXPECT_TRUE(m_second.Take<ListedRoomChanged>().empty());
}

}  // namespace
