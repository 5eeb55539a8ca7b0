#pragma once

#include <optional>
#include <vector>

#include "state/common/ReplayReader.h"
#include "state/play/DancerMoves.h"
#include "state/play/StateGamePlayVQ.h"

/// A recorded key-sequence game played back from its file. It is the key-sequence screen of the recorded mode, with
/// the recorded players on the recorded stage, whose controller only shows what it is given: the rows and the typed
/// keys when the music reaches them, the level board, and the bars, banners, scores and dance moves at their recorded
/// moments, in place of the keyboard and the server. The player watches, steps through the cameras with F2, and
/// leaves with Exit or when the recording ends, for the screen before.
class CStateReplay_VQ final : public CStateGamePlay_VQ {
private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnPlayEnd(uint8_t value) override;
    CPlayerInfo* PlayerOfSlot(size_t slot) const override;
    /// One set, by the recorded scene and players: no looping list after it, and no set of the families' own.
    void LoadStageCameras() override;

    /// Takes every recorded event whose moment has come, and applies it.
    void ApplyDueEvents();
    void ApplyEvent(const PlayEvent& event);
    void ApplyBoardEvent(uint8_t subKind, uint8_t value);
    /// A bar of a player, or an entry of the bonuses: which of the two the fields say.
    void ApplyBarEvent(const PlayEvent& event);
    void ApplyMotionList(const PlayEvent& event);
    /// Gives the controller the next rows and the next typed keys that the music has reached; one of each a frame.
    void FeedDueSequences();
    void BeginPlay();

    ReplayLoad m_load;
    uint32_t m_setupStamp = 0;
    CDancerMoves m_moves;
    /// When the controller found the song over; a recording without an end is left a while after.
    std::optional<uint32_t> m_songOverStamp;
    std::vector<std::vector<VQKeyRowSnapshot>> m_rowGroups;
    std::vector<VQKeyRowSnapshot> m_typedRows;
};
