/*
 * Shows a player's card, and beside it the partner's when there is one. The records arrive in two
 * steps tracked by m_byReplyStage: at 0 the next reply fills the shown player, at 1 the partner,
 * and at 2 both are there and further replies are ignored. A player without a partner stays at 0.
 * The pages learn whose record to show through OnRecordShown, first when the last expected record
 * has arrived and then whenever the player switches sides. The figures are drawn after that same
 * last record, because the pose depends on whether there is a partner.
 */
#include "dialog/card/PlayerInformationDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/motion/PetMotionNames.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PetSkillText.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardPages.h"
#include "dialog/card/CardRecord.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Item.h"
#include "net/msg/Pet.h"
#include "net/msg/Zodiac.h"
#include "platform/Clock.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kLayout = "PlayerInformationDlg\\PlayerInformationDlg_man.xml";
constexpr std::string_view kEmptyEmblem = "PlayerInformationDlg\\empty.an";
constexpr Color kLabelColor = 0xFF5D1F00;
constexpr int kPrivacyTab = 4;
constexpr int kBabyIdleAction = 1;
constexpr int kStandAction = 3, kHusbandAction = 136, kWifeAction = 137, kFriendsAction = 80;
constexpr Vec3 kFigureOffset{0.0f, -4.0f, 50.0f}, kCouplePetOffset{0.0f, -50.0f, -50.0f};
constexpr Vec3 kPetOffset{-10.0f, 20.0f, 0.0f}, kFigureBesidePet{20.0f, -5.0f, 0.0f};
constexpr float kPetScale = 4.3f, kFigureScale = 2.7f;

constexpr int kTabCount = 5;

constexpr const char* kLabels[] = {"name", "level", "chenghao", "couplename", "couplelevel", "couplechenghao"};

// The emblem's file number is the picture index added to 191, so index 3 gives level_pic194.an. A
// level without a picture gets the empty emblem, which replaces whatever was there before.
void ShowLevelOn(const CUiScope& card, const CPlayerInfo& record, std::string_view label, std::string_view emblem) {
    const CardLevel level = CardLevelOf(record.m_wLevel);
    card.Find<CCtlLabel>(label).SetText(level.label);
    card.Find(emblem).SetPicture(level.picture ? Format("PlayerInformationDlg\\level_pic%d.an", 191 + *level.picture)
                                               : std::string(kEmptyEmblem));
}

/// The pet's name, level and skill; a baby's tip is the same with no skill.
std::string PetTip(const CPetInfo& pet) {
    return Format("%s\nLV:%d\n%s", pet.m_szName, pet.m_byLevel, PetSkillText(pet));
}

}  // namespace

// Until the reply comes, the record holds just the name and the gender. The name is cut to the
// length limit, and it is this cut form that requests the card and is compared with the reply.
CPlayerInformationDlg::CPlayerInformationDlg(std::string name, uint8_t gender)
    : CDlgBase({.effects = DlgEffect::All, .closeOnEscape = true}), m_strName(std::move(name)), m_byGender(gender) {
    m_shown.m_szName = m_strName.substr(0, kMaxNicknameBytes);
    m_shown.m_bySex = gender;
    Send(BackgroundCardReq{m_strName});
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    players.SetVisitName(m_strName);
    players.m_nVisitSex = gender;
}

// Without an own record no card counts as the player's own.
bool CPlayerInformationDlg::IsOwnCard() const {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_szName == m_shown.m_szName;
}

// Gives the side whose button is checked, and null when neither is or the buttons are not there,
// so callers must test it. The pointer leads into this dialog and does not outlive it.
const CPlayerInfo* CPlayerInformationDlg::GetTarget() const {
    const auto checked = [this](std::string_view control) {
        const CCtlButton* button = FindOptional<CCtlButton>(control).Get();
        return button && button->IsChecked();
    };
    if (checked("checkme")) return &m_shown;
    if (checked("checkcouple")) return &m_partner;
    return nullptr;
}

CPlayerInfo* CPlayerInformationDlg::GetTarget() {
    // Casting const away is allowed here because this overload runs on a dialog that is not const
    // itself.
    return const_cast<CPlayerInfo*>(std::as_const(*this).GetTarget());
}

