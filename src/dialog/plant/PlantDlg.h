#pragma once

#include "2DControl/dialog/DlgBase.h"

namespace Ctl2D {
class CCtlAvtShow;
}

/// The plant choice for an empty pot: one kind at a time, its price by the way of paying, and the planting.
class CPlantDlg final : public CDlgBase {
public:
    CPlantDlg(uint8_t pot, int32_t mCoins, int32_t gCoins, int32_t goldLeaves, int32_t percent, uint8_t richTree);

private:
    enum class Pay { Coins, GoldLeaves, Seed };

    void Load() override;
    void StyleLabels() const;
    void BuildPreviews();
    void Page(int step);
    void ShowEntry(bool clampRemainder);
    void ShowCoinPrice(bool clampRemainder) const;
    void ShowFlowerPayment() const;
    void ChooseSeedByDefault();
    void OnPayment(Pay pay);
    void Plant();

    int32_t Price(size_t entry) const;
    int32_t LeafPrice(size_t entry) const;
    /// The rich tree reads 0 unless the server has let it show its price.
    int32_t ShownPrice(size_t entry) const;
    int32_t ShownLeafPrice(size_t entry) const;
    int32_t SeedCount() const;
    void SetCost(std::string_view text, bool tooDear) const;

    uint8_t m_byPot;
    int32_t m_nMCoins, m_nGCoins, m_nGoldLeaves;
    int32_t m_nPercent;
    uint8_t m_byRichTree;
    bool m_bOwnHouse;
    size_t m_nListSize;
    size_t m_nIndex;
    uint8_t m_byStyle;
    uint8_t m_byPayment = 255;
    std::vector<CtlHandle<Ctl2D::CCtlAvtShow>> m_views;
};
