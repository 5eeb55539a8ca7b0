#include "dialog/room/MusicSelDlg.h"

#include <algorithm>

#include "data/room/RandomSong.h"
#include "data/room/RoomData.h"
#include "note/keyseq/StepPicker.h"
#include "note/keyseq/VQRules.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"

using namespace Ctl2D;

namespace {

// clang-format off
constexpr RoomModeChoice kModes[] = {
    {"普通模式", ModeFamily::None, PlayMode::Normal},
    {"倾斜模式", ModeFamily::None, PlayMode::Tilt},
    {"反键模式", ModeFamily::None, PlayMode::Reverse},
    {"炫舞模式", ModeFamily::None, PlayMode::MoveUp},
    {"激鼓模式", ModeFamily::None, PlayMode::Drum},
    {"六键模式", ModeFamily::None, PlayMode::SixKey},
    {"怪物狩猎", ModeFamily::MonsterHunt, PlayMode::Normal},
    {"炫彩模式", ModeFamily::Colour, PlayMode::Arrow},
    {"天舞模式 Normal", ModeFamily::SkyDance, PlayMode::Normal, 0},
    {"天舞模式 Free", ModeFamily::SkyDance, PlayMode::Normal, 1},
    {"天舞模式 Sync4", ModeFamily::SkyDance, PlayMode::Normal, 2},
    {"天舞模式 Sync8", ModeFamily::SkyDance, PlayMode::Normal, 3},
    {"天舞模式 Sync8 II", ModeFamily::SkyDance, PlayMode::Normal, 4},
    {"天舞模式 Crazy4", ModeFamily::SkyDance, PlayMode::Normal, 5},
    {"天舞模式 Crazy8", ModeFamily::SkyDance, PlayMode::Normal, 6},
    {"天舞模式 Pet", ModeFamily::SkyDance, PlayMode::Normal, 7},
    {"天舞模式 Pet hard", ModeFamily::SkyDance, PlayMode::Normal, 8},
    {"天舞模式 Family", ModeFamily::SkyDance, PlayMode::Normal, 9},
};
// clang-format on

constexpr int kDifficultyButtons = 3;
constexpr Color kFavouriteColor = 0xFFFF88F5;

/// The room's family, whether it is kept as a special mode or not.
ModeFamily RoomFamily(const CRoomData& room) {
    switch (room.m_specialMode) {
    case RoomSpecialMode::SkyDance: return ModeFamily::SkyDance;
    case RoomSpecialMode::MonsterHunt: return ModeFamily::MonsterHunt;
    case RoomSpecialMode::Colour: return ModeFamily::Colour;
    default: return room.m_modeFamily;
    }
}

void AddSongs(std::vector<SongChoice>& choices, const SongList& songs) {
    for (const CSongInfo* song : songs) {
        const int32_t id = song->header.songId;
        if (std::ranges::any_of(choices, [id](const SongChoice& choice) { return choice.id == id; })) continue;
        choices.push_back(
            {id, song->header.title, {song->header.levels[0], song->header.levels[1], song->header.levels[2]}});
    }
}

}  // namespace

int32_t RoomSongOf(const RoomModeChoice& mode, const CRoomData& room) {
    switch (mode.family) {
    case ModeFamily::SkyDance: return room.m_nKeySeqSongId;
    case ModeFamily::Colour: return room.m_nColourSongId;
    default: return room.m_nSongId;
    }
}

std::string KeySequenceLevelText(uint8_t keySeqKind) {
    return Format("LV %d 起", VQStartingLevel(keySeqKind));
}

std::span<const RoomModeChoice> RoomModeChoices() {
    return kModes;
}

size_t CurrentModeChoice() {
    const CRoomData& room = CRoomData::Get();
    const ModeFamily family = RoomFamily(room);
    for (size_t index = 0; index < std::size(kModes); ++index) {
        const RoomModeChoice& mode = kModes[index];
        if (mode.family != family) continue;
        if (family == ModeFamily::SkyDance ? mode.keySeqKind == room.m_byKeySeqKind
                                           : family != ModeFamily::None || mode.playMode == room.m_playMode)
            return index;
    }
    return 0;
}

std::string SceneLabel(int32_t scene) {
    if (scene >= CMusicSelDlg::kFirstScene && scene <= CMusicSelDlg::kLastScene) return Format("舞台 %d", scene + 1);
    if (scene == kMonsterHuntScene) return "怪物狩猎舞台";
    return "未知舞台";
}

std::vector<SongChoice> SongsOfMode(const RoomModeChoice& mode) {
    const CServerConfig& config = CServerConfig::Get();
    std::vector<SongChoice> choices;
    switch (mode.family) {
    case ModeFamily::SkyDance:
        for (const CMusicInfo* row : config.GetMusic().open) {
            // A song too short for the level that the variant begins at would offer nothing to type.
            const int32_t top = CStepPicker::TopLevel(mode.keySeqKind, {row->firstBar, row->lastBar});
            if (top >= VQStartingLevel(mode.keySeqKind)) choices.push_back({row->id, row->title});
        }
        break;
    case ModeFamily::Colour: AddSongs(choices, config.GetSongs(SongMode::NewLean).open.all); break;
    case ModeFamily::MonsterHunt:
    case ModeFamily::None:
        AddSongs(choices, SongsToDrawFrom(config, mode.playMode, CRoomData::Get().m_byDevice));
        break;
    }
    return choices;
}

CMusicSelDlg::CMusicSelDlg()
    : CDlgBase({.layout = "Room\\MusicSelDlg.xml", .effects = DlgEffect::Fade, .closeButton = "Dialog-Cancel"}) {}

