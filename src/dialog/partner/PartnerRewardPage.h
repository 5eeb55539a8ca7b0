#pragma once

#include <array>

#include "2DControl/dialog/UiScope.h"

struct PartnerTeamInfo;
struct PartnerExchangeAck;

/// The lower part of the team window: the team's rewards three at a time, each with what it costs, a lock while the
/// team's level does not reach it, a tooltip and an effect, the page arrows and the exchange. The rules are the
/// partner team manager's.
class CPartnerRewardPage final : public CUiComponent {
public:
    static constexpr int kEntries = 3;

    explicit CPartnerRewardPage(CUiScope& owner) : CUiComponent(owner) {}

    void Bind();
    /// Draws the page for the team.
    void ShowRewards(const PartnerTeamInfo& team);
    /// The reward shown by an entry; -1 if none.
    int GetSelection() const { return m_nSelection; }
    /// The list position that the first entry shows.
    int GetFirstShown() const { return m_nPageEnd - (kEntries - 1); }

private:
    void OnRewardClick(int entry);
    void OnPageClick(int step);
    void OnExchangeClick();
    void OnExchangeConfirm(int position) const;
    void OnExchangeAck(const PartnerExchangeAck& ack);
    void OnExchangeNoticeClosed();
    void ShowEntry(int entry, int position, const PartnerTeamInfo& team);
    void HideEntry(int entry);
    /// `reward` is the row of the reward's tooltip texts, `needed` the requirement that is another reward, or -1.
    void FillRewardTip(int entry, int reward, int needed, int32_t neededKey);
    void FollowSelection();
    int ListLength() const;

    /// The position of the last entry of the page in the exchange list.
    int m_nPageEnd = kEntries - 1;
    std::array<bool, kEntries> m_canExchange{};
    int m_nSelection = -1;
};
