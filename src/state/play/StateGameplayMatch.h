#pragma once

#include "state/play/PlayScreen.h"

/// A match: five songs on one stage, fetched one by one before the first is played, with a knock-out for whoever runs
/// out of life. Spectators watch the same screen.
class CStateGameplayMatch final : public CPlayScreen {
public:
    CStateGameplayMatch();

private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnSongEnd() override;
    void OnComboBurst(int level) override;
    void OnExpression(uint16_t code) override;

    void OnRoundSong(const RoundSongAck& ack);
    void OnMatchStart();
    void OnNextRound(const NextRoundNotice& next);
    void UpdateKnockOut();
    /// Out of the match: the chart ends and the results are awaited.
    void EndOfMatch();
    void Fail(std::string text);

    std::array<SongBoard, kMatchRoundCount> m_rounds;
    uint8_t m_byRecvRound = 0;
    uint8_t m_byCurRound = 0;
    size_t m_nStartCount = 0;  ///< 1 is a solo match.
    bool m_bReadyForMatch = false;
    bool m_bStarted = false;
    bool m_bRoundEndSent = false;
    bool m_bEndOfMatch = false;
    bool m_bKnockedOut = false;
    bool m_bFailed = false;
};
