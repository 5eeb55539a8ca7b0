#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Item.h"

/// The trade-in card's window: the player's clothes nine at a time, one of which becomes a voucher of the game's own
/// shop, gold for a permanent piece and silver for a timed one.
class CClothesConversion final : public CUiComponent {
public:
    static constexpr int kRows = 9;

    explicit CClothesConversion(CUiScope& owner) : CUiComponent(owner) {}

    void Bind();
    void Open();

private:
    void OnClothes(const ItemListAck& ack);
    void ShowPage();
    void ClearRows();
    void Select(int row);
    void OnConvert();
    void OnResult(const ConvertClothesAck& ack);
    /// Back to the bag; after a conversion the bag is listed again.
    void CloseWindow(bool refresh);

    std::vector<CBagItem> m_clothes;  ///< Those in the wardrobe, in the order they came.
    int m_nFirstRow = 0;
    int m_nSelected = -1;
};
