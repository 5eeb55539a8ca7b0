#include "dialog/angel/AngelNavigation.h"

#include "2DControl/dialog/UiScope.h"
#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/pieces/PiecesDlg.h"
#include "dialog/refine/RefineDlg.h"

#include <utility>

CAngelDlgMgr& AngelDlgMgr() {
    return IScreens::Get().HandOver().angelDlgs;
}

namespace {

using Ended = std::function<void()>;

void End(const Ended& ended) {
    if (ended) ended();
}

/// One of the module's own dialogs, opened with `next` stored first; its close runs the navigation again.
template <class Dialog>
void OpenInModule(CUiScope& host, ClosedDlg kind, int32_t next, Ended ended) {
    AngelDlgMgr().m_nNextDlg = next;
    host.Open<Dialog>().Then([&host, kind, ended = std::move(ended)] { OpenNextDialog(host, kind, ended); });
}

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

/// The way ends when the feature's dialog closes, or at once if none opened.
void OpenFeatureThenEnd(CUiScope& host, int32_t next, Ended ended) {
    const CDlgBase* before = host.Dialogs().GetNewest();
    OpenFeature(host, next);
    CDlgBase* opened = host.Dialogs().GetNewest();
    if (opened == before || !opened) return End(ended);
    if (ended) opened->OnClosed.Add(host.Lifetime(), std::move(ended));
}

void OpenWishPoolEntry(CUiScope& host, Ended ended) {
    CAngelDlgMgr& mgr = AngelDlgMgr();
    if (std::exchange(mgr.m_bGiftFirst, false))
        return OpenInModule<CAngelGiftDlg>(host, ClosedDlg::GiftShowcase, mgr.m_nNextDlg, std::move(ended));
    OpenInModule<CWishDlg>(host, ClosedDlg::WishPool, mgr.m_nNextDlg, std::move(ended));
}

void AfterWishPool(CUiScope& host, Ended ended) {
    switch (AngelDlgMgr().m_nNextDlg) {
    case NextDialog::kGiftShowcase:
        return OpenInModule<CAngelGiftDlg>(host, ClosedDlg::GiftShowcase, NextDialog::kNone, std::move(ended));
    case NextDialog::kAngel:
        return OpenInModule<CAngelDlg>(host, ClosedDlg::Angel, NextDialog::kWishPoolEntry, std::move(ended));
    case NextDialog::kWishList:
        return OpenInModule<CWishListDlg>(host, ClosedDlg::WishList, NextDialog::kWishPoolEntry, std::move(ended));
    case NextDialog::kWishGiftList:
        return OpenInModule<CWishGiftListDlg>(host, ClosedDlg::WishList, NextDialog::kWishPoolEntry, std::move(ended));
    default: return End(ended);
    }
}

void AfterAngel(CUiScope& host, Ended ended) {
    switch (AngelDlgMgr().m_nNextDlg) {
    case NextDialog::kWishPoolEntry:
        return OpenInModule<CWishDlg>(host, ClosedDlg::WishPool, NextDialog::kNone, std::move(ended));
    case NextDialog::kWishList:
        return OpenInModule<CWishListDlg>(host, ClosedDlg::WishList, NextDialog::kAngel, std::move(ended));
    case NextDialog::kWishGiftList:
        return OpenInModule<CWishGiftListDlg>(host, ClosedDlg::WishList, NextDialog::kAngel, std::move(ended));
    default: return End(ended);
    }
}

void AfterWishList(CUiScope& host, Ended ended) {
    switch (AngelDlgMgr().m_nNextDlg) {
    case NextDialog::kWishPoolEntry:
        return OpenInModule<CWishDlg>(host, ClosedDlg::WishPool, NextDialog::kNone, std::move(ended));
    case NextDialog::kAngel:
        return OpenInModule<CAngelDlg>(host, ClosedDlg::Angel, NextDialog::kWishPoolEntry, std::move(ended));
    default: return End(ended);
    }
}

}  // namespace

void OpenNextDialog(CUiScope& host, ClosedDlg closed, std::function<void()> ended) {
    CAngelDlgMgr& mgr = AngelDlgMgr();
    switch (closed) {
    case ClosedDlg::Hub:
        if (mgr.m_nNextDlg == NextDialog::kWishPoolEntry) OpenWishPoolEntry(host, std::move(ended));
        else if (mgr.m_nNextDlg >= NextDialog::kRefine && mgr.m_nNextDlg <= NextDialog::kRainbowTasks)
            OpenFeatureThenEnd(host, mgr.m_nNextDlg, std::move(ended));
        else End(ended);
        break;
    case ClosedDlg::GiftShowcase:
        OpenInModule<CWishDlg>(host, ClosedDlg::WishPool, mgr.m_nNextDlg, std::move(ended));
        break;
    case ClosedDlg::WishPool: AfterWishPool(host, std::move(ended)); break;
    case ClosedDlg::Angel: AfterAngel(host, std::move(ended)); break;
    case ClosedDlg::WishList: AfterWishList(host, std::move(ended)); break;
    case ClosedDlg::Other:
        if (std::exchange(mgr.m_nNextDlg, NextDialog::kNone) == NextDialog::kCoupleCertificate)
            NotBuiltYet("couple certificate");
        break;
    }
}
