/*
 * Shows the result of a care from the values the constructor is given: the growth gained, the
 * charm point for a joint care, the growth still missing, and either the normal or the doubled
 * controls.
 */
#include "dialog/plant/MyCheckoutDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlLabel.h"
#include "dialog/plant/PlantStore.h"
#include "dialog/plant/PlantViews.h"

using namespace Ctl2D;

CMyCheckoutDlg::CMyCheckoutDlg(int32_t gained, uint8_t joint, uint8_t potIndex, int32_t growth, uint8_t doubled)
    : CDlgBase({.closeButton = "btn_OK"}),
      m_nGained(gained),
      m_bJoint(joint == 1),
      m_nGrowth(growth),
      m_bDoubled(doubled == 1) {
    // The index counts from 0 and the store's pots from 1; a missing pot falls back to kind 0.
    const PlantSlot* slot = PlantStore::SlotOf(static_cast<uint8_t>(potIndex + 1));
    m_nGrownAt = PlantGrowthPointsOf(slot ? slot->kind : 0, PlantStore::Style());
}

void CMyCheckoutDlg::Load() {
    LoadDlgLayout(PlantStore::LayoutOf("mycheckout.xml"));
    for (const char* name : {"PlantGrow", "charm", "GrownUpTime"})
        Find<CCtlLabel>(name).With(PlantViews::PaintResultText);
    Find<CCtlLabel>("PlantGrow").SetTextF("+%d点", m_nGained);
    Find<CCtlLabel>("charm").SetText(m_bJoint ? "+1点" : "+0点");
    // A growth of 480 out of 500 leaves 20; growth past the mark, say 510, reads 0 instead of -10.
    Find<CCtlLabel>("GrownUpTime").SetTextF("%d点", std::max(0, m_nGrownAt - m_nGrowth));
    if (m_bDoubled) {
        HideCtrl("normal");
        Find("double");
        Find("luck");
    } else {
        Find("normal");
        HideCtrl("double");
        HideCtrl("luck");
    }
}
