#pragma once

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
    explicit CMatchPlayScreen(MatchKind kind);

    /// Subscribes to the songs.
    void ListenForSongs();
    /// The frames of loading and fetching, which go no further: true until the songs are in and the match starts.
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
    SongBoard TakeRound(uint8_t round) { return std::move(m_rounds.at(round)); }
    bool HasStarted() const { return m_bStarted; }
    void Fail(std::string text);

    uint8_t m_byRecvRound = 0;
    std::array<int32_t, kMatchRoundCount> m_anSongCode{};  ///< Of each round, as the song lists have it.
    size_t m_nStartCount = 0;                              ///< The dancers at the start; 1 is a match alone.

private:
    void OnRoundSong(const RoundSongAck& ack);

    MatchKind m_kind;
    std::array<SongBoard, kMatchRoundCount> m_rounds;
    bool m_bReadyForMatch = false;
    bool m_bStarted = false;
    bool m_bFailed = false;
};
