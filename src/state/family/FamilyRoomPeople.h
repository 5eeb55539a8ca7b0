#pragma once

#include "state/family/FamilyRoomPart.h"

/// Who is in the room, ten to a page, and the viewed family's summary.
class CFamilyRoomPeople final : public CFamilyRoomPart {
public:
    explicit CFamilyRoomPeople(CStateFamilyRoom& room) : CFamilyRoomPart(room) {}

    void Bind() override;
    void Start() override;
    /// The first page, as the side panel switches to the list.
    void ShowFirstPage();
};
