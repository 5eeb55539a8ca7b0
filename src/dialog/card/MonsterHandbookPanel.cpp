/*
 * Shows the monster book four cards at a time, with the hunt points above it, and sends the
 * requests to tame. Opening the panel locks the card beneath and asks for the list; the window
 * stays disabled until the answer draws the current page. Drawing a card also records whether
 * taming it would make a new pet, and the click, the request and the final notice all go by that
 * flag. A new pet passes through the naming window and a confirmation, while a kept one is
 * extended at once. Every taming answer asks for the list again, which redraws the page.
 */
#include "dialog/card/MonsterHandbookPanel.h"

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/motion/PetMotionNames.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Math.h"
#include "data/hunt/MonsterHuntMgr.h"
#include "data/hunt/MonsterPlacement.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "net/msg/Player.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int kPips = 6;
// The control rows laid over each other on a card; a row's number is the monster state that it is
// shown for.
constexpr int kStateRows = 3;
constexpr size_t kHighLevelTier = 2;
/// The maximum that the own record's refresh shows the points against.
constexpr int32_t kRefreshedMaximum = 99999;
/// A kept monster pet in a worse mood than this is not tamed again.
constexpr uint16_t kLowestExtendingMood = 5;
constexpr std::string_view kUnknownPicture = "ec_mob_unknown.an";
constexpr std::string_view kPictureFolder = "PlayerInformationDlg\\";

// Counts without the sign, and gives 1 for zero. The 64-bit copy is needed because negating the
// lowest 32-bit value would overflow.
int DigitsOf(int32_t value) {
    int digits = 1;
    for (int64_t rest = value < 0 ? -int64_t{value} : value; rest >= 10; rest /= 10) ++digits;
    return digits;
}

}  // namespace

// Rounds up, so a begun pip counts as full: with 60 needed a pip is worth 10, and 21 points fill
// 3. When the need does not divide by six the pips are worth a little less, as with 20 needed and
// 3 a pip, where 20 points would give 7; the clamp brings that back to six.
int TamePipsOf(int points, int needed) {
    const int pipSize = std::max(needed / kPips, 1);
    const int pips = (std::max(points, 0) + pipSize - 1) / pipSize;
    return std::clamp(pips, 1, kPips);
}

HuntPointShift HuntPointShiftOf(int32_t points) {
    // The labels are laid out for five digits; a shorter number draws the others nearer.
    constexpr int kLaidOutDigits = 5, kMostCounted = 6;
    // Three digits give 2, moving both groups 22 pixels left. Five digits give 0: the current
    // points stay and the maximum gets -22, which moves it right. Six digits give -1 and shifts of
    // -11 and -44, and longer numbers are treated as six.
    const int shorter = kLaidOutDigits - std::min(DigitsOf(points), kMostCounted);
    return {11.0f * static_cast<float>(shorter), 22.0f * static_cast<float>(shorter - 1)};
}

bool MayExtendMonsterPet(const CPetInfo& pet) {
    // The server refuses a pet that is not fond enough of its owner; the mood is what the client knows of that.
    return pet.m_wMood >= kLowestExtendingMood;
}

