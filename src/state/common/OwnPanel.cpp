/*
 * Fills the panel that shows the player's own name, level, results, money and figure, and writes
 * the chat lines that greet well-known players. Bind subscribes to the own record, and each time
 * it is reported the Show methods fill the panel from it; the acknowledgements for balances and
 * partners refresh money alone. The panel's kind decides which value some labels carry. The time
 * of the last own announcement is kept in CPlayerInfoMgr, not here, so the pause between two of
 * them does not depend on this panel.
 */
#include "state/common/OwnPanel.h"

#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/ChatBar.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Hall.h"
#include "net/msg/Partner.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/KeyMapper.h"

using namespace Ctl2D;

namespace {

constexpr Vec3 kFigureOffset{-5, 2, 0};
constexpr float kFigureScale = 2.6f;
constexpr float kFigureYaw = -30;
/// The panel's pose, alone or with a companion.
constexpr int kFigureMotion = 3;
// A larger figure is shown as 99999; the record keeps its true value.
constexpr int32_t kShownLimit = 99999;
constexpr uint32_t kAnnouncePeriodMs = 300'000;

// A band reaches from `from` up to the next row's `from`. The rows must stay in ascending order,
// because FameAnnouncementFor searches them by bisection.
struct FameBand {
    int32_t from;
    const char* prefix;
    // Starts with the bracket that closes the one opened before the fame in the announcement's
    // format.
    const char* suffix;
    Color color;
    bool bold;
};

constexpr Color kOrange = 0xFFFFA500, kRed = 0xFFFF2525, kGreen = 0xFF5DFF4C;
// clang-format off
constexpr FameBand kFameBands[] = {
    {1296, "玩家", ")粉墨登场，目前正处于大厅中", kOrange, false},
    {2952, "Tarvio红人", ")大驾光临，目前正处于大厅中", kWhite, true},
    {5280, "[知名度小喇叭]:大明星", ")华丽现身，鲜花掌声欢迎", kRed, false},
    {21312, "[知名度大喇叭]：无人不知的", "）缤纷登场，鲜花掌声欢迎", kGreen, false},
    {31707, "[知名度大喇叭]：声名赫赫的", ")华丽登场", kGreen, false},
    {46107, "[知名度大喇叭]：天空一声巨响！", ")闪亮登场", kWhite, true},
    {121968, "[知名度大喇叭]：地球人都知道的", ")霸气登场", kGreen, false},
    {233088, "[知名度大喇叭]：脚踩七彩祥云！天皇巨星", ")高调登场", kWhite, true},
    {460944, "[知名度大喇叭]：紫气环绕，大红大紫的", ")高调登场", kWhite, true},
};
// clang-format on
/// Others' arrivals are announced in the first two bands only.
constexpr size_t kArrivalBands = 2;

// A level runs from the threshold of the level below to its own: between 1000 and 3000, an
// experience of 1500 gives 500 * 100 / 2000 = 25. An empty span gives 0 instead of a division by
// zero.
int PercentOfLevel(const CPlayerInfo& player) {
    const int64_t start = LevelThreshold(player.m_wLevel - 1), end = LevelThreshold(player.m_wLevel);
    if (end <= start) return 0;
    return static_cast<int>(std::clamp<int64_t>((player.m_nExp - start) * 100 / (end - start), 0, 100));
}

}  // namespace

std::optional<FameAnnouncement> FameAnnouncementFor(std::string_view name, int32_t fame, bool ownEntrance) {
    // Finds the first band that starts above the fame; the one before it applies. A fame of 3000
    // stops at 5280 and yields band 1, 1296 yields band 0, and 1295 yields no announcement.
    const auto above = std::ranges::upper_bound(kFameBands, fame, {}, &FameBand::from);
    if (above == std::begin(kFameBands)) return std::nullopt;
    const auto band = static_cast<size_t>(above - std::begin(kFameBands)) - 1;
    if (!ownEntrance && band >= kArrivalBands) return std::nullopt;
    const FameBand& row = kFameBands[band];
    // The sixth, eighth and ninth bands leave the second byte as it was.
    const bool clears = band < 5 || band == 6;
    return FameAnnouncement{Format("%s%s(知名度%d%s", row.prefix, name, fame, row.suffix), row.color, row.bold, clears};
}

