#pragma once

#include <array>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/DlgBase.h"
#include "net/msg/TreasureHouse.h"
#include "system/effect/EffectHandle.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlButton;
class CCtlLabel;
class CCtlNumLabel;
class CCtlReportList;
}  // namespace Ctl2D

/// The treasure house, a prize game of a day: nine jars that the armed hammer smashes, the day badges, today's finds,
/// chances bought, a flip that reveals the board, a refresh that lays a new one, the devil that only M coins drive
/// away, the exchange of vouchers for angel items, and the rules. The server decides every outcome; between two
/// information replies the dialog counts what it shows by itself. Main thread.
class CTreasureHouseDlg final : public CDlgBase {
public:
    CTreasureHouseDlg();
    ~CTreasureHouseDlg() override;

    /// The reveal of a smash lasts this long.
    static constexpr uint32_t kRevealMs = 3000;

private:
    // Opening, leaving and the notices (TreasureHouseDlg.cpp).
    void Load() override;
    void Update() override;
    void OnEscape() override;
    /// Both ways out ask for the balances and the own record, which the purchases have changed.
    void Leave();
    /// The board disabled, and the two lines of notice 1 or 2.
    void ShowNotice(int notice, std::string_view first, std::string_view second = {});
    void SetHammerCursor(bool hammer);

    // The board and the smash (TreasureBoard.cpp).
    void BindBoard();
    void OnJarClick(int jar);
    void OnJarHover(bool entered);
    void OnInfo(const TreasureInfoAck& ack);
    void OnFlip(const TreasureFlipAck& ack);
    void OnSmash(const TreasureSmashAck& ack);
    /// Once the reveal is over. A board laid again meanwhile already shows what the server holds.
    void ShowSmashResult(bool relaid);
    void OnDevil(const TreasureDevilAck& ack);
    void ShowDevil();
    /// A jar still whole, with the picture of its number or of the gold jar.
    void ShowWholeJar(int jar, int32_t content) const;
    /// A jar that shows its prize and can no longer be smashed.
    void ShowOpenedJar(int jar, int32_t content) const;
    void ShowGoldJar(int jar) const;
    void ShowCounters() const;
    void ShowAvailable() const;
    void ShowFind(int slot, int32_t prize) const;
    void EnableBoard(bool enabled = true) const;

    // Chances, refresh and flip (TreasureShop.cpp).
    void BindShop();
    void OnBuyClick(int size);
    void OnRefreshClick();
    void OnRemakeClick();
    void OnRefresh(const TreasureRefreshAck& ack);
    void OnBuy(const TreasureBuyAck& ack);
    void CloseConfirmation(int confirmation);

    // The exchange window (TreasureExchange.cpp).
    void BindExchange();
    void OnChangeClick();
    void OnPrizeStep(int step);
    void OnPrizeRowSelected(int row);
    void OnExchange(const TreasureExchangeAck& ack);
    void CloseExchange();
    void ShowSelectedPrize() const;
    bool IsMale() const;

    // The badge and rules views (TreasureRules.cpp).
    void BindRules();
    void ShowRules(bool rules) const;
    void FillRules() const;

    std::array<int32_t, kTreasureBadges> m_badges = Filled<kTreasureBadges>(int32_t{1});
    int32_t m_nHammers = 0;
    int32_t m_nChancesUsed = 0, m_nChancesAvailable = 0;
    TreasureJars m_jars{};
    int32_t m_nLoginDays = 0;
    int32_t m_nVouchers = 0;
    int32_t m_nRefreshes = 0;
    bool m_bBought = false;
    /// The finds of today that have a slot, counted on from the information reply.
    int m_nFinds = 0;

    int m_nSmashedJar = 0;
    int32_t m_nLastPrize = 0;
    /// One smash at a time: its answer does not say which jar it opened. The hammer stays armed when one goes
    /// unanswered, so the next click smashes again.
    CAwaitedReply m_smash{*this};
    /// Counts the information replies, which lay the whole board.
    int m_nBoardsLaid = 0;
    bool m_bHammerArmed = false;
    bool m_bHammerCursor = false;
    bool m_bDevil = false;
    bool m_bBuyPanelOpen = false;
    int32_t m_nPurchaseSize = 0;

    int m_nSelectedPrize = 0;

    std::vector<CtlHandle<Ctl2D::CCtlButton>> m_jarButtons;
    std::vector<CtlHandle<>> m_findSlots, m_badgeSlots;
    CtlHandle<Ctl2D::CCtlLabel> m_used, m_available, m_availableBought, m_hammers, m_days, m_prizeIndex;
    CtlHandle<Ctl2D::CCtlNumLabel> m_voucherCount;
    CtlHandle<Ctl2D::CCtlReportList> m_prizeList, m_ruleList;
    CtlHandle<Ctl2D::CCtlAvtShow> m_prizeView;
    CEffectHandle m_smashEffect;
};
