#pragma once

#include "2DControl/controls/CtlStatic.h"
#include "2DControl/controls/NoteBoard.h"

namespace Ctl2D {

/// A picture window that runs a note board, gives it the keys and draws it.
class CCtlNoteView : public CCtlStatic {
public:
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;
    bool Render(const CSpriteWindow* parent) override;

    /// Null until it has been given one.
    CNoteBoard* GetBoard() const { return m_pBoard.get(); }
    void SetBoard(std::unique_ptr<CNoteBoard> board) { m_pBoard = std::move(board); }

private:
    std::unique_ptr<CNoteBoard> m_pBoard;
};

/// The note view of the worm game.
class CCtlBeatupNote final : public CCtlNoteView {
public:
    /// Notes are caught from a centre line, short of the middle, to an offset beyond it.
    struct Lines {
        float offsetL = 0, centerLineL = 0, offsetR = 0, centerLineR = 0;
    };

    /// Completes `setup` with the width and the judge ranges.
    bool Create(std::string_view picture, const Rect& rect, const Lines& lines, CNoteBoard::Setup setup);
    CtlType GetType() const override { return CtlType::BeatupNote; }
};

}  // namespace Ctl2D
