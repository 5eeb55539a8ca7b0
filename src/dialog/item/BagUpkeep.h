#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Mail.h"

class CBagPages;

/// What changes the bag itself: more space for G coins, deleting the selected item behind the security password, and
/// selling it for the price that the server offers.
class CBagUpkeep final : public CUiComponent {
public:
    CBagUpkeep(CUiScope& owner, BagSession& session, CBagPages& pages)
        : CUiComponent(owner), m_session(session), m_pages(pages) {}

    void Bind();

private:
    void OnSpaceResult(const ExpandBagAck& ack);
    void OnDeleteItem();
    void OnSellPrice(const SellPriceNotice& notice);

    BagSession& m_session;
    CBagPages& m_pages;
};
