#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "StandInClientTest.h"
#include "net/msg/Catalogue.h"
#include "net/msg/FlashSale.h"
#include "net/msg/Mail.h"
#include "standin/Families.h"
#include "standin/Mailboxes.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/families/MallRows.h"

namespace {

constexpr uint32_t kWaitingMs = 30'000, kRoundMs = 110'000;

class StandInMallSale : private SteppedTime, public CStandInClientTest {
protected:
    StandInPlayer& Leo() { return *m_server.State<CPlayerDirectory>().Find("leo"); }

    /// Into the running period of the round that sells the `round`th product.
    void RunRound(int round) {
        Ask<SaleStateAck>(SaleStateReq{});
        Clock::Advance(static_cast<uint32_t>(round) * kRoundMs + kWaitingMs + 1'000);
    }
};

// The panel shows the catalogue's price of the sale row as the full price and works out the saving from it: the row
// must ask what the mall asks for the same goods and period, and the sale less than that.
TEST_F(StandInMallSale, EachProductsFullPriceIsTheMallsOwnAndTheSaleAsksLess) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    std::map<int32_t, int32_t> salePrices;
    RunRound(0);
    for (int round = 0; round < 3; ++round) {
        const SaleListAck list = Ask<SaleListAck>(SaleListReq{});
        ASSERT_EQ(list.state, static_cast<uint8_t>(SalePeriod::Running));
        salePrices[list.products.productId] = list.products.price;
        Clock::Advance(kRoundMs);
    }
    ASSERT_EQ(salePrices.size(), 3u);
    for (const auto& [row, salePrice] : salePrices) {
        const auto sale = std::ranges::find(offers, row, &ItemOffer::rowId);
        ASSERT_NE(sale, offers.end()) << row;
        const auto mall = std::ranges::find_if(offers, [&](const ItemOffer& offer) {
            return offer.listed && offer.code == sale->code && offer.days == sale->days &&
                   offer.currency == sale->currency;
        });
        ASSERT_NE(mall, offers.end()) << "the mall sells " << sale->code << " for as long as the sale does";
        EXPECT_EQ(sale->price, mall->price) << sale->code;
        EXPECT_LT(salePrice, mall->price) << sale->code;
        EXPECT_EQ(NameOf(*sale), NameOf(*mall)) << "the goods go by one name, " << sale->code;
    }
}

// The mall tells the buyer of a sale pet to look in the mailbox; saving the mail names the pet and adopts it.
TEST_F(StandInMallSale, APetBoughtInTheSaleComesByMailAndIsAdoptedWhenSaved) {
    constexpr int32_t kPanda = 1000006, kPandaRow = MallRows::kSale + 3;
    RunRound(2);
    const int32_t coins = Leo().sheet.m_nMCoin;
    const SaleBuyAck bought = Ask<SaleBuyAck>(SaleBuyReq{kPandaRow});
    ASSERT_EQ(bought.result, 0);
    EXPECT_NE(bought.fameGained, 0) << "the client says where the pet went only when fame came with it";
    EXPECT_EQ(Leo().sheet.m_nMCoin, coins - Ask<SaleListAck>(SaleListReq{}).products.price);
    EXPECT_TRUE(std::ranges::none_of(Leo().bag, [](const CBagItem& item) { return item.code == kPanda; }));

    // The first of two pets was let go: the one that is left keeps its number.
    Leo().sheet.pets = {{.m_nCode = 2, .m_szName = "小狐狸", .m_nKind = 1000001}};
    const MailListAck box = Ask<MailListAck>(MailListReq{});
    ASSERT_EQ(box.mails.size(), 1u);
    EXPECT_EQ(box.mails[0].attachedItem, kPanda);
    EXPECT_EQ(Ask<MailSaveAck>(MailSaveReq{box.mails[0].id, ""}).result, -7) << "a pet is not saved without a name";
    EXPECT_EQ(Ask<MailSaveAck>(MailSaveReq{box.mails[0].id, "团子"}).result, 0);
    const auto& pets = Leo().sheet.pets;
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[1].m_nKind, kPanda);
    EXPECT_EQ(pets[1].m_szName, "团子");
    EXPECT_EQ(pets[1].m_szExpiry, "永久") << "the sale sells the panda for good";
    EXPECT_NE(pets[0].m_nCode, pets[1].m_nCode) << "each pet has a number of its own";
    EXPECT_TRUE(std::ranges::none_of(Leo().bag, [](const CBagItem& item) { return item.code == kPanda; }));
}

using StandInBills = CStandInClientTest;

