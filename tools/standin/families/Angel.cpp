/*
 * Answers the angel requests: status, wishes, the two kinds of public list and the gift catalogue.
 * A wish spends a bouquet, moves devotion towards the chosen angel and away from the other, may be
 * posted publicly, and then brings the next reward of a fixed cycle. Bouquets, devotion and the
 * place in that cycle are held per account in the server's state, while the public lists are
 * shared by all sessions. The status answer derives each angel's level from the stored devotion,
 * so no level is kept.
 */
#include "net/msg/Angel.h"

#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The angels. Each player keeps bouquets and both angels' devotion here across logins; the public lists are made up
// once, a hundred rows each, and a composed wish that is not silent joins its angel's list.
namespace {

constexpr int32_t kFirstBouquets = 3;
constexpr int32_t kOtherAngelFall = 5;
constexpr int32_t kListRows = 100;
constexpr int32_t kWishListPage = 7, kGiftListPage = 10;
constexpr std::array<int32_t, 6> kLevelPoints = {0, 100, 300, 600, 1000, 1500};

struct Reward {
    int32_t kind;  ///< An item code, or the lowest of a range of amounts.
    int32_t amount;
};

constexpr int32_t kSpriteReward = -100000, kExperienceReward = -200000, kGCoinReward = -300000, kCharmReward = -400000,
                  kFameReward = -500000;
/// Wishes bring these in turn. The item is the first sample garment for the player's gender.
constexpr Reward kRewards[] = {
    {0, 0}, {kGCoinReward, 500}, {kExperienceReward, 120}, {kSpriteReward, 2}, {kCharmReward, 10}, {kFameReward, 5}};

struct AngelBook {
    int32_t bouquets = kFirstBouquets;
    std::array<int32_t, 2> devotion{};  ///< Light, dark.
    // Counts granted wishes, quick and silent ones too; its remainder picks the next reward.
    size_t wishes = 0;
};

struct PublicLists {
    std::array<std::vector<WishRow>, 2> wishes;  ///< Light, dark; the newest first.
    std::vector<WishRow> gifts;

