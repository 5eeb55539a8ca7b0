#pragma once

#include "2DControl/controls/CtlComboButton.h"
#include "data/shop/ItemInfoMgr.h"
#include "drive/Controls.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"

/// The item mall entered from the hall's shop panel, as a player goes, and the catalogue's rows to open its dialogs
/// with, as its buttons do.
class CMallTest : public CClientTest {
protected:
    /// With `secure` an account whose security password is "abc" and switched on, otherwise Ann's.
    CStateShop& EnterMall(bool secure = false) {
        if (secure) {
            Play(R"(
                include to-hall-secure.txt
                expect-shown hallwin0
            )");
        } else {
            Play("include to-hall.txt");
        }
        Play(R"(
            click hallrank
            click Apply_Pop1
            wait 3000
            click shop1
            wait-state 14
        )");
        return dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
    }

    /// Clicks entry `entry` of the folded-out list `list`, as the player does.
    void ClickEntry(std::string_view list, int entry) {
        const auto* combo = dynamic_cast<Ctl2D::CCtlComboButton*>(&Client().Control(list));
        ASSERT_NE(combo, nullptr) << list;
        ASSERT_NE(combo->GetButton(entry), nullptr) << list << " " << entry;
        Client().ClickAt(ScreenRect(*combo->GetButton(entry)).Center());
    }

    /// A copy of the first row of the item, to be made into what the test needs.
    static CItemInfo RowOf(int32_t code) {
        const CItemInfo* item = CItemInfoMgr::Get().FindItemByCode(code);
        EXPECT_NE(item, nullptr) << code;
        return item ? *item : CItemInfo{};
    }
    static CItemInfo SuitOf(int32_t code) {
        const CItemInfo* suit = CItemInfoMgr::Get().Lists().FindByCode(code, Currency::MCoins);
        EXPECT_NE(suit, nullptr) << code;
        return suit ? *suit : CItemInfo{};
    }

    // The stand-in's rows.
    /// The 运动夹克, a man's: 30 days for 60 M coins, or for ever for 30000.
    static constexpr int32_t kJacket = 30201;
    /// The 星星露脐衫, a woman's, priced as the jacket.
    static constexpr int32_t kCropTop = 31202;
    /// The 火焰刺头: 30 days for 600 G coins.
    static constexpr int32_t kSpikes = 30101;
    /// A category that prices as any other does: not the boutique's, where everything costs its full price in M coins.
    static constexpr int32_t kHats = 1000;
    /// A men's suit and a women's, for ever at 120 M coins.
    static constexpr int32_t kStreetSet = 500001, kIdolSet = 550001;
};
