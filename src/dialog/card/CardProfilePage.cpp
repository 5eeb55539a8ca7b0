/*
 * Fills the card's profile page each time the card announces a record, which may be the card's own
 * player or the partner. `Fill` pairs the record with its matching values and passes both to the
 * drawing steps, then asks for the family badges. Two questions steer the page: whether the record
 * is the card's first one, and whether it is the viewer's own. Only when both hold can the profile
 * be edited, and typed text then goes straight into the card's `ProfileTexts`. The character
 * background is drawn after the couple's, because both use the "CharBack" control.
 */
#include "dialog/card/CardProfilePage.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/DataTables.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/card/ProfileFigures.h"
#include "dialog/item/ItemViews.h"
#include "net/msg/Family.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kFigureColor = 0xFF395F86;
constexpr Color kFemaleExpColor = 0xFFB65100, kMaleExpColor = 0xFF990497, kAngelColor = 0xFF990497;
constexpr std::string_view kFolder = "PlayerInformationDlg\\";
constexpr std::string_view kEmpty = "PlayerInformationDlg\\empty.an";
constexpr std::string_view kItemFolder = "Item2D\\";

constexpr const char* kFigureLabels[] = {"exp",           "costenergy_key", "costenergy",
                                         "nextawardtime", "onlinetime",     "minidancertime",
                                         "address",       "zaixiantime",    "luckvalue"};
constexpr const char* kPrivacySwitches[] = {"OpenBill", "OpenInvite", "OpenInfo"};
constexpr const char* kProfileEdits[] = {"age_edit", "city_edit", "QQ_edit", "constellation_edit"};
constexpr const char* kCoupleBacks[] = {"CoupleBack", "CoupleBack1", "CoupleBack2", "CoupleBack3"};
constexpr const char* kFriendBacks[] = {"CoupleBackBF1", "CoupleBackBF2", "CoupleBackBF3", "CoupleBackBF4"};
constexpr const char* kBackSuffixes[] = {"B.an", "B1.an", "B2.an", "B3.an"};

// Kind 7 spreads its background over four pictures, and kind 10 uses the "BF" controls with six
// stars.
constexpr uint8_t kWideCoupleBack = 7, kFriendsBack = 10;
constexpr std::string_view kFameTip =
    " Tarvio世界身份的象征，通过刷喇叭、花费M币、在线时间累积，高知名度能开启各种特色功能，使你成为知名人士";

// An age of 0 counts as not given and leaves the field blank.
std::string AgeText(uint8_t age) {
    return age == 0 ? std::string() : std::to_string(age);
}

}  // namespace

void CCardProfilePage::Bind() {
    for (const char* label : kFigureLabels) Find<CCtlLabel>(label).SetTextColor(kFigureColor);
    for (const char* bar : {"pro_exp", "pro_weight"})
        Find<CCtlProgressBar>(bar).Call(&CCtlProgressBar::SetRange, 0, 99);
    // The luck and charm pictures stay hidden until the first record says how many to show.
    HideCtrlRange("lucky", 1, kLuckPictures);
    HideCtrlRange("Charm", 1, kCharmPictures);
    for (const char* back : {"CharBack", "CoupleFore", "CoupleForeBF"}) HideCtrl(back);
    for (const char* back : kCoupleBacks) HideCtrl(back);
    for (const char* back : kFriendBacks) HideCtrl(back);
    HideCtrlRange("CoupleBackBFStar", 1, 6);
    // The edits are the own profile's; what they hold is what Confirm saves.
    std::string CardProfileTexts::*const texts[] = {&CardProfileTexts::age, &CardProfileTexts::city,
                                                    &CardProfileTexts::qq, &CardProfileTexts::constellation};
    // `texts` runs parallel to `kProfileEdits`, so entry 1 ties "city_edit" to `city`. Both lists
    // and the two in `ShowPersonalData` must keep the same order.
    for (size_t edit = 0; edit < std::size(kProfileEdits); ++edit) {
        const auto box = Find<CCtlEdit>(kProfileEdits[edit]);
        box.Disable();
        Listen(box, &CCtlEdit::OnTextChanged, [this, box, text = texts[edit]] {
            if (m_card.IsOwnCard()) m_card.ProfileTexts().*text = box.GetText();
        });
    }
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) { Fill(record); });
}

