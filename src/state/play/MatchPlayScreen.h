#pragma once

#include "sound/SoundPlayer.h"
#include "state/play/GameOverPictures.h"
#include "state/play/PlayScreen.h"

/// What a match is and its kind of screen.
struct MatchKind {
    /// Where the error is said to come from when the server cannot give a song.
    const char* fatalSite;
    /// Where the player goes when a song cannot be played.
    StateId failedTo;
};

/// The play screens of a match: five songs that the server hands out one by one before the first is played, on the
/// board of the normal mode unless the room's mode keeps a board of its own.
class CMatchPlayScreen : public CPlayScreen {
protected:
    /// The highest level of a combo's burst that another dancer is shown.
    static constexpr uint16_t kHighestComboLevel = 4;

    explicit CMatchPlayScreen(MatchKind kind);

    /// The trails and the board, and over them the game-over pictures while they run.
    void RenderScene() override;

    /// Subscribes to the songs.
    void ListenForSongs();
    /// The frames of loading and fetching, which go no further: true until the songs are in and the match starts. Until
    /// the server's go, each frame shows the loading picture.
    bool StepFetching();
    /// Once, when every song is in.
    virtual void OnAllSongsIn();
    /// What the kind of match reads of a round's answer before its song is loaded; a text fails the match.
    virtual std::optional<std::string> ReadRound(uint8_t /*round*/, const RoundSongAck& /*ack*/) {
        return std::nullopt;
    }
    /// A round's song has been loaded.
    virtual void OnRoundLoaded(uint8_t /*round*/, const SongBoard& /*board*/) {}
    /// The first round's song takes the board; false for a start that comes early, late or again.
    bool TakeFirstRound();
    SongBoard TakeRound(uint8_t round);
    bool HasStarted() const { return m_bStarted; }
    void Fail(std::string text);

    /// Records the match from when its stage is set up: each song in a section of its own, whose music is told as it
    /// starts.
    void BeginRecording();
    void OnSongStarted() override;
    /// The others' screens show the own combo bursts and expressions, which a match tells the server of.
    void OnComboBurst(int level) override;
    void OnExpression(uint16_t code) override;
    /// The round's picture comes first; the chart's ready and go, and then its notes, wait until it has gone.
    void OnChartStarting(CNewNote& engine) override;
    /// The first song's banner comes with the go; those of the later songs with the start of their round.
    bool HoldsBanner() const override;
    /// After a judgement that took the own life from `before` to `after`: a voice warns of a life below 100, at most
    /// every 30 seconds.
    void WarnOfLowLife(int32_t before, int32_t after);
    /// The cameras look at the own dancer, or at the leader for a spectator and for a player who is out.
    void FollowDancer();

    uint8_t m_byRecvRound = 0;
    std::array<int32_t, kMatchRoundCount> m_anSongCode{};  ///< Of each round, as the song lists have it.
    size_t m_nStartCount = 0;                              ///< The dancers at the start; 1 is a match alone.
    CGameOverPictures m_gameOver;                          ///< When the players are out.

private:
    void OnRoundSong(const RoundSongAck& ack);
    /// The board of a round that is yet to be played, or that is being played.
    CNotesShow* RoundBoard(size_t round);
    void OnMarkedNotes(const MarkedNotesNotice& notice);

    MatchKind m_kind;
    std::array<SongBoard, kMatchRoundCount> m_rounds;
    size_t m_nTakenRound = 0;  ///< The last round whose board the screen took.
    bool m_bReadyForMatch = false;
    bool m_bStarted = false;
    bool m_bFailed = false;
    CSoundPlayer m_voice;
    std::optional<uint32_t> m_lowLifeWarning;  ///< When the player was last told of their low life.
};
