/*
 * Shows the results of a VQ game and plays them out in timed steps. AddRow fills a line at once
 * and, for the own player, also stores the win, experience, lottery and task that the steps in
 * Update show later. The steps wait for the first row, while the closing time runs from Load, so
 * the dialog ends even if no row comes. The button and the closing time both end in Finish, which
 * picks the next screen.
 */
#include "dialog/play/StatisticDlgVQ.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Random.h"
#include "data/item/BabyLevels.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "net/msg/Hall.h"
#include "note/keyseq/VQFamilyRules.h"
#include "note/keyseq/VQRules.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"

using namespace Ctl2D;

namespace {

// Indexed by team; a name whose team is past the end keeps the colour that the layout gave it.
constexpr Color kTeamColors[] = {0xFFFFFECF, 0xFFFFA500, 0xFF4FE400, 0xFF53C8FF};
constexpr int32_t kMaxShownExperience = 99999;
constexpr uint32_t kRevealMs = 300, kExperienceMs = 1500, kPauseMs = 500;
// The first is the wait before the prize is shown, the second the time between two random numbers
// until then.
constexpr uint32_t kLotteryMs = 300, kLotteryRollMs = 100;
constexpr int kLotteryNumbers = 1000;
/// The players' heads in their rows.
constexpr Vec3 kHeadOffset{0, -135, 0};
constexpr float kHeadScale = 5.5f;
constexpr int kRowSound = 20, kExperienceSound = 21, kVerdictSound = 22, kLevelUpSound = 36, kAwardSound = 90,
              kUpgradeSound = 295;
/// From this level a level gained is told in a box of its own.
constexpr int kUpgradeBoxLevel = 5;
/// The award items, by the row's award 1 to 4.
constexpr int32_t kAwardItems[] = {100905, 100906, 1120001, 1120002};
// A name and the row's number make a control's name, such as perfect1. The order must match that
// of the values in AddRow.
constexpr const char* kColumns[] = {"perfect", "great", "cool", "bad", "miss", "combo", "score"};

}  // namespace

CStatisticDlg_VQ::CStatisticDlg_VQ(VQResultSetup setup)
    : CDlgBase({.layout = std::string(VQResultFolderOf(setup.variant)) +
                          (IsPetVariant(setup.variant) ? "QelStatistic_VQ_Pet.xml" : "QelStatistic_VQ.xml"),
                .effects = DlgEffect::Fade}),
      m_setup(setup),
      m_gifts(*this, VQFestivalOf(CClientConfig::Get().Session().eventKind), setup.spectator) {}

CStatisticDlg_VQ::CStatisticDlg_VQ(VQResultSetup setup, uint8_t familyWinSide, uint8_t familyEmblemSide)
    : CStatisticDlg_VQ(setup) {
    // Having a value here, even 0, is what marks the family mode in AddRow.
    m_familyWinSide = familyWinSide;
    m_familyEmblemSide = familyEmblemSide;
}

void CStatisticDlg_VQ::Load() {
    for (const char* name : {"YouWin", "YouLose", "exp", "expadd", "expall", "MissionDlg"}) HideCtrl(name);
    // The experience rolls up to what was gained; a number label that does not roll would stay at 0.
    for (const char* name : {"exp", "expadd", "expall"})
        Find<CCtlNumLabel>(name).Call(&CCtlNumLabel::EnableRolling, true);
    for (int row = 1; row <= kRowCount; ++row) {
        HideCtrl(Format("rank%d", row));
        HideCtrl(Format("levelup%d", row));
        HideCtrl(Format("Rank%d", row));
        Find<CCtlLabel>(Format("nick%d", row)).SetText("");
    }
    // The two layouts differ: only the pet one has its experience bar set up here, and only the
    // other its emblem window.
    if (IsPetVariant(m_setup.variant))
        Find<CCtlProgressBar>("pro_exp").With([](CCtlProgressBar& bar) {
            bar.SetRange(0, 100);
            bar.SetPos(100);
        });
    if (!IsPetVariant(m_setup.variant)) {
        HideCtrl("GetEmblem");
        Find<CCtlLabel>("emblemlabel").SetText("成功夺取对方家族徽章");
        OnClick("emblemok", [this] { HideCtrl("GetEmblem"); });
    }
    HideCtrl("win_lingqu");
    for (const char* name : {"growvalue", "growvalue1", "growvalue2"}) HideCtrl(name);
    OnClick("close", [this] { HideCtrl("win_lingqu"); });
    m_gifts.Load();
    // Stays off until a row has come, so the results cannot be dismissed before they are there.
    DisableCtrl("ok");
    OnClick("ok", [this] { Finish(); });
    OnClick("saverecord", [this] {
        m_bSaveReplay = true;
        HideCtrl("saverecord");
    });
    // Whatever comes or does not, the dialog ends by itself.
    m_nCloseAt = LocalTime().Now();
    Send(ResultRowsReq{.taskFree = m_setup.taskFree});
    // The matches' areas have no activities to count.
    if (const uint16_t area = CRoomData::Get().m_wAreaId; area != Area::kMatch && area != Area::kStageMatch) {
        Send(ActivityListReq{});
        Send(ActivityCounterReq{});
    }
}

