#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/RadioGroup.h"
#include "net/msg/RoomGame.h"

class CRoomData;

/// One entry of the song dialog's modes: a family of charts or a variant of the key-sequence mode.
struct RoomModeChoice {
    std::string_view name;
    ModeFamily family = ModeFamily::None;
    PlayMode playMode = PlayMode::Normal;
    uint8_t keySeqKind = 0;
};
/// Every mode that the game room can be set to, in the order that the dialog lists them.
std::span<const RoomModeChoice> RoomModeChoices();
/// The choice that describes the room as it is; the first if none does.
size_t CurrentModeChoice();
/// The room's song in that mode.
int32_t RoomSongOf(const RoomModeChoice& mode, const CRoomData& room);

/// A song that the dialog offers: its id as the room keeps it, and what the list shows.
struct SongChoice {
    int32_t id = 0;
    std::string title;
    std::array<uint16_t, 3> levels{};
};
/// What stands for the level in a key-sequence room: the level that the mode's rows begin at.
std::string KeySequenceLevelText(uint8_t keySeqKind);
/// What the room and the song dialog call a stage: the room's stages by their numbers counted from one, the hunt's room
/// by its mode, and a scene that no stage list names (the server may send any number) as unknown.
std::string SceneLabel(int32_t scene);
/// The open songs of a mode, for the player's device.
std::vector<SongChoice> SongsOfMode(const RoomModeChoice& mode);

/// The room master's choice of mode, song, difficulty and stage. It sends only what has changed; the server tells
/// the whole room, and the room shows it. The favourite songs are marked. The hunt is danced in its own room, so
/// while it is chosen the stage cannot be stepped, and a stage stepped before it was chosen is not sent.
class CMusicSelDlg final : public CDlgBase {
public:
    static constexpr int32_t kFirstScene = 0;
    static constexpr int32_t kLastScene = 36;

    CMusicSelDlg();

private:
    void Load() override;
    void ShowMode(size_t mode);
    void ShowSongs();
    bool IsHuntChosen() const;
    void ShowScene();
    void OnOk();

    CtlHandle<Ctl2D::CCtlReportList> m_modes, m_songs;
    CRadioGroup m_difficulty{*this};
    std::vector<SongChoice> m_songChoices;
    std::vector<int32_t> m_favourites;  ///< Song codes.
    size_t m_nMode = 0;
    int32_t m_nScene = 0;
};
