#pragma once

#include "2DControl/dialog/RadioGroup.h"
#include "data/chat/WordFilter.h"
#include "data/notice/BannerMgr.h"
#include "data/player/PlayerInfo.h"
#include "dialog/security/PendingSpend.h"
#include "net/msg/Chat.h"

// The two pages of the loudspeaker dialog.

/// Sends one line by horn a chosen number of times, paying for the horns and pens that the player lacks.
class CHornPage final : public CUiComponent {
public:
    explicit CHornPage(CUiScope& dialog) : CUiComponent(dialog) {}

    void Bind();
    /// Starts a run, or stops the one that is going.
    void OnSubmit();
    void Stop() { m_bRunning = false; }
    void OnOwnHorn(HornSize size);

private:
    void Update() override;
    void OnPrices(const SpeakerPricesAck& ack);
    void OnPenSelect(size_t pen);
    /// Empty if the run may start.
    std::string_view FindObjection() const;
    void Start();
    void StartPaid();
    void OnFirstLineSent();
    CMsg LineRequest() const;
    void SendLine();
    /// What a line has cost, and when it went.
    void TakeLineCost();
    int64_t GetTotal() const;
    void ShowAmounts();
    const PricedStock& Horn() const { return m_horns[m_size.GetSelection() == 1]; }

    CRadioGroup m_size{*this};
    CWordFilter m_filter;
    std::array<PricedStock, 2> m_horns;
    std::array<PricedStock, 5> m_pens;  ///< The first is no pen, and free.
    size_t m_nPen = 0;
    int64_t m_nCoins = 0;

    std::string m_strContent;
    int m_nSendCount = 0;
    int m_nIntervalSeconds = 0;
    bool m_bRunning = false;
    uint32_t m_nLastSend = 0;
    CPendingSpend m_firstLine{*this, {}, [this] { OnFirstLineSent(); }};
};

/// Filters the receiver and the text into `banner`, sends it and takes the next banner shown for the player's own.
/// Nothing goes out, and the player is told why, when either is empty. The text is cut to `maxTextBytes`.
bool SendBannerRequest(BannerReq banner, std::string_view receiver, std::string_view text, size_t maxTextBytes);

/// Sends a banner to one player, after saying how long it will queue.
class CBannerPage final : public CUiComponent {
public:
    explicit CBannerPage(CUiScope& dialog) : CUiComponent(dialog) {}

    void Bind();
    void OnSubmit();

private:
    void OnPrices(const SpeakerPricesAck& ack);
    void OnQueue(const BannerQueueAck& ack);
    void ShowBanner();
    void ShowFriends();
    void SendBanner();

    SpeakerPricesAck m_prices;
    std::optional<size_t> m_banner;
    CPendingSpend m_purchase{*this, {}, [] { CBannerMgr::Get().SetOwnBannerPending(); }};
};
