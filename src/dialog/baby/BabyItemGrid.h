#pragma once

#include <functional>

#include "2DControl/dialog/UiScope.h"

struct CBabyInfo;
struct CBagItem;
struct BabyItemUseAck;

/// The baby page's grid of eight slots, four a row, over the baby's clothes or items, and the use of an item on the
/// shown baby by a double click.
class CBabyItemGrid final : public CUiComponent {
public:
    static constexpr int kSlots = 8;
    static constexpr int kPerRow = 4;

    explicit CBabyItemGrid(CUiScope& owner) : CUiComponent(owner) {}

    /// `shownBaby` is the born baby that items are used on, or null.
    void Bind(std::function<const CBabyInfo*()> shownBaby);
    /// Empties the slots and shows the checked tab's list from its first shown row.
    void Fill();

private:
    enum class Tab { Clothing, Item, Motion };

    const std::vector<CBagItem>* ListOfTab() const;
    void OnTab(Tab tab);
    void OnScroll(int row);
    void OnSlotClick(int slot);
    void OnSlotDoubleClick(int slot);
    void CheckSlotAlone(int slot);
    void OnItemUsed(const BabyItemUseAck& ack);

    std::function<const CBabyInfo*()> m_shownBaby;
    Tab m_tab = Tab::Clothing;
    int m_nItemRow = 0;
    int m_nSelItem = -1;
    int32_t m_nUsedItem = 0;  ///< What the last question sent, whatever the list has become since.
};