void CPlayerInformationDlg::CloseFor(CardCloseRequest request) {
    m_closeRequest = request;
    // The addressee is taken before closing, since it depends on which button is checked at this
    // moment. With no target the name is emptied, so one from an earlier request does not linger.
    if (request == CardCloseRequest::Mail) {
        const CPlayerInfo* target = GetTarget();
        m_strMailTo = target ? target->m_szName : std::string();
    }
    Close();
}

void CPlayerInformationDlg::Load() {
    // The pop-up layer holds one layout, so the student menu of "PlayerInformationDlg\PopMenu.xml" is loaded when
    // a student is chosen.
    LoadDlgLayout(kLayout);
    for (const char* label : kLabels) Find<CCtlLabel>(label).SetText("").SetTextColor(kLabelColor);
    Find<CCtlButton>("checkme").SetChecked(true);
    // Stays disabled until ShowShownPlayer finds that the player has a partner.
    Find<CCtlButton>("checkcouple").SetChecked(false).Disable();
    for (const char* hidden : {"jiehundata", "tequan", "playerxunzhang", "couplePicSendNum", "winRightGames"})
        HideCtrl(hidden);
    Find<CCtlLabel>("SendNum").SetText("");
    Find<CCtlLabel>("coupleSendNum").SetText("");
    // These are the starting views. ShowPetOrBaby and ShowPartnerPet change them later, depending
    // on who stands on the card.
    const std::pair<const char*, Vec3> views[] = {
        {"AvatarShow", kFigureOffset}, {"PetShow", kFigureOffset}, {"CouplePetShow", kCouplePetOffset}};
    for (const auto& [view, offset] : views) {
        Find<CCtlAvtShow>(view).With([offset = offset](CCtlAvtShow& show) {
            show.SetViewOffset(offset.x, offset.y, offset.z);
            show.SetViewScale(kFigureScale);
        });
    }
    HideCtrl("CouplePetShow");
    HideCtrl("coupleSendNum");
    DisableCtrl("PetTipShow");
    DisableCtrl("CouplePetTipShow");
    Find("Showpet").SetTipText("显示伙伴");
    Find("NoShowpet").SetTipText("隐藏伙伴");
    HideCtrl("marker");
    HideCtrl("couplemarker");
    // Beside a partner the pages come back to the card's own player whichever way the companion turns.
    const auto refillBesidePartner = [this] {
        if (!m_shown.m_szPartnerName.empty() || !m_shown.m_szLoverName.empty()) OnRecordShown.Invoke(m_shown);
    };
    OnClick("Showpet", [this, refillBesidePartner] {
        ShowCtrl("PetShow");
        refillBesidePartner();
    });
    OnClick("NoShowpet", [this, refillBesidePartner] {
        HideCtrl("PetShow");
        refillBesidePartner();
    });
    OnClick("close", [this] { Close(); });
    // The two buttons act as a pair: each click sets both, so exactly one is checked afterwards,
    // even when the checked one is clicked again.
    for (const char* check : {"checkme", "checkcouple"}) {
        OnClick(check, [this, check] {
            const bool me = std::string_view(check) == "checkme";
            Find<CCtlButton>("checkme").SetChecked(me);
            Find<CCtlButton>("checkcouple").SetChecked(!me);
            OnRecordShown.Invoke(me ? m_shown : m_partner);
        });
    }
    BindTabs();
    m_main.Bind();
    // The pages are made and bound after the layout is loaded, as their controls come from it.
    m_pages = CreateCardPages(*this);
    for (const auto& page : m_pages) page->Bind();
    OnMessage(this, &CPlayerInformationDlg::OnCardReply);
    OnMessage<BackgroundCardAck>([this](const BackgroundCardAck& ack) { OnSkinReply(ack.code); });
    // The status belongs to the logged-in player, so it goes into the own record whoever the card
    // shows.
    OnMessage<PetStatusAck>([](const PetStatusAck& status) {
        if (CPlayerInfo* own = OwnPlayer()) own->ApplyPetStatus(status);
    });
}