void CMonsterHandbookPanel::Bind() {
    HideCtrl("win_ec");
    OnClick("btn_ec", [this] { Show(); });
    OnClick("btn_ec_close", [this] { Hide(); });
    OnClick("btn_pg_next", [this] {
        const int count = static_cast<int>(CMonsterHuntMgr::Get().GetMonsterBook().GetCount());
        // With 23 monsters the starts run 0, 4, up to 20: 16 is below 19 and moves on to 20, while
        // 20 is not and stays. The last page then holds three monsters.
        if (m_nPageStart < count - kCardsPerPage) ShowPage(m_nPageStart += kCardsPerPage);
    });
    OnClick("btn_pg_prev", [this] {
        if (m_nPageStart > 0) ShowPage(m_nPageStart -= kCardsPerPage);
    });
    HideCtrl("lbl_huntpt_max");
    HideCtrl("lbl_slash");
    const auto home = [this](std::string_view name) {
        const CCtlBase* label = Find(name).Get();
        return label ? label->GetPosition() : Vec2{};
    };
    // Read before the first ShowHuntPoints, which moves these labels. Later shifts are all taken
    // from these positions, so they do not add up from one refresh to the next.
    m_currentHome = home("lbl_huntpt_cur");
    m_slashHome = home("lbl_slash");
    m_maximumHome = home("lbl_huntpt_max");
    // Without a band the maximum is 0, which leaves the slash and the maximum hidden and hides the
    // hint about the next title.
    const std::optional<HuntBand> band = CMonsterHuntMgr::GetHuntBand();
    ShowHuntPoints(OwnPlayer() ? OwnPlayer()->m_nHuntPoints : 0, band ? band->upper : 0);
    BindCards();

    HideCtrl("namepet");
    OnClick("nameok", [this] { AskToTame(); });
    OnClick("namecancel", [this] {
        HideCtrl("namepet");
        EnableCtrl("win_ec");
    });

    OnMessage<OwnRecordAck>([this] {
        if (const CPlayerInfo* own = OwnPlayer()) ShowHuntPoints(own->m_nHuntPoints, kRefreshedMaximum);
    });
    OnMessage<TameAck>([this] { OnTameAnswer(); });
    // The arriving list draws the page that is current by then, and ShowPage also enables the
    // window that Show left disabled.
    OnMessage<MonsterBookAck>([this] { ShowPage(m_nPageStart); });
}

void CMonsterHandbookPanel::BindCards() {
    for (int card = 0; card < kCardsPerPage; ++card) {
        DisableCtrl(Format("btn_tame%d", card));
        OnClick(Format("btn_tame%d", card), [this, card] { OnCardTame(card); });
    }
}

void CMonsterHandbookPanel::Show() {
    ShowCtrl("win_ec");
    // Until the list arrives.
    DisableCtrl("win_ec");
    m_card.SetEnabled(false);
    m_card.NotifyHidden();
    // Set before the request, because the answer draws from this start.
    m_nPageStart = 0;
    CMonsterHuntMgr::RequestMonsterBook();
}

void CMonsterHandbookPanel::Hide() {
    HideCtrl("win_ec");
    HideCtrl("namepet");
    m_card.SetEnabled(true);
    m_card.NotifyShown();
}

// A maximum of 0 stands for no known goal. The labels are placed before their texts are set, using
// the digits of the new points.
void CMonsterHandbookPanel::ShowHuntPoints(int32_t points, int32_t maximum) {
    const HuntPointShift shift = HuntPointShiftOf(points);
    Find("lbl_huntpt_cur").SetPosition(m_currentHome.x - shift.current, m_currentHome.y);
    Find("lbl_slash").SetPosition(m_slashHome.x - shift.current, m_slashHome.y);
    Find("lbl_huntpt_max").SetPosition(m_maximumHome.x - shift.maximum, m_maximumHome.y);
    if (maximum != 0) {
        ShowCtrl("lbl_slash");
        ShowCtrl("lbl_huntpt_max");
    } else {
        HideCtrl("lbl_huntpt_tips");
    }
    const std::string_view title = CMonsterHuntMgr::GetHunterRankName(maximum);
    Find<CCtlLabel>("lbl_huntpt_tips")
        .SetTextF("您距离\"%s\"成就还差%d点狩猎值。", title, SaturatingSub(maximum, points));
    Find<CCtlLabel>("lbl_huntpt_cur").SetNumber(points);
    Find<CCtlLabel>("lbl_huntpt_max").SetNumber(maximum);
}

// Does not store the start. Tame works out the chosen monster from m_nPageStart, so callers must
// pass that same value or a click would tame another monster than the one drawn.
void CMonsterHandbookPanel::ShowPage(int start) {
    CMonsterBook& book = CMonsterHuntMgr::Get().GetMonsterBook();
    const std::span<const CMonsterBookEntry> entries = book.Collect(start, kCardsPerPage);
    for (int card = 0; card < kCardsPerPage; ++card) {
        const auto index = static_cast<size_t>(card);
        ShowCard(card, index < entries.size() ? &entries[index] : nullptr);
    }
    EnableCtrl("btn_pg_prev", start > 0);
    EnableCtrl("btn_pg_next", start < static_cast<int>(book.GetCount()) - kCardsPerPage);
    EnableCtrl("win_ec");
    // A monster that the last list showed for the first time is announced now that the player sees the book.
    book.NotifyNew();
}

