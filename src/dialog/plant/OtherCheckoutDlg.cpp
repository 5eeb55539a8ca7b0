/*
 * Shows the growth that a care gave a friend's plant, as passed to the constructor, next to a
 * charm gain that reads one point whatever the amount.
 */
#include "dialog/plant/OtherCheckoutDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "dialog/plant/PlantStore.h"
#include "dialog/plant/PlantViews.h"

using namespace Ctl2D;

COtherCheckoutDlg::COtherCheckoutDlg(int32_t given) : CDlgBase({.closeButton = "btn_OK"}), m_nGiven(given) {}

void COtherCheckoutDlg::Load() {
    LoadDlgLayout(PlantStore::LayoutOf("othercheckout.xml"));
    for (const char* name : {"PlantGrow", "charm"}) Find<CCtlLabel>(name).With(PlantViews::PaintResultText);
    Find<CCtlLabel>("PlantGrow").SetTextF("%d点", m_nGiven);
    Find<CCtlLabel>("charm").SetText("+1点");
}
