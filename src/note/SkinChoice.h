#pragma once

#include <string>

struct NoteSetup;
struct RoomState;

/// Draws a skin for this game if the player has chosen none.
void DrawNoteSkin(RoomState& room, const NoteSetup& setup);
/// Forgets a drawn skin, so that the next game draws again.
void ForgetDrawnNoteSkin(RoomState& room);

/// The skin list and the effect set of a skin index; empty where the mode has none.
std::string NoteSkinName(const NoteSetup& setup, int skin);
std::string HitEffectSetName(const NoteSetup& setup, int skin);
/// The 3D skin: a play screen shows the notes of the four-lane arrow charts on a board of models.
bool Uses3DNotes(const NoteSetup& setup, int skin);
