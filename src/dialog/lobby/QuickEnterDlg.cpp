/*
 * Lets the player pick a game in one drop-down list and a mode in another, and keeps the pick in
 * m_choice for the dialog's owner to read. Choosing a game clears the choice and refills the
 * second list; choosing there narrows it to a room mode and a play mode. Entry 0 of both lists
 * means "any", so the real entries sit one place below their enum value or table row. OK sets the
 * confirmed flag and closes; no request is sent from here.
 */
#include "dialog/lobby/QuickEnterDlg.h"

#include "data/room/RoomModeName.h"

namespace {

constexpr const char* kAnyMode = "任意模式";

struct NotesMode {
    const char* caption;
    RoomMode room;
    PlayMode play = PlayMode::Normal;
};

// The rows appear in the notes list in this order, and OnNotesModeChosen finds a row by its list
// index less one. A row without a play mode gets PlayMode::Normal.
constexpr NotesMode kNotesModes[] = {
    {"普通模式", RoomMode::Normal},
    {"PK模式", RoomMode::MaleFemalePK},
    {"情侣模式", RoomMode::Partner},
    {"反键模式", RoomMode::Normal, PlayMode::Reverse},
    {"SHOW TIME 模式", RoomMode::ShowTime},
    {"激战模式", RoomMode::Battle},
    {"宠舞模式", RoomMode::PetDance},
    {"炫舞模式", RoomMode::Normal, PlayMode::MoveUp},
    {"激鼓模式", RoomMode::Normal, PlayMode::Drum},
    {"六键模式", RoomMode::Normal, PlayMode::SixKey},
    {"家族徽章战", RoomMode::FamilyBadgeWar},
    {"宝石对战模式", RoomMode::GemBattle},
    {"自由模式", RoomMode::Free},
};

}  // namespace

CQuickEnterDlg::CQuickEnterDlg()
    : CDlgBase({.layout = "StateCommunityHall\\QuickEnter.xml",
                .effects = DlgEffect::All,
                .closeButton = "btn_cancel",
                .closeOnEscape = true}) {}

void CQuickEnterDlg::Load() {
    m_games.Bind({"dragdown_2", "gamemode_list", "GameModeName"}, [this](int index) { OnGameModeChosen(index); });
    m_notes.Bind({"dragdown_1", "notesmode_list", "NotesModeName"}, [this](int index) { OnNotesModeChosen(index); });
    Listen(m_games.OnUnfold, [this] { m_notes.SetUnfolded(false); });
    Listen(m_notes.OnUnfold, [this] { m_games.SetUnfolded(false); });

    std::vector<std::string> games = {kAnyMode};
    // Family n becomes list entry n + 1, which OnGameModeChosen undoes by subtracting 1.
    for (int game = 0; game <= static_cast<int>(ModeFamily::Colour); ++game)
        games.emplace_back(GameKindName(static_cast<ModeFamily>(game)));
    m_games.SetEntries(std::move(games));
    m_notes.SetEntries({kAnyMode});

    OnClick("btn_OK", [this] {
        m_bConfirmed = true;
        Close();
    });
}

void CQuickEnterDlg::Update() {
    // Each list unfolds over one of the buttons.
    EnableCtrl("btn_OK", !m_games.IsUnfolded());
    EnableCtrl("btn_cancel", !m_notes.IsUnfolded());
}

void CQuickEnterDlg::OnGameModeChosen(int index) {
    m_choice = {};
    if (index > 0) m_choice.game = static_cast<ModeFamily>(index - 1);
    // For "any game" the optional is empty, which does not equal ModeFamily::None, so the flag
    // goes false and the notes list keeps its single entry.
    m_bChartModes = m_choice.game == ModeFamily::None;

    std::vector<std::string> modes = {kAnyMode};
    if (m_bChartModes) {
        for (const NotesMode& mode : kNotesModes) modes.emplace_back(mode.caption);
    } else if (m_choice.game) {
        modes.emplace_back(GameKindName(*m_choice.game));
    }
    m_notes.SetEntries(std::move(modes));
}

void CQuickEnterDlg::OnNotesModeChosen(int index) {
    // The index may equal the table's size, because entry 0 has no row: with 13 rows, index 13
    // reads row 12.
    if (!m_bChartModes || index > std::ssize(kNotesModes)) return;
    // Before a game has been picked the flag is still true, so choosing the one entry here settles
    // on ModeFamily::None with no mode.
    m_choice.game = ModeFamily::None;
    m_choice.modes.reset();
    if (index > 0) m_choice.modes = {kNotesModes[index - 1].room, kNotesModes[index - 1].play};
}
