/*
 * Loads the pictures of the note board and works out where the judge keys and their hit effects
 * lie. BoardPictures selects the note pack and fills its tables by name. CNoteSkin keeps ten frame
 * lists in one array: 0 to 3 for the normal look, 4 to 6 for show time and 7 to 9 for the closing
 * look. SetLook moves m_nFirstSet to the start of a group and the accessors count from there, so
 * Load has to come before SetLook.
 */
#include "note/field/NoteSkin.h"

#include "base/Format.h"
#include "system/files/Pack.h"

namespace {

constexpr const char* kNotePack = "Datas\\NoteImage.bin";
constexpr size_t kShowTimeSets = 4, kClosingSets = 7;

CTextureRef Load(std::string_view name) {
    return CTextureRef(CTextureMgr::Get().LoadTexture(name));
}

// The table is read by position, so its order must match Board::Index; a name put in or taken out
// shifts each picture after it. Four places are null outside Kelpo mode, and their textures stay
// empty.
void LoadBoards(BoardPictures& to, const NoteSetup& setup) {
    const bool kelpo = setup.playMode == PlayMode::Kelpo;
    const char* const names[Board::kCount] = {
        "notes_board1.png",
        "notes_board2.png",
        "notes_board3.png",
        "notes_board.png",
        "notes_board4.png",
        "MoveUp_1\\notes_board.png",
        "notes_board5.png",
        setup.playMode == PlayMode::SixKey ? "notes_board6_down.png" : "notes_board7.png",
        setup.IsTilted() ? "six_notes_board2.png" : "notes_board6.png",
        kelpo ? "KPO_notes_board.png" : nullptr,
        kelpo ? "KPO_notes_board2.png" : nullptr,
        kelpo ? "KPOline1.png" : nullptr,
        kelpo ? "KPOline2.png" : nullptr,
        "notes_board_degree_up.png",
        "notes_board_degree_down.png",
        "notes_board2.png",
        "notes_board_hunt.png",
        "notes_board_hunt_down.png",
        "notes_board_newleanL.png",
        "notes_board_newleanC.png",
        "notes_board_newleanR.png",
        "notes_board_shadow.png",
        setup.direction == NoteDirection::Down ? "notes_board_miss1.png" : "notes_board_miss.png",
    };
    for (size_t i = 0; i < to.boards.size(); ++i) {
        if (names[i]) to.boards[i] = Load(names[i]);
    }
    to.drumBoards = {Load("notes_board_drum.png"), Load("notes_board_drum1.png")};
}

void LoadMoveUp(BoardPictures& to) {
    for (int key = 0; key < 6; ++key) {
        for (const int down : {0, 1}) to.moveUpKeys[key][down] = Load(Format("MoveUp_1\\Key_%d_%d.png", key, down));
        // Keys 1 and 4, the middle ones of each three, take the other picture.
        to.moveUpKeyDown[key] = Load(key % 3 == 1 ? "MoveUp_1\\KeyDown1.png" : "MoveUp_1\\KeyDown0.png");
    }
    for (int i = 0; i < 3; ++i) {
        to.moveUpKeyMarks[i] = Load(Format("MoveUp_1\\Key%d.png", i));
        for (const int phase : {0, 1})
            to.moveUpLevels[i][phase] = Load(Format("MoveUp_1\\level%d%d.png", i + 1, phase));
    }
    to.moveUpJudgeLine = Load("MoveUp_1\\MoveUpJudgeLine.png");
}

// Fills x for every lane, even past count, so a lane beyond the drawn keys still gets a place on
// the same grid.
KeyRow EvenRow(int count, int firstX, int step, int y) {
    KeyRow row{.count = count, .y = y};
    for (int key = 0; key < kLaneCount; ++key) row.x[key] = firstX + key * step;
    return row;
}

}  // namespace

BoardPictures::BoardPictures(const NoteSetup& setup) {
    SelectPack(kNotePack);
    LoadBoards(*this, setup);
    for (size_t kind = 0; kind < items.size(); ++kind) items[kind] = Load(Format("Items\\Item%d.png", kind));
    itemBack = Load("Items\\ItemBack.png");
    if (setup.playMode == PlayMode::MoveUp) LoadMoveUp(*this);

    if (setup.kelpoCharts) {
        for (int lane = 0; lane < kLaneCount; ++lane)
            keyPress[lane] = Load(lane == 3 ? "08.png" : lane % 2 == 1 ? "07.png" : "06.png");
        // Medicine.png lies in another pack, so the scope is opened after the note pack's pictures
        // have been loaded and ends with this block.
        const CPackScope pack("Datas\\UI\\GamePlay\\PlayKpo.bin");
        medicine = Load("Medicine.png");
        return;
    }
    const bool down = setup.direction == NoteDirection::Down;
    for (int lane = 0; lane < 4; ++lane)
        keyPress[lane] = Load(Format(down ? "notes_board_click%d1.png" : "notes_board_click%d.png", lane + 1));
}

