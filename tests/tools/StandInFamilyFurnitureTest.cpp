/*
 * Checks a family's furniture and the people in its room, as a client is told of them. Rights and
 * whereabouts are changed directly in the server's state between requests, and the next answer has
 * to follow the change. The roster comes in several messages, so that test gathers them with a
 * handler of its own instead of Ask, which keeps just the latest message.
 */
#include "StandInClientTest.h"
#include "net/msg/Family.h"
#include "net/msg/Player.h"
#include "standin/Clans.h"
#include "standin/Players.h"

namespace {

using StandInFamilyFurniture = CStandInClientTest;

// The codes of the placed pieces in the order of the answer, each followed by a space, so the
// expected texts end in one too.
std::string Placed(const FamilyFurnitureAck& ack) {
    std::string placed;
    for (const FamilyFurniture& piece : ack.pieces) {
        if (piece.placed) placed += Format("%d ", piece.code);
    }
    return placed;
}

TEST_F(StandInFamilyFurniture, TheHeadsAndViceHeadsPlaceWhatTheFamilyOwns) {
    const FamilyFurnitureAck home = Ask<FamilyFurnitureAck>(FamilyFurnitureReq{kHomeFamilyId});
    EXPECT_EQ(home.pieces.size(), 10u);
    EXPECT_EQ(Placed(home), "1 201 501 ");
    EXPECT_EQ(Ask<FamilyFurnitureAck>(FamilyFurnitureReq{kRivalFamilyId}).pieces.size(), 0u);
    // A known family without furniture gives an empty list, an unknown one the result -1.
    EXPECT_EQ(Ask<FamilyFurnitureAck>(FamilyFurnitureReq{9999}).result, -1);
    // The props alone.
    EXPECT_EQ(Ask<FamilyItemsAck>(FamilyItemsReq{}).codes, std::vector<int32_t>{602});

    // A member may not; a vice head may, and only with what the family owns.
    const FamilyDisposalReq arrangement{
        .noticeBoard = 302, .treasury = 500, .clock = 401, .messageBoard = 202, .signInBoard = 1};
    EXPECT_EQ(Ask<FamilyDisposalAck>(arrangement).result, 1);
    m_server.State<CPlayerDirectory>().OfAccount("leo").sheet.m_byFamilyRole = 2;
    EXPECT_EQ(Ask<FamilyDisposalAck>(arrangement).result, 0);
    // The arrangement also named 302 and 500. They are missing here although the result was 0, so
    // a piece that is not placed does not fail the request.
    EXPECT_EQ(Placed(Ask<FamilyFurnitureAck>(FamilyFurnitureReq{kHomeFamilyId})), "1 202 401 ");
}

TEST_F(StandInFamilyFurniture, TheHomeRoomHasItsRosterAndGuestsInTwoParts) {
    const std::string own = Ask<OwnRecordAck>(OwnRecordReq{}).player.m_szName;
    std::vector<FamilyRoomListAck> parts;
    m_pClient->Handlers().Add([&parts](const CMsg& msg) {
        if (msg.Id() == FamilyRoomListAck::kId) parts.push_back(msg.As<FamilyRoomListAck>());
    });
    const auto askForPeople = [&] {
        // Without this the last part of the former answer, whose `more` is unset, would end the
        // loop at once.
        parts.clear();
        m_pClient->Send(FamilyRoomListReq{});
        while (parts.empty() || parts.back().more) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        std::vector<FamilyRoomEntry> people;
        for (const FamilyRoomListAck& part : parts) people.insert(people.end(), part.people.begin(), part.people.end());
        return people;
    };

    const std::vector<FamilyRoomEntry> home = askForPeople();
    // `parts` still holds the answer just gathered, until the next call clears it.
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_GE(home.size(), 11u);
    EXPECT_EQ(std::ranges::count(home, own, &FamilyRoomEntry::name), 1);
    EXPECT_GE(std::ranges::count_if(home, [](const FamilyRoomEntry& e) { return e.familyId != kHomeFamilyId; }), 2);

    // In another family's room the player sees that family's people, and is among them; its vice head 流星 is a
    // guest of the home room.
    m_server.State<StandInClans>().inRoom[own] = kDawnFamilyId;
    const std::vector<FamilyRoomEntry> dawn = askForPeople();
    EXPECT_EQ(std::ranges::count(dawn, own, &FamilyRoomEntry::name), 1);
    EXPECT_EQ(std::ranges::count(dawn, kDawnFamilyId, &FamilyRoomEntry::familyId), 4);
    EXPECT_EQ(std::ranges::count(dawn, "流星", &FamilyRoomEntry::name), 0);
}

}  // namespace
