/*
 * Checks the room's rule functions as plain calls, with no client running: which seatings may
 * start a game, and how titles, the spectator's view, drawing order, pet rewards and pet words
 * come out. The start tests write a seating as short strings, which Seats turns into the input of
 * DecideStart and its helpers. A decision holds either a plan or a refusal text, and RefusalOf
 * reads the latter. Random draws are passed in as functions returning a constant, so the expected
 * songs and seats can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "state/common/DrawOrder.h"
#include "state/common/PetOuting.h"
#include "state/room/PetActionMenu.h"
#include "state/room/RoomCast.h"
#include "state/room/RoomTitles.h"
#include "state/room/StartRules.h"

namespace {

constexpr bool kMan = true, kWoman = false;

/// "A1m" is a man in team A, "F0w" a free woman; "-" an empty seat.
StartSeats Seats(std::initializer_list<std::string_view> seats) {
    // Only the first and last characters are read, so the digit between them has no effect. "B1w"
    // gives team 2 and a woman, F gives team 0, and X gives 7, a number that is no team. A "-"
    // still advances the index, which keeps the later players at their own seat numbers.
    StartSeats result;
    size_t index = 0;
    for (const std::string_view seat : seats) {
        if (seat != "-") {
            const uint8_t team = seat[0] == 'F' ? 0 : seat[0] == 'X' ? 7 : static_cast<uint8_t>(seat[0] - 'A' + 1);
            result[index] = SeatedPlayer{team, seat.back() == 'm' ? kMan : kWoman};
        }
        ++index;
    }
    return result;
}

// An empty result means that the decision holds a plan instead of a text.
std::string_view RefusalOf(const StartDecision& decision) {
    const auto* text = std::get_if<std::string_view>(&decision);
    return text ? *text : std::string_view{};
}

int Zero() {
    return 0;
}

TEST(StartRules, ANormalRoomStartsOnlyWithALayout) {
    struct Case {
        StartSeats seats;
        std::optional<TeamLayout> layout;
    };
    // Two full teams need not be neighbours (A and C will do), and a free pair may sit beside
    // them. A lone player in a team spoils the start, as in two against one.
    const Case cases[] = {
        {Seats({"F0m", "F0w", "F0m"}), TeamLayout::Free},
        {Seats({"A1m", "A1w", "B1m", "B1w", "F0m", "F0w"}), TeamLayout::TwoAgainstTwo},
        {Seats({"A1m", "A1w", "C1m", "C1w"}), TeamLayout::TwoAgainstTwo},
        {Seats({"B1m", "B1w", "B1m", "C1w", "C1m", "C1w"}), TeamLayout::ThreeAgainstThree},
        {Seats({"A1m", "A1w", "B1m", "B1w", "C1m", "C1w"}), TeamLayout::ThreeTeamsOfTwo},
        {Seats({"A1m", "A1w", "B1m"}), std::nullopt},
        {Seats({"A1m", "F0w"}), std::nullopt},
        {Seats({"-", "-"}), std::nullopt},
        // A team that is no team counts for nothing.
        {Seats({"X0m"}), std::nullopt},
        {Seats({"X0m", "F0w"}), TeamLayout::Free},
    };
    for (const Case& test : cases) EXPECT_EQ(LayoutToStart(test.seats), test.layout);

    EXPECT_EQ(RefusalOf(DecideStart(StartRule::Normal, Seats({"A1m", "B1w"}), {}, 0, Zero)),
              "无法开局,请检查组队是否正确！");
    // LayoutOfGame has no empty answer: the two against one that LayoutToStart rejects above
    // counts as Free here.
    EXPECT_EQ(LayoutOfGame(Seats({"A1m", "A1w", "B1m"})), TeamLayout::Free);
    EXPECT_EQ(LayoutOfGame(Seats({"A1m", "A1w", "A1m", "C1w", "C1m", "C1w"})), TeamLayout::ThreeAgainstThree);
}

TEST(StartRules, ShowTimeAndCouplesHaveTheirOwnSplits) {
    EXPECT_TRUE(FitsShowTime(Seats({"F0m", "F0w"})));
    EXPECT_EQ(RefusalOf(DecideStart(StartRule::ShowTime, Seats({"F0m", "A1w"}), {}, 0, Zero)),
              "ShowTime模式不能组队游戏，请检查组队情况");

    EXPECT_TRUE(FitsCouples(Seats({"A1m", "A1w", "B1m", "B1w"})));
    // The three refusals differ: team C lacks its woman, a free pair is no couple, and teams of
    // two need one of each sex.
    EXPECT_FALSE(FitsCouples(Seats({"A1m", "A1w", "C1m"})));
    EXPECT_FALSE(FitsCouples(Seats({"A1m", "A1w", "F0m", "F0w"})));
    EXPECT_FALSE(FitsCouples(Seats({"A1m", "A1m", "B1w", "B1w"})));
    const StartDecision couples = DecideStart(StartRule::Couples, Seats({"A1m", "A1w"}), {}, 0, Zero);
    EXPECT_EQ(std::get<StartPlan>(couples).request, StartPlan::Request::CoupleStart);
    EXPECT_EQ(RefusalOf(DecideStart(StartRule::Couples, Seats({"A1m", "B1w"}), {}, 0, Zero)), "情侣模式组队不正确!");
}

TEST(StartRules, MenAgainstWomenDrawSongsAndSplitTheSeats) {
    const std::vector<int32_t> songs = {11, 12, 13, 14, 15, 16};
    // An empty candidate list stands for the six songs, so this helper cannot test a draw from no
    // songs at all.
    const auto decide = [&](const StartSeats& seats, std::span<const int32_t> candidates = {}) {
        return DecideStart(StartRule::MenAgainstWomen, seats, candidates.empty() ? songs : candidates, 7, Zero);
    };
    EXPECT_EQ(RefusalOf(decide(Seats({"A1m", "A1m", "A1m", "B1w", "B1w"}))), "2v2或者3v3,请检查参加人数!");
    EXPECT_EQ(RefusalOf(decide(Seats({"A1m", "A1w", "B1w", "B1w"}))), "男女PK模式下同组性别必须相同！");
    EXPECT_EQ(RefusalOf(decide(Seats({"F0m", "F0m", "B1w", "B1w"}))), "男女PK模式下同组性别必须相同！");
    // Too few songs to draw from is refused, not divided by.
    const std::vector<int32_t> two = {1, 2};
    EXPECT_FALSE(RefusalOf(decide(Seats({"A1m", "A1m", "B1w", "B1w"}), two)).empty());

    // Two groups may share a team if they differ in sex.
    const auto four = decide(Seats({"A1m", "-", "A1w", "A1m", "-", "A1w"}));
    // With every draw 0 the first song left is taken and the last one fills its place: 11 goes and
    // 16 moves up, then 16 goes and 15 moves up, then 15. Each is sent with 0xFFFFFF added, and
    // the two unused places hold 0xFFFFFE.
    const PairStartReq& request = *std::get<StartPlan>(four).pair;
    // Each pick swaps the drawn song to the end of what is left.
    EXPECT_EQ(request.songs,
              (std::array<uint32_t, 5>{11 + 0xFFFFFFu, 16 + 0xFFFFFFu, 15 + 0xFFFFFFu, 0xFFFFFE, 0xFFFFFE}));
    // The men's seats 0 and 3 come first, then the women's 2 and 5; 255 fills the rest. The extra
    // parentheses keep the macro from splitting its argument at the commas.
    EXPECT_EQ(request.seats, (std::array<uint8_t, 6>{0, 3, 2, 5, 255, 255}));
    EXPECT_EQ(request.band, 7);

    // Draws of 1 change the order within each group but never mix the groups: 0, 2, 4 becomes 2,
    // 0, 4, and 1, 3, 5 becomes 3, 1, 5.
    const auto six = PlanPairStart(Seats({"A1m", "B1w", "A1m", "B1w", "A1m", "B1w"}), songs, 0, [] { return 1; });
    EXPECT_EQ(std::get<PairStartReq>(six).seats, (std::array<uint8_t, 6>{2, 0, 4, 3, 1, 5}));
}

TEST(RoomTitles, LevelsAndTeamsHaveTheirTextsAndColours) {
    EXPECT_EQ(TitleOf(130).shadow, 0xFF6D001Au);
    EXPECT_EQ(OverheadLevelText(195), "LV: 195");
    // Past 195 the count starts anew behind an S, so 197 is S2.
    EXPECT_EQ(OverheadLevelText(197), "LV: S2");
    EXPECT_EQ(OverheadLevelText(65535), "???");
    EXPECT_EQ(TeamColor(Team::B), 0xFF4FE400u);
    // A value outside the enumeration still gets a colour.
    EXPECT_EQ(TeamColor(static_cast<Team>(9)), 0xFFFFFECFu);
}

TEST(RoomView, TheSpectatorsViewStaysOverTheRoom) {
    const Vec3 right = SpectatorView::Move(SpectatorView::kStart, 3, 1000);
    EXPECT_FLOAT_EQ(right.x, 16);
    // Near the edge a move is cut short: x stops at 258 and z at 70. Direction 9 leaves the height
    // as it was.
    EXPECT_FLOAT_EQ(SpectatorView::Move({250, 0, 0}, 3, 1000).x, 258);
    EXPECT_FLOAT_EQ(SpectatorView::Move({0, 0, 60}, 0, 1000).z, 70);
    EXPECT_FLOAT_EQ(SpectatorView::Move({0, 5, 0}, 9, 1000).y, 5);
}

TEST(RoomView, OverheadsAreDrawnFarthestFirstAndEqualDepthsKeepTheirOrder) {
    std::array<int, kPlaceCount> order{};
    for (int slot = 0; slot < static_cast<int>(kPlaceCount); ++slot) order[slot] = slot;
    // Slots missing here have no depth and must follow those that have one. Slot 4 leads with 0.9,
    // 2 stays before 7 at an equal 0.5, and slot 0 heads the remainder.
    const std::map<int, float> depths = {{2, 0.5f}, {4, 0.9f}, {7, 0.5f}};
    SortByDepth(order, [&](int slot) -> std::optional<float> {
        const auto found = depths.find(slot);
        return found == depths.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(order[0], 4);
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[2], 7);
    EXPECT_EQ(order[3], 0);
}

TEST(PetOuting, ShowsAtMostFiveRewardsWithTheMoneyAsABag) {
    const auto rewards = [](std::vector<int32_t> items, int32_t money) {
        return PetOutingRewards({.kind = PetOutingNotice::kFinds, .items = std::move(items), .money = money});
    };
    // The bag's item depends on the amount, and it goes behind the finds. It takes one of the five
    // places, so with five finds it is dropped.
    EXPECT_EQ(rewards({7, 8}, 150), (std::vector<int32_t>{7, 8, 1090901}));
    EXPECT_EQ(rewards({}, 50), (std::vector<int32_t>{1090900}));
    EXPECT_EQ(rewards({1, 2, 3, 4, 5, 6, 7}, 0), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rewards({1, 2, 3, 4, 5}, 900), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(rewards({}, 0).empty());
}

TEST(PetActions, APetOffersWhatItHasLearnedByRow) {
    using Words = std::vector<std::string_view>;
    constexpr int32_t kFirst = 1000120, kLater = 1000122;
    // Bit n stands for action n, and -1 sets them all.
    const int32_t actionsZeroAndFive = 1 << 0 | 1 << 5;
    EXPECT_EQ(PetActionWords(kFirst, actionsZeroAndFive, 0), Words{"高兴"});
    EXPECT_EQ(PetActionWords(kFirst, actionsZeroAndFive, 1), Words{"抱"});
    EXPECT_EQ(PetActionWords(kLater, -1, 1), (Words{"抱", "胜利", "失败", "欢庆"}));
    EXPECT_TRUE(PetActionWords(1000119, -1, 0).empty());
    EXPECT_TRUE(PetActionWords(kFirst, -1, 2).empty());
    // The same word has a different number for different pets, so a number means something only
    // together with the pet's item. That is why 12 gives no word for kFirst below.
    EXPECT_EQ(PetActionOf(kFirst, "不屑"), 6);
    EXPECT_EQ(PetActionOf(kLater, "不屑"), 12);
    EXPECT_EQ(PetActionOf(kLater, "怒"), 7);
    // The server's word numbers are checked.
    EXPECT_EQ(PetActionWord(kFirst, 6), "不屑");
    EXPECT_EQ(PetActionWord(1000124, 7), "怒");
    EXPECT_EQ(PetActionWord(1000119, 0), "");
    EXPECT_EQ(PetActionWord(kFirst, 12), "");
    EXPECT_EQ(PetActionWord(kFirst, 255), "");
}

}  // namespace
