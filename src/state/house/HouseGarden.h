#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Plant.h"

class CStageScene;

/// A house's flower pots as the screen tends them: a click asks the server about the pot, and the plant replies keep
/// the pots' records and models current and open, replace and close the plant dialogs and the care games. The single
/// house has one pot and keeps it in the grow log; the love house has six in its own data.
class CHouseGarden final : public CUiComponent {
public:
    CHouseGarden(CUiScope& screen, PlantHouse house);

    /// Once the scene stands.
    void Attach(CStageScene& scene);
    /// The screen's entry: asks for the pots; the answer only refreshes their records.
    void Start();
    /// A mouse button on the scene picks a pot; a mouse move only lights what it passes over.
    void OnScenePick(int x, int y, bool hover);
    /// The pot whose reply opens a dialog; from 1.
    int SelectedPot() const { return m_nSelectedPot; }
    /// Selects a pot and asks for its state.
    void SelectPot(int pot);
    /// The flower game or the worm game is open.
    bool IsGameOpen() const;

private:
    PlantHouse m_house;
    CStageScene* m_pScene = nullptr;
    int m_nSelectedPot = 1;
};