void CMonsterHandbookPanel::ShowCard(int card, const CMonsterBookEntry* entry) {
    // Clears what the previous page left in the view, so neither its model nor the unknown picture
    // stays behind the new monster.
    Find<CCtlAvtShow>(Format("avt_monster%d", card)).With([](CCtlAvtShow& view) {
        view.Clear();
        view.SetOverlayPicture("");
    });
    // The last page can have fewer entries than cards; the spare ones look unknown and cannot be
    // tamed.
    if (!entry) {
        ShowUnknown(card);
        DisableCtrl(Format("btn_tame%d", card));
        return;
    }
    const CMonsterInfo& monster = *entry->info;
    const int state = static_cast<int>(entry->state);
    const int points = std::max<int>(entry->value, 0);
    const int needed = CMonsterInfo::kRequiredValue;
    if (entry->state == MonsterState::Unseen) {
        ShowUnknown(card);
    } else {
        ShowTameSegments(card, points, needed);
        ShowMonsterModel(card, *entry);
        ShowMonsterNumbers(card, entry->number);
        Find<CCtlLabel>(Format("lbl_avt_tips%d", card))
            .SetText("高级怪兽需6名玩家共同游戏,才可开局游戏")
            .SetVisible(monster.tier == kHighLevelTier);
    }

    const CPlayerInfo* own = OwnPlayer();
    const CPetInfo* kept = nullptr;
    // Looks for a pet of the monster's kind among the player's own. Without an own record the span
    // is empty, and the monster counts as not kept.
    for (const std::optional<CPetInfo>& pet :
         own ? std::span(own->m_apPet) : std::span<const std::optional<CPetInfo>>()) {
        if (pet && pet->m_nKind == monster.petKind) {
            kept = &*pet;
            break;
        }
    }
    const bool tamable = entry->state == MonsterState::Caught;
    // Kept for the click: it decides whether a name is asked for, which request is sent and which
    // notice follows.
    m_cards[static_cast<size_t>(card)].newPet = !kept;
    // Only a caught monster can be tamed. A kept one is then judged by its pet's mood, whatever
    // its points, and a new one needs the full points.
    EnableCtrl(Format("btn_tame%d", card), tamable && (kept ? MayExtendMonsterPet(*kept) : points >= needed));
    Find<CCtlLabel>(Format("lbl_tamept_tips%d", card)).SetTextF("%d/%d", std::min(points, needed), needed);
    SetCardState(card, state, monster.name);
}

void CMonsterHandbookPanel::ShowUnknown(int card) {
    Find<CCtlAvtShow>(Format("avt_monster%d", card)).With([](CCtlAvtShow& view) {
        view.SetOverlayPicture(kUnknownPicture, kPictureFolder);
        view.SetVisible(true);
    });
    ShowMonsterNumbers(card, 0);
    HideCtrl(Format("lbl_avt_tips%d", card));
    SetCardState(card, 0, {});
}

// Returning early leaves the view as ShowCard cleared it, with no model.
void CMonsterHandbookPanel::ShowMonsterModel(int card, const CMonsterBookEntry& entry) {
    CCtlAvtShow* view = Find<CCtlAvtShow>(Format("avt_monster%d", card)).Get();
    if (!view) return;
    CPetInfo record = entry.info->MakePetRecord();
    std::unique_ptr<CAvatar> model;
    {
        // The inner block closes the pets pack before the motion pack is opened for the idle move
        // below.
        const CPackScope pack(AvatarPack::kPets);
        model = CreatePetAvatar(record);
    }
    if (!model) return;
    view->SetLayoutMode(ShowLayout::Companion);
    if (const auto placement = MonsterPlacementOf(record.m_nKind)) {
        view->SetViewScale(placement->factor);
        view->SetViewOffset(placement->offset.x, placement->offset.y, placement->offset.z);
    }
    view->SetVisible(true);
    const CPackScope motions(MotionPack::kPet);
    view->SetModelNode(std::move(model));
    if (record.m_byStage != 0) view->SetPetWithStage(PetAction::kIdle, record.m_nKind, true, false, record.m_byStage);
    else view->SetPet(PetAction::kIdle, record.m_nKind, true, false);
}

