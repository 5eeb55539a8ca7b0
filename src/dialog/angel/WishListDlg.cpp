/*
 * Sets up two lists, the wishes made to an angel and the gifts that wishes brought, each by giving
 * a CWishListPager its control names, page size and the request to send. Load registers the reply
 * handler first and calls Bind last, because Bind asks for the first page.
 */
#include "dialog/angel/WishListDlg.h"

#include "dialog/angel/AngelNavigation.h"
#include "system/InstanceMgr.h"

namespace {

DlgSetup ListSetup(const char* layout) {
    return {.layout = layout, .effects = DlgEffect::All, .closeOnEscape = true};
}

/// The dark angel's when both the angel and the pool name one; from the pool's figures (no angel) it follows the
/// pool, from the angel dialog (no pool) the angel.
AngelSide WishSide() {
    const CAngelDlgMgr& mgr = AngelDlgMgr();
    return mgr.m_byAngel != 0 && mgr.m_byPool != 0 ? AngelSide::Dark : AngelSide::Light;
}

}  // namespace

CWishListDlg::CWishListDlg()
    : CDlgBase(ListSetup("angel\\WishList.xml")),
      m_pager(*this,
              {.list = "WishReportList",
               .boxFormat = "WishNum%d",
               .first = "WishListL",
               .back = "WishListPre",
               .forward = "WishListNext",
               .last = "WishListR",
               .rows = kRows,
               .columns = 2},
              [this](int32_t page) {
                  // The side is read when a page is asked for, not when the pager is built.
                  Send(WishListReq{m_side, page});
              }) {}

void CWishListDlg::Load() {
    // Has to come before Bind, whose first request already carries the side; later pages use this
    // stored side, whatever the shared state becomes.
    m_side = WishSide();
    OnClick("WishListCancel", [this] { Close(); });
    OnClick("WishListX", [this] { Close(); });
    ShowCtrl("WishListBbg", m_side == AngelSide::Dark);
    ShowCtrl("WishListWbg", m_side != AngelSide::Dark);
    OnMessage<WishListAck>([this](const WishListAck& ack) {
        if (ack.result == 0) m_pager.OnPage(ack.total, ack.rows);
    });
    m_pager.Bind();
}

// Three texts a row instead of two, and a request without a side: this list is not split by angel.
CWishGiftListDlg::CWishGiftListDlg()
    : CDlgBase(ListSetup("angel\\WishGiftList.xml")),
      m_pager(*this,
              {.list = "WishGiftReportList",
               .boxFormat = "WishGiftNum%d",
               .first = "WishGiftListL",
               .back = "WishGiftListPre",
               .forward = "WishGiftListNext",
               .last = "WishGiftListR",
               .rows = kRows,
               .columns = 3},
              [](int32_t page) { Send(WishGiftListReq{page}); }) {}

void CWishGiftListDlg::Load() {
    OnClick("WishGiftListClose", [this] { Close(); });
    OnMessage<WishGiftListAck>([this](const WishGiftListAck& ack) {
        if (ack.result == 0) m_pager.OnPage(ack.total, ack.rows);
    });
    m_pager.Bind();
}
