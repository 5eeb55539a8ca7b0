#pragma once

#include "2DControl/dialog/DlgBase.h"

struct PlantSlot;

/// The care of a growing plant: four cares, alone or together, the machines of the single house, and destroying it.
class CPlantDoDlg final : public CDlgBase {
public:
    explicit CPlantDoDlg(uint8_t pot);

private:
    void Load() override;
    void ShowPlant() const;
    void ShowModels() const;
    void ShowConditions() const;
    void BindMachines();
    void ChooseCare(int choice);

    void CareAlone();
    void CareTogether();
    void Destroy();
    void SendCare(uint8_t care, bool joint, uint8_t watering, uint8_t fertilising) const;

    /// Empty for a pot that the house does not have.
    const PlantSlot& Slot() const;

    uint8_t m_byPot;
    uint8_t m_byKind = 0;
    uint8_t m_byStyle = 0;
    int m_nCareChoice = 1;
    bool m_bOwnHouse;
};
