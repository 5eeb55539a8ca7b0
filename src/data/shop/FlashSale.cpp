/*
 * Keeps the sale's countdown from the last state reply, works out when to ask again, and formats
 * the panel's texts. The caller checks IsPollDue, sends the question and calls PollSent;
 * OnSaleState then closes the open question and, if it succeeded, restarts both stamps. OnSaleList
 * replaces the products.
 */
#include "data/shop/FlashSale.h"

#include <limits>

#include "base/Format.h"
#include "platform/Clock.h"

namespace {

/// The server may send the seconds with a sign; −2³¹ has no positive twin.
int32_t Magnitude(int32_t seconds) {
    return seconds == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(seconds);
}

}  // namespace

bool CFlashSale::OnSaleState(const SaleStateAck& ack, uint32_t now) {
    m_bPollOut = false;
    if (ack.result != 0) return false;

    const bool changed = ack.state != m_state;
    m_state = ack.state;
    if (HasSaleCountdown(m_state)) m_seconds = Magnitude(ack.seconds);
    else m_seconds = 0;
    m_stamp = m_pollStamp = now;
    m_bCountdownSet = true;
    // This reply carries only the id and the pieces left; the other product fields stay as
    // OnSaleList stored them.
    if (IsRunning()) {
        m_products.productId = ack.productId;
        m_products.left = ack.left;
    }
    return changed;
}

bool CFlashSale::OnSaleList(const SaleListAck& ack) {
    if (ack.result != 0) return false;
    m_state = ack.state;
    if (!HasSaleCountdown(m_state)) return false;
    m_products = ack.products;
    return true;
}

bool CFlashSale::HasRunOut(uint32_t now) const {
    // Zero has not run out yet: 5 seconds are at 0 after 5999 ms and at -1 after 6000. In 32 bits
    // the unsigned difference would wrap and never fall below 0.
    return m_bCountdownSet && HasSaleCountdown(m_state) && Clock::HasPassed(now, m_stamp) &&
           int64_t{m_seconds} - (now - m_stamp) / 1000 < 0;
}

bool CFlashSale::IsPollDue(uint32_t now) const {
    // An open question holds back only the first reason, so a lost reply is asked for again after
    // 15001 ms.
    return (HasRunOut(now) && !m_bPollOut) || now - m_pollStamp > kPollPeriodMs;
}

void CFlashSale::PollSent(uint32_t now) {
    m_bPollOut = true;
    m_pollStamp = now;
}

int32_t CFlashSale::SecondsLeft(uint32_t now) const {
    if (!Clock::HasPassed(now, m_stamp)) return m_seconds;
    const int64_t left = int64_t{m_seconds} - (now - m_stamp) / 1000;
    return left < 0 ? 0 : static_cast<int32_t>(left);
}

std::string SaleProductName(std::string_view name, ItemGender gender) {
    switch (gender) {
    case ItemGender::Male: return Format("%s(男)", name);
    case ItemGender::Female: return Format("%s(女)", name);
    default: return std::string(name);
    }
}

std::string SaleDiscountText(int32_t salePrice, int32_t price) {
    if (price == 0) return {};
    return Format("%0.1f折", static_cast<double>(salePrice) * 10 / price);
}

std::string SaleDurationText(int16_t days) {
    return days == -1 ? std::string("永久") : Format("%d天", days);
}

std::string SaleClockText(int32_t seconds) {
    // Hours do not wrap at a day: 90061 gives 25:01:01.
    return Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
