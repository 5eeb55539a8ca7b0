#include "dialog/room/CheerbandDlg.h"

#include <algorithm>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Room.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kNameColumn = 2;
constexpr std::string_view kPictures = "Cheerbanddlg\\";

}  // namespace

CCheerbandDlg::CCheerbandDlg()
    : CDlgBase({.layout = "Cheerbanddlg\\Cheerbanddlg.xml",
                .effects = DlgEffect::All,
                .closeButton = "Close",
                .closeOnEscape = true}) {
    CUIPicMgr::Get().LoadPics(kPictures);
}

CCheerbandDlg::~CCheerbandDlg() {
    CUIPicMgr::Get().UnloadPics(kPictures);
}

void CCheerbandDlg::Load() {
    m_list = Find<CCtlReportList>("CheckList");
    m_list.Call(&CCtlReportList::SetMultiSelect, false);
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { m_nSelected = row; });
    OnClick("OK", [this] { OnOk(); });
    OnMessage(this, &CCheerbandDlg::OnPlayerEntered);
    OnMessage(this, &CCheerbandDlg::OnPlayerLeft);

    m_list.Call(&CCtlReportList::DeleteAllItems);
    m_slots.clear();
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        if (CRoomData::Get().GetPlayer(slot)) AddRow(slot);
    }
    Select(0);
}

void CCheerbandDlg::AddRow(size_t slot) {
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(slot);
    CCtlReportList* list = m_list.Get();
    if (!player || !list) return;
    list->SetItemText(list->InsertItem(""), kNameColumn, player->m_szName);
    m_slots.push_back(slot);
}

void CCheerbandDlg::OnPlayerEntered(const IntoRoomNotice& notice) {
    // A slot that is listed already keeps its one row.
    if (notice.place >= kSeatCount || std::ranges::find(m_slots, notice.place) != m_slots.end()) return;
    AddRow(notice.place);
}

void CCheerbandDlg::OnPlayerLeft(const PlayerLeftNotice& notice) {
    const auto found = std::ranges::find(m_slots, notice.place);
    if (found == m_slots.end()) return;
    const auto row = static_cast<int>(found - m_slots.begin());
    m_slots.erase(found);
    m_list.With([row](CCtlReportList& list) {
        list.DeleteItem(row);
        list.UpdateScrollBar();
    });
    if (row < m_nSelected) Select(m_nSelected - 1);
    else if (row == m_nSelected) Select(0);
}

void CCheerbandDlg::Select(int row) {
    m_nSelected = row;
    m_list.With([row](CCtlReportList& list) {
        list.ClearSelection();
        if (row < list.GetRowCount()) list.SelectItem(row);
    });
}

void CCheerbandDlg::OnOk() {
    const CPlayerInfo* own = OwnPlayer();
    if (own && m_nSelected >= 0 && m_nSelected < std::ssize(m_slots)) {
        if (const CPlayerInfo* target = CRoomData::Get().GetPlayer(m_slots[static_cast<size_t>(m_nSelected)]))
            Send(RoomItemUseReq{target->m_szName, own->m_inEffect[BagPosition::RoomItem]});
    }
    Close();
}
