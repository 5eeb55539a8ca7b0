#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "system/render/PictureRecord.h"

class CSprite2D;
struct UIEvent;

namespace Ctl2D {

/// The board of the worm game: notes crawl in along three lanes from the left and three from the right, and a lane's
/// key catches those that are near the middle. Coordinates are those of the view. Main thread.
class CNoteBoard {
public:
    static constexpr int kLaneCount = 6;
    static constexpr int kNoHit = -1;
    /// For each lane its own index if a note was caught there, or kNoHit.
    using LaneResults = std::array<int, kLaneCount>;

    struct JudgeRange {
        float from = 0, to = 0;
    };
    /// A picture that holds one or more animations, one after another. Each note gets one at random.
    struct Style {
        PictureFrames frames = {};
        int framesEach = 0;  ///< 0: they are all one animation.
    };
    struct Setup {
        int width = 0;
        int columnWidth = 0, columnHeight = 0;
        float leftOffset = 0;
        JudgeRange left = {}, right = {};
        Style leftStyle = {}, rightStyle = {};
        uint32_t frameInterval = 50;
    };

    explicit CNoteBoard(Setup setup) : m_setup(std::move(setup)) {}

    /// How far apart the notes of a lane start.
    int GetColumnWidth() const { return m_setup.columnWidth; }
    /// Pixels a second.
    void SetSpeed(float speed) { m_fSpeed = speed; }
    /// Multiplies the speed; 1 unless it is above 0.
    void SetSpeedFactor(float factor) { m_fFactor = factor > 0 ? factor : 1; }

    /// Replaces the notes and stops the board. `cells` has the lanes one after another, `columns` bytes each, and a
    /// note wherever one is not 0.
    void SetNotes(std::span<const uint8_t> cells, size_t columns);
    /// The same from a text file of the thread's resource pack: a line for each lane, with `1` for a note.
    bool LoadNotes(std::string_view path);
    void Clear();
    size_t GetNoteCount() const;
    bool IsEmpty() const { return GetNoteCount() == 0; }

    void Start();
    void Stop() { m_bRunning = false; }
    /// The time since the last update does not move the notes.
    void ResetClock();

    void OnKey(const UIEvent& event);
    void Update();
    /// What lies within `view` of each note.
    void Draw(const CSprite2D& view) const;

    CDelegateList<const LaneResults&> OnJudged;
    CDelegateList<int> OnLaneKey;
    CDelegateList<int> OnNoteFinished;  ///< (lane) A note has got through.
    CDelegateList<float> OnAdvance;     ///< How far the notes moved in this frame.

private:
    struct Note {
        float x;
        size_t animation;  ///< Its first frame in the style.
        size_t phase;
    };

    static bool IsLeft(int lane) { return lane < kLaneCount / 2; }
    const Style& StyleOf(int lane) const { return IsLeft(lane) ? m_setup.leftStyle : m_setup.rightStyle; }
    bool IsInRange(int lane, const Note& note) const;
    void Judge();
    void Move(float distance);

    Setup m_setup;
    std::array<std::vector<Note>, kLaneCount> m_lanes;
    std::array<bool, kLaneCount> m_pressed{};
    float m_fSpeed = 1, m_fFactor = 1;
    bool m_bRunning = false;
    uint32_t m_nUpdateTime = 0;
    uint32_t m_nFrameTime = 0;
    size_t m_nFrame = 0;
};

}  // namespace Ctl2D