void CStatisticDlg_VQ::AddRow(const VQResultRow& row, int index, const std::string& name, uint8_t team, bool own) {
    if (index < 0 || index >= kRowCount) return;
    const int number = index + 1;
    // The first row starts the closing time anew, so that the wait for the server does not shorten
    // the time to read.
    if (!std::exchange(m_bRowsPresent, true)) m_nCloseAt = LocalTime().Now();
    EnableCtrl("ok");
    const CtlHandle<CCtlLabel> nick = Find<CCtlLabel>(Format("nick%d", number)).SetText(name);
    if (team < std::size(kTeamColors)) nick.SetTextColor(kTeamColors[team]);
    ShowCtrl(Format("Rank%d", number));
    ShowHead(number, row.slot, name);
    // The seat may hold someone else than the row tells of, so its record is passed on only if the
    // names agree.
    const CPlayerInfo* player = row.slot < kSeatCount ? CRoomData::Get().GetPlayer(row.slot) : nullptr;
    m_gifts.AddRow(number, player && player->m_szName == name ? player : nullptr, own,
                   row.placement != VQResultRow::kNoPlacement);
    const int32_t values[] = {row.perfect, row.great, row.cool, row.bad, row.miss, row.combo, row.score};
    for (size_t column = 0; column < std::size(kColumns); ++column)
        Find<CCtlLabel>(Format("%s%d", kColumns[column], number)).SetNumber(values[column]);
    // A row without a placement shows 0.
    const int placement = row.placement == VQResultRow::kNoPlacement ? 0 : row.placement;
    Find<CCtlLabel>(Format("rank%d", number)).SetNumber(placement);
    // The rank and the level-up mark exclude each other: a row that gained a level shows the mark
    // instead of its number.
    ShowCtrl(Format("rank%d", number), row.levels == 0);
    ShowCtrl(Format("levelup%d", number), row.levels > 0);
    if (row.levels > 0) CSoundEffectMgr::Get().PlaySE(kLevelUpSound);
    if (IsPetVariant(m_setup.variant)) {
        Find<CCtlLabel>(Format("petscore%d", number)).SetNumber(row.petScore);
        if (own) {
            // The bar runs from 0 to 100, as Load has set it, so it takes a percentage, while the
            // label beside it shows the plain amount.
            Find<CCtlProgressBar>("pro_exp").With(
                [&](CCtlProgressBar& bar) { bar.SetPos(LevelExpPercent(row.petLevel, row.petExperience)); });
            Find<CCtlLabel>("petexp_num").SetTextF("%d EXP", row.petExperience);
        }
    }
    if (!own) return;
    // Without an own row the steps show neither a verdict nor the mission hint.
    m_bOwnRow = true;
    // The room's record has had the levels of this game added.
    if (const CPlayerInfo* player = CRoomData::Get().GetPlayer(row.slot)) m_setup.ownLevel = player->m_wLevel;
    // Needs the level read just above. The box opens from level 6 on; at 5 there is only the mark
    // in the row.
    if (row.levels > 0 && m_setup.ownLevel > kUpgradeBoxLevel) {
        ShowMsgBox(MessageKind::Upgrade).SetDiscount(m_setup.ownLevel);
        CSoundEffectMgr::Get().PlaySE(kUpgradeSound);
    }
    // Awards count from 1, so award 3 takes entry 2, which is 1120001; 0 is none.
    if (row.award >= 1 && row.award <= std::size(kAwardItems)) {
        CSoundEffectMgr::Get().PlaySE(kAwardSound);
        ShowMsgBox(MessageKind::TreasureAward).SetGotoHint(kAwardItems[row.award - 1]);
    }
    if (row.timeExempt == 0) m_notice.Offer(row.onlineMinutes, LocalTime().Now());
    // The window opens with numbers rolling and cannot be closed until step 5 has put the prize in
    // their place.
    if (row.lottery != 0) {
        m_lottery = row.lottery;
        ShowCtrl("win_lingqu");
        DisableCtrl("close");
        ShowCtrl("hua");
        m_nLotteryStamp = LocalTime().Now();
    }
    // Must stay ahead of ShowFamilyResult, which replaces this verdict with the family's.
    m_bOwnWin = IsVQWin(m_setup.freeLayout, m_setup.players, m_setup.teams, row.placement);
    m_nExperience = std::min(row.experience, kMaxShownExperience);
    // In the family mode the second short is the emblem count, not experience.
    m_nBonus = (m_familyWinSide ? 0 : row.secondShort) + row.extraExperience;
    if (m_familyWinSide) ShowFamilyResult(row);
    m_bLevelGained = row.levels > 0;
    m_bTaskOpen = row.taskOpen != 0;
    Find<CCtlLabel>("G1").SetNumber(row.reward);
    Find<CCtlLabel>("G2").SetText("0");
    Find<CCtlLabel>("G").SetNumber(row.reward);
}

