#pragma once

#include <map>

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "state/shop/ShopPart.h"

struct StarInfo;

/// The star agency's costume view: one of the player's stars on a preview in what it wears, a page of the costumes
/// of its gender to try on it, and their purchase for that star alone.
class CShopStarView final : public CShopPart {
public:
    static constexpr int kSlots = 8;
    /// A page turn moves this many costumes on.
    static constexpr int kCostumesPerRow = 3;
    static constexpr int kTopTab = 9;

    explicit CShopStarView(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void OnStarTab() { EnterStarShop(); }
    /// Opens the view on the first star.
    void EnterStarShop();
    void HideStarGrid();

    int StarCount() const { return m_starCount; }
    int StarIndex() const { return m_starIndex; }
    int StarPage() const { return m_starPage; }

private:
    struct Slot {
        CtlHandle<Ctl2D::CCtlAvtShow> preview;
        CtlHandle<> buy, tryOn;
        CtlHandle<Ctl2D::CCtlLabel> name, price;
        StarCostume costume;
    };

    static std::array<CtlHandle<>, 5> SlotControls(const Slot& slot) {
        return {slot.preview, slot.buy, slot.tryOn, slot.name, slot.price};
    }
    /// The shown star; null without one.
    StarInfo* ShownStar() const;
    void BuildStarPreview();
    void FillStarGrid();
    /// Forgets what was tried and shows the first page of the star at `index`.
    void ShowStar(int index);
    void OnStarPrev();
    void OnStarNext();
    void OnStarScroll(int position);
    void OnStarTryOn(int slot);
    void OnStarBuy(int slot);
    void OnStarBuyConfirm(Answer answer);
    void OnStarPartTab(size_t tab);

    int m_starIndex = 0;
    int m_starCount = 0;
    int m_starPage = 0;
    std::map<int32_t, int32_t> m_starTryOn;  ///< Costume code by costume type.
    std::string m_starName;                  ///< Of the figure shown.
    int32_t m_starBuyId = 0;                 ///< The costume asked about: its catalogue product.
    std::string m_starBuyName;
    std::vector<StarCostume> m_starCostumes;

    CtlHandle<Ctl2D::CCtlAvtShow> m_view;
    CtlHandle<Ctl2D::CCtlScrollBar> m_scroll;
    CtlHandle<> m_left, m_right;
    std::array<CtlHandle<Ctl2D::CCtl3StateButton>, 7> m_partTabs;
    std::array<Slot, kSlots> m_slots;
};