void CCardProfilePage::Fill(const CPlayerInfo& record) {
    // The card's own player is recognised by the address of the record, so callers must pass the
    // card's object itself and not a copy.
    const bool first = &record == &m_card.Shown();
    const CardValues& values = first ? m_card.ShownValues() : m_card.PartnerValues();
    ShowPersonalData(record, values);
    ShowProgress(record, values);
    ShowGauges(record, values);
    ShowTimesAndFamily(record, values);
    ShowCoupleBackground(record, values);
    ShowCharBackground(first, values);
    // The badges are always the card's own player's, whichever record the pages show.
    Send(FamilyBadgesReq{m_card.Shown().m_szName});
}

void CCardProfilePage::ShowPersonalData(const CPlayerInfo& record, const CardValues& values) {
    const bool first = &record == &m_card.Shown();
    const CPlayerInfo* own = OwnPlayer();
    // The player's own record, wherever it is shown, offers nothing to do to himself.
    const bool ownRecord = own && own->m_szName == record.m_szName;
    EnableCtrl("Confirm");
    if (ownRecord) {
        for (const char* button : {"Radar", "SendMail"}) Find(button).SetActive(false);
    } else {
        for (const char* button : {"Radar", "SendMail", "BuyOtherEquipedButton"}) Find(button).SetActive(true);
        // This has to follow the loop above, which has just activated the button; the partner's
        // outfit is not for sale.
        if (!first) HideCtrl("BuyOtherEquipedButton");
    }
    if (ownRecord && first) {
        // The fields are filled from the card's kept texts and not from `values`, so that typing
        // not yet saved survives a switch to the partner and back.
        const CardProfileTexts& kept = m_card.ProfileTexts();
        const std::string* texts[] = {&kept.age, &kept.city, &kept.qq, &kept.constellation};
        for (size_t edit = 0; edit < std::size(kProfileEdits); ++edit)
            Find<CCtlEdit>(kProfileEdits[edit]).SetText(*texts[edit]).Enable();
        auto online = Find<CCtlLabel>("zaixiantime");
        // An account with unlimited online time has no figure to show. Otherwise the minutes are
        // cut to whole hours, so 150 minutes read as 2.
        if (own->m_byOnlineUnlimited != 0) online.SetText("N/A");
        else online.SetTextF("%d小时", own->m_nOnlineMinutes / 60);
        Find<CCtlLabel>("SendNum").SetNumber(values.sendCount);
        for (const char* button : kPrivacySwitches) EnableCtrl(button);
        EnableCtrl("btn_ec");
        // The rest of the method is the read-only view, which would disable the edits and switches
        // just enabled.
        return;
    }
    // Another player's switches say what he allows. On the own card they keep the own choices, which Confirm saves,
    // and only rest while the partner is shown.
    if (!m_card.IsOwnCard()) {
        // `checkedAt` is the state that ticks the switch and `1 - checkedAt` the one that clears
        // it. With `billsRefused` and 0, a state of 0 ticks "OpenBill" and 1 clears it; with
        // `infoOpen` and 1 it is the reverse. Any other state, such as 2, leaves the switch as it
        // is.
        const auto check = [this](const char* control, uint8_t state, uint8_t checkedAt) {
            if (state == checkedAt) Find<CCtlButton>(control).SetChecked(true);
            else if (state == 1 - checkedAt) Find<CCtlButton>(control).SetChecked(false);
        };
        check("OpenBill", values.billsRefused, 0);
        check("OpenInvite", values.invitesRefused, 0);
        check("OpenInfo", values.infoOpen, 1);
    }
    for (const char* button : kPrivacySwitches) DisableCtrl(button);
    const std::string texts[] = {AgeText(values.age), values.city, values.qq, values.constellation};
    for (size_t edit = 0; edit < std::size(kProfileEdits); ++edit)
        Find<CCtlEdit>(kProfileEdits[edit]).SetText(texts[edit]).Disable();
    if (!first && !ownRecord) Find<CCtlLabel>("SendNum").SetNumber(values.sendCount);
    DisableCtrl("btn_ec");
}