// Puts the player's figure in the row. The control is optional in the layout, and it is hidden if
// the seat is empty or its player has another name.
void CStatisticDlg_VQ::ShowHead(int number, uint8_t slot, const std::string& name) {
    const CPlayerInfo* player = slot < kSeatCount ? CRoomData::Get().GetPlayer(slot) : nullptr;
    const auto view = FindOptional<CCtlAvtShow>(Format("PlayerHead%d", number));
    // Only the room's players have a figure to show.
    view.SetVisible(player && player->m_szName == name);
    CCtlAvtShow* show = view.Get();
    if (!show || !player || player->m_szName != name) return;
    // Open to the end of the method, so that both the figure and its motion are fetched within it.
    const CPackScope pack(AvatarPack::kPlayers);
    show->Clear();
    show->SetViewOffset(kHeadOffset.x, kHeadOffset.y, kHeadOffset.z);
    show->SetViewScale(kHeadScale);
    show->AttachModel(CreateAvatar(*player), player->IsMale());
    // The figure stands at ease in one motion of the idle list, over and over.
    if (CAvatar* model = show->GetModel())
        model->PlayMotion(CMotionDb::Get().GetRandomMotion(MotionList::kIdle, player->IsMale()), true, true);
}

void CStatisticDlg_VQ::ShowFamilyResult(const VQResultRow& row) {
    const CRoomData& room = CRoomData::Get();
    const std::optional<size_t> ownSide = FamilySideOf(room.m_aFamilyTurnSlots, room.m_byOwnSlot);
    // An own slot past the seats belongs to someone who does not dance, which IsFamilyWin is told
    // apart from the side.
    const bool dances = room.m_byOwnSlot < kSeatCount;
    m_bOwnWin = IsFamilyWin(*m_familyWinSide, ownSide, dances);
    const bool emblem = IsFamilyWin(m_familyEmblemSide.value_or(255), ownSide, dances);
    // The window needs both a count of emblems and the emblem side being the player's own; the
    // verdict above stands either way.
    if (row.secondShort == 0 || !emblem) return;
    // The emblem taken from the other family.
    Find("emblemshow").SetPicture(Format("Emblem\\Big%d.an", int{row.firstShort}));
    Find<CCtlLabel>("emblemnum").SetTextF("X%d", int{row.secondShort});
    ShowCtrl("GetEmblem");
}

