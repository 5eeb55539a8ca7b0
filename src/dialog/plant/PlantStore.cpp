/*
 * Sends plant lookups to the grow log or the cohabit house data by the house flag, which is read
 * afresh on each call, and counts paid cares whose answers are still due.
 */
#include "dialog/plant/PlantStore.h"

#include "data/house/CohabitHouseData.h"
#include "data/house/GrowLog.h"

namespace PlantStore {

namespace {

/// Main thread only, as every dialog.
int g_paidCaresOut = 0;

}  // namespace

bool IsOwnHouse() {
    return CGrowLog::Get().m_bOwnHouse;
}

PlantHouse House() {
    return IsOwnHouse() ? PlantHouse::Single : PlantHouse::Love;
}

std::string LayoutOf(std::string_view file) {
    return std::string(IsOwnHouse() ? "MyHousePlant\\" : "Plant\\") + std::string(file);
}

PlantSlot* SlotOf(uint8_t pot) {
    if (IsOwnHouse()) return pot == 1 ? &CGrowLog::Get().m_plant : nullptr;
    auto& pots = CCohabitHouseData::Get().m_aPlant;
    // In the love house pot 1 is index 0; pot 0 and any number past the array give null.
    return pot >= 1 && pot <= pots.size() ? &pots[pot - 1] : nullptr;
}

uint8_t Style() {
    return IsOwnHouse() ? CGrowLog::Get().m_byGardenStyle : CCohabitHouseData::Get().m_byStyle;
}

void PaidCareSent() {
    ++g_paidCaresOut;
}

bool TakePaidCareAnswer() {
    if (g_paidCaresOut == 0) return false;
    --g_paidCaresOut;
    return true;
}

void ForgetPaidCares() {
    g_paidCaresOut = 0;
}

}  // namespace PlantStore
