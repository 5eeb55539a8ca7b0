/*
 * Chains the angel dialogs through one shared value, m_nNextDlg: OpenNextDialog reads it after a
 * close and opens what follows, and the close of a module dialog runs it again. Steps between
 * module dialogs come from kSteps, while the hub's features are opened once and not followed
 * further. The ended callback is handed along and runs when no step matches or the feature closes.
 */
#include "dialog/angel/AngelNavigation.h"

#include "2DControl/dialog/UiScope.h"
#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/pieces/PiecesDlg.h"
#include "dialog/rainbow/RainbowDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/rights/RightsGameDlg.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/wedding/CertificateDlg.h"

#include <utility>

CAngelDlgMgr& AngelDlgMgr() {
    return IScreens::Get().HandOver().angelDlgs;
}

namespace {

using Ended = std::function<void()>;

// Calling an empty std::function throws, and OpenNextDialog's default for ended is empty.
void End(const Ended& ended) {
    if (ended) ended();
}

/// One of the module's own dialogs, opened with `next` stored first; its close runs the navigation again.
template <class Dialog, ClosedDlg kKind>
void OpenInModule(CUiScope& host, int32_t next, Ended ended) {
    // A dialog that closes without writing a choice leaves this value in place, so it acts as the
    // default way out. The host is captured by reference and has to outlive the open dialog.
    AngelDlgMgr().m_nNextDlg = next;
    host.Open<Dialog>().Then([&host, ended = std::move(ended)] { OpenNextDialog(host, kKind, ended); });
}

using Opener = void (*)(CUiScope& host, int32_t next, Ended ended);
constexpr Opener kGiftShowcase = &OpenInModule<CAngelGiftDlg, ClosedDlg::GiftShowcase>;
constexpr Opener kWishPool = &OpenInModule<CWishDlg, ClosedDlg::WishPool>;
constexpr Opener kAngel = &OpenInModule<CAngelDlg, ClosedDlg::Angel>;
constexpr Opener kWishList = &OpenInModule<CWishListDlg, ClosedDlg::WishList>;
constexpr Opener kWishGiftList = &OpenInModule<CWishGiftListDlg, ClosedDlg::WishList>;

/// Within the module: after `closed` left `next`, `open` with `stored`. A list returns to whoever opened it.
struct Step {
    ClosedDlg closed;
    int32_t next;
    Opener open;
    int32_t stored;
};

// Traced: the angel dialog leaves kWishList, so the list opens with kAngel stored; the list writes
// nothing, its close finds kAngel, and the angel dialog opens again with kWishPoolEntry stored. No
// row pairs WishPool with kNone or kWishPoolEntry, so closing the pool without a choice ends the
// way; a row for either would open a dialog on each such close.
constexpr Step kSteps[] = {
    {ClosedDlg::WishPool, NextDialog::kGiftShowcase, kGiftShowcase, NextDialog::kNone},
    {ClosedDlg::WishPool, NextDialog::kAngel, kAngel, NextDialog::kWishPoolEntry},
    {ClosedDlg::WishPool, NextDialog::kWishList, kWishList, NextDialog::kWishPoolEntry},
    {ClosedDlg::WishPool, NextDialog::kWishGiftList, kWishGiftList, NextDialog::kWishPoolEntry},
    {ClosedDlg::Angel, NextDialog::kWishPoolEntry, kWishPool, NextDialog::kNone},
    {ClosedDlg::Angel, NextDialog::kWishList, kWishList, NextDialog::kAngel},
    {ClosedDlg::Angel, NextDialog::kWishGiftList, kWishGiftList, NextDialog::kAngel},
    {ClosedDlg::WishList, NextDialog::kWishPoolEntry, kWishPool, NextDialog::kNone},
    {ClosedDlg::WishList, NextDialog::kAngel, kAngel, NextDialog::kWishPoolEntry},
};

/// The hub's features past the wish pool. Their dialogs are not part of the module: nothing follows them.
void OpenFeature(CUiScope& host, int32_t next) {
    switch (next) {
    case NextDialog::kRefine: host.Open<CRefineDlg>(); break;
    case NextDialog::kPuzzlePieces: host.Open<CPiecesDlg>(); break;
    case NextDialog::kTreasureHouse: host.Open<CTreasureHouseDlg>(); break;
    case NextDialog::kRightsGame: host.Open<CRightsGameDlg>(); break;
    case NextDialog::kRainbowTasks: host.Open<CRainbowDlg>(); break;
    default: break;
    }
}

/// The way ends when the feature's dialog closes, or at once if none opened.
void OpenFeatureThenEnd(CUiScope& host, int32_t next, Ended ended) {
    const CDlgBase* before = host.Dialogs().GetNewest();
    OpenFeature(host, next);
    CDlgBase* opened = host.Dialogs().GetNewest();
    // An unchanged newest dialog means that nothing was opened, so no close would come to run
    // ended.
    if (opened == before || !opened) return End(ended);
    if (ended) opened->OnClosed.Add(host.Lifetime(), std::move(ended));
}

/// The showcase first on the run's first entry; the value stays for the pool that follows.
void OpenWishPoolEntry(CUiScope& host, Ended ended) {
    // Reading the flag also clears it, so a later entry goes straight to the pool.
    CAngelDlgMgr& mgr = AngelDlgMgr();
    (std::exchange(mgr.m_bGiftFirst, false) ? kGiftShowcase : kWishPool)(host, mgr.m_nNextDlg, std::move(ended));
}

void TakeStep(CUiScope& host, ClosedDlg closed, Ended ended) {
    const int32_t next = AngelDlgMgr().m_nNextDlg;
    for (const Step& step : kSteps) {
        if (step.closed == closed && step.next == next) return step.open(host, step.stored, std::move(ended));
    }
    End(ended);
}

}  // namespace

void OpenNextDialog(CUiScope& host, ClosedDlg closed, std::function<void()> ended) {
    CAngelDlgMgr& mgr = AngelDlgMgr();
    switch (closed) {
    case ClosedDlg::Hub:
        // The range test relies on the feature values lying from kRefine to kRainbowTasks; a
        // feature outside it would end the way even with a case in OpenFeature.
        if (mgr.m_nNextDlg == NextDialog::kWishPoolEntry) OpenWishPoolEntry(host, std::move(ended));
        else if (mgr.m_nNextDlg >= NextDialog::kRefine && mgr.m_nNextDlg <= NextDialog::kRainbowTasks)
            OpenFeatureThenEnd(host, mgr.m_nNextDlg, std::move(ended));
        else End(ended);
        break;
    case ClosedDlg::GiftShowcase: kWishPool(host, mgr.m_nNextDlg, std::move(ended)); break;
    case ClosedDlg::WishPool:
    case ClosedDlg::Angel:
    case ClosedDlg::WishList: TakeStep(host, closed, std::move(ended)); break;
    case ClosedDlg::Other:
        // The value is reset whatever it was, so the certificate does not come back when the bag
        // or the card is next closed.
        if (std::exchange(mgr.m_nNextDlg, NextDialog::kNone) == NextDialog::kCoupleCertificate)
            host.Open<CCertificateDlg>();
        break;
    }
}
