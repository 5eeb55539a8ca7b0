#pragma once

#include <array>

#include "2DControl/dialog/DlgBase.h"

/// The flower game of a cheer-up care: twelve flowers to catch with the space bar and let go when full grown. While it
/// exists the house screens take no invitations.
class CPlantGameDlg final : public CDlgBase {
public:
    static constexpr int kTurns = 12;
    static constexpr int kGoodToWin = 7;
    static constexpr int kLives = 5;

    /// `joint` is 1 after a joint care in the love house: the result goes out won or lost.
    CPlantGameDlg(uint8_t pot, uint8_t joint);
    ~CPlantGameDlg() override;

private:
    enum class Phase { Drop, Slide, Growing, Leaving, Ended };

    /// What each of the two tracks keeps.
    struct Track {
        int growthSpeed;
        float potOffset;  ///< Of the pot below the flower.
        float hitOffset;  ///< From the flower's x to the point that is judged.
        Vec2 start{};     ///< Where its flowers appear, from the layout.
    };

    void Load() override;
    void Update() override;
    /// Only the close button and the report end the game.
    void OnEscape() override {}

    void ChooseDifficulty(int difficulty);
    void StartGame();
    void StartTurn();
    void OnSpaceDown();
    void OnSpaceUp();
    /// The end of a press's effect: is the flower at the line, and is the space bar still held?
    void JudgeCatch();
    void PlayAgain();
    void Report();
    /// Only the flower's loop: other effects may have started since.
    static void StopGrowingSound();

    uint32_t Elapsed() const;
    void NewStamp();
    /// The flower of the current track, and its pictures with it.
    void PlaceFlower(float x, float y);
    void ClearTracks();
    CtlHandle<> TrackCtrl(std::string_view prefix) const { return Find(Format("%s%d", prefix, m_nTrack)); }
    void SetBars(int track, int value) const;

    uint8_t m_byPot;
    uint8_t m_byJoint;
    int m_nSpeed = 20;
    uint8_t m_byDifficulty = 1;
    int m_nLives = kLives;
    int m_nTurn = 0;
    std::array<int, 2> m_anGood{};
    bool m_bWon = false;
    bool m_bResultPending = false;
    uint32_t m_nResultStamp = 0;
    bool m_bStarted = false;

    int m_nTrack = 0;
    Phase m_phase = Phase::Ended;
    uint32_t m_nPhaseStamp = 0;
    bool m_bSpaceHeld = false;
    bool m_bDecided = false;
    bool m_bPerfectCatch = false;
    float m_fCatchX = 0;
    Vec2 m_flower{};  ///< Where the current flower is.
    std::array<Track, 2> m_tracks{Track{1, 190.0f, 65.0f}, Track{2, 132.0f, 46.0f}};
    float m_fTargetX = 0;
};
