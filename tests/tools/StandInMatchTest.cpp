#include <algorithm>
#include <iterator>

#include "StandInRoomPair.h"
#include "net/msg/Play.h"
#include "standin/Families.h"

namespace {

using StandInMatch = CStandInRoomPair;

TEST_F(StandInMatch, AShowTimeMatchTellsEachPlayersBonusWithTheProgressAndNoOtherMatchDoes) {
    StandInRoom& room = *m_server.State<CStandInRooms>().Find(m_server.State<CStandInRooms>().All().begin()->first);
    for (const RoomMode kind : {RoomMode::Normal, RoomMode::ShowTime}) {
        room.settings.roomKind = kind;
        m_first.link->Send(RoundSongReq{0});
        Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
        // Grades come as grade - 1: two of the best, one of the worst.
        for (int step = 0; step < 2; ++step)
            m_first.link->Send(StepReport{.step = 0, .length = 1.0f, .tallies = {2, 0, 0, 1}, .grades = {{3, 0, 3}}});
        std::vector<StepProgressNotice> told;
        // The computer players' steps come between; theirs are no show-time dances.
        Until([&] {
            std::ranges::copy_if(m_second.Take<StepProgressNotice>(), std::back_inserter(told),
                                 [this](const StepProgressNotice& progress) { return progress.place == m_first.slot; });
            return told.size() >= 2;
        });
        if (kind == RoomMode::ShowTime) {
            EXPECT_EQ(told[0].bonus, 40);
            EXPECT_EQ(told[1].bonus, 80) << "the bonus adds up";
        } else {
            EXPECT_FALSE(told[0].bonus.has_value());
        }
        EndStandInGame(m_server, room);
    }
}

}  // namespace
