#include "state/family/FamilyRoomFurniture.h"

#include "state/family/StateFamilyRoom.h"

void CFamilyRoomFurniture::Bind() {}

void CFamilyRoomFurniture::Start() {}
