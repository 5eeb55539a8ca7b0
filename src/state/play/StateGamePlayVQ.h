#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/msg/Activity.h"
#include "net/msg/KeySeq.h"
#include "note/keyseq/VQFamilyRules.h"
#include "note/keyseq/VQPlay.h"
#include "note/keyseq/VQRules.h"
#include "state/common/PlayRecorder.h"
#include "state/play/GiftCeremony.h"
#include "state/play/PlayScreen.h"
#include "state/play/VQCrazyGauge.h"
#include "state/play/VQFestival.h"
#include "state/play/VQJudgeBanners.h"
#include "state/play/VQPetShow.h"
#include "state/play/VQSlotBanners.h"
#include "state/play/VQStepMotions.h"
#include "system/render/TextureMgr.h"

class CStatisticDlg_VQ;

/// The key-sequence game: the mode's controller offers arrow sequences, the player types them and presses Space on
/// the beat, and every judged bar, the own and the others' as the server relays them, makes its dancer dance that
/// step in time with the music. After the last bar the winner celebrates, the results are shown, the players may give
/// each other gifts, and the screen goes back to the room. A replay of such a game is the same screen fed from its
/// file.
class CStateGamePlay_VQ : public CPlayScreen {
public:
    CStateGamePlay_VQ();
    ~CStateGamePlay_VQ() override;

    /// Null until loaded.
    CVQPlay* Controller() { return m_pPlay.get(); }
    int Variant() const { return m_nVariant; }
    /// Null outside the crazy games.
    CVQCrazyGauge* CrazyGauge() { return m_crazyGauge ? &*m_crazyGauge : nullptr; }
    /// Null until the dancers are on the stage.
    const CVQFestival* Festival() const { return m_festival ? &*m_festival : nullptr; }
    const CVQPetShow* PetShow() const { return m_petShow ? &*m_petShow : nullptr; }

protected:
    /// A judged bar whose dance move waits for its moment in the bar.
    struct DanceMoveRecord {
        uint8_t slot = 0;
        int16_t step = 0;
        int32_t halfBar = 0;
        float weight = 0;
        bool finishing = false;
        bool started = false;
        uint8_t target = kDancerOnly;
    };
    /// Who dances a step: the dancer, the pet, or both.
    static constexpr uint8_t kDancerOnly = 0, kPetOnly = 1, kDancerAndPet = 2;

    void Load2DInterface() override;
    /// The picture folders that the screen lets go as it leaves. The game's: the variant's, the chat's, the results'
    /// and, in a festival, the festival's.
    virtual std::vector<std::string> ModePictureFolders() const;
    /// The variant's own folder, which holds its layout.
    std::string VariantFolder() const;
    void LoadModePictures() const;
    void UnloadModePictures() const;
    void Initialize() override;
    void MainStep() override;
    void RenderScene() override;
    void Leave() override;

