// Loading, and what the screens switch during a song. NewNoteClock.cpp has the frame.

#include "note/NewNote.h"

#include "data/room/RoomData.h"
#include "note/chart/ChartLoader.h"
#include "note/judging/NoteJudging.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"

// Loads a song's chart into the play state m_play and, during the song, passes key input and
// effect switches on to the judging, the marks, the items and the view. Each way of loading has
// the chart's marks placed or reset and ends in Adopt, which clears what the previous song left. A
// key goes through JudgeKey, which turns its stamp into a music position, to PressLane or
// ReleaseLane. The view must exist before the judging, which is created with a reference to it.
CNewNote::CNewNote(const NoteSetup& setup, const NoteViewFactory& makeView) : m_play(setup) {
    m_pView = makeView ? makeView(*this) : std::make_unique<CNoteView>();
    m_pJudging = CNoteJudging::Create({m_play, m_events, *m_pView, m_samples});
    m_samples.OnKeySound.Add([this] { m_events.OnKeySound.Invoke(); });
    m_samples.OnControlSample.Add([this] { m_events.OnControlSample.Invoke(); });
}

CNewNote::~CNewNote() {
    if (CSoundEffectMgr* sounds = CSoundEffectMgr::TryGet()) sounds->ReleaseKeySounds();
}

// Call this before loading, since the options are read then. With first 1 and second 4,
// MakeChartOptions passes on 1, while LoadChartFile uses the union, 5.
void CNewNote::SetRingOptions(uint32_t first, uint32_t second) {
    m_nLaneRing = first;
    m_play.ringOptions = first | second;
}

ChartOptions CNewNote::MakeChartOptions() const {
    return {.playMode = m_play.setup.playMode,
            .difficulty = m_nDifficulty,
            .ringOption = m_nLaneRing,
            .laneSeed = m_play.setup.laneSeed};
}

bool CNewNote::LoadNote(std::string_view songPath, KeyBlockBytes& key) {
    ChartOptions options = MakeChartOptions();
    options.placeMarks = [this](CNoteChart& chart) { m_play.marks.Place(chart, m_play.setup, Clock::Now()); };
    return Adopt(::LoadNote(songPath, key, options));
}

bool CNewNote::LoadTutorialNote(std::string_view songPath) {
    ChartOptions options = MakeChartOptions();
    options.placeMarks = [this](CNoteChart& chart) { m_play.marks.PlaceForTutorial(chart, m_play.setup); };
    return Adopt(::LoadTutorialNote(songPath, options));
}

bool CNewNote::LoadChartFile(std::string_view songPath, KeyBlockBytes& chartKey, KeyBlockBytes& bankKey) {
    // Here both ring words may arrange the lanes.
    ChartOptions options = MakeChartOptions();
    options.ringOption = m_play.ringOptions;
    auto chart = ::LoadChartFile(songPath, chartKey, bankKey, options);
    // Only a loaded chart can be dereferenced; a failed load still reaches Adopt.
    if (chart) m_play.marks.Reset(*chart);
    return Adopt(std::move(chart));
}

void CNewNote::SetChart(CNoteChart chart) {
    m_play.marks.Place(chart, m_play.setup, Clock::Now());
    Adopt(std::move(chart));
}

// An empty chart replaces the old one too, so after a failed load no earlier song stays playable
// and the result is false. The judging is reset last, when m_play already holds the new song.
bool CNewNote::Adopt(std::optional<CNoteChart> chart) {
    m_play.chart = std::move(chart);
    m_play.state = NotePlayState::Idle;
    m_play.longNotes = {};
    m_nNextMarkerTick = 0;
    m_pJudging->Reset();
    return m_play.chart.has_value();
}

void CNewNote::JudgeKeys(std::span<const LaneKey> keys) {
    for (const LaneKey& key : keys) JudgeKey(key);
}

