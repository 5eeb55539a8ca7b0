#include "dialog/card/PlayerInformationDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardPages.h"
#include "dialog/card/CardRecord.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Item.h"
#include "net/msg/Pet.h"
#include "platform/Clock.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kLayout = "PlayerInformationDlg\\PlayerInformationDlg_man.xml";
constexpr std::string_view kEmptyEmblem = "PlayerInformationDlg\\empty.an";
constexpr Color kLabelColor = 0xFF5D1F00;
constexpr uint32_t kPetStatusPeriodMs = 300000;
constexpr int kPrivacyTab = 4;
constexpr int kStandAction = 3, kHusbandAction = 136, kWifeAction = 137, kFriendsAction = 80;
constexpr Vec3 kPetOffset{-10.0f, 20.0f, 0.0f}, kFigureBesidePet{20.0f, -5.0f, 0.0f};
constexpr float kPetScale = 4.3f, kFigureScale = 2.7f;

constexpr int kTabCount = 5;
/// The tabs whose pages are not built yet, by tab.
constexpr std::pair<int, std::string_view> kUnbuiltTabs[] = {
    {0, "player profile"}, {1, "player statistics"}, {2, "achievements"}, {4, "zodiac"}};

/// What opens the card's other pages from its main window.
constexpr std::pair<std::string_view, std::string_view> kPageOpeners[] = {
    {"BuyOtherEquipedButton", "outfit bag"}, {"btn_ec", "monster handbook"},   {"RightsGameBtn", "rights page"},
    {"Spreader", "promoter page"},           {"Accepter", "promoter page"},    {"SpreaderApply", "promoter page"},
    {"AccepterApply", "promoter page"},      {"PointChange", "point exchange"}};

constexpr const char* kLabels[] = {"name", "level", "chenghao", "couplename", "couplelevel", "couplechenghao"};

}  // namespace

CPlayerInformationDlg::CPlayerInformationDlg(std::string name, uint8_t gender)
    : CDlgBase({.effects = DlgEffect::All, .closeOnEscape = true}), m_strName(std::move(name)), m_byGender(gender) {
    m_shown.m_szName = m_strName.substr(0, kMaxNicknameBytes);
    m_shown.m_bySex = gender;
    Send(BackgroundCardReq{m_strName});
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    players.SetVisitName(m_strName);
    players.m_nVisitSex = gender;
}

bool CPlayerInformationDlg::IsOwnCard() const {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_szName == m_shown.m_szName;
}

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
    return const_cast<CPlayerInfo*>(std::as_const(*this).GetTarget());
}

void CPlayerInformationDlg::CloseFor(CardCloseRequest request) {
    m_closeRequest = request;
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
    Find<CCtlButton>("checkcouple").SetChecked(false).Disable();
    for (const char* hidden : {"jiehundata", "tequan", "playerxunzhang", "couplePicSendNum", "winRightGames"})
        HideCtrl(hidden);
    Find<CCtlLabel>("SendNum").SetText("");
    Find<CCtlLabel>("coupleSendNum").SetText("");
    for (const char* view : {"AvatarShow", "PetShow", "CouplePetShow"}) {
        Find<CCtlAvtShow>(view).With([](CCtlAvtShow& show) {
            show.SetViewOffset(0.0f, -4.0f, 50.0f);
            show.SetViewScale(kFigureScale);
        });
    }
    HideCtrl("CouplePetShow");
    DisableCtrl("PetTipShow");
    DisableCtrl("CouplePetTipShow");
    Find("Showpet").SetTipText("显示伙伴");
    Find("NoShowpet").SetTipText("隐藏伙伴");
    HideCtrl("marker");
    HideCtrl("couplemarker");
    OnClick("Showpet", [this] { ShowCtrl("PetShow"); });
    OnClick("NoShowpet", [this] { HideCtrl("PetShow"); });
    OnClick("close", [this] { Close(); });
    for (const char* check : {"checkme", "checkcouple"}) {
        OnClick(check, [this, check] {
            const bool me = std::string_view(check) == "checkme";
            Find<CCtlButton>("checkme").SetChecked(me);
            Find<CCtlButton>("checkcouple").SetChecked(!me);
            OnRecordShown.Invoke(me ? m_shown : m_partner);
        });
    }
    for (const auto& [control, page] : kPageOpeners) OnClick(control, [page] { NotBuiltYet(page); });
    for (const char* promoter : {"Spreader", "Accepter", "SpreaderApply", "AccepterApply", "PointChange"})
        HideCtrl(promoter);
    BindTabs();
    m_main.Bind();
    m_pages = CreateCardPages(*this);
    for (const auto& page : m_pages) page->Bind();
    OnMessage(this, &CPlayerInformationDlg::OnCardReply);
    OnMessage<BackgroundCardAck>([this](const BackgroundCardAck& ack) { ShowSkin(ack.code); });
}

