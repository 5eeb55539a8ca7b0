#include "state/family/FamilyRoomPeople.h"

#include "state/family/StateFamilyRoom.h"

void CFamilyRoomPeople::Bind() {}

void CFamilyRoomPeople::Start() {}

void CFamilyRoomPeople::ShowFirstPage() {}
