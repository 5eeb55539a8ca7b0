/*
 * Runs the mall screen from loading to leaving: it brings in the pictures, skeletons and layout,
 * lets the parts bind their controls, opens the boutique tab and then starts the parts. After that
 * a frame does little more than keep the music and the activity box going and hand the grid one
 * more record to preload. The parts do the shop's real work and share the screen's context, whose
 * gender is set in the constructor, before anything reads it. Leaving gives back the pictures, the
 * skeletons and the grid's resources.
 */
#include "state/shop/StateShop.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlStatic.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/CallCardMgr.h"
#include "platform/Clock.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ActivityBox.h"
#include "state/hall/HallShared.h"
#include "system/HallCodes.h"
#include "system/files/Pack.h"
#include "system/render/ResourceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::array kPictureFolders = {"shop\\", "shopdlg\\", "Item2D_Pack_In_Shop\\"};
/// The call card's pictures, which go with the card.
constexpr const char* kCallCardPictures = "SuperCallDlg\\";
// Indexed like m_shopSkeletons: the slot pair 2 and 3 stands for wshop0001.hrc and mshop0001.hrc.
constexpr std::array<std::string_view, 6> kSkeletonFiles = {"wshop0002.hrc", "mshop0002.hrc", "wshop0001.hrc",
                                                            "mshop0001.hrc", "mshop0003.hrc", "mshop0003.hrc"};
constexpr size_t kEverySkeleton[] = {0, 1, 2, 3, 4, 5};
/// The pair that the grid's slots show their items on.
constexpr size_t kSlotSkeletons[] = {2, 3};

/// The grid preloads one record a round and is complete after nine.
constexpr int32_t kFillRounds = 9;

constexpr Color kTitleShadow = 0xff5cb1b9;

}  // namespace

CShopPart::CShopPart(CStateShop& shop) : CUiComponent(shop), m_shop(shop) {}

CStateShop::CStateShop() {
    m_context.gender = PlayerGender();
    ShowCornerLoadingPicture();
}

CStateShop::~CStateShop() = default;

int32_t CStateShop::PlayerGender() {
    // Without an own player the result is 0, the female side.
    const CPlayerInfo* own = OwnPlayer();
    return own && own->IsMale() ? 1 : 0;
}

void CStateShop::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
    CUIPicMgr::Get().LoadPics(kCallCardPictures);
}

void CStateShop::Load2DInterface() {
    LoadSkeletons(kEverySkeleton);
    LoadLayout("Shop\\Shop.xml");
    CQelUIMgr::Get().CloseMessageBox();

    Find<Ctl2D::CCtlStatic>("WinShop").Call(&Ctl2D::CCtlStatic::EnableWheelScroll, true);
    Find<Ctl2D::CCtlLabel>("lblTitle").Call(&Ctl2D::CCtlLabel::SetShadow, OutlineKind::Thin, kTitleShadow);
    ShowMoney();
    FindOptional<Ctl2D::CCtlButton>("male").SetChecked(m_context.gender == 1);
    FindOptional<Ctl2D::CCtlButton>("female").SetChecked(m_context.gender == 0);
    // The parts bind after LoadLayout because they look their controls up by name in the loaded
    // layout.
    for (CShopPart* part : Parts()) {
        part->Bind();
    }

    // The mall opens on the boutique.
    for (int tab = 0; tab <= ShopTab::kPropertyTopTab; ++tab)
        m_tabs.TopTab(tab).Call(&Ctl2D::CCtlButton::SetChecked, false);
    m_tabs.TopTab(ShopTab::kBoutiqueTopTab).Call(&Ctl2D::CCtlButton::SetChecked, true);
    m_tabs.ApplyTopTab();
    m_browser.WaitForCatalogue();
}

void CStateShop::Initialize() {
    CPlayerInfoMgr::Get().Load3DEffectTable();
    // The preview is dressed in what the player wears before the parts start.
    m_tryOn.OnUndoTryOn();
    CQelUIMgr::Get().FadeBack();
    CSoundEffectMgr::Get().RequestNewTune();
    m_initTime = Clock::Now();
    // The other gender's view, the first requests and the music title.
    for (CShopPart* part : Parts()) {
        part->Start();
    }
}

void CStateShop::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kLobby);
    ServeActivityBox(Dialogs());
    m_frameTime = Clock::Now();

    // The grid preloads its page a record at a time, in any frame in which the clock has moved on.
    const bool filling = m_context.topTab != ShopTab::kStarTopTab && m_browser.LoadIndex() < kFillRounds &&
                         !m_browser.IsWaitingCatalogue();
    // Two frames with the same clock reading fill only once. Load indices 0 to 8 still fill; at 9
    // the page is complete and the grid is left alone.
    if (filling && m_frameTime != m_fillStamp) {
        m_fillStamp = m_frameTime;
        m_grid.FillGrid(m_browser.ScrollPosition());
    }
}

void CStateShop::Leave() {
    m_grid.ReleaseGridResources();
    // Drops this screen's shares of the skeletons; a skeleton that someone else still holds lives
    // on.
    m_shopSkeletons = {};
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
    // The card goes before its pictures are unloaded. Without a card manager there is nothing to
    // dismiss, but the pictures are still unloaded.
    if (CCallCardMgr* cards = CCallCardMgr::TryGet()) cards->DismissCard();
    CUIPicMgr::Get().UnloadPics(kCallCardPictures);
}

void CStateShop::ReloadSlotSkeletons() {
    // LoadSkeletons skips slots that are filled, so the pair must be emptied first or nothing
    // would be loaded again. The other four skeletons stay.
    for (const size_t slot : kSlotSkeletons) m_shopSkeletons[slot].reset();
    LoadSkeletons(kSlotSkeletons);
}

void CStateShop::LoadSkeletons(std::span<const size_t> which) {
    const CPackScope pack("Datas\\Avatar.bin");
    for (const size_t slot : which) {
        // The pack scope stays open for the whole loop, and a skeleton already held is not fetched
        // again.
        if (!m_shopSkeletons[slot]) m_shopSkeletons[slot] = CResourceMgr::Get().GetHierarchy(kSkeletonFiles[slot]);
    }
}

void CStateShop::ShowMoney() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    const std::pair<const char*, int32_t> money[] = {
        {"Gmine", own->m_nGCoin}, {"Mmine", own->m_nMCoin}, {"Pmine", own->m_nPPoint}, {"Jmine", own->m_nYPoint}};
    for (const auto& [name, amount] : money)
        Find<Ctl2D::CCtlNumLabel>(name).Call(&Ctl2D::CCtlNumLabel::SetNumber, amount);
}

// Keep this order equal to the members' declaration order in the header: binding and starting both
// follow it.
std::array<CShopPart*, 11> CStateShop::Parts() {
    return {&m_flashSale, &m_preview,  &m_messages, &m_invitations, &m_tabs,     &m_browser,
            &m_tryOn,     &m_starView, &m_grid,     &m_navigation,  &m_purchases};
}

void CStateShop::GoBack() {
    // The destination is written before the screen changes, so that it is in place when the hall
    // opens.
    HallDestination() = HallCode::kShopBack;
    LeaveTo(StateId::CommunityHall);
}