// Stops at the first key at or after the position, so the waiting keys must be in time order. With
// keys at 10, 20 and 30 and a position of 20, only the first is judged.
void CNewNote::JudgeKeysBefore(double position) {
    while (!m_waitingKeys.empty() && m_play.clock.PositionAt(m_waitingKeys.front().stamp) < position) {
        const LaneKey key = m_waitingKeys.front();
        // Taken off before it is judged, so that no key counts twice.
        m_waitingKeys = m_waitingKeys.subspan(1);
        JudgeKey(key);
    }
}

void CNewNote::JudgeKey(const LaneKey& key) {
    const double at = m_play.clock.PositionAt(key.stamp);
    if (key.down) PressLane(key.lane, at);
    else ReleaseLane(key.lane, at);
}

void CNewNote::PressLane(int lane, double at) {
    m_play.lanes.at(lane).held = true;
    m_pJudging->PressLane(lane, at);
    // Set only after judging, which therefore still sees the lane's earlier value here, but `held`
    // already true.
    m_play.lanes[lane].down = true;
}

void CNewNote::ReleaseLane(int lane, double at) {
    // The exchange clears `held` and yields its old value, so a release without a press, or a
    // second one, is not judged.
    if (std::exchange(m_play.lanes.at(lane).held, false)) m_pJudging->JudgeLaneRelease(lane, at);
    m_play.lanes[lane].down = false;
}

void CNewNote::StartShowTime() {
    m_pView->SetLook(NoteLook::ShowTime);
    m_play.showTime = true;
    m_play.noteBlink = false;
    m_play.showTimeStart = LocalTime().Now();
}

void CNewNote::BeginShowTimeEnd() {
    m_pView->SetLook(NoteLook::ShowTimeClosing);
    // showTime stays true while the notes blink; EndShowTime clears both.
    m_play.noteBlink = true;
}

void CNewNote::EndShowTime() {
    m_pView->SetLook(NoteLook::Normal);
    m_play.showTime = false;
    m_play.noteBlink = false;
}

void CNewNote::SetDrumBoardVariant(bool big) {
    m_play.bigDrum = big;
    m_pView->UseBigDrumHits(big);
}

// A round past the last table gives 0, no lookup being made.
uint8_t CNewNote::PickItem(size_t row, size_t column, size_t round) {
    const auto& tables = CRoomData::Get().m_aItemTable;
    return round < tables.size() ? m_play.items.PickItem(tables[round], row, column, LocalTime().Now()) : 0;
}

void CNewNote::ApplyItemEffect(int kind) {
    m_play.items.Apply(kind, LocalTime().Now(), *m_pView);
    if (kind == BoardItem::kAutoPlay) m_bAutoPlay = true;
    // Read after Apply, because the sound follows the items' active kind and not the argument.
    PlaySE(m_play.items.GetActiveKind());
}

void CNewNote::ClearItemEffect(int kind) {
    m_play.items.Clear(kind, *m_pView);
    if (kind == BoardItem::kAutoPlay) m_bAutoPlay = false;
}

void CNewNote::ShowBanner(int index) {
    constexpr int kBannerSound = 27;
    m_pView->StartBanner(index);
    PlaySE(kBannerSound);
}

// Banners other than 0 to 3 change nothing here, and random marks also need a loaded chart.
void CNewNote::OnEffectEvent(int banner) {
    enum { kSpeed, kFlicker, kSmoke, kRandomMarks };
    const uint32_t now = LocalTime().Now();
    if (banner == kSpeed) {
        RandomizeSpeed();
        m_speedAttack = now;
    } else if (banner == kFlicker) {
        m_play.notesFlicker = true;
        m_flickerAttack = now;
    } else if (banner == kSmoke) {
        m_play.items.StartSmoke(now, *m_pView);
    } else if (banner == kRandomMarks && m_play.chart) {
        m_play.marks.MarkRandomNotes(NextUnseenNote());
        m_marksAttack = now;
    }
}
