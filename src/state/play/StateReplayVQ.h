#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "state/LoaderThread.h"
#include "state/common/ReplayReader.h"
#include "state/play/DancerMoves.h"
#include "state/play/StateGamePlayVQ.h"

/// A recorded key-sequence game played back from its file. It is the key-sequence screen of the recorded mode, with
/// the recorded players on the recorded stage, whose controller only shows what it is given: the rows and the typed
/// keys when the music reaches them, the level board, and the bars, banners, scores and dance moves at their recorded
/// moments, in place of the keyboard and the server. The player watches, steps through the cameras with F2, and
/// leaves with Exit or when the recording ends, for the screen before.
///
/// The screen's own loader thread, which Initialize starts once the state's loader has done nothing, reads the file
/// and builds the game; the first frame after it seats the dancers on the main thread.
class CStateReplay_VQ final : public CStateGamePlay_VQ {
public:
    /// Also while the screen's own loader runs, and until the first frame after it has set the game up.
    bool IsLoading() const override;
    void AbandonLoading() override;

private:
    /// The mode and the layout come from the file, which the screen's own loader reads.
    void Load2DInterface() override {}
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnPlayEnd(uint8_t value) override;
    CPlayerInfo* PlayerOfSlot(size_t slot) const override;
    /// One set, by the recorded scene and players: no looping list after it, and no set of the families' own.
    void LoadStageCameras() override;

    /// The body of the screen's own loader thread: the header, the controller of the recorded mode, the rest of the
    /// file, the layout, the stage, the motions and the sounds, and the controller's start last.
    void LoadPlayData();
    /// True while the screen's own loader runs. What it threw is raised here as a fatal error.
    bool WaitLoading();
    /// A file that cannot be played loads the layout of its mode all the same, for the notice that says why.
    void LoadReplayLayout();
    /// A replay has no chat, no results and no festival: the variant's folder and the faces.
    std::vector<std::string> ModePictureFolders() const override;
    /// The recorded scene and its cameras; on the loader.
    void CreateStage();
    /// The recorded players on the stage that the loader built, where they stood at the start; on the main thread.
    void CreateDancers() override;
    /// The first frame after loading: the display, the dancers, and the stage's cameras, which run from here on.
    void SetUp();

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
    /// The loader's stage, until the dancers are seated on it.
    std::unique_ptr<CStageScene> m_pStage;
    std::atomic<bool> m_bPlayLoading = false;
    /// Last, so that a screen deleted while it runs waits for it before anything else goes.
    CLoaderThread m_playLoader;
};
