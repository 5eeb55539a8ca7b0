/*
 * Gathers a name, password, game and house for a new room and sends them in one CreateRoomReq.
 * LoadLayout fills the form, locks the house boxes and asks the server about the love house. The
 * reply, or folding the game list, unlocks the boxes through ShowHouses, which reads the shared
 * house data and not the message. Update keeps OK and Cancel disabled while the game list is open.
 */
#include "dialog/lobby/RoomCreateDlg.h"

#include "base/Gbk.h"
#include "data/chat/WordFilter.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "data/room/RoomModeName.h"
#include "dialog/lobby/LobbyDlgSetup.h"
#include "net/msg/Lobby.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

using namespace Ctl2D;

namespace {

constexpr int kNormalHouse = 0, kLoveHouse = 1;

std::string DefaultRoomName(std::string_view owner = "Tarvio") {
    return Format("%s的舞蹈室", owner);
}

// A house id of 0 means that there is no love house; one that exists must also not be closed.
bool IsLoveHouseAvailable() {
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    return house.m_nHouseId != 0 && house.m_information.closed == 0;
}

}  // namespace

CRoomCreateDlg::CRoomCreateDlg()
    : CReplyWaitDlg(SnappingDlg("lobbydlg\\RoomCreateDlg\\RoomCreateDlg.xml", "Dialog-Cancel")) {}

void CRoomCreateDlg::RegisterReplies() {
    OnMessage<LoveHouseInfoReply>([this] { OnCohabitHouseInfo(); });
}

void CRoomCreateDlg::LoadLayout() {
    m_editName = Find<CCtlEdit>("roomname");
    m_editName.SetText(OwnPlayer() ? DefaultRoomName(OwnPlayer()->m_szName) : DefaultRoomName());
    m_editPassword = Find<CCtlEdit>("password");

    std::vector<std::string> kinds;
    for (int kind = 0; kind <= static_cast<int>(ModeFamily::Colour); ++kind)
        kinds.emplace_back(GameKindName(static_cast<ModeFamily>(kind)));
    m_gameKind.Bind({.button = "mode", .list = "gamemode", .label = "currmode"});
    m_gameKind.SetEntries(std::move(kinds));
    // The entries start at family 0 with no "any" entry before them, so the family's value is the
    // list index, and OnOk casts the selection straight back.
    m_gameKind.Select(CClientConfig::Get().Session().lastRoomKind);

    m_house.Bind({"NorHouse", "CohHouse"});
    for (const char* box : {"NorHouse", "CohHouse"}) EnableCtrl(box, false);
    OnClick("Dialog-OK", [this] { OnOk(); });
    // With the list folded this sets the buttons and signs, then returns before ShowHouses because
    // m_bListOpen also starts as false. The house boxes therefore stay locked until the reply.
    Update();
    SendRequest(LoveHouseInfo{});
}

void CRoomCreateDlg::Update() {
    const bool listOpen = m_gameKind.IsUnfolded();
    for (const char* button : {"Dialog-OK", "Dialog-Cancel"}) EnableCtrl(button, !listOpen);
    for (const char* sign : {"NewSign4Degree", "NewSign4Monster", "NewSign4NewLean"}) ShowCtrl(sign, listOpen);
    // The open list covers the boxes. The server's answer may enable them again meanwhile.
    if (std::exchange(m_bListOpen, listOpen) == listOpen) return;
    if (listOpen) {
        for (const char* box : {"NorHouse", "CohHouse"}) EnableCtrl(box, false);
    } else {
        // Passing the earlier selection on keeps the player's pick across an opening of the list.
        ShowHouses(m_house.GetSelection() == kLoveHouse);
    }
}

void CRoomCreateDlg::OnCohabitHouseInfo() {
    ShowHouses(true);
}

void CRoomCreateDlg::ShowHouses(bool loveHouse) {
    const bool available = IsLoveHouseAvailable();
    // A love house that is not available falls back to the normal one, whatever was asked for.
    m_house.Select(available && loveHouse ? kLoveHouse : kNormalHouse);
    EnableCtrl("NorHouse", true);
    EnableCtrl("CohHouse", available);
}

void CRoomCreateDlg::OnOk() {
    std::string name = m_editName.GetText();
    // A name that the filter would alter is replaced as a whole, not sent in its filtered form.
    if (name.empty() || CWordFilter().Filter(name) != name) name = DefaultRoomName();
    const auto kind = static_cast<ModeFamily>(m_gameKind.GetSelection());
    CClientConfig::Get().Session().lastRoomKind = static_cast<uint8_t>(kind);
    CRoomData::Get().m_rawModeFamily = kind;
    // The limit counts bytes and a Chinese character takes more than one, so a plain substr could
    // split the last character.
    Send(CreateRoomReq{std::string(Gbk::Cut(name, kMaxRoomNameBytes)), m_editPassword.GetText(), kind,
                       m_house.GetSelection() == kLoveHouse});
    Close();
}
