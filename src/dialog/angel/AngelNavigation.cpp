#include "dialog/angel/AngelNavigation.h"

#include "2DControl/dialog/UiScope.h"
#include "dialog/pieces/PiecesDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/wedding/CertificateDlg.h"

#include <utility>

CAngelDlgMgr& AngelDlgMgr() {
    return IScreens::Get().HandOver().angelDlgs;
}

namespace {

/// The hub's features past the wish pool. Their dialogs are not part of the module: nothing follows them.
void OpenFeature(CUiScope& host, int32_t next) {
    switch (next) {
    case NextDialog::kRefine: host.Open<CRefineDlg>(); break;
    case NextDialog::kPuzzlePieces: host.Open<CPiecesDlg>(); break;
    case NextDialog::kTreasureHouse: NotBuiltYet("treasure house"); break;
    case NextDialog::kRightsGame: NotBuiltYet("rights game"); break;
    case NextDialog::kRainbowTasks: NotBuiltYet("rainbow tasks"); break;
    default: break;
    }
}

}  // namespace

void OpenNextDialog(CUiScope& host, ClosedDlg closed) {
    CAngelDlgMgr& mgr = AngelDlgMgr();
    switch (closed) {
    case ClosedDlg::Hub:
        if (mgr.m_nNextDlg == NextDialog::kWishPoolEntry) NotBuiltYet("angel wish pool");
        else OpenFeature(host, mgr.m_nNextDlg);
        break;
    case ClosedDlg::GiftShowcase:
    case ClosedDlg::WishPool:
    case ClosedDlg::Angel:
    case ClosedDlg::WishList: NotBuiltYet("angel wish pool"); break;
    case ClosedDlg::Other:
        if (std::exchange(mgr.m_nNextDlg, NextDialog::kNone) == NextDialog::kCoupleCertificate)
            host.Open<CCertificateDlg>();
        break;
    }
}
