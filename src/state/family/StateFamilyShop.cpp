// The family shop's browsing: tabs, pages, what the family owns, the room's preview and the ways out.

#include "state/family/StateFamilyShop.h"
#include "dialog/event/EventEnquiry.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "platform/FileSystem.h"
#include "state/common/ActivityBox.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kPictures = "FamilyShop\\";
constexpr const char* kCatalogueFile = ".\\FamilyShop.dat";

// Tabs are numbered from 1 and these arrays from 0, so tab n uses entry n - 1. The radio group
// reports the 0-based position, which is why its handler passes index + 1 to OnTabClick.
constexpr std::array kTabBoxes = {"CBSignIn_InFS", "CBMessageBoard_InFS", "CBAffiche_InFS",
                                  "CBClock_InFS",  "CBCashBox_InFS",      "CBProp_InFS"};
/// The mark of each tab's kind on a slot.
constexpr std::array kKindMarkers = {"LBSnSignIn_%d", "LBSnMesBd_%d",   "LBSnAffiche_%d",
                                     "LBSnClock_%d",  "LBSnCashBox_%d", "LBSnProp_%d"};
/// Shown and hidden with each slot, beside its kind marker.
constexpr std::array kSlotMarks = {"LBOwn_%d", "LabelEffect_%d", "LabelSnOwnFor_%d", "LabelGoodsNormal_%d"};

/// The chosen piece of each furniture kind, by name, and the box that picks the kind in the preview.
constexpr std::array kPreviewNames = {"LBSignIn", "LBMessageBoard", "LBAffiche", "LBClock", "LBCashBox"};
// Only the five furniture kinds have an entry here, unlike the six tabs. Code that uses m_nTab - 1
// as an index has to rule out kPropTab first, as ChooseForPreview does.
constexpr std::array kPreviewBoxes = {"CBSignIn", "CBMessageBoard", "CBAffiche", "CBClock", "CBCashBox"};
/// The room's pieces in the preview: four sign-in and message boards, two of each other kind, numbered from 1.
struct PreviewPieces {
    const char* format;
    int count;
};
constexpr std::array<PreviewPieces, CStateFamilyShop::kFurnitureTabs> kPreviewPieces = {
    {{"LBFamCheckIn%d", 4}, {"LBFamBBS%d", 4}, {"LBAffiche%d", 2}, {"LBClock%d", 2}, {"LBFamFortune%d", 2}}};

/// The three main windows, which the pay and mail windows lock.
constexpr std::array kMainWindows = {"WinFamilyShop", "WinPreview", "WinLeave"};
constexpr std::array kComing = {"tranwinComeUp", "tranwinComeLeft", "tranwinComeRight"};
// The order matters: StartClosing starts all three and returns the effect of the last entry.
constexpr std::array kLeaving = {"tranwinLeaveUp", "tranwinLeaveRight", "tranwinLeaveLeft"};
/// The ways out, the preview's, pay window's and mail window's buttons sound when the pointer comes over them too.
constexpr std::array kHoverButtons = {"leaveFamilyShopBn", "Go2FamCenter", "Go2MyFam", "previewBn",     "sawPre",
                                      "confirmPay",        "cancelPay",    "payClose", "confirmSendFM", "cancelSendFM",
                                      "leaveSendFM"};

constexpr uint32_t kMoneyShadow = 0xFF000000, kTitleShadow = 0xFF86B544;

}  // namespace

// Names the field that CStateFamilyCenter::Initialize reads for its first tab when the player
// comes from the shop.
CStateFamilyShop::CStateFamilyShop()
    : CFamilyScreen({.changesBackground = false, .centreTab = &CFamilyMgr::m_tabFromShop}) {}

// The page is not stored in a member; the scroll bar's position is the page. Without a scroll bar
// the shop behaves as if it stood on page 0.
int CStateFamilyShop::GetPage() const {
    const CCtlScrollBar* scroll = m_scroll.Get();
    return scroll ? scroll->GetPos() : 0;
}

void CStateFamilyShop::PreLoad() {
    CUIPicMgr::Get().LoadPics(kPictures);
    CFamilyScreen::PreLoad();
}

