#pragma once

#include <array>

#include "base/Math.h"
#include "note/NoteSetup.h"
#include "note/NoteView.h"
#include "note/field/FrameList.h"

/// Places in the table of board pictures.
namespace Board {
enum Index {
    kUp = 0,
    kTilted = 1,
    kTiltedLayer2 = 2,
    kItemUp = 4,
    kMoveUp = 5,
    kItemDown = 6,
    kDown = 7,
    kSixKey = 8,
    kKelpoBack = 9,
    kKelpoFront = 10,
    kKelpoLine = 11,  ///< And the next.
    kDegreeUp = 13,
    kDegreeDown = 14,
    kDegreeTilted = 15,
    kHuntUp = 16,
    kHuntDown = 17,
    kShadow = 21,
    kMiss = 22,
    kCount
};
}  // namespace Board

/// The pictures that a board has whatever its skin. Those that its mode has no use for are not loaded.
struct BoardPictures {
    /// Leaves the note pack selected.
    explicit BoardPictures(const NoteSetup& setup);

    std::array<CTextureRef, Board::kCount> boards;
    std::array<CTextureRef, kLaneCount> keyPress;
    std::array<CTextureRef, 2> drumBoards;
    std::array<CTextureRef, 16> items;
    CTextureRef itemBack;
    CTextureRef medicine;

    std::array<std::array<CTextureRef, 2>, 6> moveUpKeys;    ///< Up, down.
    std::array<std::array<CTextureRef, 2>, 3> moveUpLevels;  ///< The two phases of levels 1 to 3.
    std::array<CTextureRef, 3> moveUpKeyMarks;
    std::array<CTextureRef, 6> moveUpKeyDown;
    CTextureRef moveUpJudgeLine;
};

/// Where the top left corners of the judge keys lie.
struct KeyRow {
    int count = 0;
    std::array<int, kLaneCount> x{};
    int y = 0;
};
KeyRow LayOutKeys(const NoteSetup& setup, int keyHeight);

/// The keys and notes of a ".dgn" list (docs/formats/note-skins.md), and those that replace them in show time.
class CNoteSkin {
public:
    explicit CNoteSkin(const NoteSetup& setup) : m_setup(setup) {}

    /// From the calling thread's pack. False if a list is missing; what came before it stays loaded.
    bool Load(std::string_view name);
    /// A look whose pictures are missing leaves the normal ones in use.
    void SetLook(NoteLook look);

    const CFrameList& IdleKeys() const { return m_sets[m_nFirstSet]; }
    const CFrameList& Notes() const { return m_sets[m_nFirstSet + 1]; }
    const CFrameList& PressedKeys() const { return m_sets[m_nFirstSet + 2]; }
    const CFrameList& LeanNotes() const { return m_sets[3]; }
    /// The centre of a lane's hit effects.
    Vec2 Anchor(int lane) const;

private:
    bool LoadSets(std::string_view name, size_t first, size_t count);

    const NoteSetup& m_setup;
    std::array<CFrameList, 10> m_sets;
    size_t m_nFirstSet = 0;
};