// On the privacy tab the three buttons are both hidden and disabled, and every other tab brings
// them back.
void CPlayerInformationDlg::BindTabs() {
    OnClickEach(
        "playerTabCheck%d", kTabCount,
        [this](int tab) {
            // On another player's card too, where clicking them changes no setting.
            for (const char* button : {"OpenBill", "OpenInvite", "OpenInfo"})
                Find(button).SetVisible(tab != kPrivacyTab).SetEnabled(tab != kPrivacyTab);
        },
        0);
}

void CPlayerInformationDlg::Update() {
    // The player manager decides from the time whether a status request is due, so calling this
    // every frame does not send one every frame.
    if (CPlayerInfoMgr::Get().TakePetStatusTurn(LocalTime().Now())) Send(PetStatusReq{});
}

void CPlayerInformationDlg::OnShow() {
    // ShowPetOrBaby hides this button for a player without a partner who has a companion, and then
    // showing the card again sends no new request.
    if (Find("Showpet").Get() && Find("Showpet").Get()->IsVisible()) Send(PlayerCardReq{m_shown.m_szName});
    m_byReplyStage = 0;
    ShowCtrl("AvatarShow");
    ShowCtrl("PetShow");
}

// The stage must go back to 0: with both records filled it stands at 2, and OnCardReply would drop
// the answer. The partner, if any, is then asked for again as well.
void CPlayerInformationDlg::AskShownRecordAgain() {
    m_byReplyStage = 0;
    Send(PlayerCardReq{m_shown.m_szName});
}

void CPlayerInformationDlg::OnHide() {
    HideCtrl("AvatarShow");
    HideCtrl("PetShow");
    // The monster handbook's models, if the card closes over it.
    if (IsClosing()) HideCtrl("win_ec");
}

// A failure while either record is awaited closes the whole card, even if the shown player has
// already been filled in.
void CPlayerInformationDlg::OnCardReply(const PlayerCardReply& reply) {
    const CPlayerInfo* own = OwnPlayer();
    const PlayerCardAck ack = reply.Read(own ? own->m_szName : std::string());
    // Once both records are filled, replies are another's, failed or not.
    if (m_byReplyStage > 1) return;
    if (ack.result != 0) {
        Notice("读取用户信息失败");
        return Close();
    }
    if (m_byReplyStage == 0) ShowShownPlayer(ack);
    else ShowPartner(ack);
}

void CPlayerInformationDlg::ShowShownPlayer(const PlayerCardAck& ack) {
    // A reply about someone else is passed over without moving the stage, so the awaited one can
    // still arrive.
    if (ack.sheet.m_szName != m_shown.m_szName) return;
    m_shown = CardRecordOf(ack, CPlayerInfoMgr::Get().FindPlayer(ack.sheet.m_szName));
    m_shownValues = ack.card;
    const CardValues& kept = ack.card;
    // An age of 0 means that none was given and becomes an empty text instead of "0".
    m_profileTexts = {kept.age == 0 ? std::string() : std::to_string(kept.age), kept.city, kept.qq, kept.constellation};
    ShowTitle(m_shown, "chenghao");
    ShowName(m_shown, "name");
    SetLevelText(m_shown);
    Find("marker").SetVisible(ack.card.marker == 0);
    Find<CCtlLabel>("SendNum").SetNumber(ack.card.sendCount);
    ShowPetOrBaby(m_shown);
    m_main.ShowShownPlayer(m_shown, m_shownValues);

    // The partner name goes before the lover name, so a player who has both is shown with the
    // partner.
    const std::string& partner = !m_shown.m_szPartnerName.empty() ? m_shown.m_szPartnerName : m_shown.m_szLoverName;
    if (!partner.empty()) {
        EnableCtrl("checkcouple");
        // With a partner to come, the pages and the figures wait for ShowPartner; only a lone
        // player's are filled at once. The stage moves on here so that the next reply is read as
        // the partner's.
        ++m_byReplyStage;
        Send(PlayerCardReq{partner});
    } else {
        OnRecordShown.Invoke(m_shown);
        ShowFigures();
    }
    Send(ZodiacStarsReq{m_shown.m_szName});
}

