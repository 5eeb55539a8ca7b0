#include "state/house/HouseSeats.h"

#include "state/house/LoveHouseResidents.h"

CHouseSeats::CHouseSeats(CUiScope& screen, CLoveHouseResidents& residents)
    : CUiComponent(screen), m_residents(residents) {}

void CHouseSeats::Attach(CStageScene& scene) {
    m_pScene = &scene;
}