    /// Seats the family turns from the seats' teams when the room holds none.
    void TakeFamilyTurns();
    /// The mode's pictures and layout, its controls bound.
    void LoadModeLayout();
    /// The controller of the mode for the game's steps. A replay's controller only shows what it is given, and the
    /// family game replays on the Normal one.
    void CreateController(std::vector<StepInfoRow> picked, int32_t songId, bool replay);
    /// Starts the controller on the game's seed, last; throws CQelException when the game cannot be played.
    void StartController(uint32_t seed);
    /// The display at the start, before anything has been played: the judge banners and, in the crazy games, the
    /// gauge are made here, hidden.
    void ShowPlayHud();
    /// The song's name and tempo, on the start panel and the panel of the game.
    void ShowSongPanels();
    /// The judge banners over the players' heads; once the cast is on the stage.
    void CreateSlotBanners();
    /// What a frame of the game shows, wherever its bars come from: the dance moves, the leader and the banners that
    /// go again.
    void StepShownGame();
    /// While the song's music plays, the time left of it and its length; otherwise dashes.
    void ShowMusicTime();
    void StartSong();
    void OnGameStart(uint32_t startTime);
    void OnJudgeResult(const VQBarFields& bar);
    void OnPetJudgeResult(const VQPetBarNotice& bar);
    void OnBonusEventAck(const VQBonusNotice& bonuses);
    void OnActivityPrizeAck(const ActPrizeNotice& prize);
    void AddScore(uint8_t slot, int32_t score);
    /// The finishing move's banner, and the free-style phases' (1 the first begins, 2 the second).
    void ShowFinish(uint8_t value);
    void OnFreeStyle(uint8_t kind);
    /// Binds the controller's events to the screen, in the game and in its replay alike: what the controller shows
    /// and what it records for a replay (a replay's recorder records nothing).
    void BindController();
    /// The own bar: its banner, combo, sound and bursts, and in the crazy games the gauge. `rows` has the count of
    /// the judged arrows in its high byte and their row in its low byte.
    void OnBarJudged(int32_t grade, uint8_t combo, uint16_t rows);
    /// A bar of the pet games' other turn: the same, recorded apart, and without the gauge.
    void OnBarJudgedAlt(int32_t grade, uint8_t combo, uint16_t rows);
    void ShowJudged(int32_t grade, uint8_t combo, uint16_t rows);
    /// The bar that ends level 11 in the crazy games: the gauge is spent, or emptied by a miss.
    void OnCrazyGaugeUse(uint8_t flag, int32_t grade);
    void OnCrazyTimeEnd(uint8_t value);
    /// Every frame once the song is over.
    virtual void OnPlayEnd(uint8_t value);
    // What the controller shows that a replay must show again.
    void RecordBoardEvent(uint8_t subKind, uint8_t value);
    void RecordLevelEvent(uint8_t level, uint16_t packed, float value);
    void RecordBoardPairEvent(uint8_t first, uint8_t second);
    /// The controller's position in the song, which its own events are recorded at.
    int32_t SongPosition() const;
    void UpdateDanceQueue();
    void PlayStepMotion(uint8_t dancer, int16_t step, bool finishing, uint32_t startMs, uint8_t target);
    MotionPtr StepMotion(int16_t step);
    /// The seat of a dancer index, 255 for none.
    uint8_t FindSlotOfDancer(uint8_t dancer) const;
    /// The player of a seat: the room's, or in a replay the recorded one. Null for an empty seat.
    virtual CPlayerInfo* PlayerOfSlot(size_t slot) const;
    /// A replay event of a dancer's own (kind 13), by its seat.
    void RecordDancerEvent(int32_t time, uint8_t dancer, int32_t first, int32_t second);
    /// The stage's cast with the players' pets, in the family mode on the families' stands (VQStage.cpp).
    virtual void CreateDancers();
    /// From now on, each frame, a dancer whose move has ended rests in an idle motion, and in the pet modes a pet
    /// likewise; the game and its replay alike (VQStage.cpp).
    void RestBetweenMoves();
    /// Records a dancer's glide to a new place (kind 2).
    void RecordMove(uint8_t slot, const Vec3& target);
    /// The standings, and in the family mode the families' totals and the own family's place.
    void UpdateRanking();
    /// In team play the own team's place among the teams.
    void ShowOwnPlace(const Places& places, uint8_t own, const std::array<int, 3>& leaders) override;

    /// The stage's cameras, by the scene, the mode and the number of dancers (VQStage.cpp).
    void LoadStage();
    /// The camera sets that LoadStage starts; a replay has its own.
    virtual void LoadStageCameras();

    // The family mode, in VQFamily.cpp.
    void HideFamilyPanels();
    std::optional<size_t> FamilySideOfSlot(uint8_t slot) const;
    void PlaceFamilyFormation();
    /// Each family's dancers strike their opening pose as the countdown begins.
    void PlayFamilyStart();
    void AddFamilyScore(uint8_t slot, int32_t score);
    /// A miss of a turn is the whole family's.
    void PlayFamilyMiss(uint8_t slot, bool finishing);
    /// A turn's step is danced by the whole family, then the turn's duel is looked at.
    void PlayFamilyStep(const DanceMoveRecord& move, uint32_t startMs);
    void ResolveFamilyDuel();
    /// The family duel's dancers step forward in their turn and back after it.
    void UpdatePlacement();
    void UpdateFamilyStandings();
    /// The family mode ranks the families by their totals.
    Places RankStandings(std::span<const Standing> standings, std::array<int, 3> leaders) const override;
    /// The families' verdict at the end: the banner of the own side's victory, and the award motions.
    void StartFamilyFinish();
    void PlayFamilyAward();
    void ShowFamilyVerdict();

    // Pets, in VQPets.cpp.
    void LoadMotions();
    MotionPtr GetPetStepMotion(const CPlayerInfo& player, int16_t step);
    MotionPtr GetPetFinishMotion(const CPlayerInfo& player, int16_t move);
    /// The players' pets, or their babies, come on stage beside them. Outside the pet modes they leave in a puff of
    /// smoke when the song starts and come back for the award.
    void AddCompanions();
    enum class CompanionCue { Rest, Win, Lose };
    /// Outside the pet modes: a companion's motion at the start and at the award.
    void PlayCompanionMotion(CStageDancer& dancer, CompanionCue cue);
    /// Off the stage as the song starts (with the own pet's cheer), back on it for the award.
    void MoveCompanions(bool onStage);
    /// The own pet cheers once at the award, outside the pet modes.
    void PlayPetApplause();
    void PlayPetStart();
    void OnPetAward(size_t dancer, bool won);
    /// In the pet modes the owner of a pet with levels celebrates or loses with it; null otherwise, and where the pet
    /// has no such motion.
    MotionPtr OwnerAwardMotion(size_t dancer, bool won);