void CCardProfilePage::ShowProgress(const CPlayerInfo& record, const CardValues& values) {
    Find<CCtlLabel>("emblem").SetTextF("%d胜%d负", record.m_nWins3, record.m_nLosses3);
    Find<CCtlLabel>("exp").SetNumber(record.m_nExp);
    SetCtrlTip("explabel", Format("经验值:%d", record.m_nExp));
    Find<CCtlProgressBar>("pro_exp").With([&](CCtlProgressBar& bar) {
        const std::optional<int> position = ExpBarOf(record.m_nExp, record.m_wLevel);
        // The "???" of a level not known does not outlast it.
        bar.SetText(position ? "" : "???");
        // For an unknown level the bar keeps its position and only the text changes.
        if (position) bar.SetPos(*position);
        bar.SetTextColor(m_card.GetShownGender() == kFemale ? kFemaleExpColor : kMaleExpColor);
    });
    // The angel page's bar, where the layout has one.
    FindOptional<CCtlProgressBar>("pro_angel").With([&](CCtlProgressBar& bar) {
        const AngelBar angel = AngelBarOf(record.m_byStepLevel, record.m_nStepValue);
        bar.SetPos(angel.position);
        bar.SetTextColor(kAngelColor);
        // The text gives the raw value against the step's upper bound: a value of 30 with a bound
        // of 100 reads 30/100.
        bar.SetText(Format(" %d/%d", record.m_nStepValue, angel.upper));
    });
    Find<CCtlLabel>("costenergy_key").SetNumber(values.energy[0]);
    Find<CCtlLabel>("costenergy").SetNumber(values.energy[1]);
    const auto weight = Find<CCtlProgressBar>("pro_weight");
    weight.SetTipText(BodySizeText(record.m_byBodySize));
    // A body size without a bar position changes only the tip.
    if (const std::optional<int> position = BodySizeBarOf(record.m_bySex, record.m_byBodySize))
        weight.Call(&CCtlProgressBar::SetPos, *position);
}

void CCardProfilePage::ShowGauges(const CPlayerInfo& record, const CardValues& values) {
    // The picture number stops at 40 while the tip keeps the true level: level 45 shows
    // PlayerMvp40.an and a tip that says 45.
    const int mvpLevel = std::min<int>(record.m_byMvpLevel, 40);
    Find("mvp").SetPicture(kEmpty).SetPicture(Format("%sPlayerMvp%d.an", kFolder, mvpLevel));
    SetCtrlTip("mvp", Format("MVP LV : %d (%d)", record.m_byMvpLevel, values.mvp));

    const auto charm = CharmPicturesOf(record.m_byCharmLevel);
    // The controls count from 1 and the bits from 0, so "Charm1" follows bit 0.
    for (int n = 1; n <= kCharmPictures; ++n) ShowCtrl(Format("Charm%d", n), charm.test(n - 1));
    const auto charmLabel = Find("charmlabel");
    if (const std::optional<std::string_view> back = CharmBackOf(record.m_byCharmLevel)) charmLabel.SetPicture(*back);
    charmLabel.SetTipText(Format("魅力值 LV：%d(%d)", record.m_byCharmLevel, values.charm));

    const int luck = LuckPicturesOf(record.m_wLuck);
    // The luck pictures fill from the left: a result of 3 shows lucky1 to lucky3 and hides the
    // rest.
    for (int n = 1; n <= kLuckPictures; ++n) ShowCtrl(Format("lucky%d", n), n <= luck);
    SetCtrlTip("luckylabel", Format("幸运值: %d", record.m_wLuck));

    // The level is worked out from the points here, so the gauge and its tip cannot disagree.
    const uint16_t fameLevel = FameLevelOfPoints(record.m_nFamePoints);
    const FameGauge fame = FameGaugeOf(fameLevel);
    // Places fill from the left with suns, then moons, then stars, then empty pictures. With 1
    // sun, 2 moons and 1 star, place 0 gets the sun, places 1 and 2 the moons and place 3 the
    // star. Empty places are written too, which wipes what an earlier record left there.
    for (int place = 0; place < kFamePictures; ++place) {
        std::string_view picture = "empty.an";
        if (place < fame.suns) picture = "Playersun.an";
        else if (place < fame.suns + fame.moons) picture = "Playermoon.an";
        else if (place < fame.suns + fame.moons + fame.stars) picture = "Playerstar.an";
        Find(Format("zhimingdu%d", place + 1)).SetPicture(Format("%s%s", kFolder, picture));
    }
    SetCtrlTip("zhimingdulabel", FameTipOf(fameLevel, record.m_nFamePoints));
    SetCtrlTip("zmdlabel", kFameTip);
}

