#include "StandInClientTest.h"
#include "data/player/Levels.h"
#include "net/msg/Pieces.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "standin/Players.h"

namespace {

using StandInPieces = CStandInClientTest;

TEST_F(StandInPieces, TheSixthToTheTenthTaskOfADayCostMCoinsAndThereIsNoEleventh) {
    const int32_t before = Ask<BalancesAck>(BalancesReq{}).mCoins;
    EXPECT_EQ(Ask<PiecesOpenAck>(PiecesOpenReq{}).takenToday, 0);
    for (int task = 1; task <= 10; ++task) {
        ASSERT_EQ(Ask<TaskAcceptAck>(TaskAcceptReq{}).result, 0) << task;
        EXPECT_EQ(Ask<TaskAbandonAck>(TaskAbandonReq{}).task.state, PuzzleTask::kOffered);
    }
    EXPECT_EQ(Ask<TaskAcceptAck>(TaskAcceptReq{}).result, 2);
    EXPECT_EQ(Ask<TaskChangeAck>(TaskChangeReq{}).result, 2);
    EXPECT_EQ(Ask<PiecesOpenAck>(PiecesOpenReq{}).takenToday, 10);
    EXPECT_EQ(Ask<BalancesAck>(BalancesReq{}).mCoins, before - (10 + 20 + 30 + 40 + 50));
}

TEST_F(StandInPieces, AWholePuzzleIsExchangedOnceAndCounted) {
    EXPECT_EQ(Ask<PuzzleExchangeAck>(PuzzleExchangeReq{2000}).result, 2);
    EXPECT_EQ(Ask<PuzzleExchangeAck>(PuzzleExchangeReq{1001}).result, 2);
    EXPECT_EQ(Ask<PuzzleExchangeAck>(PuzzleExchangeReq{1000}).result, 0);
    EXPECT_EQ(Ask<PuzzleExchangeAck>(PuzzleExchangeReq{1000}).result, 2);
    EXPECT_EQ(Ask<OwnRecordAck>(OwnRecordReq{}).player.m_nPuzzlesExchanged, 8);
    // One of each piece went; the first two had six.
    const std::vector<OwnedPiece> left = Ask<PiecesAck>(PiecesReq{}).pieces;
    ASSERT_GE(left.size(), 2u);
    EXPECT_EQ(left[0].code, 100011u);
    EXPECT_EQ(left[0].count, 5);
    EXPECT_EQ(left[1].code, 100012u);
}

TEST_F(StandInPieces, FiveOfAPieceBecomeTheMissingPieceOfAPuzzleOrAnElement) {
    EXPECT_EQ(Ask<PieceTransformAck>(PieceTransformReq{100013, 4}).result, 2);
    EXPECT_EQ(Ask<PieceTransformAck>(PieceTransformReq{100011, 9}).result, 2);
    const PieceTransformAck piece = Ask<PieceTransformAck>(PieceTransformReq{100011, 4});
    EXPECT_EQ(piece.result, 0);
    EXPECT_EQ(piece.value, 400016u);
    const PieceToElementAck element = Ask<PieceToElementAck>(PieceToElementReq{100012});
    EXPECT_EQ(element.result, 0);
    EXPECT_EQ(element.value, 101117u);
    EXPECT_EQ(Ask<PieceToElementAck>(PieceToElementReq{100012}).result, 2);
    EXPECT_EQ(Ask<PuzzleExchangeAck>(PuzzleExchangeReq{4000}).result, 0);
}

TEST_F(StandInPieces, APuzzleTitleIsTheTitleByteFromOneHundredAndEighty) {
    EXPECT_EQ(Ask<OwnTitleAck>(PuzzleTitleReq{100054, 1}).title, 181);
    EXPECT_EQ(Ask<OwnTitleAck>(PuzzleTitleReq{100054, 0}).title, 180);
}

// The client offers only the rows that the player's record has opened; a server refuses any other, so that a title
// the player has not earned never stands over the head.
TEST_F(StandInPieces, ATitleRowThatTheRecordHasNotOpenedIsRefused) {
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    // Seven puzzles open the puzzle card's first two rows; a level below 10 the level card's first two.
    sheet.m_nPuzzlesExchanged = 7;
    sheet.m_nExp = 0;
    const struct {
        int32_t card;
        uint32_t row;
        uint8_t result, title;
    } kCases[] = {
        {100054, 1, 0, 181}, {100054, 2, 1, 0}, {100054, 20, 1, 0}, {100935, 1, 0, 1}, {100935, 2, 1, 0},
    };
    for (const auto& c : kCases) {
        const OwnTitleAck ack = Ask<OwnTitleAck>(PuzzleTitleReq{static_cast<uint32_t>(c.card), c.row});
        EXPECT_EQ(ack.result, c.result) << c.card << " row " << c.row;
        EXPECT_EQ(ack.title, c.title) << c.card << " row " << c.row;
    }
    // A refusal leaves the title that was shown, and no title is always there to choose.
    EXPECT_EQ(sheet.m_byTitle, 1);
    EXPECT_EQ(Ask<OwnTitleAck>(PuzzleTitleReq{100935, 255}).title, 255);
    // At level 10 the level card's third row opens.
    sheet.m_nExp = LevelThreshold(9);
    EXPECT_EQ(Ask<OwnTitleAck>(PuzzleTitleReq{100935, 2}).title, 2);
}

}  // namespace
