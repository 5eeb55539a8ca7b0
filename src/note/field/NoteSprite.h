#pragma once

#include "note/field/FieldFrame.h"

enum class NotePiece { Plain, Body, Head, Tail };

/// One picture on the board, placed as for notes that fall.
struct NoteSprite {
    float x = 0, y = 0;
    TextureHandle picture;
    Rect source;
    NotePiece piece = NotePiece::Plain;
    Color color = kWhite;
    bool bright = true;  ///< A note that can no longer be played is grey.
    bool leanBody = false;
    bool capMark = false;
};

/// Which piece of a note an index of the skin's note list stands for.
NotePiece PieceOf(PlayMode mode, int pictureIndex);

/// Draws it for the player's scroll direction, under the active item and the room's ring.
void DrawNoteSprite(const FieldFrame& frame, NoteSprite note);

/// The height of the marks at the ends of a Kelpo long note, from 0 to 5. It lasts from song to song.
void StepCapMarkLevel(bool up);
int CapMarkLevel();
