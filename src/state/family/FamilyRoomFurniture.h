#pragma once

#include "state/family/FamilyRoomPart.h"

/// The five pieces of furniture in the variants that the family has placed, and the disposal window in which the
/// head and the vice head rearrange them.
class CFamilyRoomFurniture final : public CFamilyRoomPart {
public:
    explicit CFamilyRoomFurniture(CStateFamilyRoom& room) : CFamilyRoomPart(room) {}

    void Bind() override;
    void Start() override;
};