// A bill names the goods, the period and the price, and paying it takes that price and no other.
TEST_F(StandInBills, ABillNamesItsPriceAndPayingTakesIt) {
    StandInPlayer& leo = *m_server.State<CPlayerDirectory>().Find("leo");
    MailListReq opening;
    opening.zero.reset();
    const MailListAck box = Ask<MailListAck>(opening);
    const auto bill = std::ranges::find(box.mails, std::string("小月的帐单"), &MailRecord::title);
    ASSERT_NE(bill, box.mails.end());

    const MailReadAck read = Ask<MailReadAck>(MailReadReq{bill->id});
    ASSERT_TRUE(read.details);
    EXPECT_EQ(read.details->kind, MailKind::kUnpaidBill);
    EXPECT_EQ(read.details->content, "小月请你为她支付一件衣服：星星露脐衫，30天 60M。");

    const int32_t coins = leo.sheet.m_nMCoin, fame = leo.sheet.m_nFame, famePoints = leo.sheet.m_nFamePoints;
    const BillAnswerAck paid = Ask<BillAnswerAck>(BillAnswerReq{bill->id, true});
    EXPECT_EQ(paid.result, 0);
    EXPECT_EQ(leo.sheet.m_nMCoin, coins - 60);
    // The answer tells of the fame that the payment brings, and both of the record's fame figures show it.
    EXPECT_GT(paid.value, 0);
    EXPECT_EQ(leo.sheet.m_nFame, fame + paid.value);
    EXPECT_EQ(leo.sheet.m_nFamePoints, famePoints + paid.value);
    EXPECT_NE(Ask<BillAnswerAck>(BillAnswerReq{bill->id, true}).result, 0) << "a paid bill is not paid twice";
    EXPECT_EQ(leo.sheet.m_nMCoin, coins - 60);
}

// What a paid bill bought is the asker's, as the mall would have given it to her; the fame of it is the payer's.
TEST_F(StandInBills, WhatAPaidBillBuysGoesToTheOneWhoAskedForIt) {
    constexpr int32_t kTop = 31202, kPanda = 1000006;
    StandInPlayer& leo = *m_server.State<CPlayerDirectory>().Find("leo");
    StandInPlayer& asker = *m_server.State<CPlayerDirectory>().Find("小月");
    Mailbox& box = m_server.State<MailOffice>().boxes[&leo];
    box.welcomed = true;
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const auto rowOf = [&](int32_t code) {
        return *std::ranges::find_if(offers, [&](const ItemOffer& offer) {
            return offer.listed && offer.code == code && offer.currency == Currency::MCoins;
        });
    };
    box.AddBill("小月", "小月请你为她支付一件衣服", rowOf(kTop));
    box.AddBill("小月", "小月请你为她支付一只伙伴", rowOf(kPanda));
    box.AddBill("小月", "小月请你为她支付一只伙伴", rowOf(kPanda), "团子");
    leo.sheet.m_nMCoin = 100'000;
    const int32_t fame = asker.sheet.m_nFamePoints;
    const size_t clothes = asker.clothes.size();
    Mailbox& askersBox = m_server.State<MailOffice>().boxes[&asker];
    askersBox.welcomed = true;

    ASSERT_EQ(Ask<BillAnswerAck>(BillAnswerReq{box.mails[0].id, true}).result, 0);
    ASSERT_EQ(asker.clothes.size(), clothes + 1);
    EXPECT_EQ(asker.clothes.back().code, kTop);
    EXPECT_EQ(asker.clothes.back().expiry, PeriodOf(rowOf(kTop)));
    EXPECT_TRUE(askersBox.mails.empty());

    ASSERT_EQ(Ask<BillAnswerAck>(BillAnswerReq{box.mails[1].id, true}).result, 0);
    ASSERT_EQ(askersBox.mails.size(), 1u) << "a pet comes by mail, to be named as it is saved";
    EXPECT_EQ(askersBox.mails[0].attachedItem, kPanda);
    EXPECT_EQ(askersBox.attachments[askersBox.mails[0].id].period, PeriodOf(rowOf(kPanda)));
    EXPECT_TRUE(std::ranges::none_of(asker.bag, [](const CBagItem& item) { return item.code == kPanda; }));

    const size_t pets = asker.sheet.pets.size();
    ASSERT_EQ(Ask<BillAnswerAck>(BillAnswerReq{box.mails[2].id, true}).result, 0);
    ASSERT_EQ(asker.sheet.pets.size(), pets + 1) << "the pet that the bill names is adopted under that name";
    EXPECT_EQ(asker.sheet.pets.back().m_nKind, kPanda);
    EXPECT_EQ(asker.sheet.pets.back().m_szName, "团子");
    EXPECT_EQ(asker.sheet.pets.back().m_szExpiry, PeriodOf(rowOf(kPanda)));
    EXPECT_EQ(askersBox.mails.size(), 1u);
    EXPECT_EQ(asker.sheet.m_nFamePoints, fame);
}

// A bill that the server keeps no price of is refused as a fault of its own records, not paid for nothing; it may
// still be refused.
TEST_F(StandInBills, ABillWithoutAPriceIsNotPaid) {
    StandInPlayer& leo = *m_server.State<CPlayerDirectory>().Find("leo");
    Mailbox& box = m_server.State<MailOffice>().boxes[&leo];
    box.welcomed = true;
    const int32_t bill =
        box.Add("小月", "小月的帐单", "请你为她支付一件衣服。", MailKind::kUnpaidBill, {31202, "星星露脐衫", "30天"});
    const int32_t coins = leo.sheet.m_nMCoin;
    EXPECT_EQ(Ask<BillAnswerAck>(BillAnswerReq{bill, true}).result, 1) << "数据库错误";
    EXPECT_EQ(leo.sheet.m_nMCoin, coins);
    EXPECT_EQ(box.Find(bill)->Kind(), MailKind::kUnpaidBill);

    EXPECT_EQ(Ask<BillAnswerAck>(BillAnswerReq{bill, false}).result, 0);
    EXPECT_EQ(box.Find(bill)->Kind(), MailKind::kRefusedBill);
}

}  // namespace
