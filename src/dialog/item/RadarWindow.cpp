/*
 * Sends a typed nickname to the server and reports where that player is. The window is disabled
 * while the answer is awaited. The answer then shows its text, asks for the own record and the bag
 * list again, and closes the window, whatever the result.
 */
#include "dialog/item/RadarWindow.h"

#include "2DControl/controls/CtlEdit.h"
#include "data/server/ServerListMgr.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int32_t kNoArea = -1;

// Area -1 gives an empty place without asking the server list. Other negative numbers are raised
// to 0 before the cast, which would otherwise make them huge indices.
std::string PlaceOf(const RadarAck& ack) {
    const CServerListMgr& servers = CServerListMgr::Get();
    const auto area = static_cast<size_t>(std::max(ack.area, 0));
    std::string place = ack.area == kNoArea ? std::string() : servers.GetAreaName(area);
    if (ack.area != kNoArea) place += servers.GetServerName(area, static_cast<size_t>(std::max(ack.server, 0)));
    return place;
}

}  // namespace

std::string RadarText(const RadarAck& ack) {
    switch (ack.result) {
    case RadarAck::kFound: return "超级雷达搜索到玩家" + ack.name + "在\r\n" + PlaceOf(ack);
    case RadarAck::kOffline: return "超级雷达搜索到玩家" + ack.name + "不在线";
    case RadarAck::kUnknown: return "超级雷达未搜索到玩家" + ack.name;
    case RadarAck::kNoRadar: return "请去商城购买超级雷达";
    default: return {};
    }
}

void CRadarWindow::Bind() {
    OnClick("UseRadar", [this] {
        const std::string name = Find<Ctl2D::CCtlEdit>("RadarObj").GetText();
        // An empty name sends nothing and leaves the window enabled for another try.
        if (name.empty()) return Notice("请输入搜索对象");
        Send(RadarReq{name});
        DisableCtrl("WinRadarUse");
    });
    OnClick("CloseRadar", [this] { CloseWindow(); });
    OnMessage<RadarAck>([this](const RadarAck& ack) {
        Notice(RadarText(ack));
        Send(OwnRecordReq{});
        Send(BagListReq{});
        CloseWindow();
    });
}

void CRadarWindow::Open() {
    OpenOverBag(*this, "WinRadarUse");
}

// Emptying the edit here makes the next opening start without the old name.
void CRadarWindow::CloseWindow() {
    CloseOverBag(*this, "WinRadarUse");
    Find<Ctl2D::CCtlEdit>("RadarObj").SetText("");
}
