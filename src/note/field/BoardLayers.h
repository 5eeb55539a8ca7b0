#pragma once

#include "note/field/FieldFrame.h"

/// The rows of the tilted board's two pictures that lie at its far end. One runs towards the player, one away.
class CTiltedScroll {
public:
    void Update(const NotePlay& play);
    int RowOf(size_t layer) const { return m_rows.at(layer); }

private:
    std::array<int, 2> m_rows = {kNotePlaneHeight, kNotePlaneHeight};
    uint32_t m_nStamp = 0;
};

/// What lies under the notes: the board, the item slots on it and the lane flashes. Not for MoveUp or Kelpo charts.
void DrawBoard(const FieldFrame& frame, const CTiltedScroll& scroll);
void DrawMoveUpBoard(const FieldFrame& frame);
/// The Kelpo board's notes go between these two.
void DrawKelpoBack(const FieldFrame& frame);
void DrawKelpoFront(const FieldFrame& frame);
/// The item slots beside a tilted board.
void DrawItemSlots(const FieldFrame& frame);

void DrawGemBoard(const FieldFrame& frame);
/// A small board with the opponent's gems.
void DrawGemOverlay(const FieldFrame& frame);
