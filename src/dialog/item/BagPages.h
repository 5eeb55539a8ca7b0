#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Player.h"

class CEquippedPanel;

/// The bag's eight item buttons: the category tabs, the pages, the selection and the panel that describes the
/// selected item. It follows the bag list, the own record and sold items.
class CBagPages final : public CUiComponent {
public:
    CBagPages(CUiScope& owner, BagSession& session, CEquippedPanel& panel)
        : CUiComponent(owner), m_session(session), m_panel(panel) {}

    void Bind();
    /// The page's buttons, from the page list.
    void RefreshItemPage();
    void ClearItemViews();
    void ClearItemDetails();
    /// No button checked, nothing selected, nothing to delete.
    void ClearSelection();
    void UncheckButtons();
    void ShowPageCount();

private:
    void ChooseCategory(const std::string& tab);
    void UncheckTabs();
    void OnItemClick(int slot);
    void OnItemPageUp();
    void OnItemPageDown();
    void TurnPage(int step);
    void OnBagListAck(const BagListAck& ack);
    void OnPlayerRecordAck(const OwnRecordAck& ack);
    void OnSellAck(const SellItemAck& ack);
    void OnItemHover(int slot, bool entering);
    void RedrawAll();

    BagSession& m_session;
    CEquippedPanel& m_panel;
    int32_t m_nHovered = kNoItem;
    uint32_t m_nHoverSoundStamp = 0;
};
