#pragma once

#include <array>
#include <optional>

#include "net/msg/Replay.h"
#include "sound/SoundPlayer.h"
#include "state/common/ReplayReader.h"
#include "state/play/DancerMoves.h"
#include "state/play/PlayScreen.h"
#include "state/play/ReplayHearts.h"
#include "state/play/ReplayPets.h"
#include "state/play/ReplayPhotoScene.h"
#include "state/play/ReplayVideo.h"

class CSongInfo;

/// A recorded game of the note-chart modes played back from its file: the stage, a dancer for each recorded player,
/// the music, and the recorded dance steps and events on the local clock. The player only watches, and leaves with Exit
/// or when the recording ends, for the screen before.
class CStateReplay final : public CPlayScreen {
public:
    CStateReplay();
    ~CStateReplay() override;

    /// The group of the song's dance table that a slot's dancer was last given by a recorded step; -1 before any.
    int32_t GetCurrentGroup(size_t slot) const { return slot < m_anCurrentGroup.size() ? m_anCurrentGroup[slot] : -1; }
    bool IsPlaying() const { return m_bPlaybackStarted; }
    /// In the rooms of several songs, the last song that the recording started; -1 before the first.
    int GetSong() const { return m_nSong; }
    /// The partner mode's hearts, and its closing photo.
    const CReplayHearts& Hearts() const { return m_hearts; }
    const CReplayPhotoScene& PhotoScene() const { return m_photo; }
    /// The room's own pet of a pet room; null in other rooms.
    const CReplayRoomPet* RoomPet() const { return m_pRoomPet.get(); }
    /// In a pet dance, the group of its own table that a slot's pet was last given; -1 before any.
    int32_t GetPetGroup(size_t slot) const { return slot < m_anPetGroup.size() ? m_anPetGroup[slot] : -1; }

private:
    /// Where the section's playback stands.
    enum class SectionClock { Waiting = 0, StartRequested = 1, Running = 2, FirstStepDue = 3, Ended = 4 };
    /// A running section's recorded steps: the first is taken in the first frame that has one, each later one a
    /// group's beats after the one before, until the file's limit.
    enum class StepPace { First, Following, Over };

    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void RenderScene() override;
    void DrawTrails() const;

    /// Everything that playback needs, once the file has been read and, for Kelpo charts, the keys have come.
    std::optional<std::string> LoadScene();
    /// On the main thread once the scene is there: the stage's cameras.
    void OnSceneBuilt();
    /// The recording's first layout, whose partner games start by themselves and have their cameras from the start.
    bool IsFirstVersion() const { return m_load.game && m_load.game->version <= 1; }
    void RefillRecorder();
    void OnReplayKeysAck(const ReplayKeysAck& ack);
    void StartMusic();
    /// The music of the song being played, from its start; the video hears it too. Nothing for a chart without music.
    void PlaySongMusic();
    void StepPlayback();
    void PlayRecordedFrame();
    void StepDances();
    /// Gives every slot that has a step `index` in the section its group; true if one took a step.
    bool ApplyStep(size_t index);
    void ApplyEvent(const PlayEvent& event);
    void ApplyMotionAction(const PlayEvent& event, CStageDancer& dancer);
    void ApplyShowTime(const PlayEvent& event, CStageDancer& dancer);
    /// Every dancer dances, or none does any more.
    void SetDancing(bool dancing);
    /// In a pair game's closing sequence a dancer puts on the player's preset outfit; kNoStyle is none.
    void DressPresetOutfit(uint8_t slot, uint8_t outfit, CStageDancer& dancer);
    /// The stage's cameras look at the recording player, or at the middle when that dancer is gone or was moved away.
    void FocusCamera();
    /// Leaves for the screen before, the video's sound ended.
    void EndReplay();

    // The partner mode.
    /// The couples turn to each other, and their hearts come over the stage.
    void BuildPartnerScene();
    /// A partner game's song starts after the recording's start offset: its music a beat ahead, then its steps.
    void StepPartnerStart();
    void ApplyPartnerEvent(const PlayEvent& event);
    /// Both partners of the slot's couple do the recorded action together.
    void PlayCoupleAction(uint8_t slot, uint8_t index);
    /// A pair or partner game's song brings its own stage cameras, and a pair game's a voice that calls it.
    void StartSongCameras();
    /// F2 waits for a partner game's song, and goes with its photo.
    bool IsWatchCameraAllowed() const;

