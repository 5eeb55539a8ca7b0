#include "state/house/HouseGarden.h"

#include "system/InstanceMgr.h"

CHouseGarden::CHouseGarden(CUiScope& screen, PlantHouse house) : CUiComponent(screen), m_house(house) {}

void CHouseGarden::Attach(CStageScene& scene) {
    m_pScene = &scene;
}

void CHouseGarden::Start() {
    Send(PlantInfoRequest{m_house});
}

void CHouseGarden::OnScenePick(int, int, bool) {}

void CHouseGarden::SelectPot(int pot) {
    m_nSelectedPot = pot;
    Send(PlantInfoRequest{m_house});
}

bool CHouseGarden::IsGameOpen() const {
    return false;
}
