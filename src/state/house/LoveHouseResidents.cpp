#include "state/house/LoveHouseResidents.h"

#include "scene/actor/SceneActor.h"
#include "scene/stage/StageScene.h"

CLoveHouseResidents::CLoveHouseResidents(CUiScope& screen) : CUiComponent(screen) {}

CLoveHouseResidents::~CLoveHouseResidents() = default;

void CLoveHouseResidents::Build(CStageScene&) {}

CSceneActor* CLoveHouseResidents::Actor(uint8_t) const {
    return nullptr;
}