void CPlayerInformationDlg::ShowPartner(const PlayerCardAck& ack) {
    const std::string& name = ack.sheet.m_szName;
    // The test for an empty name is needed because one of the two names is often empty, and a
    // nameless reply would match it.
    if (name.empty() || (name != m_shown.m_szPartnerName && name != m_shown.m_szLoverName)) return;
    m_partner = CardRecordOf(ack, CPlayerInfoMgr::Get().FindPlayer(ack.sheet.m_szName));
    m_partnerValues = ack.card;
    // Must come before ShowFigures, which takes stage 2 as the sign that there are two people to
    // draw.
    ++m_byReplyStage;
    ShowTitle(m_partner, "couplechenghao");
    ShowName(m_partner, "couplename");
    SetCoupleLevelText(m_partner);
    Find("couplemarker").SetVisible(ack.card.marker == 0);
    ShowPartnerPet(m_partner);
    Find<CCtlLabel>("SendNum").SetNumber(m_shownValues.sendCount);
    // The pages are given the shown player, not the partner who has just arrived.
    OnRecordShown.Invoke(m_shown);
    ShowFigures();
    Send(ZodiacStarsReq{m_partner.m_szName});
}

void CPlayerInformationDlg::SetLevelText(const CPlayerInfo& record) const {
    ShowLevelOn(*this, record, "level", "levelEmblem");
}

void CPlayerInformationDlg::SetCoupleLevelText(const CPlayerInfo& record) const {
    ShowLevelOn(*this, record, "couplelevel", "couplelevelEmblem");
}

void CPlayerInformationDlg::ShowTitle(const CPlayerInfo& record, std::string_view label) const {
    const TitleLook title = CardTitleOf(record);
    Find<CCtlLabel>(label).SetText(title.text).With([&](CCtlLabel& shown) {
        shown.SetTextColor(title.color);
        shown.SetShadow(OutlineKind::Thin, title.shadow);
    });
}

// A master's name has its own colour. The ordinary colour is set explicitly, so a label does not
// keep the master's from an earlier record.
void CPlayerInformationDlg::ShowName(const CPlayerInfo& record, std::string_view label) const {
    Find<CCtlLabel>(label)
        .SetText(record.m_szName)
        .SetTextColor(IsMasterLevel(record.m_wLevel) ? kMasterNameColor : kLabelColor);
}

void CPlayerInformationDlg::ShowPetOrBaby(const CPlayerInfo& record) {
    const bool paired = !record.m_szPartnerName.empty() || !record.m_szLoverName.empty();
    CCtlAvtShow* petView = Find<CCtlAvtShow>("PetShow").Get();
    const CPetInfo* pet = record.GetCurPet();
    // A baby takes the pet's place, as it follows the pets in the reply.
    const bool baby = record.m_nBabyCode != kNoBaby && record.m_pBaby;
    // With neither companion the view, the tip and the buttons are left as they are.
    if (!petView || (!pet && !baby)) return;
    const std::string tip =
        baby ? Format("%s\nLV:%d\n%s", record.m_pBaby->m_szName, record.m_pBaby->m_byLevel, "") : PetTip(*pet);
    Find("PetTipShow").SetTipText(tip).Enable();
    Find("Showpet").Show().Enable();
    petView->SetLayoutMode(ShowLayout::Companion);
    // Beside a partner the companion waits hidden for "Showpet"; beside a lone player it stands out at once.
    if (paired) {
        HideCtrl("PetTipShow");
        HideCtrl("PetShow");
    } else {
        // The companion is already out, so the button to show it gives way to the one that hides
        // it. The figure also moves aside to make room.
        HideCtrl("Showpet");
        EnableCtrl("NoShowpet");
        petView->SetViewOffset(kPetOffset.x, kPetOffset.y, kPetOffset.z);
        petView->SetViewScale(kPetScale);
        Find<CCtlAvtShow>("AvatarShow").With([](CCtlAvtShow& view) {
            view.SetViewOffset(kFigureBesidePet.x, kFigureBesidePet.y, kFigureBesidePet.z);
        });
    }
    if (!baby) {
        // Builds from a copy, so the record that was passed in stays unchanged. The pack opened
        // next must stay open while the model is created.
        CPetInfo copy = *pet;
        const CPackScope pack(AvatarPack::kPets);
        petView->SetModelNode(CreatePetAvatar(copy));
        // The growing kinds loop the moves of their stage; another pet moves only at its first stage.
        if (pet->m_nKind > PetKind::kPanda)
            petView->SetPetWithStage(PetAction::kIdle, pet->m_nKind, true, false, pet->m_byStage);
        else if (pet->m_byStage == 0) petView->SetPet(PetAction::kIdle, pet->m_nKind, true, false);
    } else {
        CBabyInfo copy = *record.m_pBaby;
        const CPackScope pack(AvatarPack::kBabies);
        petView->SetModelNode(CreateBabyAvatar(copy));
        // The baby's model comes from one pack and its moves from another, so the second is opened
        // only once the model is in the view.
        const CPackScope motions(MotionPack::kBaby);
        petView->SetBaby(kBabyIdleAction, copy.m_nKind, true, false);
    }
}