void CStateFamilyShop::Load2DInterface() {
    CQelUIMgr::Get().CloseMessageBox();
    LoadLayout("FamilyShop\\FamilyShop.xml");
    SetCurrentUIFolder(kPictures);
    for (const char* window : {"WinSawPre", "WinPay", "WinFamMessage", "FamilyMailBG1"}) HideCtrl(window);

    OnClick("leaveFamilyShopBn", [this] { OnLeaveClick(); }).SetTipText("返回");
    OnClick("Go2FamCenter", [this] { OnFamilyCenterClick(); });
    OnClick("Go2MyFam", [this] { OnMyFamilyClick(); });
    BindPlaceMenus();
    OnClick("familyrank", [this] { OnEventInquiryClick(); }).SetTipText("赛事查询").SetVisible(false);
    m_tabs.Bind({kTabBoxes.begin(), kTabBoxes.end()}, [this](int index) { OnTabClick(index + 1); });
    BindSlots();
    BindPreview();
    BindPayWindow();
    BindMailWindow();

    // The amount known so far; OnFamilyDetail replaces it when the server's answer arrives.
    Find<CCtlLabel>("FamilyMMoney").SetText(Format("%d", CFamilyMgr::Get().m_ownFamily.mCoins));
    for (const char* label : {"MyMMoney", "FamilyMMoney"}) {
        Find<CCtlLabel>(label).With([](CCtlLabel& money) { money.SetShadow(OutlineKind::Thin, kMoneyShadow); });
    }
    Find<CCtlLabel>("lblTitle").With([](CCtlLabel& title) { title.SetShadow(OutlineKind::Thin, kTitleShadow); });
    for (const char* name : kHoverButtons) {
        Find<CCtlButton>(name).With([](CCtlButton& button) { button.EnableHoverSound(true); });
    }
    // The buy buttons make no sound of their own; the avatar views frame one article close up.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Find<CCtlButton>(Format("buynormal_%d", slot)).With([](CCtlButton& buy) { buy.EnableClickSound(false); });
        Find<CCtlAvtShow>(Format("avtnormal_%d", slot)).With([](CCtlAvtShow& view) {
            view.SetLayoutMode(ShowLayout::Item);
        });
    }
    Find<CCtlAvtShow>("AvtShowPreview").Disable().With([](CCtlAvtShow& view) { view.SetLayoutMode(ShowLayout::Item); });
}

void CStateFamilyShop::BindSlots() {
    m_scroll = Find<CCtlScrollBar>("FamilyShop_scroll");
    // One position of the bar is one page of kSlots articles, so a line step of 1 turns exactly
    // one page.
    m_scroll.With([](CCtlScrollBar& scroll) { scroll.SetLineStep(1); });
    Listen(m_scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int page) { OnPageScroll(page); });
    std::vector<std::string> boxes;
    for (int slot = 1; slot <= kSlots; ++slot) boxes.push_back(Format("CBChoseElem_%d", slot));
    m_slotBoxes.Bind(boxes, [this](int slot) { OnSlotClick(slot); });
    // Control names count the slots from 1 and the code counts them from 0. The last argument
    // starts the numbering at 1, so "buynormal_1" arrives as 1 and becomes OnBuyClick(0). The
    // radio group already reports a 0-based position, so OnSlotClick takes its number unchanged.
    OnClickEach(
        "buynormal_%d", kSlots, [this](int slot) { OnBuyClick(slot - 1); }, 1);
    for (int slot = 1; slot <= kSlots; ++slot) {
        HideCtrl(Format("normal_%d", slot));
        HideCtrl(Format("popularity_%d", slot));
        for (const char* marker : kKindMarkers) HideCtrl(Format(marker, slot));
        for (const char* mark : kSlotMarks) HideCtrl(Format(mark, slot));
    }
}

void CStateFamilyShop::BindPreview() {
    // Disabled until an article has been chosen; ChooseForPreview enables it on the furniture tabs
    // and disables it on the prop tab.
    OnClick("previewBn", [this] { OnPreviewClick(); }).Disable();
    OnClick("sawPre", [this] { OnPreviewCloseClick(); });
    m_previewBoxes.Bind({kPreviewBoxes.begin(), kPreviewBoxes.end()}, [this](int kind) { OnPreviewKindClick(kind); });
    for (size_t kind = 0; kind < kPreviewPieces.size(); ++kind) {
        m_preview[kind].Bind(*this, {kPreviewPieces[kind].format}, kPreviewPieces[kind].count, 1);
        m_preview[kind].HideAll();
        HideCtrl(kPreviewBoxes[kind]);
    }
}

void CStateFamilyShop::MainStep() {
    ServeActivityBox(Dialogs());
}

