/*
 * Holds what the family screens have in common: the place menus, the own figure and the single way
 * out. A menu choice arrives in OnPlaceEntry, which picks a destination and a hall code; these,
 * like the entry into a love house, end in Exit. Exit does nothing once the screen is leaving, and
 * otherwise records the hall's orders, runs the closing transitions and hands over to LeaveTo. The
 * traits given at construction decide where the screens differ.
 */
#include "state/family/FamilyScreen.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/CallCardMgr.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "state/hall/HallShared.h"
#include "state/web/WebPages.h"
#include "system/HallCodes.h"
#include "system/config/ClientConfig.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

namespace {

/// The call card's pictures, which go with the card.
constexpr const char* kCallCardPictures = "SuperCallDlg\\";
constexpr uint32_t kHouseFadeMs = 1000;
constexpr int kOwnFigureAction = 3;

// The dance, shop and house places, the wedding and the rankings are reached through the hall; the play zone, the
// family, the awards (but from the centre) and the options are not offered.
const std::set<PlaceEntry> kVenueGrey = {{PlaceMenu::Venue, 3}};
const std::set<PlaceEntry> kInfoGrey = {{PlaceMenu::Info, 0}, {PlaceMenu::Info, 4}};

}  // namespace

// True means refused: the notice is up and the caller should stop. False lets a family member go
// on.
bool CFamilyScreen::RefuseWithoutFamily() {
    if (IsInFamily(OwnPlayer())) return false;
    Notice("对不起，您还没有家族！");
    return true;
}

void CFamilyScreen::BindPlaceMenus() {
    const auto choose = [this](PlaceEntry entry) { OnPlaceEntry(entry); };
    // `choose` is captured by copy, because the click comes long after this function's local has
    // gone.
    OnClick("familyhouse", [this, choose] {
        m_menus.Open(PlaceMenu::Venue, kVenueGrey, choose);
    }).SetTipText("娱乐场所");
    const auto openInfo = [this, choose] {
        // A copy, so that the extra grey entry never gets into the shared constant.
        std::set<PlaceEntry> grey = kInfoGrey;
        if (!m_traits.offersAwards) grey.insert({PlaceMenu::Info, 1});
        m_menus.Open(PlaceMenu::Info, grey, choose);
    };
    OnClick("familywedding", openInfo).SetTipText("信息咨询");
    OnClick("familyfamily", openInfo).SetTipText("消息盒子").SetEnabled(false);
    Listen(m_cohabitation.OnEntered, [this] {
        // The hall takes the player on into the house, for which the request stays set.
        Exit(StateId::CohabitHouse, HallCode::kFamilyToHouse, true, true);
    });
}

void CFamilyScreen::ShowOwnAvatar(const OwnFigureView& framing) {
    auto* view = Find<Ctl2D::CCtlAvtShow>("AvatarShow").Get();
    if (!view) return;
    if (CPlayerInfo* own = OwnPlayer()) {
        const CPackScope pack(AvatarPack::kPlayers);
        view->AttachModel(CreateAvatar(*own), own->IsMale());
    }
    // The framing and the action are applied even when there is no own record and so no new model.
    view->SetViewOffset(framing.offset.x, framing.offset.y, framing.offset.z);
    view->SetViewScale(framing.scale);
    view->SetOrbit({.yaw = framing.yaw});
    view->PlayAction(kOwnFigureAction, true);
}

void CFamilyScreen::OnPlaceEntry(PlaceEntry entry) {
    if (entry.menu == PlaceMenu::Venue) {
        switch (entry.index) {
        case 0: return ExitToHall(HallCode::kFamilyToDance);
        case 1: return ExitToHall(HallCode::kFamilyToShop);
        case 2: return ExitThroughHall(StateId::MyHouse, HallCode::kFamilyToHouse);
        default: return;
        }
    }
    switch (entry.index) {
    case 1:
        if (m_traits.offersAwards) Open<CExchangeAwardDlg>();
        return;
    case 2: return ExitToHall(HallCode::kFamilyToWedding);
    case 3:
        // Set before leaving, because the exit carries only a state and a hall code, not which
        // page is wanted.
        CClientConfig::Get().Session().webPageKind = WebPage::kRankings;
        return ExitThroughHall(StateId::Web, HallCode::kFamilyToRanking);
    default: return;
    }
}

void CFamilyScreen::ExitToCentre(FamilyCentreTab tab) {
    // Checked here as well as in Exit, so that a late click cannot change the stored tab during a
    // departure.
    if (IsLeaving()) return;
    if (m_traits.centreTab) CFamilyMgr::Get().*m_traits.centreTab = tab;
    ExitTo(StateId::FamilyCenter);
}

void CFamilyScreen::Exit(StateId next, int32_t code, bool throughHall, bool intoHouse) {
    if (IsLeaving()) return;
    // With kNone the hall's destination keeps whatever it held before.
    if (code != HallCode::kNone) HallDestination() = code;
    if (throughHall) HallHandOver().hallRedirect = true;
    CQelUIMgr::Get().EnableScreenLayer(false);
    // OnExit has to come before StartClosing, which runs while the departure below is being built.
    OnExit();
    Departure departure{.waitText = std::nullopt,
                        .fadeMs = 0,
                        .changeBackground = m_traits.changesBackground,
                        .exitEffect = StartClosing()};
    // Only the love house passes `intoHouse`. The way to the own house also goes through the hall
    // but keeps a fade of 0 ms.
    if (intoHouse && m_traits.fadesIntoHouse) {
        departure.waitText = "";
        departure.fadeMs = kHouseFadeMs;
    }
    LeaveTo(next, std::move(departure));
}

void CFamilyScreen::PreLoad() {
    CUIPicMgr::Get().LoadPics(kCallCardPictures);
}

void CFamilyScreen::Leave() {
    // The card goes before its pictures are unloaded, as it may still be showing them.
    if (CCallCardMgr* cards = CCallCardMgr::TryGet()) cards->DismissCard();
    CUIPicMgr::Get().UnloadPics(kCallCardPictures);
}
