#include <gtest/gtest.h>

#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/Catalogue.h"
#include "net/msg/FlashSale.h"
#include "net/msg/Mail.h"
#include "net/msg/ShopGifts.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/families/MallRows.h"

namespace {

using StandInMallGifts = CStandInClientTest;

int32_t RowOf(int32_t code, Currency currency, int16_t days) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const auto offer = std::ranges::find_if(
        offers, [&](const ItemOffer& o) { return o.code == code && o.currency == currency && o.days == days; });
    return offer != offers.end() ? offer->rowId : -1;
}

constexpr int32_t kTrackJacket = 30201, kStarCropTop = 31202, kBlazeSpikes = 30101;

TEST_F(StandInMallGifts, AGiftTakesTheGiversCoinsAndReachesTheRecipientsMailboxWithItsLetter) {
    StandInPlayer& giver = *m_server.State<CPlayerDirectory>().Find("leo");
    // A gift to oneself lands in the one mailbox that this client can read.
    const GiftAck ack =
        Ask<GiftAck>(GiftReq{"leo", "生日快乐", "送你一件外套。", RowOf(kTrackJacket, Currency::MCoins, 30)});
    EXPECT_EQ(ack.result, 0);
    EXPECT_EQ(ack.fameGained, 2);
    EXPECT_EQ(giver.sheet.m_nMCoin, 20000 - 60);

    const MailListAck box = Ask<MailListAck>(MailListReq{});
    ASSERT_EQ(box.mails.size(), 1u);
    EXPECT_EQ(box.mails[0].sender, "leo");
    EXPECT_EQ(box.mails[0].title, "生日快乐");
    EXPECT_EQ(box.mails[0].attachedItem, kTrackJacket);

    // The mail does not tell how long the jacket lasts; the jacket saved from it does.
    EXPECT_EQ(Ask<MailSaveAck>(MailSaveReq{box.mails[0].id}).result, 0);
    ASSERT_FALSE(giver.clothes.empty());
    EXPECT_EQ(giver.clothes.back().code, kTrackJacket);
    EXPECT_EQ(giver.clothes.back().expiry, "30天");
}

TEST_F(StandInMallGifts, RefusalsTakeNoCoins) {
    StandInPlayer& giver = *m_server.State<CPlayerDirectory>().Find("leo");
    const std::pair<GiftReq, int32_t> cases[] = {
        {{"nobody", "", "", RowOf(kTrackJacket, Currency::MCoins, 30)}, GiftAck::kNoSuchPlayer},
        // 小月 cannot wear a man's jacket.
        {{"小月", "", "", RowOf(kTrackJacket, Currency::MCoins, 30)}, GiftAck::kNoSuchPlayer},
        {{"阿峰", "", "", RowOf(kBlazeSpikes, Currency::GCoins, 30)}, GiftAck::kGCoinProduct},
        {{"小月", "", "", RowOf(kStarCropTop, Currency::MCoins, -1)}, GiftAck::kTooFewCoins},
        {{"小月", "", "", 999999}, GiftAck::kUnknownProduct},
    };
    for (const auto& [request, result] : cases) {
        EXPECT_EQ(Ask<GiftAck>(request).result, result) << request.recipient << " " << request.productCode;
        EXPECT_EQ(giver.sheet.m_nMCoin, 20000);
        EXPECT_EQ(giver.sheet.m_nGCoin, 50000);
    }
}

/// The flash sale runs on the stand-in's clock, which passes only when a test says so.
struct SteppedClock {
    SteppedClock() { Clock::UseSteppedTime(); }
    ~SteppedClock() { Clock::UseRealTime(); }
};

class StandInMallSaleGifts : private SteppedClock, public CStandInClientTest {};

// The first round sells a man's jacket at 36 M: it goes to the mailbox with the letter, as any gift does, and clothes
// of the other sex are refused without taking a coin.
TEST_F(StandInMallSaleGifts, AFlashSaleGiftTakesTheSalesPriceAndReachesTheRecipientsMailboxWithItsLetter) {
    constexpr int32_t kStageJacket = 30202, kJacketRow = MallRows::kSale + 1;
    StandInPlayer& giver = *m_server.State<CPlayerDirectory>().Find("leo");
    Ask<SaleStateAck>(SaleStateReq{});
    Clock::Advance(31'000);

    EXPECT_EQ(Ask<SaleGiftAck>(SaleGiftReq{"小月", "", "", kJacketRow}).result, GiftAck::kNoSuchPlayer);
    EXPECT_EQ(Ask<SaleGiftAck>(SaleGiftReq{"nobody", "", "", kJacketRow}).result, GiftAck::kNoSuchPlayer);
    EXPECT_EQ(giver.sheet.m_nMCoin, 20000);

    const SaleGiftAck ack = Ask<SaleGiftAck>(SaleGiftReq{"leo", "抢到了", "给你的西装。", kJacketRow});
    EXPECT_EQ(ack.result, 0);
    EXPECT_EQ(ack.fameGained, 2);
    EXPECT_EQ(giver.sheet.m_nMCoin, 20000 - 36);
    EXPECT_TRUE(std::ranges::none_of(giver.clothes, [](const CBagItem& item) { return item.code == kStageJacket; }))
        << "a gift goes by mail, not to the giver's wardrobe";
    const MailListAck box = Ask<MailListAck>(MailListReq{});
    ASSERT_EQ(box.mails.size(), 1u);
    EXPECT_EQ(box.mails[0].title, "抢到了");
    EXPECT_EQ(box.mails[0].attachedItem, kStageJacket);
}

}  // namespace