void CStateFamilyShop::Initialize() {
    CQelUIMgr::Get().CloseMessageBox();
    Find<CCtlEdit>("EditFMailAddress").SetText("家族全体成员");
    // Parsed before the first OnTabClick, which counts and shows the articles of its tab. If the
    // file cannot be read, the catalogue stays as it is and the screen opens all the same.
    if (const auto file = FileSystem::Read(kCatalogueFile)) ParseFamilyShop(*file, m_catalogue);

    OnTabClick(kCheckInTab);
    // Each box is enabled once a piece of its kind has been chosen.
    for (const char* box : kPreviewBoxes) DisableCtrl(box);

    // The handlers are registered before RequestFamily sends anything. The articles are loaded by
    // then too, which the two ownership answers need, since they mark entries of the catalogue.
    OnMessage(this, &CStateFamilyShop::OnFurnitureListAck);
    OnMessage(this, &CStateFamilyShop::OnOwnedPropsAck);
    OnMessage(this, &CStateFamilyShop::OnFamilyDetail);
    OnMessage(this, &CStateFamilyShop::OnBuyAck);
    OnMessage(this, &CStateFamilyShop::OnFamilyMailAck);
    RequestFamily();

    for (const char* effect : kComing) FindEffect(effect).Start();
    if (const CPlayerInfo* own = OwnPlayer()) SetOwnMCoins(own->m_nMCoin);
}

void CStateFamilyShop::RequestFamily() {
    const CPlayerInfo* own = OwnPlayer();
    const FamilyRecord& family = CFamilyMgr::Get().m_ownFamily;
    // The own record is filled once the centre has shown the family; until then the player's own record says which.
    const int32_t id = family.id != FamilyRecord::kNoFamily || !own ? family.id : own->m_nFamilyId;
    CQelUIMgr& ui = CQelUIMgr::Get();
    // Three requests go out under one Begin, with the screen layer disabled meanwhile. Each of the
    // three answer handlers calls Take and enables the layer before it looks at the result, so a
    // refusal does not leave the screen disabled.
    m_familyAsked.Begin();
    Send(FamilyFurnitureReq{id});
    ui.EnableScreenLayer(false);
    Send(FamilyItemsReq{});
    ui.EnableScreenLayer(false);
    Send(FamilyDetailReq{own ? own->m_szFamilyName : std::string()});
}

void CStateFamilyShop::Leave() {
    CUIPicMgr::Get().UnloadPics(kPictures);
    CFamilyScreen::Leave();
}

EffectRef<> CStateFamilyShop::StartClosing() {
    EffectRef<> last;
    for (const char* effect : kLeaving) {
        last = FindEffect(effect);
        last.Start();
    }
    return last;
}

void CStateFamilyShop::OnLeaveClick() {
    for (const char* window : {"WinSawPre", "WinPay", "WinFamMessage"}) HideCtrl(window);
    ExitToHall(HallCode::kFamilyBack);
}

void CStateFamilyShop::OnFamilyCenterClick() {
    ExitToCentre(FamilyCentreTab::AllFamilies);
}

void CStateFamilyShop::OnMyFamilyClick() {
    if (!RefuseWithoutFamily()) ExitToCentre(FamilyCentreTab::OwnFamily);
}

void CStateFamilyShop::OnEventInquiryClick() {
    OpenEventEnquiry(Dialogs());
}

void CStateFamilyShop::EnableMainWindows(bool enabled) {
    for (const char* window : kMainWindows) EnableCtrl(window, enabled);
}

void CStateFamilyShop::OnTabClick(int tab) {
    m_nChosen = 0;
    m_slotBoxes.Select(CRadioGroup::kNone);
    for (int slot = 1; slot <= kSlots; ++slot) {
        // The kind markers are hidden here because ClearSlots does not touch them; otherwise the
        // marks of the former tab would stay beside the new articles.
        for (const char* marker : kKindMarkers) HideCtrl(Format(marker, slot));
    }
    m_tabs.Select(tab - 1);
    // Kept within 1 to kTabs because m_nTab - 1 indexes the marker array: a tab of 0 becomes 1. It
    // has to be set before the articles are counted, as the count is that of the new tab.
    m_nTab = std::clamp(tab, 1, kTabs);
    const size_t articles = TabItems().size();
    m_scroll.With([articles](CCtlScrollBar& scroll) {
        scroll.SetRange(0, FamilyShopLastPage(articles));
        // The bar reports the move with its next update, which fills a longer tab's first page.
        scroll.SetPos(0);
    });
    ClearSlots();
    // A tab with more articles than slots stops here with its slots cleared and is filled by
    // OnPageScroll. A tab that fits, including one with exactly kSlots articles, has nothing to
    // scroll and is filled directly.
    if (articles > kSlots) return;
    for (size_t index = 0; index < articles; ++index) FillSlot(static_cast<int>(index), index, true);
    RefreshSlots();
}