    float Tempo() const;
    void UpdateFinish();
    /// The dancer who wins the award, by AwardWinnerOf: the best score, or in teams the best of the teams' leaders.
    size_t FindWinner();
    /// The winner, or the winning team, celebrates; everybody else takes the loss.
    void PlayAward();
    /// In a game without teams that the server has made a pair finale, the lowest scorer walks up beside the winner
    /// and they dance together (VQStage.cpp). False when there is none.
    bool StartPairFinale();
    /// True once the walk is over.
    bool StepPairFinale();
    void EndPairFinale();
    void OpenResults();
    void OnGameResult(const VQResultsNotice& notice);
    void OnGifts(std::vector<GiftEntry> gifts);
    void OnPlayerLeave(uint8_t slot);
    void UpdateStartBanner();
    /// The keys of the frame that are the screen's own: F2 steps through the watch cameras, and Ctrl+Q takes a
    /// spectator back to the hall, but not during the gift show. The chat bar takes the rest.
    void OnShortCutKey();
    /// Another player's grade, in the banner over their head.
    void ShowGradeOver(uint8_t slot, uint8_t grade, uint8_t combo);
    void StartRecording();
    /// Milliseconds since the recording began.
    int32_t GetPlayTime() const;
    void SaveReplay();

    int m_nVariant = 0;
    int32_t m_nSongId = 0;
    std::vector<StepInfoRow> m_picked;
    std::unique_ptr<CVQPlay> m_pPlay;
    uint32_t m_nStartTime = 0;
    bool m_bStartKnown = false, m_bCountdownShown = false, m_bSongStarted = false;
    std::optional<uint32_t> m_bannerShownAt;
    std::vector<DanceMoveRecord> m_vecDanceQueue;
    /// 0 playing, 1 over, 4 the pair finale's walk, 5 the award motions run, 6 the results are due, 7 they are shown.
    int m_nFinishStep = 0;
    uint32_t m_nFinishStamp = 0;
    std::optional<size_t> m_pairPartner;  ///< The dancer who walks up for the pair finale.
    uint32_t m_dwPairStamp = 0;
    CStatisticDlg_VQ* m_pResultDlg = nullptr;
    std::optional<CGiftCeremony> m_ceremony;
    bool m_bCeremonyStarted = false;
    std::vector<GiftEntry> m_gifts;
    std::optional<CVQJudgeBanners> m_banners;
    std::optional<CVQCrazyGauge> m_crazyGauge;    ///< In the crazy games.
    std::optional<CVQFestival> m_festival;        ///< Once the dancers are on the stage.
    std::optional<CVQPetShow> m_petShow;          ///< In the game, not in its replay.
    std::optional<CVQSlotBanners> m_slotBanners;  ///< Once the dancers are on the stage.
    CPlayRecorder m_recorder;
    uint32_t m_nPlayStart = 0;
    std::vector<uint8_t> m_vecRingRefresh;  ///< Slots whose team ring is shown again shortly.
    uint32_t m_nRingRefreshStamp = 0;
    bool m_bRecording = false;
    bool m_bRowsShownReported = false;
    bool m_bOwnFamilyTurns = false;  ///< The family turns were taken from the seats' teams here, and go with the game.

    // The family mode.
    /// The two families' seats by turn: the room's, or in a replay the recorded ones.
    FamilySides m_familySides = FamilyTurnSlotsOf({});
    int32_t m_nFamilyScoreA = 0, m_nFamilyScoreB = 0;
    /// The judged bars other than misses, until a duel of the same half-bar decides them.
    std::vector<uint32_t> m_vecDuelGrade;
    std::vector<int16_t> m_vecDuelBar;
    std::vector<uint8_t> m_vecDuelSlot;
    uint8_t m_nDuelTurn = 0, m_nDuelTurnShown = 0;
    int32_t m_nDuelBar = -2;
    uint32_t m_nMoveStamp = 0;
    uint32_t m_nFamilyWinStamp = 0;
    bool m_bFamilyStarted = false;

    /// The steps' motions, the owners' and the pets'.
    CVQStepMotions m_stepMotions;
    std::map<std::string, CTextureRef> m_trailTextures;  ///< Of the hands' trails, by file.
    int32_t m_nOwnPetScore = 0;
    bool m_bPetApplause = false;
};