void CStatisticDlg_VQ::Update() {
    const ILocalTime& clock = LocalTime();
    m_notice.Update(clock.Now());
    m_gifts.Update(m_nRevealed > 0);
    // Rolls only while m_lottery has a value; step 5 takes it away.
    if (m_lottery && clock.CheckElapsed(m_nLotteryStamp, kLotteryRollMs, true))
        Find<CCtlLabel>("bai").SetNumber(Rand() % kLotteryNumbers);
    // Stands before the test for rows, or a dialog that got none would stay for good. m_nCloseAt
    // is the start of the wait, not its end.
    if (clock.HasElapsed(m_nCloseAt, kAutoCloseMs)) return Finish();
    if (!m_bRowsPresent) return;
    // The steps run through the rows, the experience, a pause, the verdict, the lottery prize and
    // the mission hint; 7 matches no case, so nothing more happens.
    switch (m_nStep) {
    case 1:
        if (clock.CheckElapsed(m_nRevealStamp, kRevealMs, true)) RevealNext();
        break;
    case 2:
        if (!clock.HasElapsed(m_nRevealStamp, kExperienceMs)) break;
        for (const char* name : {"exp", "expadd"}) ShowCtrl(name);
        ShowCtrl("expall", !IsPetVariant(m_setup.variant));
        m_nRevealStamp = clock.Now();
        // Without experience there is nothing to roll.
        m_nStep = 4;
        if (m_nExperience > 0) {
            Find<CCtlNumLabel>("exp").With([&](CCtlNumLabel& n) { n.RollTo(m_nExperience); });
            Find<CCtlNumLabel>("expadd").With([&](CCtlNumLabel& n) { n.RollTo(m_nBonus); });
            // An experience of 120 and a bonus of 30 roll to 150. The cap was put on the
            // experience alone, so the sum may pass it.
            Find<CCtlNumLabel>("expall").With([&](CCtlNumLabel& n) { n.RollTo(m_nExperience + m_nBonus); });
            CSoundEffectMgr::Get().PlaySE(kExperienceSound);
            m_nStep = 3;
        }
        break;
    case 3:
        if (clock.CheckElapsed(m_nRevealStamp, kPauseMs, true)) m_nStep = 4;
        break;
    case 4:
        if (clock.CheckElapsed(m_nRevealStamp, kPauseMs, true)) ShowOwnResult();
        break;
    case 5:
        if (!clock.CheckElapsed(m_nRevealStamp, kLotteryMs, true)) break;
        m_nStep = 6;
        // Emptying m_lottery also stops the rolling above, which would otherwise write over the
        // prize.
        if (const std::optional<int32_t> prize = std::exchange(m_lottery, std::nullopt)) {
            for (const char* name : {"bai", "hqian"}) Find<CCtlLabel>(name).SetNumber(*prize);
            EnableCtrl("close");
            HideCtrl("hua");
        }
        break;
    case 6:
        if (!clock.CheckElapsed(m_nRevealStamp, kPauseMs, true)) break;
        m_nStep = 7;
        // The hint is for an own player with a task still open who gained no level in this game.
        if (m_bOwnRow && !m_bLevelGained && m_bTaskOpen) ShowMissionHint();
        break;
    default: break;
    }
}

void CStatisticDlg_VQ::RevealNext() {
    // The call after the last row reveals nothing and only moves on, so the experience waits one
    // more interval.
    if (m_nRevealed >= m_nRowCount) {
        m_nStep = 2;
        return;
    }
    ++m_nRevealed;
    FindOptionalEffect(Format("tranwinRank%d", m_nRevealed)).Restart();
    CSoundEffectMgr::Get().PlaySE(kRowSound);
}

void CStatisticDlg_VQ::ShowOwnResult() {
    // Set before the return below, or a spectator's dialog would stay in step 4 and never get to
    // the later ones.
    m_nStep = 5;
    // What the game has grown, outside the matches' and the contests' areas.
    if (CRoomData::Get().m_wAreaId < Area::kMatch && (m_byGrowKind == 1 || m_byGrowKind == 2)) {
        ShowCtrl("growvalue");
        ShowCtrl(m_byGrowKind == 1 ? "growvalue1" : "growvalue2");
        FindEffect("scalgrow").Restart();
    }
    if (!m_bOwnRow || m_setup.spectator) return;
    ShowCtrl(m_bOwnWin ? "YouWin" : "YouLose");
    FindOptionalEffect(m_bOwnWin ? "scalewin" : "scalelose").Restart();
    CSoundEffectMgr::Get().PlaySE(kVerdictSound);
}

void CStatisticDlg_VQ::ShowMissionHint() {
    const auto put = [this](std::string_view name, const char* text) {
        // A hint may lack one of its lines; the label then keeps its text.
        if (text) Find<CCtlLabel>(name).SetText(text);
    };
    put("Notice0", "注意：在任务没有完成之前进行的");
    put("Notice1", "游戏将不再获得经验值。");
    if (const std::optional<MissionHint> hint = MissionHintOf(m_setup.ownLevel)) {
        put("Mission0", hint->first);
        put("Mission1", hint->second);
    }
    ShowCtrl("MissionDlg");
}

void CStatisticDlg_VQ::Finish() {
    // Update calls this again on each pass once the time is up, and the button may be pressed as
    // well; only the first call counts.
    if (IsClosing()) return;
    // A player put out of the room meanwhile goes to the hall.
    const CRoomData& room = CRoomData::Get();
    // The slot is checked against the array before it is used as an index; an own slot outside it
    // counts as not removed and leads to the room.
    const bool removed = room.m_byOwnSlot < kPlaceCount && room.m_aSlotState[room.m_byOwnSlot] == SlotState::Removed;
    m_nextState = removed ? StateId::CommunityHall : StateId::Room;
    CCameraMgr::Get().ClearCamera();
    Close();
}
