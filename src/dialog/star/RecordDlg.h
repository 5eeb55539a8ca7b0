#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/Pager.h"
#include "data/star/StarTable.h"
#include "dialog/star/AgencyDlg.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlButton;
class CCtlLabel;
class CCtlProgressBar;
}  // namespace Ctl2D

/// The own stars' records, one star at a time: the figure in what it wears, its values and its way to the next level,
/// the four worn costumes, which a click takes off, and the wardrobe of the others in pages of eight by category,
/// where a click puts one on or offers to renew it. The star can level up or leave the agency from here.
class CRecordDlg final : public CAgencyDlg {
public:
    static constexpr int kBagSize = 8;
    static constexpr int kDressSlots = 4;
    static constexpr int32_t kAllCategories = StarCostumeType::kAll;

    CRecordDlg();

private:
    /// What a dress or bag button stands for.
    struct ItemButton {
        CtlHandle<Ctl2D::CCtlButton> button;
        int32_t itemCode = 0, slot = 0;
    };
    struct BagCell {
        CtlHandle<Ctl2D::CCtlAvtShow> view;
        CtlHandle<> fee;
        ItemButton select;
    };

    void Load() override;
    void BindReplies();
    void Refresh();
    void ClearBag();
    void ClearBagCells();
    void ShowBagPage();
    void ShowValues();
    void ShowWorn();
    void FillBag();
    void ShowFigure();
    void ShowStarButtons();

    void StepStar(int step);
    void OnCategoryClick(int32_t category);
    void OnBagItemClick(const ItemButton& cell);
    void OnDressClick(const ItemButton& dress);
    void OnCancelContract();
    void SendStreet(bool toStreet);

    /// Null when the agency has no star at the index.
    StarInfo* ShownStar() const;

    int m_nStarIndex = 0;
    int m_nStarCount = 0;
    int32_t m_nCategory = kAllCategories;
    int32_t m_nSelectedItem = 0;
    /// The name of each star whose contract is being cancelled, oldest first.
    CAwaitedAnswers<std::string> m_cancelled;
    std::vector<StarItem> m_items;
    CPager m_pager{*this, kBagSize};

    CtlHandle<Ctl2D::CCtlAvtShow> m_avtStar;
    std::array<CtlHandle<Ctl2D::CCtlAvtShow>, kDressSlots> m_partViews;
    std::vector<CtlHandle<Ctl2D::CCtlAvtShow>> m_unusedPartViews;
    std::array<ItemButton, kDressSlots> m_dress;
    std::array<BagCell, kBagSize> m_bag;
    std::vector<std::pair<int32_t, CtlHandle<Ctl2D::CCtlButton>>> m_categories;
    CtlHandle<Ctl2D::CCtlProgressBar> m_proLevel;
};
