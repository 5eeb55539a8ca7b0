#pragma once

#include "net/msg/Room.h"
#include "state/play/MatchIntro.h"
#include "state/play/MatchItems.h"
#include "state/play/MatchPlayScreen.h"
#include "state/play/MatchPlayback.h"
#include "state/play/MatchShowEffects.h"
#include "state/play/MatchShowTime.h"

/// A match: five songs on one stage, fetched one by one before the first is played, with a knock-out for whoever runs
/// out of life. Spectators watch the same screen. An item battle and a ShowTime match add their own part to it.
class CStateGameplayMatch final : public CMatchPlayScreen {
public:
    CStateGameplayMatch();

    const CMatchShowEffects& ShowEffects() const { return m_showEffects; }

private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnSongEnd() override;
    /// Another player's combo has reached a level of its burst.
    void OnOthersCombo(const ComboNotice& combo);
    void ApplyGrade(CStageDancer& own, int grade, size_t tally) override;
    void CompleteReport(StepReport& report) override;
    void OnProgress(const StepProgressNotice& progress) override;
    bool IsShowDancing(uint8_t slot) const override;
    bool HoldsIntro(uint32_t elapsedMs) override;
    bool HoldsBanner() const override;
    /// Space, and Enter on a mat: an item, or a ShowTime dance.
    void StepActionKey();

    std::optional<std::string> ReadRound(uint8_t round, const RoundSongAck& ack) override;
    void OnRoundLoaded(uint8_t round, const SongBoard& board) override;
    void OnMatchStart();
    /// The go: the badge of the kind of match comes in.
    void ShowMatchKind();
    void OnNextRound(const NextRoundNotice& next);
    void UpdateKnockOut();
    void OnPlayerLeft(uint8_t slot) override;
    /// A spectator may leave for the hall with Ctrl+Q; the box stays until the server answers.
    void StepSpectatorLeave();
    void OnLeaveAnswer(const LeaveRoomAck& ack);
    /// Out of the match: the chart ends and the results are awaited.
    void EndOfMatch();
    /// Everyone is out, or the player of a match alone: the chart ends under the game-over pictures, and the results
    /// dialog opens at their end.
    void StepGameOver();
    /// Fills the results dialog that the match's end has opened.
    void OnResultsNotice(const GameResultsNotice& notice);
    /// The match is over: its results dialog opens, and the results are awaited if they have not come yet.
    void OpenMatchResults();
    /// The match's last song has ended: the winners cheer, and the results follow.
    void OnMatchOver();

    std::array<ShowTime::Keys, kMatchRoundCount> m_markerKeys{};
    std::array<RoundDance, kMatchRoundCount> m_roundDances;  ///< For the replay behind the results.
    std::unique_ptr<CMatchPlayback> m_pPlayback;             ///< Behind the results, for a player.
    CMatchShowEffects m_showEffects;                         ///< Of the own self items and ShowTime dances.
    std::unique_ptr<CMatchItems> m_pItems;                   ///< In an item battle.
    std::unique_ptr<CMatchShowTime> m_pShowTime;             ///< In a ShowTime match.
    std::unique_ptr<CMatchIntro> m_pIntro;                   ///< Of each round of either.
    uint8_t m_byCurRound = 0;
    bool m_bRoundEndSent = false;
    bool m_bEndOfMatch = false;
    bool m_bKnockedOut = false;
    bool m_bShowCameras = false;                     ///< Started for the end of an item battle.
    bool m_bCheering = false;                        ///< The winners' cheers run until the results.
    std::optional<uint32_t> m_showTimeEndStamp;      ///< The last song of a ShowTime match ended, the cheers are due.
    std::optional<GameResultsNotice> m_heldResults;  ///< Until the results dialog has opened.
};
