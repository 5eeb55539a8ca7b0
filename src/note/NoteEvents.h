#pragma once

#include <array>

#include "base/Delegate.h"

/// The kinds of NoteMarkValues: A numbers the item notes of battle and pet-dance rooms, B to D the item notes A to C,
/// and F is the event's mark.
enum class NoteMarkKind { A, B, C, D, E, F, G, Count };

/// What a note board tells its screen. A handler must not destroy the board.
struct NoteEvents {
    CDelegateList<> OnStart;  ///< The song's music is due.
    CDelegateList<> OnControlSample;
    CDelegateList<> OnKeySound;
    /// The grade. A change reaches the later handlers and the lane's last grade, but not the tally.
    CDelegateList<int&> OnJudgeResult;
    /// The current measure and the grade; for the move-up line, in place of OnJudgeResult.
    CDelegateList<int, int> OnMoveUpLine;
    /// The mid-song event begins or ends.
    CDelegateList<bool> OnEventWindow;

    /// A note with such a mark was hit. The argument is the mark's number, from 0; for G, the mark as it is.
    CDelegateList<int>& OnMark(NoteMarkKind kind) { return m_onMark.at(static_cast<size_t>(kind)); }

private:
    std::array<CDelegateList<int>, static_cast<size_t>(NoteMarkKind::Count)> m_onMark;
};