    // The pets.
    /// In a pet dance each pet and baby dances its own table, beside its player.
    void BuildPetDance();
    /// In a pet room the players stand round the room's pet.
    void BuildRoomPet();
    /// Before the music of a pet room: its intro; true once it has ended.
    bool StepRoomPetIntro();
    /// A pet dance's pet takes the step of its table that goes with its player's `group`.
    void StepPet(size_t slot, CStageDancer& dancer, uint32_t group, float value, bool firstStep);

    // The rooms of several songs.
    /// The dance table of the song being danced.
    const CMotionTable& DanceTable() const;
    /// Null for a section without a song, or whose song has gone.
    const CSongInfo* SectionSong(size_t section) const;
    void LoadSectionTables();
    /// The recording's next song begins: its music, its beat, and its first dance move.
    void StartNextSong();
    /// A song has ended; in a pair game the next pair comes forward.
    void NextSection();
    bool IsInPair(size_t slot) const;
    void LeavePair(uint8_t slot);
    /// Each frame in a pair game: the pair stand in their rings.
    void ShowActivePair();

    /// The video, if one is recorded, hears the song being played from now; and no more.
    void StartSoundSegment();
    void EndSoundSegment();

    std::string m_strFileName;
    ReplayLoad m_load;
    CPlayRecorder m_recorder;
    std::string m_strMusic;
    bool m_bLoaded = false;
    bool m_bPlaybackStarted = false;
    uint32_t m_nMusicStart = 0;
    uint32_t m_nStartDelay = 0;
    int m_nBeatMs = 0;

    SectionClock m_sectionClock = SectionClock::Waiting;
    size_t m_nSection = 0;
    StepPace m_stepPace = StepPace::First;
    size_t m_nStepIndex = 0;
    uint32_t m_nStepStamp = 0;
    uint32_t m_nStepPeriod = 0;
    std::array<int32_t, CPlayRecorder::kSlots> m_anCurrentGroup = Filled<CPlayRecorder::kSlots>(int32_t{-1});
    CDancerMoves m_moves;
    std::array<bool, CPlayRecorder::kSlots> m_abMoved{};
    /// A dancer in a ShowTime of its own takes no groups of the song.
    std::array<bool, CPlayRecorder::kSlots> m_abShowTime{};
    /// Off once the dancers have stopped dancing for good.
    bool m_bTrailsEnabled = true;
    /// The first player is one of the stage match's computer dancers, who has motions of their own.
    bool m_bMascot = false;
    /// The closing banners of the pair rooms: the loser's forfeit, or a family's win.
    std::array<EffectRef<>, 2> m_punishEffects, m_familyWinEffects;
    /// When the last recorded event is due, from the start of playback.
    uint32_t m_nLastEventMs = 0;

    std::unique_ptr<CReplayRoomPet> m_pRoomPet;
    std::array<CMotionTable, CPlayRecorder::kSlots> m_petTables;
    std::array<int32_t, CPlayRecorder::kSlots> m_anPetGroup = Filled<CPlayRecorder::kSlots>(int32_t{-1});

    CReplayHearts m_hearts;
    CReplayPhotoScene m_photo{*this};
    bool m_bPartnerBuilt = false;
    bool m_bWatchCameraEnabled = true;
    uint32_t m_nPlaybackStamp = 0;  ///< Each frame while the section waits to start.
    bool m_bPartnerMusicPending = false, m_bPartnerClockPending = false, m_bPartnerMusicStarted = false;

    std::array<CMotionTable, CPlayRecorder::kSections> m_sectionTables;
    int m_nSong = -1;  ///< The last song that the recording started; -1 before the first.
    bool m_bSongMusicStarted = false;
    uint32_t m_nSongStart = 0;
    /// The slots of the pair that dances, CPlayCast::kNoDancer for one who has left.
    std::array<uint8_t, 2> m_pair = {CPlayCast::kNoDancer, CPlayCast::kNoDancer};
    std::vector<uint8_t> m_leftSlots;
    CSoundPlayer m_voice;

    /// While the session asks for a video of the replay.
    std::unique_ptr<CReplayVideo> m_pVideo;
};