void CMusicSelDlg::Load() {
    const CRoomData& room = CRoomData::Get();
    m_modes = Find<CCtlReportList>("modelist");
    m_songs = Find<CCtlReportList>("songlist");
    for (const RoomModeChoice& mode : kModes) m_modes.Call(&CCtlReportList::InsertItem, mode.name, false);
    Listen(m_modes, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { ShowMode(static_cast<size_t>(row)); });
    m_difficulty.Bind("difficulty%d", kDifficultyButtons);
    m_difficulty.Select(std::min<int>(room.m_byDifficulty, kDifficultyButtons - 1));
    // A mode with a stage of its own, such as the hunt's, shows that one: the stage is the room's only once the
    // player steps to another.
    m_nScene = room.m_nScene;
    OnClick("sceneprev", [this] {
        m_nScene = m_nScene <= kFirstScene || m_nScene > kLastScene ? kLastScene : m_nScene - 1;
        ShowScene();
    });
    OnClick("scenenext", [this] {
        m_nScene = m_nScene >= kLastScene || m_nScene < kFirstScene ? kFirstScene : m_nScene + 1;
        ShowScene();
    });
    OnClick("Dialog-OK", [this] { OnOk(); });
    OnMessage<FavouriteSongsAck>([this](const FavouriteSongsAck& ack) {
        m_favourites.clear();
        for (const int32_t wire : ack.songs) m_favourites.push_back(SongIdFromWire(wire));
        ShowSongs();
    });
    ShowMode(CurrentModeChoice());
    Send(FavouriteSongsReq{});
}

void CMusicSelDlg::ShowMode(size_t mode) {
    if (mode >= std::size(kModes)) return;
    m_nMode = mode;
    m_modes.Call(&CCtlReportList::ClearSelection);
    m_modes.Call(&CCtlReportList::SelectItem, static_cast<int>(mode));
    m_songChoices = SongsOfMode(kModes[mode]);
    ShowSongs();
    // The key-sequence songs have no difficulties to choose from: the mode's level in their place is the one its rows
    // begin at.
    const bool keySeq = kModes[mode].family == ModeFamily::SkyDance;
    for (int button = 0; button < kDifficultyButtons; ++button) ShowCtrl(Format("difficulty%d", button), !keySeq);
    ShowCtrl("keyseqlevel", keySeq);
    if (keySeq) Find<CCtlLabel>("keyseqlevel").SetText("等级  " + KeySequenceLevelText(kModes[mode].keySeqKind));
    ShowScene();
}

void CMusicSelDlg::ShowSongs() {
    CCtlReportList* list = m_songs.Get();
    if (!list) return;
    const int32_t current = RoomSongOf(kModes[m_nMode], CRoomData::Get());
    const int selected = list->GetSelectedItem();
    list->DeleteAllItems();
    for (const SongChoice& song : m_songChoices) {
        const bool favourite = std::ranges::find(m_favourites, song.id % CSongInfo::kCodeModulus) != m_favourites.end();
        const int row = list->InsertItem(favourite ? "★" : "");
        list->SetItemText(row, 1, song.title, {}, favourite ? kFavouriteColor : 0);
        if (song.levels[0] != 0)
            list->SetItemText(row, 2, Format("%d/%d/%d", song.levels[0], song.levels[1], song.levels[2]));
        list->SetItemData(row, song.id);
    }
    const auto found = std::ranges::find(m_songChoices, current, &SongChoice::id);
    const int keep = selected >= 0 && selected < list->GetRowCount() ? selected
                     : found != m_songChoices.end()                  ? static_cast<int>(found - m_songChoices.begin())
                                                                     : 0;
    if (list->GetRowCount() > 0) list->SelectItem(keep);
}

bool CMusicSelDlg::IsHuntChosen() const {
    return kModes[m_nMode].family == ModeFamily::MonsterHunt;
}

void CMusicSelDlg::ShowScene() {
    const bool hunt = IsHuntChosen();
    Find<CCtlLabel>("scenename").SetText(SceneLabel(hunt ? kMonsterHuntScene : m_nScene));
    EnableCtrl("sceneprev", !hunt);
    EnableCtrl("scenenext", !hunt);
}

void CMusicSelDlg::OnOk() {
    const CRoomData& room = CRoomData::Get();
    const RoomModeChoice& mode = kModes[m_nMode];
    if (m_nMode != CurrentModeChoice()) {
        RoomModeNotice notice{.modeFamily = mode.family,
                              .keySeqKind = mode.keySeqKind,
                              .kelpoSetting = room.m_byKelpoSetting,
                              .roomKind = room.m_roomKind,
                              .playMode = mode.playMode,
                              .showTime = room.m_bShowTime};
        // The hunt says no play mode and keeps the room's, so the room first goes back to the arrows it is hunted on.
        if (mode.family == ModeFamily::MonsterHunt && room.m_playMode != mode.playMode) {
            RoomModeNotice arrows = notice;
            arrows.modeFamily = ModeFamily::None;
            Send(SetRoomModeReq{arrows});
        }
        Send(SetRoomModeReq{notice});
    }
    const CCtlReportList* list = m_songs.Get();
    const std::optional<int32_t> song = list ? list->GetItemData(list->GetSelectedItem()) : std::nullopt;
    if (song) {
        const bool keySeq = mode.family == ModeFamily::SkyDance;
        const auto difficulty = static_cast<uint8_t>(keySeq ? 0 : std::max(m_difficulty.GetSelection(), 0));
        Send(SetSongReq{mode.family, keySeq ? *song : SongIdToWire(*song), difficulty,
                        keySeq ? kNoBpmBand : static_cast<uint8_t>(LevelBand::Off)});
    }
    // The mode goes first: once the hunt is left the room has its stage again, which a stepped one then replaces.
    if (!IsHuntChosen() && m_nScene != room.m_nScene) Send(SetSceneReq{m_nScene});
    Close();
}