void CPlayerInformationDlg::BindTabs() {
    OnClickEach(
        "playerTabCheck%d", kTabCount,
        [this](int tab) {
            for (const char* button : {"OpenBill", "OpenInvite", "OpenInfo"})
                Find(button).SetVisible(tab != kPrivacyTab).SetEnabled(tab != kPrivacyTab && IsOwnCard());
            for (const auto& [unbuilt, page] : kUnbuiltTabs)
                if (unbuilt == tab) NotBuiltYet(page);
        },
        0);
}

void CPlayerInformationDlg::Update() {
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    const uint32_t now = Clock::Now();
    if (now - players.m_dwStamp > kPetStatusPeriodMs && OwnPlayer() && OwnPlayer()->GetCurPet()) {
        Send(PetStatusReq{});
        players.m_dwStamp = now;
    }
}

void CPlayerInformationDlg::OnShow() {
    if (Find("Showpet").Get() && Find("Showpet").Get()->IsVisible()) Send(PlayerCardReq{m_shown.m_szName});
    m_byReplyStage = 0;
    ShowCtrl("AvatarShow");
    ShowCtrl("PetShow");
}

void CPlayerInformationDlg::AskShownRecordAgain() {
    m_byReplyStage = 0;
    Send(PlayerCardReq{m_shown.m_szName});
}

void CPlayerInformationDlg::OnHide() {
    HideCtrl("AvatarShow");
    HideCtrl("PetShow");
}

void CPlayerInformationDlg::OnCardReply(const PlayerCardReply& reply) {
    const CPlayerInfo* own = OwnPlayer();
    const PlayerCardAck ack = reply.Read(own ? own->m_szName : std::string());
    if (ack.result != 0) {
        if (m_byReplyStage != 0) return;
        Notice("读取用户信息失败");
        return Close();
    }
    if (m_byReplyStage == 0) ShowShownPlayer(ack);
    else if (m_byReplyStage == 1) ShowPartner(ack);
}

void CPlayerInformationDlg::ShowShownPlayer(const PlayerCardAck& ack) {
    if (ack.sheet.m_szName != m_shown.m_szName) return;
    m_shown = CardRecordOf(ack, CPlayerInfoMgr::Get().FindPlayer(ack.sheet.m_szName));
    m_shownValues = ack.card;
    ShowTitle(m_shown, "chenghao");
    ShowName(m_shown, "name");
    ShowLevel(m_shown, "level", "levelEmblem");
    Find("marker").SetVisible(ack.card.marker == 0);
    Find<CCtlLabel>("SendNum").SetNumber(ack.card.sendCount);
    ShowPetOrBaby(m_shown);
    m_main.ShowShownPlayer(m_shown, m_shownValues);

    const std::string& partner = !m_shown.m_szPartnerName.empty() ? m_shown.m_szPartnerName : m_shown.m_szLoverName;
    Send(ZodiacStarsReq{m_shown.m_szName});
    if (!partner.empty()) {
        EnableCtrl("checkcouple");
        ++m_byReplyStage;
        Send(PlayerCardReq{partner});
        return;
    }
    OnRecordShown.Invoke(m_shown);
    ShowFigures();
}

void CPlayerInformationDlg::ShowPartner(const PlayerCardAck& ack) {
    const std::string& name = ack.sheet.m_szName;
    if (name.empty() || (name != m_shown.m_szPartnerName && name != m_shown.m_szLoverName)) return;
    m_partner = CardRecordOf(ack, CPlayerInfoMgr::Get().FindPlayer(ack.sheet.m_szName));
    m_partnerValues = ack.card;
    ++m_byReplyStage;
    ShowTitle(m_partner, "couplechenghao");
    ShowName(m_partner, "couplename");
    ShowLevel(m_partner, "couplelevel", "couplelevelEmblem");
    Find("couplemarker").SetVisible(ack.card.marker == 0);
    Find<CCtlLabel>("SendNum").SetNumber(m_shownValues.sendCount);
    OnRecordShown.Invoke(m_shown);
    ShowFigures();
    Send(ZodiacStarsReq{m_partner.m_szName});
}

