#pragma once

#include "dialog/common/NowPlayingCaption.h"
#include "state/common/MatchCountdown.h"
#include "state/room/RoomScreen.h"

/// The room of a match: the server seats the players, counts down and starts the game itself, so the start and ready
/// buttons stay hidden. Only the master's speed, the stage's mark and the hit effect are the players' to choose.
class CStateMatchRoom : public CRoomScreen {
public:
    CStateMatchRoom();

protected:
    /// Shows one of the small loading pictures in the corner at once, while the room loads.
    explicit CStateMatchRoom(RoomVariant variant);

    void BindPanel() override;
    void MainStep() override;
    /// Over any of the room's own dialogs, the back key is the room's: the first of them that is open, in a fixed
    /// order, hears it; with none open, it leaves the room.
    bool TakesEscapeOver(const CDlgBase& dialog) const override;
    void OnEscape() override;
    void RefreshButtons() override;
    void ShowRoomSettings() override;
    std::optional<StartRule> RuleOfRoom() const override;

    /// Once the game has started: what the match play needs, and the way there.
    virtual void OnMatchStartAck(const MatchStartAck& ack);
    /// Every frame while the countdown runs.
    virtual void UpdateCountdown();
    /// The requests of the entry.
    virtual void AskForMatch();
    /// The name of the channel's match mode.
    virtual void ShowMatchModes();

    /// The answers about the own pets that change what the own figure shows.
    void ListenForOwnPets();
    void ShowSongInfo();
    /// `hearer`: the dialog that hears the back key, if any is open; else the key leaves the room.
    void PassEscape(CDlgBase* hearer);
    void BindNoteDirection();
    void OnChoseButton();
    /// "Lean" or "Normal": the clicked one is shown chosen and the other not; nothing else changes.
    void OnViewModeButton(std::string_view clicked);
    void OnNoteDirectionChosen(int index);
    /// Every frame: some modes leave no choice.
    void UpdateNoteDirection();
    void OnSceneChangeBC();
    void SetScene(int32_t scene, bool hidden);
    void OnHitEffectButton(int step);
    void SetHitEffect(int32_t effect);
    void OnSongSpeedButton(int step);

    CNowPlayingCaption m_tuneName{*this, {.shadowed = true}};
    bool m_bSceneFixed = false;  ///< The stage match sets its stage once.
    bool m_bCountdown = false;
    uint32_t m_nCountdownEnd = 0;
    int m_nBeepCount = 9;
};

/// The room of a stage match, whose first seat holds the stage's mascot. The player in the second seat tells the server
/// when the countdown has begun and when it is nearly over.
class CStateMatchRoom_Stage final : public CStateMatchRoom {
public:
    CStateMatchRoom_Stage();

private:
    void BindPanel() override;
    /// As the match room's, but without the alchemy, which here hears the key by itself.
    bool TakesEscapeOver(const CDlgBase& dialog) const override;
    void OnEscape() override;
    void OnMatchStartAck(const MatchStartAck& ack) override;
    void UpdateCountdown() override;
    void AskForMatch() override;
    /// A stage match has no mode of its own: the labels stay as the layout has them.
    void ShowMatchModes() override {}
    std::optional<StartRule> RuleOfRoom() const override;

    uint8_t m_nSignalState = 0;  ///< How many of the two signals have gone out.
    uint32_t m_nEnterTime = 0;
};