void CMonsterHandbookPanel::ShowTameSegments(int card, int points, int needed) {
    const int shown = TamePipsOf(points, needed);
    // Row 0 has no pips. Both other rows are filled alike, so whichever SetCardState shows has the
    // right progress.
    for (int row = 1; row < kStateRows; ++row) {
        for (int pip = 0; pip < kPips; ++pip) ShowCtrl(Format("lbl_tamept_seq%d%d%d", card, row, pip), pip < shown);
    }
}

void CMonsterHandbookPanel::ShowMonsterNumbers(int card, int number) {
    for (int row = 0; row < kStateRows; ++row)
        Find<CCtlNumLabel>(Format("numlbl_num%d%d", card, row)).SetNumber(number);
}

// Shows the one row that matches the state; a number outside 0 to 2 hides them all. Only rows 1
// and 2 have a name, and the points text goes with them.
void CMonsterHandbookPanel::SetCardState(int card, int state, std::string_view name) {
    for (int row = 0; row < kStateRows; ++row) ShowCtrl(Format("win_monster_info%d%d", card, row), row == state);
    const bool known = state == 1 || state == 2;
    if (known) Find<CCtlLabel>(Format("lbl_name%d%d", card, state)).SetText(name);
    ShowCtrl(Format("lbl_tamept_tips%d", card), known);
}

// The chosen card is remembered because the taming may go through the naming window and the
// question first, and the server's answer comes later still.
void CMonsterHandbookPanel::OnCardTame(int card) {
    m_nChosenCard = card;
    if (m_cards[static_cast<size_t>(card)].newPet) {
        Find<CCtlEdit>("Petname").SetText("");
        ShowCtrl("namepet");
        DisableCtrl("win_ec");
        return;
    }
    Tame();
}

void CMonsterHandbookPanel::AskToTame() {
    HideCtrl("namepet");
    // Declining returns to the naming window with the book still disabled. Agreeing leads to Tame,
    // which enables the book again.
    Ask(
        MessageKind::OkCancel, "您是否要驯服该怪兽为您的宠物？", [this] { Tame(); }, [this] { ShowCtrl("namepet"); });
}

void CMonsterHandbookPanel::Tame() {
    // Looks the monster up again by its place in the whole book: page start 8 and card 2 give
    // entry 10. The request carries the entry's own number, not that place.
    const std::span<const CMonsterBookEntry> chosen =
        CMonsterHuntMgr::Get().GetMonsterBook().Collect(m_nPageStart + m_nChosenCard, 1);
    if (!chosen.empty()) {
        const auto monster = static_cast<uint8_t>(chosen.front().number);
        if (m_cards[static_cast<size_t>(m_nChosenCard)].newPet) {
            CMonsterHuntMgr::RequestTameNamed(monster, Find<CCtlEdit>("Petname").GetText());
        } else {
            CMonsterHuntMgr::RequestTame(monster);
        }
    }
    // Runs even when no entry was found, since the naming step had disabled the book and it would
    // otherwise stay locked.
    EnableCtrl("win_ec");
}

// The notice reads the flag before the new list is asked for, because redrawing with that list
// sets it anew, and a monster just tamed may then count as kept.
void CMonsterHandbookPanel::OnTameAnswer() {
    // A refusal has had its box from the hunt manager already.
    if (CMonsterHuntMgr::Get().GetLastResult() == 0) {
        Notice(m_cards[static_cast<size_t>(m_nChosenCard)].newPet ? "您已成功驯服该怪兽，请去伙伴信息中查看吧！"
                                                                  : "该怪兽可携带时间已增加，请去伙伴栏中查看");
    }
    CMonsterHuntMgr::RequestMonsterBook();
}
