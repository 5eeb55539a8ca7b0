#pragma once

#include <string>

#include "base/Math.h"
#include "net/msg/FlashSale.h"
#include "net/msg/Item.h"

/// The flash sale as the server last told it: the period's state, its countdown, the product on sale and the next
/// one. The mall's panel and anyone else who shows the sale keep one and feed it the two replies; it decides when to
/// ask again. Time is the millisecond clock, passed in.
class CFlashSale {
public:
    /// The state is asked for at least this often, whatever it is.
    static constexpr uint32_t kPollPeriodMs = 15000;

    /// 59005. True when the state has changed, so that the products have to be asked for (59002).
    bool OnSaleState(const SaleStateAck& ack, uint32_t now);
    /// 59003. True when it carried products.
    bool OnSaleList(const SaleListAck& ack);

    /// Whether to ask for the state (59004) now: the countdown that a 59005 set has run out while the period is
    /// waiting or running and no question is out, or the last one is a poll period old. The caller sends it and calls
    /// PollSent.
    bool IsPollDue(uint32_t now) const;
    void PollSent(uint32_t now);

    /// The countdown at `now`, never below 0.
    int32_t SecondsLeft(uint32_t now) const;

    uint8_t State() const { return m_state; }
    bool IsWaiting() const { return IsSaleWaiting(m_state); }
    bool IsRunning() const { return m_state == static_cast<uint8_t>(SalePeriod::Running); }
    const SaleProducts& Products() const { return m_products; }
    /// Pieces of the current product that are sold.
    int32_t Sold() const { return SaturatingSub(m_products.total, m_products.left); }

private:
    bool HasRunOut(uint32_t now) const;

    uint8_t m_state = 0;
    int32_t m_seconds = 0;  ///< At m_stamp; never negative.
    uint32_t m_stamp = 0;
    uint32_t m_pollStamp = 0;  ///< When the last question went out or was answered.
    bool m_bPollOut = false;
    bool m_bCountdownSet = false;  ///< Before the first 59005 there is no countdown to run out.
    SaleProducts m_products;
};

// The panel's texts.

/// The product's name, marked for a product of one gender.
std::string SaleProductName(std::string_view name, ItemGender gender);
/// "8.0折" for 80 against 100; empty without a full price to compare with.
std::string SaleDiscountText(int32_t salePrice, int32_t price);
/// What the sale price saves on the catalogue's price; at the end of the range it stays there.
constexpr int32_t SaleSaving(int32_t salePrice, int32_t price) {
    return SaturatingSub(price, salePrice);
}
/// "永久", or the days.
std::string SaleDurationText(int16_t days);
/// "HH:MM:SS".
std::string SaleClockText(int32_t seconds);