void COwnPanel::Bind() {
    const bool hall = m_kind == OwnPanelKind::Hall;
    Find<CCtlProgressBar>("exp_progress").With([](CCtlProgressBar& bar) { bar.GetLabel().SetVisible(false); });
    if (hall) {
        // Arms the entrance line, which the first own record after this uses up.
        m_bFirstShow = true;
        CPlayerInfoMgr::Get().m_byAnnounceC = true;
        HideCtrl("charY");
        // Stays blank until GradeAck brings the grade.
        Find<CCtlLabel>("charduanwei").With([this](CCtlLabel& label) {
            label.SetText("");
            Send(GradeReq{});
        });
    }
    Listen(CPlayerInfoMgr::Get().m_onOwnRecord, [this](CPlayerInfo& own) {
        CKeyMapper::Get().SetDeviceFilter(own.m_byDevice == InputDeviceMode::Keyboard ? InputDevice::Keyboard
                                                                                      : InputDevice::DanceMat);
        own.UpdatePointLevel();
        ShowRecord(own);
        ShowExperience(own);
        ShowMoney(own);
        ShowFigure(own);
        if (m_kind != OwnPanelKind::Hall) return;
        Send(PetGrowthReq{});
        AnnounceOwnEntrance(own);
    });
    OnMessage<GradeAck>([this](const GradeAck& ack) {
        // An answer that carries a name, or a result other than 0, leaves the label as it is.
        if (ack.result == 0 && ack.name.empty()) Find<CCtlLabel>("charduanwei").SetNumber(ack.grade);
    });
    OnMessage<PartnerCreateAck>([this] {
        if (const CPlayerInfo* own = OwnPlayer()) Find<CCtlLabel>("charM").SetNumber(own->m_nMCoin);
    });
    // The player cache has taken the balances into the own record.
    OnMessage<BalancesAck>([this] {
        if (const CPlayerInfo* own = OwnPlayer()) ShowMoney(*own);
    });
}

// Someone else's arrival only adds a chat line. The player's own also stamps the time from which
// the next five minutes are counted; a fame too low for a line leaves that stamp untouched.
void COwnPanel::AnnounceArrival(const CPlayerInfo& player, bool ownEntrance) {
    const auto line = FameAnnouncementFor(player.m_szName, player.m_nFame, ownEntrance);
    if (!line) return;
    m_chat.AddChatLine(ChatList::Main, {line->text, line->color, player.m_szName, line->bold});
    if (!ownEntrance) return;
    CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
    cache.m_nAnnounceTime = LocalTime().Now();
    if (line->clearsSecondByte) cache.m_byAnnounceB = false;
}

void COwnPanel::AnnounceOwnEntrance(const CPlayerInfo& own) {
    const CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
    const bool due = LocalTime().Now() - cache.m_nAnnounceTime > kAnnouncePeriodMs;
    // The exchange comes first so that the first record clears the flag even when no line is due;
    // otherwise a later record could announce an entrance long past.
    if (std::exchange(m_bFirstShow, false) && due && cache.m_byAnnounceC) AnnounceArrival(own, true);
}

void COwnPanel::ShowRecord(const CPlayerInfo& own) {
    Find<CCtlLabel>("charname")
        .SetText(own.m_szName)
        .SetTextColor(IsMasterLevel(own.m_wLevel) ? kMasterNameColor : kWhite);
    Find<CCtlLabel>("charlevel").SetText(LevelText(own.m_wLevel));
    Find<CCtlLabel>("charperformance").SetTextF("%d胜 %d负", own.m_nWins, own.m_nLosses);
    Find<CCtlLabel>("charwinrate").SetTextF("%.2f%%", WinPercent(own, Rate()));
    if (m_kind == OwnPanelKind::Hall) {
        FindOptional<CCtlLabel>("VQcharperformance").SetTextF("LV %d (%d)", own.m_wFameLevel, own.m_nFame);
        return;
    }
    FindOptional<CCtlLabel>("VQcharperformance").SetTextF("%d胜 %d负", own.m_nWins2, own.m_nLosses2);
    FindOptional<CCtlLabel>("charrank").SetTextF("LV %d (%d)", own.m_wFameLevel, own.m_nFamePoints);
}