void CStateFamilyShop::OnPageScroll(int page) {
    m_slotBoxes.Select(CRadioGroup::kNone);
    ClearSlots();
    // Page 2 starts at article 2 * kSlots. A negative page is raised to 0 before the cast, which
    // would otherwise turn it into a huge index. On the last page the loop ends with the articles,
    // and the slots left over stay cleared.
    const size_t first = static_cast<size_t>(std::max(page, 0)) * kSlots;
    for (int slot = 0; slot < kSlots && first + static_cast<size_t>(slot) < TabItems().size(); ++slot) {
        FillSlot(slot, first + static_cast<size_t>(slot), false);
    }
    RefreshSlots();
}

void CStateFamilyShop::ClearSlots() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        HideCtrl(Format("normal_%d", slot));
        for (const char* text : {"namenormal_%d", "pricenormal_%d", "Intro_%d", "popularity_%d"}) {
            Find<CCtlLabel>(Format(text, slot)).SetText("");
        }
        // RefreshSlots sets the mark and locks the buy button for an owned article. Both have to
        // be undone here, since the same slot shows another article on the next page or tab.
        HideCtrl(Format("LBOwn_%d", slot));
        EnableCtrl(Format("buynormal_%d", slot));
    }
}

void CStateFamilyShop::FillSlot(int slot, size_t index, bool withMarker) {
    const FamilyShopItem& item = TabItems()[index];
    const int number = slot + 1;
    Find<CCtlLabel>(Format("namenormal_%d", number)).SetText(item.name);
    Find<CCtlLabel>(Format("pricenormal_%d", number)).SetTextF("M币：%d", item.price);
    Find<CCtlLabel>(Format("Intro_%d", number)).SetText(item.description);
    ShowCtrl(Format("normal_%d", number));
    if (withMarker) ShowCtrl(Format(kKindMarkers[static_cast<size_t>(m_nTab - 1)], number));
    const CtlHandle<> buy = Find(Format("buynormal_%d", number));
    if (m_nTab == kCheckInTab) {
        // What a sign-in board asks of the family shows when the pointer rests on its buy button.
        const std::string popularity = Format("人气：%d", item.popularity);
        Find<CCtlLabel>(Format("popularity_%d", number)).SetText(popularity).Hide();
        buy.SetTipText(popularity).With([](CCtlBase& button) { button.ShowTip(true); });
    } else {
        // The slots are shared by all tabs, so a tip switched on by the sign-in tab has to be
        // switched off again for the other kinds.
        buy.With([](CCtlBase& button) { button.ShowTip(false); });
    }
}

// Turns a slot of the current page into an article: slot 2 on page 1 is article kSlots + 2. It
// returns null for a slot number out of range and for a slot past the last article, so callers
// have to test the result.
FamilyShopItem* CStateFamilyShop::ItemOnPage(int slot) {
    if (slot < 0 || slot >= kSlots) return nullptr;
    const size_t index = static_cast<size_t>(GetPage()) * kSlots + static_cast<size_t>(slot);
    return index < TabItems().size() ? &TabItems()[index] : nullptr;
}

void CStateFamilyShop::RefreshSlots() {
    const CPackScope pack(kUiPack);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int number = slot + 1;
        const CtlHandle<> picture = Find(Format("LabelGoodsNormal_%d", number)).Hide();
        // The reference to the former texture is dropped after the picture is hidden, and for a
        // slot without an article it ends there. For the others, m_pictures holds the new texture
        // as long as the slot shows it.
        m_pictures[static_cast<size_t>(slot)] = {};
        const FamilyShopItem* item = ItemOnPage(slot);
        if (!item) continue;
        const PictureRecord loaded = CTextureMgr::Get().LoadPicture(FamilyArticlePicture({TabSection(), item->number}));
        m_pictures[static_cast<size_t>(slot)] = CTextureRef(loaded.texture);
        picture.SetBackgroundFrames({loaded}).Show();
        // Owned and Placed are treated alike: either one shows the mark and disables buying.
        if (item->owned != FamilyOwnership::None) {
            ShowCtrl(Format("LBOwn_%d", number));
            DisableCtrl(Format("buynormal_%d", number));
        }
    }
    ApplyBuyLocks();
}

