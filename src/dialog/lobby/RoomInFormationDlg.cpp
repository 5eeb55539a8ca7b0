/*
 * Asks the server about one room and shows the answer as labels and a table of players. Load sends
 * the request, and OnRoomInfo fills the dialog when the reply comes. Selecting a row opens a
 * pop-up menu for that player, whose entries send requests, open the player's card or hand the
 * nickname on. Entering the room and writing mail are left to the dialog's owner: the wish is
 * recorded in m_bEnter or m_mailTo, and the dialog closes.
 */
#include "dialog/lobby/RoomInFormationDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "data/room/RoomModeName.h"
#include "dialog/card/CardOpener.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Friend.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int kSexColumn = 1, kLevelColumn = 3, kNameColumn = 4;
constexpr auto kPlainMoveUpMode = static_cast<RoomMode>(10);

/// As the room list has it, but for a few modes.
std::string_view ModeCaption(const RoomInfoRecord& room) {
    // The special captions apply to ModeFamily::None alone; rooms of other games go straight to
    // RoomModeName. The empty caption below makes OnRoomInfo leave its label alone.
    if (room.gameKind == ModeFamily::None) {
        if (room.roomMode == RoomMode::Normal && room.playMode == PlayMode::MoveUp) return "炫舞模式";
        if (room.roomMode == RoomMode::AngelCertification) return "普通模式";
        if (room.roomMode == RoomMode::ShowTime && room.playMode > PlayMode::Tilt) return {};
        if (room.roomMode == kPlainMoveUpMode) return "炫舞模式(普通)";
    }
    return RoomModeName(room.gameKind, room.roomMode, room.playMode, room.difficulty, room.playMode == PlayMode::Tilt);
}

std::string SongCaption(const RoomInfoRecord& room) {
    if (room.songChoice != RoomInfoRecord::kChosenSong) return "随机";
    // The game is tested before the play mode, so a Colour room searches the NewLean songs even if
    // its play mode is MoveUp.
    const SongMode list = room.gameKind == ModeFamily::Colour ? SongMode::NewLean
                          : room.playMode == PlayMode::MoveUp ? SongMode::MoveUp
                                                              : SongMode::Normal;
    const CSongInfo* song = FindSongByCode(SongIdFromWire(room.songId), CServerConfig::Get().GetSongs(list).listed);
    // The difficulty comes from the server and indexes the levels array, so it must be checked
    // first. Unlike an empty mode caption, the empty text returned here is written to the label.
    if (!song || room.difficulty >= kDifficultyCount) return {};
    return Format("%s (%d级)", song->header.title, song->header.levels[room.difficulty]);
}

}  // namespace

CRoomInFormationDlg::CRoomInFormationDlg(uint8_t room)
    : CDlgBase({.layout = "StateCommunityHall\\RoomInFormationDlg.xml", .closeButton = "close"}), m_byRoom(room) {}

void CRoomInFormationDlg::Load() {
    m_list = Find<CCtlReportList>("RoomPlayerList");
    // The nickname is read from column 0, not from the name column that ShowPlayers fills with
    // SetNameCell. A row without text there opens no menu.
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) {
        if (const auto name = m_list.Get()->GetCellText(row, 0)) OpenMenu(*name);
    });
    OnClick("cancel", [this] { Close(); });
    OnClick("enter", [this] {
        m_bEnter = true;
        Close();
    });
    OnMessage(this, &CRoomInFormationDlg::OnRoomInfo);
    Send(RoomInfoReq{m_byRoom});
}

void CRoomInFormationDlg::OnRoomInfo(const RoomInfoRecord& room) {
    // Any result but 0 leaves the layout's texts and the player list untouched.
    if (room.result != 0) return;
    Find<CCtlLabel>("roomname").SetText(room.hasTitle ? room.title : room.name);
    const auto state = Find<CCtlLabel>("gamestate");
    // A status other than these two leaves the layout's text in place.
    if (room.status == RoomStatus::Waiting) state.SetText(room.playerCount == kSeatCount ? "(满员)" : "(等待)");
    if (room.status == RoomStatus::Playing) state.SetText("(游戏)");
    Find<CCtlLabel>("playersnum").SetTextF("%d/%d", room.playerCount, room.capacity);
    Find<CCtlLabel>("audinum").SetTextF("%d/%d", room.spectators, room.spectatorCapacity);
    // A mode without a name leaves the layout's text.
    if (const std::string_view mode = ModeCaption(room); !mode.empty()) Find<CCtlLabel>("gamemode").SetText(mode);
    Find<CCtlLabel>("musicname").SetText(SongCaption(room));
    ShowPlayers(room);
}

void CRoomInFormationDlg::ShowPlayers(const RoomInfoRecord& room) {
    // The old rows go first, so that a repeated answer replaces the players and does not list them
    // twice.
    m_list.Call(&CCtlReportList::DeleteAllItems);
    for (const RoomInfoRecord::Player& player : room.players) {
        const CPlayerRow row = CPlayerRow::Append(m_list.Get(), player.name);
        // A sex value above kMale gets no picture.
        if (player.sex <= kMale)
            row.SetPicture(kSexColumn, player.sex == kMale ? "RoomInfoMale.an" : "RoomInfoFemale.an");
        row.SetLevelCell(kLevelColumn, player.level);
        row.SetNameCell(kNameColumn, player.name, player.level);
    }
}

// The card's whisper and mail are this dialog's own.
void CRoomInFormationDlg::OpenCard(const std::string& name) {
    OpenPlayerCard(*this, name, kMale,
                   {.whisper = [this](const std::string& to) { OnWhisper.Invoke(to); },
                    .mail =
                        [this](const std::string& to) {
                            // The nickname must be stored before closing, since the owner reads it
                            // through GetMailRequest once the dialog is done.
                            m_mailTo = to;
                            Close();
                        }});
}

// The chat's menus use the same layer, so the layout is loaded anew for each use.
void CRoomInFormationDlg::OpenMenu(const std::string& name) {
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu("StateCommunityHall\\RoomInFormationPop.xml");
    int index = 0;
    // Each call takes the next button, from Pop_Button0 up to Pop_Button4 for the fifth, so the
    // order of the calls is the order in the menu. The actions run after this method has returned,
    // which is why they capture the nickname by value.
    const auto addEntry = [&](std::string_view caption, Action action) {
        OnClick(Find<CCtlButton>(Format("Pop_Button%d", index++)).SetText(caption), std::move(action));
    };
    addEntry("添加好友", [this, name] { name.empty() ? Notice("请选择邀请对象") : Send(AddFriendReq{name}); });
    addEntry("玩家信息", [this, name] { OpenCard(name); });
    addEntry("玩家私聊", [this, name] { OnWhisper.Invoke(name); });
    addEntry("发送短信", [this, name] {
        m_mailTo = name;
        Close();
    });
    addEntry("设置阻止", [this, name] {
        Ask(MessageKind::OkCancel, "确定要将该玩家加入黑名单吗？", [name] { Send(AddToBlacklistReq{name}); });
    });

    const auto menu = Find<CCtlPopMenu>("Pop_Menu");
    menu.Call(&CCtlPopMenu::MoveToMouse);
    // Kept so that OnHide can put the menu away together with the dialog.
    m_menu = menu.SetActive(true);
}