// Draws count as games: 6 wins, 2 draws and 2 losses give 60. With AllModes, 4 more wins and 6
// more losses make it 10 of 20, or 50. The sums are done in double, and a player without games
// gets 0.
double WinPercent(const CPlayerInfo& player, WinRate rate) {
    double wins = player.m_nWins, games = wins + player.m_nDraws + player.m_nLosses;
    if (rate == WinRate::AllModes) {
        wins += player.m_nWins2;
        games += static_cast<double>(player.m_nWins2) + player.m_nLosses2;
    }
    return games > 0 ? 100 * wins / games : 0.0;
}

void COwnPanel::ShowExperience(const CPlayerInfo& own) {
    const int percent = PercentOfLevel(own);
    Find<CCtlProgressBar>("exp_progress").Call(&CCtlProgressBar::SetPos, percent);
    // At the top level only the text gives way; the bar still gets the percentage.
    Find<CCtlLabel>("charexprate").SetText(own.m_wLevel == kTopLevel ? "已到最高级" : Format("%d%%", percent));
    FindOptional<CCtlLabel>("charscore").SetNumber(own.m_nExp);
}

void COwnPanel::ShowMoney(const CPlayerInfo& own) {
    Find<CCtlLabel>("charM").SetNumber(own.m_nMCoin);
    Find<CCtlLabel>("charG").SetNumber(own.m_nGCoin);
    Find<CCtlLabel>("charP").SetNumber(own.m_nPPoint);
    // On a match panel charY carries the Y points. Elsewhere it carries the weekly score, and the
    // Y points go to charrank without the limit.
    if (m_kind == OwnPanelKind::Match) {
        FindOptional<CCtlLabel>("charY").SetNumber(std::min(own.m_nYPoint, kShownLimit));
        return;
    }
    FindOptional<CCtlLabel>("charY").SetNumber(std::min(own.m_nWeeklyScore, kShownLimit));
    FindOptional<CCtlLabel>("charrank").SetNumber(own.m_nYPoint);
}

// Rebuilds the figure from the own record and hands it to the view, with a companion if there is
// one. A layout without AvatarShow returns before an avatar is built.
void COwnPanel::ShowFigure(CPlayerInfo& own) {
    CCtlAvtShow* view = FindOptional<CCtlAvtShow>("AvatarShow").Get();
    if (!view) return;
    std::unique_ptr<CAvatar> figure;
    {
        // The inner block ends this scope before the companion's pack is chosen below.
        const CPackScope pack(AvatarPack::kPlayers);
        figure = CreateAvatar(own);
    }
    view->SetViewOffset(kFigureOffset.x, kFigureOffset.y, kFigureOffset.z);
    // The pet goes with its owner; a baby only when there is no pet.
    if (CPetInfo* pet = own.GetCurPet()) {
        const CPackScope pack(AvatarPack::kPets);
        view->SetModelWithPet(std::move(figure), CreatePetAvatar(*pet), own.IsMale());
        view->PlayActionWithPet(kFigureMotion, pet, true);
    } else if (own.m_nBabyCode == kNoBaby || !own.m_pBaby) {
        // The view may still hold the figure from an earlier record, so it is emptied before the
        // new one is attached.
        view->Clear();
        view->AttachModel(std::move(figure), own.IsMale());
        view->SetViewScale(kFigureScale);
        view->PlayAction(kFigureMotion, true);
    } else {
        // Reached only when the record has both a baby code and the baby's data, so m_pBaby can be
        // dereferenced.
        const CPackScope pack(AvatarPack::kBabies);
        view->SetModelWithBaby(std::move(figure), CreateBabyAvatar(*own.m_pBaby), own.IsMale());
        view->PlayActionWithBaby(kFigureMotion, &*own.m_pBaby, true);
    }
    view->SetOrbit({.yaw = kFigureYaw});
}