// Where a row is given as a number less keyHeight, the keys' lower edge is fixed and the top
// follows from the picture: with 119 and a key 40 high, y is 79. Modes the switch doesn't name get
// an empty row at 0.
KeyRow LayOutKeys(const NoteSetup& setup, int keyHeight) {
    const int line = setup.JudgeLineY();
    if (setup.kelpoCharts) return {kLaneCount, {6, 36, 47, 86, 117, 146, 157}, line};

    const bool up = setup.direction == NoteDirection::Up;
    const int firstX = setup.LaneX()[0];
    switch (setup.playMode) {
    case PlayMode::Normal: return EvenRow(4, firstX, 69, up ? 119 - keyHeight : line);
    case PlayMode::Reverse: return EvenRow(4, firstX, 69, 119 - keyHeight);
    case PlayMode::MoveUp: return EvenRow(6, firstX, 35, 119 - keyHeight);
    case PlayMode::Drum: return EvenRow(1, -51, 69, 169 - keyHeight);
    case PlayMode::SixKey:
    case PlayMode::Kelpo: return EvenRow(6, firstX, 46, up ? 111 - keyHeight : line);
    case PlayMode::Arrow: return EvenRow(4, firstX, 69, up ? 119 - keyHeight : setup.IsTilted() ? 484 : line);
    default: return {};
    }
}

bool CNoteSkin::LoadSets(std::string_view name, size_t first, size_t count) {
    auto lines = ReadPackLines(name);
    if (!lines) return false;
    // Blank lines go first, so that a set's number depends on the filled lines alone.
    std::erase(*lines, "");
    // A list with fewer lines than count leaves the remaining sets as they were, and the load
    // still succeeds.
    for (size_t i = 0; i < std::min(count, lines->size()); ++i) m_sets[first + i] = CFrameList((*lines)[i]);
    return true;
}

bool CNoteSkin::Load(std::string_view name) {
    if (!LoadSets(name, 0, 4)) return false;
    if (!m_setup.showTimeRoom) return true;
    const bool up = m_setup.direction == NoteDirection::Up;
    return LoadSets(up ? "note_image_showtime.dgn" : "note_image_showtime_down.dgn", kShowTimeSets, 3) &&
           LoadSets(up ? "note_image_showtime1.dgn" : "note_image_showtime1_down.dgn", kClosingSets, 3);
}

void CNoteSkin::SetLook(NoteLook look) {
    const size_t first = look == NoteLook::ShowTime ? kShowTimeSets : look == NoteLook::Normal ? 0 : kClosingSets;
    // The first set of the group stands for all of it: if it has no frames, the normal look is
    // used.
    m_nFirstSet = m_sets[first].Count() > 0 ? first : 0;
}

Vec2 CNoteSkin::Anchor(int lane) const {
    constexpr std::array<int, kLaneCount> kKelpoX = {23, 46, 73, 100, 128, 161, 183};
    // The closing pictures have no anchors of their own, and these modes none for show time.
    const PlayMode mode = m_setup.playMode;
    const bool keepsAnchors = mode == PlayMode::Tilt || mode == PlayMode::MoveUp || mode == PlayMode::Drum;
    // In the closing look, m_nFirstSet is 7 but the key size comes from set 4, or from set 0 in
    // the modes that keep their anchors.
    const Size key = SizeOf(m_sets[m_nFirstSet == 0 || keepsAnchors ? 0 : kShowTimeSets][0]);
    const KeyRow row = LayOutKeys(m_setup, key.height);
    const int half = key.width / 2;
    // A key 60 wide whose left edge is at 69 has its anchor at 99; Kelpo charts use the fixed
    // centres instead.
    const int x = m_setup.kelpoCharts ? kKelpoX.at(lane) : row.x.at(lane) + half;
    return {static_cast<float>(x), static_cast<float>(row.y + half)};
}