void CPlayerInformationDlg::ShowFigures() {
    CCtlAvtShow* view = Find<CCtlAvtShow>("AvatarShow").Get();
    if (!view) return;
    const CPackScope pack(AvatarPack::kPlayers);
    // Only ShowPartner brings the stage to 2. For a lone player it is still 0, and the figure
    // stands by itself.
    const bool hasPartner = m_byReplyStage == 2;
    if (!hasPartner) {
        view->AttachModel(CreateAvatar(m_shown), m_shown.IsMale());
        return view->PlayAction(kStandAction, true);
    }
    // Someone matching the partner name is posed as a couple; anyone else reaching this point
    // matched the lover name and gets the friends' pose below.
    if (m_partner.m_szName == m_shown.m_szPartnerName) {
        view->SetCouple(CreateAvatar(m_shown), CreateAvatar(m_partner), m_shown.IsMale());
        // The couple's pose puts the shown player on the right, under the partner's labels, so the labels change
        // places with the figures.
        if (m_shown.m_bySex <= kMale) {
            Find<CCtlLabel>("couplename").SetText(m_shown.m_szName);
            Find<CCtlLabel>("name").SetText(m_partner.m_szName);
            Find<CCtlLabel>("level").SetTextF("%s%d", "LV:", m_partner.m_wLevel);
            Find<CCtlLabel>("couplelevel").SetTextF("%s%d", "LV:", m_shown.m_wLevel);
            view->PlayAction(m_shown.IsMale() ? kHusbandAction : kWifeAction, true);
        }
        return;
    }
    view->SetPartnerPair(CreateAvatar(m_shown), CreateAvatar(m_partner), m_shown.IsMale());
    view->PlayAction(kFriendsAction, true);
}

void CPlayerInformationDlg::ShowPartnerPet(const CPlayerInfo& partner) {
    // The partner's pet is told of, not shown; the partner's baby neither.
    const CPetInfo* pet = partner.GetCurPet();
    // Without a pet the tip stays disabled, as Load left it.
    if (!pet) return;
    Find("CouplePetTipShow").SetTipText(PetTip(*pet)).Enable();
    // This is the shown player's companion view. When the partner has a pet, it loses the offset
    // and scale that Load gave it and goes back to 0 and 1.
    Find<CCtlAvtShow>("PetShow").With([](CCtlAvtShow& view) {
        view.SetViewOffset(0.0f, 0.0f, 0.0f);
        view.SetViewScale(1.0f);
    });
}

void CPlayerInformationDlg::SetVisible(bool visible) {
    ShowCtrl("WinPlayerInfo", visible);
}

// The monster handbook uses this to lock the card while it is open and to release it on closing.
void CPlayerInformationDlg::SetEnabled(bool enabled) {
    EnableCtrl("WinPlayerInfo", enabled);
}

void CPlayerInformationDlg::OnSkinReply(int32_t skin) {
    m_nSkin = skin;
    const auto background = Find("DailogBg");
    // Skin 12 gives the picture 12.an in the card's folder. The values -1 and 0 stand for no skin
    // and are not looked up.
    const std::string numbered = Format("PlayerInformationDlg\\%d%s", skin, ".an");
    // A skin that the game has no picture for leaves the card its own background.
    if (skin != -1 && skin != 0 && CUIPicMgr::Get().HasPic(numbered)) {
        background.SetPicture(numbered).SetPosition(0.0f, 0.0f);
    } else {
        // Also sets the picture when no skin was there before, so a card whose skin has been taken
        // off returns to the standard background.
        background.SetPicture(Format("PlayerInformationDlg\\%s", "PlayerInformationDlg0_man.an"));
    }
}