void CStateFamilyShop::OnSlotClick(int slot) {
    ChooseForPreview(slot);
    m_slotBoxes.Select(slot);
}

void CStateFamilyShop::ChooseForPreview(int slot) {
    EnableCtrl("previewBn", m_nTab != kPropTab);
    // The position in the whole tab, not on the page, so it still names the same article after the
    // page is turned.
    m_nChosen = GetPage() * kSlots + slot;
    const FamilyShopItem* item = ItemOnPage(slot);
    if (m_nTab == kPropTab || !item) return;
    const auto kind = static_cast<size_t>(m_nTab - 1);
    Find<CCtlLabel>(kPreviewNames[kind]).SetText(item->name);
    EnableCtrl(kPreviewBoxes[kind]);
    // One choice is remembered for each furniture kind, and changing tabs does not clear it. The
    // player can therefore choose a board on one tab and a clock on another and see both in the
    // preview.
    m_remembered[kind] = m_nChosen;
}

void CStateFamilyShop::OnPreviewClick() {
    for (size_t kind = 0; kind < m_preview.size(); ++kind) {
        const int index = m_remembered[kind];
        const bool valid = index >= 0 && index < std::ssize(m_catalogue[kind]);
        // A piece beyond the room's own shows nothing.
        m_preview[kind].Show(valid ? index + 1 : -1);
    }
    ShowCtrl("WinSawPre");
    EnableMainWindows(false);
}

void CStateFamilyShop::OnPreviewCloseClick() {
    for (CVariantSet& pieces : m_preview) pieces.HideAll();
    HideCtrl("WinSawPre");
    EnableMainWindows(true);
}

void CStateFamilyShop::OnPreviewKindClick(int kind) {
    m_previewBoxes.Select(kind);
}

void CStateFamilyShop::OnFamilyDetail(const FamilyDetailAck& ack) {
    m_familyAsked.Take();
    CQelUIMgr::Get().EnableScreenLayer(true);
    if (ack.result != 0) return;
    CFamilyMgr& families = CFamilyMgr::Get();
    const CPlayerInfo* own = OwnPlayer();
    // The cached family is updated only if the answer concerns the player's own family; the coins
    // shown next come from that cache, not from the answer.
    if (own && ack.family.id == own->m_nFamilyId) families.AdoptOwnDetail(ack.family, false);
    Find<CCtlLabel>("FamilyMMoney").SetTextF("%d", families.m_ownFamily.mCoins);
    // A player who has only applied carries a family name as well, and RequestFamily asks by that
    // name. Whoever is not in a family therefore sees 0 instead of the cached amount.
    if (!IsInFamily(own)) Find<CCtlLabel>("FamilyMMoney").SetText("0");
}

void CStateFamilyShop::OnFurnitureListAck(const FamilyFurnitureAck& ack) {
    m_familyAsked.Take();
    CQelUIMgr::Get().EnableScreenLayer(true);
    if (ack.result != 0) return;
    for (const FamilyFurniture& piece : ack.pieces) {
        // The difference between placed and merely owned is kept in the catalogue, though
        // RefreshSlots shows both the same way.
        MarkOwned(piece.code, piece.placed ? FamilyOwnership::Placed : FamilyOwnership::Owned);
    }
    RefreshSlots();
}

void CStateFamilyShop::OnOwnedPropsAck(const FamilyItemsAck& ack) {
    m_familyAsked.Take();
    CQelUIMgr::Get().EnableScreenLayer(true);
    CFamilyMgr& families = CFamilyMgr::Get();
    // Emptied before the result is checked, so after a refusal no codes of an earlier answer
    // remain.
    families.m_shopItemCodes.clear();
    if (ack.result != 0) return;
    families.OnShopItemCodes(ack);
    // This answer carries codes alone, with no word on placing, so each prop it lists is entered
    // as Placed.
    for (const int32_t code : ack.codes) MarkOwned(code, FamilyOwnership::Placed);
    RefreshSlots();
}

void CStateFamilyShop::MarkOwned(int32_t code, FamilyOwnership owned) {
    // An id that names no article of the catalogue is passed over.
    if (FamilyShopItem* item = FindFamilyShopItem(m_catalogue, code)) item->owned = owned;
}
