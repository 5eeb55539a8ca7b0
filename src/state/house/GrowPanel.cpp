#include "state/house/GrowPanel.h"

void CGrowPanel::Bind() {}

void CGrowPanel::OpenPlantMenu() {}