void CPlayerInformationDlg::ShowLevel(const CPlayerInfo& record, std::string_view label,
                                      std::string_view emblem) const {
    const CardLevel level = CardLevelOf(record.m_wLevel);
    Find<CCtlLabel>(label).SetText(level.label);
    Find(emblem).SetPicture(level.picture ? Format("PlayerInformationDlg\\level_pic%d.an", 191 + *level.picture)
                                          : std::string(kEmptyEmblem));
}

void CPlayerInformationDlg::ShowTitle(const CPlayerInfo& record, std::string_view label) const {
    const TitleLook title = CardTitleOf(record);
    Find<CCtlLabel>(label).SetText(title.text).With([&](CCtlLabel& shown) {
        shown.SetTextColor(title.color);
        shown.SetShadow(OutlineKind::Thin, title.shadow);
    });
}

void CPlayerInformationDlg::ShowName(const CPlayerInfo& record, std::string_view label) const {
    Find<CCtlLabel>(label)
        .SetText(record.m_szName)
        .SetTextColor(IsMasterLevel(record.m_wLevel) ? kMasterNameColor : kLabelColor);
}

void CPlayerInformationDlg::ShowPetOrBaby(const CPlayerInfo& record) {
    const bool paired = !record.m_szPartnerName.empty() || !record.m_szLoverName.empty();
    CCtlAvtShow* petView = Find<CCtlAvtShow>("PetShow").Get();
    const CPetInfo* pet = record.GetCurPet();
    const bool baby = !pet && record.m_nBabyCode != kNoBaby && record.m_pBaby;
    if (!petView || (!pet && !baby)) return;
    const std::string tip = pet ? Format("%s\nLV:%d\n%s", pet->m_szName, pet->m_byLevel, "")
                                : Format("%s\nLV:%d\n%s", record.m_pBaby->m_szName, record.m_pBaby->m_byLevel, "");
    Find("PetTipShow").SetTipText(tip).Enable();
    Find("Showpet").Show().Enable();
    if (paired) {
        HideCtrl("PetTipShow");
        HideCtrl("PetShow");
        return;
    }
    HideCtrl("Showpet");
    EnableCtrl("NoShowpet");
    petView->SetLayoutMode(ShowLayout::Companion);
    petView->SetViewOffset(kPetOffset.x, kPetOffset.y, kPetOffset.z);
    petView->SetViewScale(kPetScale);
    Find<CCtlAvtShow>("AvatarShow").With([](CCtlAvtShow& view) {
        view.SetViewOffset(kFigureBesidePet.x, kFigureBesidePet.y, kFigureBesidePet.z);
    });
    if (pet) {
        CPetInfo copy = *pet;
        const CPackScope pack(AvatarPack::kPets);
        petView->SetModelNode(CreatePetAvatar(copy));
    } else {
        CBabyInfo copy = *record.m_pBaby;
        const CPackScope pack(AvatarPack::kBabies);
        petView->SetModelNode(CreateBabyAvatar(copy));
    }
}

void CPlayerInformationDlg::ShowFigures() {
    CCtlAvtShow* view = Find<CCtlAvtShow>("AvatarShow").Get();
    if (!view) return;
    const CPackScope pack(AvatarPack::kPlayers);
    const bool hasPartner = m_byReplyStage == 2;
    if (!hasPartner) {
        view->AttachModel(CreateAvatar(m_shown), m_shown.IsMale());
        return view->PlayAction(kStandAction, true);
    }
    if (m_partner.m_szName == m_shown.m_szPartnerName) {
        view->SetCouple(CreateAvatar(m_shown), CreateAvatar(m_partner), m_shown.IsMale());
        // The couple stands with the husband on the left, so the labels change places with the figures.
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

void CPlayerInformationDlg::ShowSkin(int32_t skin) {
    m_nSkin = skin;
    const auto background = Find("DailogBg");
    if (skin != -1 && skin != 0) {
        background.SetPicture(Format("PlayerInformationDlg\\%d%s", skin, ".an")).SetPosition(0.0f, 0.0f);
    } else {
        background.SetPicture(Format("PlayerInformationDlg\\%s", "PlayerInformationDlg0_man.an"));
    }
}
