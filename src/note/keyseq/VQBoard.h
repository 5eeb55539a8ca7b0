#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "note/keyseq/KeyRow.h"

/// One picture of the key-sequence board, placed on the 800 x 600 screen by its top left corner.
struct VQBoardPicture {
    std::string name;  ///< In "Datas\\VQMode.bin".
    float x = 0, y = 0;
    Color color = kWhite;
    float scaleX = 1, scaleY = 1;
    bool scaleAboutCentre = false;  ///< Else about the top left corner.
    float widthCut = 1;             ///< The share of the picture's width that is drawn, from the left.
    bool additive = false;

    bool operator==(const VQBoardPicture&) const = default;
};

/// Draws the pictures; a board without one runs headless.
class IVQBoardPainter {
public:
    virtual ~IVQBoardPainter() = default;
    /// Sets the 2D projection of the note boards.
    virtual void BeginDraw() = 0;
    virtual void Paint(const VQBoardPicture& picture) = 0;
    /// Puts the render states back after a board's drawing.
    virtual void EndDraw() = 0;
};

/// The key-sequence mode's board in 2D above the stage: the rows to type on their skill boards, which pulse with the
/// beat, the timing bar with its ball and judge light, the level board, the key-set and chance icons and the countdown
/// pictures. It decides what to show; its painter shows it. Main thread, but for the construction.
class CVQBoard {
public:
    static constexpr const char* kPack = "Datas\\VQMode.bin";
    static constexpr int kShownRows = 3;

    explicit CVQBoard(std::unique_ptr<IVQBoardPainter> painter = nullptr);

    void SetRows(const std::vector<VQKeyRow>& rows, const VQKeyRow& typed);
    /// Room modes 3, 4 and 6 play with eight keys.
    void SetEightKeyRoom(bool eight) { m_bEightKeyRoom = eight; }

    void BeginDraw();
    void DrawSequence(float phase, int rowsToLight, bool flash) { DrawRows(phase, rowsToLight, flash, false); }
    void DrawCrazySequence(int level, float phase, int rowsToLight, bool flash);
    void DrawTimingBar(float phase);
    void DrawLevel(bool freeStyle, int level, float value, bool finish, float progress);
    void DrawFreeLevel(int level, float value, bool finish);
    void DrawPetRound(int petLevel, float progress);
    void DrawKeySet(uint8_t switchA);
    void DrawChance(uint8_t switchB);
    void DrawReady();
    void DrawStart();
    void DrawCountdown(float phase);
    void DrawCrazyReady();
    void DrawCrazyStart();
    void DrawCrazyTime();
    void DrawCrazyCountdown(float phase);
    void EndDraw();

    uint8_t GetTypedCount() const { return static_cast<uint8_t>(m_typed.count); }
    /// The first row whose first keys are the typed ones, or 0.
    uint8_t FindTypedRow() const;

    /// A replay shows recorded stamps at the right moment: base the music start, shift the replay's time.
    uint32_t m_dwTimeBase = 0, m_dwTimeShift = 0;
    /// Also told every picture that is painted, for tests.
    std::function<void(const VQBoardPicture&)> m_onPaint;

private:
    void DrawRows(float phase, int rowsToLight, bool flash, bool crazy);
    void DrawBackground(int row, int beat, int pulseAlpha, bool flash, bool crazy);
    void DrawArrows(const VQKeyRow& row, int index, bool crazy);
    std::string ArrowPicture(const VQKeyRow& row, size_t key, uint32_t now) const;
    void DrawGlow(const std::string& name, float x, float y, float scale, Color color, float cut);
    void Paint(VQBoardPicture picture);
    void PaintCountdown(float phase, const char* pictureFormat);
    void DrawFreeStyleBanner(float value);
    void PaintFilling(const std::string& name, float x, float y, float cut);
    void PaintProgress(const std::string& word, float wordX, const std::string& number, float numberX, float progress);
    uint32_t Elapsed(uint32_t stamp) const;
    bool IsEightKeyPlay() const { return m_bEightKeyRoom || m_bEightKeys; }

    std::vector<VQKeyRow> m_vecRows;
    VQKeyRow m_typed;
    std::unique_ptr<IVQBoardPainter> m_pPainter;
    bool m_bActive = false;
    bool m_bEightKeys = false;
    bool m_bEightKeyRoom = false;
};

/// The beat terms of a phase: the ball's place c, the beat 0 to 3 (3 holds the judge point), the closeness x to a
/// beat boundary and the pulse 0 to 1 that follows it.
struct VQBeat {
    float ball = 0;
    int beat = 0;
    float closeness = 0;
    float pulse = 0;

    static VQBeat Of(float phase);
};
