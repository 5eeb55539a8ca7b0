/*
 * Carries out changes to the bag in two steps: a request leaves only after the player has
 * confirmed it in a box, and the server's answer then updates the session, the player's record and
 * the labels. The selection is shared through the session and looked up again when the player
 * answers, because the list may have changed while the box was open. Deleting and selling both end
 * by clearing the selection.
 */
#include "dialog/item/BagUpkeep.h"

#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/item/BagPages.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

void CBagUpkeep::Bind() {
    OnClick("BuyItemSlot", [this] {
        Ask(MessageKind::OkCancel, "是否花费1000G币扩充空间？", [] {
            Send(ExpandBagReq{BagSpace::Items});
            Send(OwnRecordReq{});
        });
    });
    OnClick("DeleteItem", [this] { OnDeleteItem(); });
    // Nothing is selected when the session begins, so there is nothing to delete yet.
    DisableCtrl("DeleteItem");
    OnMessage(this, &CBagUpkeep::OnSpaceResult);
    OnMessage<DeleteItemAck>([this](const DeleteItemAck& ack) {
        if (ack.result != 0) return;
        Send(BagListReq{});
        // The selection is an index into the page list; after a deletion it could point at another
        // entry.
        m_pages.ClearSelection();
    });
    OnMessage(this, &CBagUpkeep::OnSellPrice);
}

// The cost is taken off for every successful purchase, but slots and pages change only when the
// answer is about item space.
void CBagUpkeep::OnSpaceResult(const ExpandBagAck& ack) {
    if (ack.result != 0) return Notice("G币不足或空间已达到最大数量，购买空间失败");
    CPlayerInfo* own = OwnPlayer();
    if (ack.space == static_cast<int32_t>(BagSpace::Items)) {
        // The record keeps 16 bits, so 70000 becomes 65535 and a negative capacity becomes 0
        // instead of wrapping.
        const auto slots = static_cast<uint16_t>(std::clamp(ack.capacity, 0, 0xFFFF));
        if (own) own->m_wItemSpace = slots;
        m_session.pageCount = PageCountOf(slots);
        Find<Ctl2D::CCtlLabel>("ItemTotalPage").SetTextF("%02d", m_session.pageCount);
        Notice(Format("花费 %d G币\r\n道具空间增加到%d格", ack.cost, slots));
    }
    if (own) {
        own->Pay(Currency::GCoins, ack.cost);
        Find<Ctl2D::CCtlLabel>("Money_G").SetNumber(own->m_nGCoin);
    }
}

void CBagUpkeep::OnDeleteItem() {
    CSecurityPassword& gate = CSecurityPassword::Get();
    if (!gate.HasPassword()) return gate.ShowCreateBeforeDelete();
    Ask(MessageKind::OkCancel, "是否确认删除？", [this] {
        // The entry the player selected, whatever the panel has shown since.
        const CBagItem* selected = m_session.Selected();
        if (!selected) return;
        CSecurityPassword::Get().Send(DeleteItemReq{selected->code});
    });
}

void CBagUpkeep::OnSellPrice(const SellPriceNotice& notice) {
    if (notice.result != 0) return;
    m_session.sellPrice = notice.price;
    ShowMsgBox(MessageKind::OkCancel, Format("%s出售价格：%dG币", notice.name, notice.price), [this](Answer answer) {
        const CBagItem* selected = m_session.Selected();
        if (answer != Answer::Ok || !selected) {
            // Without a sale the offered price is void, and the session goes back to 0.
            m_session.sellPrice = 0;
            return;
        }
        Send(SellItemReq{static_cast<uint16_t>(selected->slot)});
        m_pages.ClearSelection();
    });
}
