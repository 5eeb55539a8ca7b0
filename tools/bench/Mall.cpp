#include <cstdio>

#include "base/Error.h"
#include "bench/Figures.h"
#include "data/shop/ItemInfoMgr.h"
#include "drive/Script.h"
#include "platform/Clock.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"

namespace {

/// An account with a pet out, which stands beside the preview in the pet shop.
constexpr std::string_view kAccount = "petowner-bench";
constexpr int kMallFrames = 600;
constexpr uint32_t kFilledMs = 1500;
constexpr size_t kSlots = 8;

CStateShop& Mall() {
    auto* mall = dynamic_cast<CStateShop*>(CStateMgr::Get().GetCurrentState());
    if (!mall) ThrowError("MeasureMall", "Not in the item mall");
    return *mall;
}

/// Into the mall from the hall's shop panel, as a player goes.
void EnterMall(CHarness& client) {
    EnterHall(client, kAccount);
    client.Click("hallrank");
    client.Click("Apply_Pop1");
    client.Wait(3000);
    client.Click("shop1");
    client.WaitState(StateId::Shop);
    client.Wait(kFilledMs);
}

/// Eight of the man's garments in M coins, and the first of the coats tried on.
ItemList DressPreview(CHarness& client) {
    ItemList garments;
    for (const CItemInfo* record : CItemInfoMgr::Get().Lists().SearchByName("", ItemGender::Male, Currency::MCoins)) {
        if (record->gender == ItemGender::Male && garments.size() < kSlots) garments.push_back(record);
    }
    if (garments.size() < kSlots)
        ThrowError("MeasureMall", "The sample has %zu garments for the grid, not eight", garments.size());
    client.Click("Shop_1");
    client.Click("upper");
    client.Wait(kFilledMs);
    client.Click("fitnormal_1");
    client.Wait(500);
    return garments;
}

/// The pet shop, with the pet beside the dressed preview, and its eight slots showing the garments: the sample's pet
/// lists are shorter than a page, so the bench fills the slots as the grid fills them from a list.
void FillPetShop(CHarness& client, const ItemList& garments) {
    client.Click("Shop_5");
    client.Expect("the pet", [&] { return client.IsShown("AvtPet"); });
    client.Wait(kFilledMs);
    CShopGrid& grid = Mall().Grid();
    for (const CItemInfo* record : garments) grid.Preload(*record);
    grid.FillSlots(grid.Slots(ShopGridKind::Normal), garments, 0);
    client.Wait(kFilledMs);
    for (int slot = 1; slot <= static_cast<int>(garments.size()); ++slot) {
        if (!client.IsShown(Format("avtnormal_%d", slot)))
            ThrowError("MeasureMall", "The grid's slot %d shows nothing", slot);
    }
}

}  // namespace

void MeasureMall() {
    const std::unique_ptr<CScript> script = RealClockScript();
    CHarness& client = script->Client();
    EnterMall(client);
    const ItemList garments = DressPreview(client);
    FillPetShop(client, garments);
    ShotIfAsked(client);

    // The pointer rests on a slot, whose model zooms and turns, as a player looks at the page.
    client.Hover("fitnormal_2");
    MeasureScreenFrames(client, CountFor(kMallFrames, kShortRunFrames), "mall", "mall");
}
