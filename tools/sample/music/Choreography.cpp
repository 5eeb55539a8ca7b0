#include "sample/music/Choreography.h"

#include <algorithm>
#include <map>

#include "base/Random.h"

namespace {

constexpr int kEasy = 0;
constexpr int kHard = 2;
constexpr int kMoveUpLineStep = 6;

constexpr uint32_t kDrumHit = 501;  ///< Plus the pad.
constexpr uint32_t kDrumHitBoth = 503;
constexpr uint32_t kDrumHold = 504;
constexpr uint32_t kDrumRoll = 508;
constexpr uint32_t kLeanStep = 501;
constexpr uint32_t kLeanReset = 502;

int LaneCount(ChartFamily family) {
    switch (family) {
    case ChartFamily::Drum: return 2;
    case ChartFamily::MoveUp:
    case ChartFamily::SixKey: return 6;
    case ChartFamily::Kelpo: return kLaneCount;
    default: return 4;
    }
}

class CChoreographer {
public:
    explicit CChoreographer(const ChartStyle& style) : m_style(style), m_nLanes(LaneCount(style.family)) {}

    ChartPackages Write(const std::vector<ScoreMeasure>& measures) {
        Put(Channel::kFirstBackground, 0, NoteEvent::Make(NoteEvent::kStartSample));
        if (m_style.family == ChartFamily::Kelpo) {
            Put(Channel::kFirstBackground + 1, 0, NoteEvent::Make(1, NoteKind::Plain, true));
        }
        for (m_nMeasure = 1; m_nMeasure < std::ssize(measures); ++m_nMeasure) {
            // A MoveUp block is two measures: its line rises through the end of the first and the notes of the
            // second, which alone is marked and has notes. Notes of the first would stand below the key panel, and
            // those of a marked third at the top of the board, where the line never reaches them.
            if (m_style.family == ChartFamily::MoveUp && m_nMeasure % 2 != 0) continue;
            for (const ScoreNote& hit : ChooseHits(measures[m_nMeasure])) Place(hit);
            if (m_style.family == ChartFamily::MoveUp) Put(Channel::kLastLane, kMoveUpLineStep, NoteEvent::Make(1));
        }
        ChartPackages packages;
        for (auto& [place, events] : m_events) packages.push_back({place.first, place.second, std::move(events)});
        return packages;
    }

private:
    /// The melody notes that lie on the difficulty's grid, and plain beats where they leave a gap. Only long notes keep
    /// a length above 1.
    std::vector<ScoreNote> ChooseHits(const ScoreMeasure& measure) const {
        const bool easy = m_style.difficulty == kEasy;
        const bool hard = m_style.difficulty == kHard;
        const bool moveUp = m_style.family == ChartFamily::MoveUp;
        // Seven keys under both hands want more notes than four arrows, or the board stands nearly empty.
        const bool kelpo = m_style.family == ChartFamily::Kelpo;
        const int melodyGrid = easy ? (kelpo ? 2 : 4) : !hard && (m_style.forMat || moveUp) ? 2 : 1;
        const int beatGrid = kelpo && hard ? 1 : hard || kelpo || (!easy && measure.melody.empty()) ? 2 : 4;
        const int shortestLong = hard ? 3 : 4;

        std::vector<ScoreNote> hits;
        for (int step = 0; step < kStepsPerMeasure;) {
            const auto sung = std::find_if(measure.melody.begin(), measure.melody.end(),
                                           [step](const ScoreNote& note) { return note.step == step; });
            int length = 1;
            if (sung != measure.melody.end() && step % melodyGrid == 0) {
                if (sung->length >= shortestLong && !moveUp) length = sung->length;
                hits.push_back({step, length, sung->degree});
            } else if (step % beatGrid == 0) {
                hits.push_back({step, length, measure.chord});
            }
            step += length;
        }
        return hits;
    }

    /// Lanes move the way the melody does.
    int NextLane(int degree) {
        const int stride = m_nLanes > 2 ? 1 + m_random.Next() % 2 : 1;
        if (degree > m_nLastDegree) m_nLane += stride;
        else if (degree < m_nLastDegree || m_random.Next() % 3 != 0) m_nLane += m_nLanes - stride;
        m_nLastDegree = degree;
        return m_nLane %= m_nLanes;
    }

    void Place(const ScoreNote& hit) {
        const int lane = NextLane(hit.degree);
        // Both hands on the Kelpo keys strike chords: on each measure's first beat, and above the easiest on its third.
        const int chordSteps = m_style.difficulty == kEasy ? kStepsPerMeasure : kStepsPerMeasure / 2;
        const bool chord = m_style.family == ChartFamily::Kelpo && hit.step % chordSteps == 0;
        const bool doubled =
            hit.length == 1 && (chord || (m_style.difficulty == kHard && hit.step == 0 && m_nMeasure % 2 == 0));
        if (m_style.family == ChartFamily::Drum) {
            const uint32_t held = hit.length > 4 ? kDrumRoll : kDrumHold;
            PutNote(0, hit, hit.length > 1 ? held : doubled ? kDrumHitBoth : kDrumHit + lane);
        } else if (m_style.family == ChartFamily::MoveUp) {
            if (hit.step >= kMoveUpLineStep) return;
            Put(Channel::OfLane(lane), hit.step, NoteEvent::Make(hit.degree));
            if (doubled) Put(Channel::OfLane((lane + m_nLanes / 2) % m_nLanes), hit.step, NoteEvent::Make(hit.degree));
        } else if (m_style.family == ChartFamily::NewLean && hit.step == 0 && m_nMeasure % 2 == 0) {
            Put(Channel::OfLane(lane), 0, NoteEvent::Make(m_nMeasure % kPhraseMeasures == 0 ? kLeanStep : kLeanReset));
        } else {
            PutNote(lane, hit, hit.degree);
            if (doubled) PutNote((lane + m_nLanes / 2) % m_nLanes, hit, hit.degree);
        }
    }

    void PutNote(int lane, const ScoreNote& hit, uint32_t sample) {
        const bool isLong = hit.length > 1;
        Put(Channel::OfLane(lane), hit.step, NoteEvent::Make(sample, isLong ? NoteKind::LongStart : NoteKind::Plain));
        if (isLong) Put(Channel::OfLane(lane), hit.step + hit.length - 1, NoteEvent::Make(sample, NoteKind::LongEnd));
    }

    void Put(int channel, int step, NoteEvent event) {
        m_events.try_emplace({m_nMeasure, channel}, kStepsPerMeasure).first->second.at(step) = event;
    }

    ChartStyle m_style;
    int m_nLanes;
    CRand m_random;
    int m_nMeasure = 0;
    int m_nLane = 0;
    int m_nLastDegree = 0;
    std::map<std::pair<int32_t, uint16_t>, std::vector<NoteEvent>> m_events;
};

}  // namespace

ChartPackages Choreograph(const Score& score, const ChartStyle& style) {
    return CChoreographer(style).Write(ReadMeasures(score));
}
