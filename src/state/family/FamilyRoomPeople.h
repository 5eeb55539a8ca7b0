#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/Pager.h"
#include "dialog/family/ClickThrottle.h"
#include "net/msg/Family.h"
#include "state/family/FamilyRoomPart.h"

/// Who is in the room, ten to a page, and the viewed family's summary.
class CFamilyRoomPeople final : public CFamilyRoomPart {
public:
    static constexpr int kRowsPerPage = 10;

    explicit CFamilyRoomPeople(CStateFamilyRoom& room) : CFamilyRoomPart(room) {}

    void Bind() override;
    /// Asks anew for who is in the room.
    void Start() override;
    /// The first page, as the side panel switches to the list.
    void ShowFirstPage();

private:
    void ShowMemberPage();
    void OnUpdateListClick();
    void OnMemberListClick(int row);
    void OnMemberListAck();
    void OnFamilyInfoAck(const FamilyDetailAck& ack);

    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CPager m_pages{*this, kRowsPerPage};
    /// At most one new list every five seconds.
    CClickThrottle m_updates;
};
