/*
 * Lets the player pick one of the satisfaction offers and sends the purchase through the security
 * password's gate after a confirmed question.
 */
#include "dialog/star/ApproveDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "data/security/SecurityPassword.h"
#include "data/star/SuperStarCompanyMgr.h"

CApproveDlg::CApproveDlg()
    : CAgencyDlg({.layout = "SuperStarDialog\\ApproveDlg\\ApproveDlg.xml",
                  .effects = DlgEffect::Fade | DlgEffect::Scale | DlgEffect::Rotate,
                  .closeButton = "Btn_ApproveClose"}) {}

CApproveDlg::~CApproveDlg() = default;

void CApproveDlg::Load() {
    OnClick("Btn_ApproveAccept", [this] { Accept(); });
    OnClickEach("Chk_Item_%d", kOffers, [this](int offer) { Choose(offer); });
    Choose(0);
}

// Checks the chosen box and unchecks the others, so exactly one offer is marked; Load starts with
// offer 0.
void CApproveDlg::Choose(int offer) {
    m_nOffer = offer;
    for (int i = 0; i < kOffers; ++i) Find<Ctl2D::CCtlButton>(Format("Chk_Item_%d", i)).SetChecked(i == offer);
}

void CApproveDlg::Accept() {
    const SuperStarCompanyInfo* company = CSuperStarCompanyMgr::Get().GetCompany();
    // The question shows 0 when there is no company. The offer is read from m_nOffer when the
    // question is confirmed, not when it is asked.
    Ask(Format("当前满意值为%d, 是否需要购买满意值?", company ? company->satisfaction : 0), [this] {
        // M coins are spent: the purchase passes the security password's gate.
        CSecurityPassword::Get().Send(BuySatisfactionReq{static_cast<uint8_t>(m_nOffer)});
    });
}