void CCardProfilePage::ShowTimesAndFamily(const CPlayerInfo& record, const CardValues& values) {
    // Whole hours only: 59 minutes read as 0 and 125 as 2.
    Find<CCtlLabel>("minidancertime").SetTextF("%d 小时", values.miniDancerTime / 60);
    if (record.m_bFamilyMember) Find<CCtlLabel>("familyname").SetText(record.m_szFamilyName);
    Find<CCtlLabel>("offer").SetNumber(record.m_nFamilyContribution);
    Find<CCtlLabel>("intimate").SetNumber(record.m_nIntimacy);
    Find<CCtlLabel>("luckvalue").SetNumber(record.m_wLuck);
}

// Loads the frames from the item folder and hands them to the control as its background. Both
// callers hold a `CPackScope` on the table pack while they call this, and a new caller needs to do
// the same.
void CCardProfilePage::ShowPicture(std::string_view control, std::string_view file) const {
    PictureFrames frames;
    CUIPicMgr::Get().LoadAnimation(Format("%s%s", kItemFolder, file), &frames);
    Find(control).SetBackgroundFrames(std::move(frames));
}

void CCardProfilePage::ShowCoupleBackground(const CPlayerInfo& record, const CardValues& values) {
    // Once a couple's or friends' background is up, the next record, usually the partner's, does
    // not load it again.
    if (m_bCoupleBackShown) return;
    // The intimate friends' background is of this kind too, so either partner counts.
    if (record.m_szPartnerName.empty() && record.m_szLoverName.empty()) {
        for (const char* back : kCoupleBacks) HideCtrl(back);
        return HideCtrl("CoupleFore");
    }
    const uint8_t kind = values.coupleBackground;
    const std::string prefix = CoupleBackPrefix(kind);
    // A kind without a picture prefix leaves the controls untouched.
    if (prefix.empty()) return;
    const CPackScope pack(kTablePack);
    if (kind == 8 || kind == 9) {
        // A background of one: it stands behind the figure, where a worn background would.
        ShowPicture("CharBack", prefix + "B.an");
        ShowPicture("CoupleFore", prefix + "F.an");
        for (const char* back : kCoupleBacks) HideCtrl(back);
        HideCtrl("CoupleFore");
        ShowCtrl("CharBack");
        m_bCoupleBackShown = false;
        return;
    }
    if (kind == kFriendsBack) {
        // Control and suffix share an index: part 2 puts the "B2.an" picture into "CoupleBackBF3".
        for (size_t part = 0; part < std::size(kFriendBacks); ++part) {
            ShowPicture(kFriendBacks[part], prefix + kBackSuffixes[part]);
            ShowCtrl(kFriendBacks[part]);
        }
        ShowPicture("CoupleForeBF", prefix + "F.an");
        ShowCtrl("CoupleForeBF");
        for (int star = 1; star <= 6; ++star) {
            const std::string control = Format("CoupleBackBFStar%d", star);
            ShowPicture(control, FriendsStarPicture(star));
            ShowCtrl(control);
        }
    } else {
        // Kind 7 uses all four controls. Any other kind that gets here uses one: "CoupleBack"
        // takes the "B.an" picture and the other three are hidden.
        const size_t parts = kind == kWideCoupleBack ? std::size(kCoupleBacks) : 1;
        for (size_t part = 0; part < std::size(kCoupleBacks); ++part) {
            if (part < parts) ShowPicture(kCoupleBacks[part], prefix + kBackSuffixes[part]);
            ShowCtrl(kCoupleBacks[part], part < parts);
        }
        ShowPicture("CoupleFore", prefix + "F.an");
        ShowCtrl("CoupleFore");
    }
    m_bCoupleBackShown = true;
}

void CCardProfilePage::ShowCharBackground(bool firstRecord, const CardValues& values) {
    const int32_t item = values.background;
    const uint8_t kind = values.coupleBackground;
    const auto show = [this, item] {
        const CPackScope pack(kTablePack);
        ShowPicture("CharBack", ItemPicture(item));
        ShowCtrl("CharBack");
    };
    // Kinds 8 and 9 have just put their own picture into "CharBack", which the `else` branch would
    // hide again. The partner's record skips this block as well, so it cannot hide the first
    // player's background.
    if (firstRecord && kind != 8 && kind != 9 && kind != kFriendsBack) {
        if (IsOwnCharBackground(item)) show();
        else HideCtrl("CharBack");
    }
    // A shared background counts for either record. The check comes last, so it can bring back the
    // control that the block above has hidden.
    if (IsSharedCharBackground(item)) show();
}
