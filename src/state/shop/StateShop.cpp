#include "state/shop/StateShop.h"

#include "2DControl/QelUIMgr.h"
#include "base/Random.h"
#include "state/hall/HallShared.h"
#include "system/HallCodes.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::array kPictureFolders = {"shop\\", "shopdlg\\", "Item2D_Pack_In_Shop\\", "SuperCallDlg\\"};

}  // namespace

CShopPart::CShopPart(CStateShop& shop) : CUiComponent(shop), m_shop(shop) {}

CStateShop::CStateShop() {
    {
        const CPackScope pack("Datas\\Loading.bin");
        AddLoadingPicture(Format("LoadingS_%d.png", Rand() % 4 + 1));
    }
    DrawLoadingPicture(0, HAlign::Right, VAlign::Bottom);
}

CStateShop::~CStateShop() = default;

void CStateShop::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
}

void CStateShop::Load2DInterface() {
    LoadLayout("Shop\\Shop.xml");
    CQelUIMgr::Get().CloseMessageBox();
    for (CShopPart* part : Parts()) {
        part->Bind();
    }
}

void CStateShop::Initialize() {
    CQelUIMgr::Get().FadeBack();
    for (CShopPart* part : Parts()) {
        part->Start();
    }
}

void CStateShop::MainStep() {}

void CStateShop::Leave() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
}

std::array<CShopPart*, 11> CStateShop::Parts() {
    return {&m_flashSale, &m_preview,  &m_messages, &m_invitations, &m_tabs,     &m_browser,
            &m_tryOn,     &m_starView, &m_grid,     &m_navigation,  &m_purchases};
}

void CStateShop::GoBack() {
    HallDestination() = HallCode::kShopBack;
    LeaveTo(StateId::CommunityHall);
}
