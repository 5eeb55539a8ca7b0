#pragma once

#include "state/play/MatchPlayScreen.h"

/// A match: five songs on one stage, fetched one by one before the first is played, with a knock-out for whoever runs
/// out of life. Spectators watch the same screen.
class CStateGameplayMatch final : public CMatchPlayScreen {
public:
    CStateGameplayMatch();

private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnSongEnd() override;
    void OnComboBurst(int level) override;
    void OnExpression(uint16_t code) override;

    void OnMatchStart();
    void OnNextRound(const NextRoundNotice& next);
    void UpdateKnockOut();
    /// Out of the match: the chart ends and the results are awaited.
    void EndOfMatch();

    uint8_t m_byCurRound = 0;
    bool m_bRoundEndSent = false;
    bool m_bEndOfMatch = false;
    bool m_bKnockedOut = false;
};