    PublicLists() {
        constexpr std::string_view kNames[] = {"小月", "阿峰", "米娅", "阿乐", "琪琪"};
        // Row 0 carries number 100 and row 99 number 1, so the numbering falls from the newest row
        // to the oldest. The gift dates run from 12-01 to 12-28 and then start again at row 28.
        for (int32_t row = 0; row < kListRows; ++row) {
            const std::string name(kNames[static_cast<size_t>(row) % std::size(kNames)]);
            wishes[0].push_back({name, Format("第%d个心愿：愿大家都快乐", kListRows - row), "光"});
            wishes[1].push_back({name, Format("第%d个心愿：愿舞技更进一步", kListRows - row), "暗"});
            gifts.push_back({name, Format("礼物%d", kListRows - row), Format("12-%02d", row % 28 + 1)});
        }
    }
};

AngelBook& BookOf(CSession& session) {
    // The first access for an account creates a book with the starting bouquets. Map references
    // survive later insertions, so a caller may hold one while other accounts get theirs.
    return session.Server().State<std::map<int32_t, AngelBook>>()[PlayerOf(session).accountId];
}

uint8_t LevelOf(int32_t devotion) {
    // Levels run from 1 to 5: devotion 99 gives 1, 100 gives 2, 300 gives 3, and 1000 or more
    // gives 5.
    uint8_t level = 1;
    while (level < 5 && devotion >= kLevelPoints[level]) ++level;
    return level;
}

void SendStatus(CSession& session) {
    const AngelBook& book = BookOf(session);
    session.Send(AngelStatusAck{.light = {LevelOf(book.devotion[0]), book.devotion[0]},
                                .dark = {LevelOf(book.devotion[1]), book.devotion[1]},
                                .bouquets = book.bouquets,
                                .penalty = AngelStatusAck::kFivePoints});
}

std::string_view GarmentName(int32_t code) {
    const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
    return garment != std::end(kSampleGarments) ? garment->name : "";
}

void Wish(CSession& session, const WishReq& wish) {
    AngelBook& book = BookOf(session);
    // Refused before anything changes, so a wish without bouquets moves neither devotion nor the
    // reward cycle.
    if (book.bouquets <= 0) return session.Send(WishAck{WishAck::kNoBouquets});
    const size_t chosen = wish.angel == AngelSide::Dark ? 1 : 0;
    --book.bouquets;
    ++book.devotion[chosen];
    // The floor is zero: 12 falls to 7, but 3 falls to 0 and not to -2.
    book.devotion[1 - chosen] = std::max(book.devotion[1 - chosen] - kOtherAngelFall, 0);
    StandInPlayer& player = PlayerOf(session);
    if (!wish.quick && !wish.silent) {
        auto& list = session.Server().State<PublicLists>().wishes[chosen];
        const std::string name = wish.couple && !player.sheet.m_szPartnerName.empty()
                                     ? player.Name() + "," + player.sheet.m_szPartnerName
                                     : player.Name();
        // Inserted at the front because the pages count from the newest row.
        list.insert(list.begin(), {name, wish.content, chosen == 0 ? "光" : "暗"});
    }

    // The index is taken before the count rises, so the first wish brings the garment, the second
    // 500 G coins, and the seventh the garment again.
    const Reward& reward = kRewards[book.wishes++ % std::size(kRewards)];
    WishAck ack{.reward = reward.kind, .amount = reward.amount};
    // What the answer tells the player of is theirs: the garment waits in the mailbox, as the answer says.
    switch (reward.kind) {
    case 0:
        // Replaces the placeholder kind 0 with a real item code, which the mail and the answer
        // then share.
        ack.reward = player.sheet.m_bySex == kMale ? kSampleMaleOutfits[1][2] : kSampleFemaleOutfits[1][2];
        ack.itemName = GarmentName(ack.reward);
        PostMail(session, player, "天使", "天使的礼物", "你的愿望实现了，这是天使送你的礼物。",
                 {ack.reward, ack.itemName, std::string(kForever)});
        break;
    case kExperienceReward: AddExperience(player.sheet, reward.amount); break;
    case kGCoinReward: player.sheet.m_nGCoin += reward.amount; break;
    case kFameReward: player.GainFame(reward.amount); break;
    default: break;
    }
    session.Send(ack);
}

template <class Ack>
void SendPage(CSession& session, const std::vector<WishRow>& rows, int32_t page, int32_t perPage) {
    Ack ack{.total = static_cast<int32_t>(rows.size())};
    // Widened to 64 bits so that a huge page number cannot overflow. With seven rows a page, page
    // 1 covers rows 7 to 13; a negative page or one past the end gets no rows, but still the
    // total.
    const int64_t first = int64_t{page} * perPage;
    for (int64_t row = first; page >= 0 && row < first + perPage && row < static_cast<int64_t>(rows.size()); ++row)
        ack.rows.push_back(rows[static_cast<size_t>(row)]);
    session.Send(ack);
}

/// Eleven gifts for each gender: garments that turn, and a pet, which does not and which the catalogue lacks.
AngelGiftsAck Gifts() {
    AngelGiftsAck ack;
    std::vector<int32_t> male, female;
    for (const SampleGarment& garment : kSampleGarments) {
        if (garment.code >= 900000) continue;
        (garment.male ? male : female).push_back(garment.code);
    }
    // Pairs garments by their order in the sample table, which must hold at least kAngelGiftCount
    // - 1 of each gender below code 900000, since the indexes are not checked.
    for (size_t slot = 0; slot + 1 < kAngelGiftCount; ++slot) ack.gifts[slot] = {male[slot], female[slot]};
    ack.gifts[kAngelGiftCount - 1] = {kSamplePets[0], kSamplePets[1]};
    return ack;
}

}  // namespace

void ServeAngels(CStandIn& server) {
    server.On<AngelStatusReq>(SendStatus);
    server.On<WishReq>(Wish);
    server.On<WishListReq>([](CSession& session, const WishListReq& request) {
        const size_t side = request.side == AngelSide::Dark ? 1 : 0;
        SendPage<WishListAck>(session, session.Server().State<PublicLists>().wishes[side], request.page, kWishListPage);
    });
    server.On<WishGiftListReq>([](CSession& session, const WishGiftListReq& request) {
        SendPage<WishGiftListAck>(session, session.Server().State<PublicLists>().gifts, request.page, kGiftListPage);
    });
    server.On<AngelGiftsReq>([](CSession& session) { session.Send(Gifts()); });
}
