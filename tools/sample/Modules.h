#pragma once

class CInstallation;

// Each module adds one kind of content. Main.cpp says in which order they run.

/// Everything under sample/packs/ and sample/loose/, with the theme's pictures.
void AddHandWrittenFiles(CInstallation& game);
/// The descriptions of items and the family shop's catalogue.
void AddItemTexts(CInstallation& game);
/// Which pixels of the speech bubbles take the mouse.
void AddBubbleMasks(CInstallation& game);
/// The general lines of platform.ini.
void AddSettings(CInstallation& game);
/// The songs with their charts, banks, lists and key blocks.
void AddSongs(CInstallation& game);
/// The key-sequence mode's song and step tables and its board's pictures.
void AddKeySequenceTables(CInstallation& game);
/// The tunes of the screens.
void AddScreenMusic(CInstallation& game);
/// Every numbered effect, and the actors' voices.
void AddSoundEffects(CInstallation& game);
/// serverconfig.dat, opening every song of the song lists.
void AddServerConfig(CInstallation& game);
/// Turns the packs into the archive, so it runs last.
void AddArchive(CInstallation& game);
/// The particle effects with their textures and models.
void AddEffects(CInstallation& game);
/// The motions of players and companions, and the dance tables.
void AddMotions(CInstallation& game);
/// Players, pets, babies and elves: skeletons, meshes, textures and dress tables.
void AddFigures(CInstallation& game);
/// The decorations on sale for the love house.
void AddHouseStyles(CInstallation& game);
/// Every scene of the scene table with its props, and the house plants.
void AddStages(CInstallation& game);
/// Every camera set.
void AddCameraSets(CInstallation& game);
/// The note boards and the skins of their keys and notes.
void AddNoteImages(CInstallation& game);
/// The hits, words and digits that go over a note board.
void AddNoteEffects(CInstallation& game);
/// The models of the 3D note board.
void AddNotes3D(CInstallation& game);
/// The puzzles of the puzzle-pieces dialog, their pieces and the pieces' hit masks.
void AddPuzzlePictures(CInstallation& game);
