#pragma once

#include "data/player/EffortTable.h"
#include "dialog/card/CardPanel.h"
#include "net/msg/Effort.h"

/// The card's achievement page: a grid of twelve achievements from Effort.txt that scrolls, marked by what the shown
/// player owns, and six slots. On the own card the player puts an owned achievement into the lowest free slot and
/// takes one out again; on another player's card he only looks. Beside it, the skill page.
class CCardEffortPage final : public CCardPanel {
public:
    explicit CCardEffortPage(CPlayerInformationDlg& card);

    void Bind() override;

private:
    /// Effort.txt, and the scroll bar's range over it; without the table the page stays empty.
    void LoadEffortTable();
    void BindSubPages();
    void BindChoices();
    void ShowSubPage(bool skills) const;
    void OnEffortScroll(int position);
    void OnEquippedEffortClick(int button);
    void OnEffortClick(int cell);
    /// A double click on a cell of the own card: in or out, as the click before it chose.
    void OnEffortDoubleClick(int cell);
    void OnEffortEquipClick();
    /// Into the lowest free slot.
    void Equip(int32_t key);
    void OnEffortUnloadClick();
    void OnList(const EffortListAck& ack);
    void OnEquipped(const EffortEquipAck& ack);
    void OnTakenOff(const EffortTakeOffAck& ack);
    void RefreshEffortPage();
    void ShowSlotPicture(int button, std::string_view picture) const;
    std::optional<int32_t> KeyInCell(int cell) const;
    void UncheckAll(std::string_view format, int count, int except = -1) const;

    CEffortTable m_table;
    int32_t m_nOffset = 0;
    int m_nChosenCell = -1;  ///< 0 to 11.
    int m_nChosenSlot = -1;  ///< 1 to 6.
    /// What the grid shows since the last refresh.
    std::vector<EffortCellView> m_cells;
};
