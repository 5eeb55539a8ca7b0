#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/angel/WishListPager.h"

/// The wishes made to one angel, seven a page: the angel of the pool's figure, or the one chosen for wishing.
class CWishListDlg final : public CDlgBase {
public:
    CWishListDlg();

    static constexpr int kRows = 7;

private:
    void Load() override;

    AngelSide m_side = AngelSide::Light;
    CWishListPager m_pager;
};

/// The gifts that wishes brought, ten a page.
class CWishGiftListDlg final : public CDlgBase {
public:
    CWishGiftListDlg();

    static constexpr int kRows = 10;

private:
    void Load() override;

    CWishListPager m_pager;
};
