#pragma once

#include "2DControl/dialog/Pager.h"
#include "2DControl/dialog/RadioGroup.h"
#include "net/msg/Channel.h"
#include "net/msg/ServerList.h"
#include "state/common/Screen.h"

/// Fetches what an account needs before it plays, and lets the player pick a device, an area and a channel.
class CStateLobbySel final : public CScreen {
private:
    static constexpr int kAreasPerPage = 6;
    static constexpr int kServersPerPage = 9;

    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnNetMsg(const CMsg& msg) override;
    void Leave() override;

    void BindControls();
    void BindMessages();
    void OnServerList(const ServerListAck& ack);
    void OnEnterAck(const EnterChannelAck& ack);

    void ShowAreas();
    void ShowServers();
    void SelectArea(size_t area);
    void EnterServer(size_t position);
    void Enter(uint16_t areaId, uint16_t serverIndex);

    CPager m_areaPager{*this, kAreasPerPage};
    CPager m_serverPager{*this, kServersPerPage};
    CRadioGroup m_areaTabs{*this};
    CRadioGroup m_device{*this};
    std::vector<size_t> m_areas;    ///< Indices of the areas that have a channel.
    std::vector<size_t> m_servers;  ///< Positions of the chosen area's open channels.
    size_t m_nArea = 0;
    bool m_bEntering = false;
};
