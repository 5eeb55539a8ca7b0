#pragma once

#include <optional>

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/shop/FlashSale.h"
#include "state/shop/ShopPart.h"

struct CItemInfo;

/// The flash-sale panel: the product on sale and the next one, the countdown to the start or the end of the sale
/// period, the poll of its state, and the buttons that buy or give the product at its sale price.
class CShopFlashSale final : public CShopPart {
public:
    /// How much a product's preview grows while the pointer is over it.
    static constexpr float kHoverGrowth = 0.07f;
    /// The preview of a garment turns five degrees each time.
    static constexpr uint32_t kTurnPeriodMs = 10;

    explicit CShopFlashSale(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Start() override;
    /// The countdown and the poll; the screen's step runs it first.
    void Update() override { UpdateSaleCountdown(); }

    const CFlashSale& Sale() const { return m_sale; }
    /// The rows of the product on sale and of the next one; null while the catalogue has none.
    const CItemInfo* Product() const;
    const CItemInfo* NextProduct() const;

private:
    /// The two product areas.
    struct ProductArea {
        CtlHandle<> area;
        CtlHandle<Ctl2D::CCtlAvtShow> preview;
        CtlHandle<Ctl2D::CCtlLabel> name, level, salePrice, price, percent, cashSave, left;
        CtlHandle<> priceMark;
    };

    /// What the countdown's windows and numbers were last set to show.
    struct ShownClock {
        bool waiting = false, running = false;
        int32_t left = 0;  ///< Seconds.
        bool operator==(const ShownClock&) const = default;
    };

    void UpdateSaleCountdown();
    void Poll();
    void OnSaleState(const SaleStateAck& ack);
    void OnSaleList(const SaleListAck& ack);
    void FillSalePanel();
    void ShowSold();
    /// Empties the area; the row then fills what is the same for both products.
    void FillProductArea(const ProductArea& area, const CItemInfo* row, int32_t salePrice);
    void OnSaleBuy();
    void OnSaleGift();
    /// The product that the buttons act on, once the sale period has begun.
    const CItemInfo* ProductToBuy();
    void OnSaleProductHover(const ProductArea& area, const CItemInfo* row, bool leave);

    CFlashSale m_sale;
    ProductArea m_current, m_next;
    CtlHandle<> m_panel;
    CtlHandle<> m_waitingWin, m_buyingWin, m_beginTime, m_leaveTime;
    CtlHandle<Ctl2D::CCtlLabel> m_waitLabel;
    std::array<CtlHandle<Ctl2D::CCtlNumLabel>, 3> m_clock;  ///< Hours, minutes, seconds.
    std::optional<ShownClock> m_shownClock;
    CtlHandle<Ctl2D::CCtlLabel> m_canBuy, m_sold, m_productCashSave;
    CtlHandle<Ctl2D::CCtlNumLabel> m_priceNum;
    CtlHandle<Ctl2D::CCtlLabel> m_nextTime, m_nextCount;
};
