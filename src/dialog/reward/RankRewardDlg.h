#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/RankReward.h"

/// The three packs that a place in the overall ranking lets a player claim: pick one, see its six prizes, claim it.
/// The server keeps the rules and mails the pack; the dialog only says what it answered.
class CRankRewardDlg final : public CDlgBase {
public:
    CRankRewardDlg();

    /// The lines of a prize's tooltip.
    static std::string PrizeTip(const RankPrize& prize);

private:
    void Load() override;
    void OnPackButton(RankPack pack);
    void OnPrizeList(const RankPrizesAck& ack);
    void OnDrawResult(const RankRewardDrawAck& ack);

    RankPack m_nPack = 0;
};
