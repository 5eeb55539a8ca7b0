#pragma once

#include "note/field/FieldFrame.h"

/// The bar lines take the skin's four bar-line pictures in turn, one drawing after another and from frame to frame.
class CBarLineCycle {
public:
    /// The next one's place in the skin's note list.
    int Next();

private:
    int m_nDrawn = 0;
};

/// The notes in view, far ones first, and then the long notes over them.
void DrawNotes(const FieldFrame& frame, CBarLineCycle& barLines);

/// MoveUp's notes stand still in a block of two measures, and a line rises through them.
struct MoveUpBlock {
    explicit MoveUpBlock(const NotePlay& play);

    bool panel = false;
    std::optional<int> start;  ///< The block's first tick, once its notes show.
    std::optional<int> lineY;
};
void DrawMoveUpNotes(const FieldFrame& frame, const MoveUpBlock& block);
