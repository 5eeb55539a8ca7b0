#pragma once

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "data/shop/ItemInfoMgr.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"

/// The item mall entered from the hall, with the whole catalogue, opened on the boutique.
class ShopTest : public CClientTest {
protected:
    static constexpr int kG = 0, kM = 1, kP = 2, kJj = 3;  ///< The price-kind buttons, in their order.

    CStateShop& EnterMall(StateId id = StateId::Shop) {
        Play("include to-hall.txt");
        return EnterFromHall(id);
    }
    CStateShop& EnterFromHall(StateId id = StateId::Shop) {
        Play(Format("request-state %d\nwait-state %d\nwait 500", static_cast<int>(id), static_cast<int>(id)));
        return Shop();
    }
    static CStateShop& Shop() {
        auto* shop = dynamic_cast<CStateShop*>(CStateMgr::Get().GetCurrentState());
        if (!shop) throw std::runtime_error("not in the mall");
        return *shop;
    }
    static Ctl2D::CCtlButton* Button(std::string_view name) {
        return dynamic_cast<Ctl2D::CCtlButton*>(CQelUIMgr::Get().FindControl(name));
    }
    static bool IsChecked(std::string_view name) { return Button(name) && Button(name)->IsChecked(); }
    static bool IsEnabled(std::string_view name) { return Button(name) && !Button(name)->IsDisabled(); }
    static int32_t Gender() { return CStateShop::PlayerGender(); }
    /// The catalogue's own list under a key of the tabs.
    static ItemList CatalogueList(int32_t key, int pair = 0) {
        const ItemList* list = CItemInfoMgr::Get().Lists().FindItemList(key - pair * kKeyPerSubList, pair);
        return list ? *list : ItemList{};
    }
};
