#include "state/house/HouseResident.h"

CHouseResident::CHouseResident(CUiScope& screen) : CUiComponent(screen) {}

CHouseResident::~CHouseResident() = default;

void CHouseResident::Build(CStageScene&) {}

void CHouseResident::OnWalkKey(int, bool) {}

CSceneActor* CHouseResident::Actor() const {
    return nullptr;
}

void CHouseResident::Update() {}
