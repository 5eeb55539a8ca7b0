/*
 * Runs the talent scout's office, whose candidates, signings and batch timer all follow the
 * server's answers. Loading binds the controls and handlers and then asks for the reports; an
 * answer fills the four places, restarts the batch countdown and redraws. When that countdown
 * ends, or the player pays, a new batch is asked for and takes the same path. The office's upgrade
 * is left to a component that gets its replies and the speed-up choice from here, and whose level
 * sets the time between batches.
 */
#include "dialog/star/DetectorDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/StarModel.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "data/star/StarLines.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kUpgradeGroup = 0, kBatchGroup = 3;
constexpr int32_t kBatchPrice = 200;
/// What a signed star's costumes have left, in days.
constexpr int32_t kSignedCostumeDays = 7;
constexpr float kPreviewScale = 9.0f, kPreviewDrop = -190.0f;

const FacilityUpgradeLook kUpgradeLook{.facility = FacilityKind::TalentScout,
                                       .question = "需要花费%d星币升级星探，是否升级？",
                                       .levelLabel = "CurLv",
                                       .upgradeButton = "Update",
                                       .tipControl = "UpdateTip",
                                       .runningControls = {"Limit"},
                                       .timeLabel = "Time"};

// The same number means different things in different replies (1 is a full agency here, too few M
// coins below), so each reply has its own table.
const CResultTexts kReportRefusals({{-1, "M币不足！"}, {1, "明星已满"}}, "未知错误");
const CResultTexts kBatchRefusals({{1, "M币不足！"}}, "未知错误");
const CResultTexts kSignRefusals({{1, "M币不足！"}, {2, "明星到达上限"}}, "未知错误");

// The first three follow the order of a star's attributes, the fourth is its growth; the tips
// below run in the same order.
constexpr std::array<std::string_view, 4> kValueLabels = {"GeYi_%d", "YanJi_%d", "WuDao_%d", "ChengZhang_%d"};
constexpr std::array<std::string_view, 4> kValueTips = {"影响唱片的成本与销售价格", "影响电影的成本与销售价格",
                                                        "影响杂志的成本与销售价格", "每次升级艺人所增加的属性总和"};

// The first three numbers fill the part shared with other facilities, the fourth the report
// interval. The order of the rows matters, as a level's row is found by its position.
std::vector<ScoutLevelRow> ReadLevelRows() {
    std::vector<ScoutLevelRow> rows;
    for (const std::vector<int32_t>& row : ReadNumberRows("DetectorInfo.txt", 5)) {
        rows.push_back({{row[0], row[1], row[2]}, row[3]});
    }
    return rows;
}

}  // namespace

StarInfo ReadReportStar(const ReportStar& report) {
    StarInfo star;
    star.name = report.name;
    star.gender = report.gender;
    star.attr = report.attr;
    star.growth = report.growth;
    // The report lists costumes by type, while a star's wear is indexed by position on the figure,
    // so each one is moved to its type's position.
    for (size_t type = 0; type < report.wear.size(); ++type) {
        star.wear[StarCostumeType::kFigurePositions[type]] = report.wear[type];
    }
    return star;
}

// The upgrade gets two ways to send: the star coin request goes out directly, the M coin speed-up
// through the security password.
CDetectorDlg::CDetectorDlg()
    : CAgencyDlg({.closeButton = "Close"}),
      m_upgrade(
          *this, kUpgradeLook, [](const CMsg& request) { Send(request); },
          [](const CMsg& request) { CSecurityPassword::Get().Send(request); }) {}

CDetectorDlg::~CDetectorDlg() {
    // The batch group was added by Load() to the timer manager that other dialogs share, so it is
    // taken away with this dialog. The upgrade's group is left alone.
    CTimerMgr::Get().RemoveGroup(kBatchGroup, false);
}

void CDetectorDlg::Load() {
    m_levelRows = ReadLevelRows();
    OnMessage(this, &CDetectorDlg::OnReports);
    OnMessage(this, &CDetectorDlg::OnSignReply);
    OnMessage(this, &CDetectorDlg::OnNewBatchReply);
    OnMessage<UpgradeAck>([this](const UpgradeAck& ack) { m_upgrade.OnUpgradeReply(ack); });
    OnMessage<FacilitySpeedUpAck>([this](const FacilitySpeedUpAck& ack) { m_upgrade.OnUpgradeSpeedUpReply(ack); });
    SetEffects(DlgEffect::All);

    LoadDlgLayout("SuperStarDialog\\DetectorDlg\\DetectorDlg.xml");
    OnClick("Submit", [this] { OnNewBatch(); });
    Find<CCtlStatic>("WinDetectorDlg").Call(&CCtlStatic::EnableWheelScroll, true);
    for (size_t place = 0; place < kReportCount; ++place) {
        const int i = static_cast<int>(place);
        Find(Format("StarAvatar_%d", i));
        for (size_t value = 0; value < kValueLabels.size(); ++value) {
            SetCtrlTip(Format(kValueLabels[value], i), kValueTips[value]);
        }
        OnClick(Format("Buy_%d", i), [this, place] { OnBuy(place); });
    }

    m_speedUp.Init();
    OnClick("SpeedUp", [this] { OnSpeedUpButton(); });
    Listen(m_speedUp.listeners, [this](int row) { m_upgrade.OnSpeedUpChosen(row); });
    m_speedUp.Hide();

    CTimerMgr& timers = CTimerMgr::Get();
    timers.AddGroup(kBatchGroup);
    timers.AddListener(kBatchGroup, Lifetime(), [this](const TimerKey&) { OnBatchTimerEnd(); });
    // The copy keeps just the facility part of each row; the report intervals stay in m_levelRows,
    // which therefore has to be read before this.
    m_upgrade.Init({m_levelRows.begin(), m_levelRows.end()});
    // Sent last, when the handlers, the controls and the batch group that the answer needs are in
    // place.
    Send(ScoutReportsReq{});
}

void CDetectorDlg::Update() {
    const CTimerMgr& timers = CTimerMgr::Get();
    Find<CCtlLabel>("NextTime").SetText(CTimerMgr::FormatTime(timers.GetRemainingSeconds(kBatchGroup)));
    if (m_speedUp.IsShown()) m_speedUp.Refresh(timers.GetRemainingSeconds(kUpgradeGroup));
}

// Batches.

void CDetectorDlg::OnReports(const ScoutReportsAck& ack) {
    // A refusal leaves the candidates and the countdown as they were.
    if (ack.result != 0) {
        kReportRefusals.Show(ack.result);
        return;
    }
    m_batchValue = ack.batchValue;
    SetReports(ack.reports);
    // A negative time is raised to 0 before the cast, since -1 would turn into more than four
    // billion seconds.
    CTimerMgr::Get().RestartCountdown(kBatchGroup, static_cast<uint32_t>(std::max(ack.nextBatchSeconds, 0)));
    ShowReports();
}

void CDetectorDlg::OnNewBatch() {
    // The 1 marks a batch that is paid for and goes through the security password; the batch that
    // the timer asks for carries 0 and goes out directly.
    Ask(Format("需要花费%dM币，可立即查看新一轮星探的汇报情况，确定？取消？", kBatchPrice),
        [] { CSecurityPassword::Get().Send(NewBatchReq{1}); });
}

void CDetectorDlg::OnBatchTimerEnd() {
    Send(NewBatchReq{0});
}

void CDetectorDlg::OnNewBatchReply(const NewBatchAck& ack) {
    CTimerMgr& timers = CTimerMgr::Get();
    // Handled before the refusals, so that asking too early shows the player no message: the
    // candidates stay and the countdown runs on with the server's time.
    if (ack.result == NewBatchAck::kNotYet) {
        timers.RestartCountdown(kBatchGroup, static_cast<uint32_t>(std::max(ack.nextBatchSeconds, 0)));
        return;
    }
    if (ack.result != 0) {
        kBatchRefusals.Show(ack.result);
        return;
    }
    SetReports(ack.reports);
    timers.RemoveDefaultCountdown(kBatchGroup);
    const auto level = static_cast<size_t>(m_upgrade.GetLevel());
    // Without the office's row the next batch waits for the server's word.
    if (level <= m_levelRows.size()) {
        // Level 1 reads row 0, the row of the level the office has, whereas the upgrade looks one
        // row further for the next. The level is at least 1, so the index does not wrap.
        timers.RestartCountdown(kBatchGroup, static_cast<uint32_t>(std::max(m_levelRows[level - 1].reportInterval, 0)));
    }
    ShowReports();
}

// Fills each place, so a place is empty only until the first accepted answer.
void CDetectorDlg::SetReports(const ReportStars& reports) {
    for (size_t place = 0; place < kReportCount; ++place) m_reports[place] = ReadReportStar(reports[place]);
}

void CDetectorDlg::ShowReports() {
    Find<CCtlLabel>("CurLv").SetNumber(m_upgrade.GetLevel());
    StarTable& own = CSuperStarData::Get().OwnStars();
    for (size_t place = 0; place < kReportCount; ++place) {
        if (!m_reports[place]) continue;
        const StarInfo& star = *m_reports[place];
        const int i = static_cast<int>(place);
        Find<CCtlAvtShow>(Format("Show_%d", i)).With([&star](CCtlAvtShow& view) {
            view.SetViewOffset(0, kPreviewDrop, 0);
            view.SetViewScale(kPreviewScale);
            CreateStarModel(view, star);
        });
        Find<CCtlLabel>(Format("StarName_%d", i)).With([&star](CCtlLabel& name) {
            name.SetText(star.name);
            name.SetTextColor(star.GetGradeColor());
        });
        for (size_t kind = 0; kind < star.attr.size(); ++kind) {
            Find<CCtlLabel>(Format(kValueLabels[kind], i)).SetTextF("%.1f", star.attr[kind]);
        }
        // Growths of 1.5, 2.0 and 0.5 show as 4.0.
        Find<CCtlLabel>(Format("ChengZhang_%d", i)).SetTextF("%.1f", star.growth[2] + star.growth[1] + star.growth[0]);
        // A candidate is known by name: one whose name is among the player's own stars cannot be
        // signed again.
        EnableCtrl(Format("Buy_%d", i), !own.Find(star.name));
    }
}

// Signing.

void CDetectorDlg::OnBuy(size_t place) {
    // Signing is paid in M coins.
    if (m_reports[place]) m_signing.Send(SignStarReq{m_reports[place]->name});
}

void CDetectorDlg::OnSignReply(const SignStarAck& ack) {
    // Comes before the result is looked at, so a refusal too is taken as the answer to the signing
    // that was sent.
    if (!m_signing.TakeAnswer()) return;
    if (ack.result != 0) {
        kSignRefusals.Show(ack.result);
        return;
    }
    // Built from the answer and not from the place clicked, whose candidate may have been replaced
    // by a new batch in the meantime.
    StarInfo star = ReadReportStar(ack.star);
    star.id = ack.id;
    star.level = 1;
    star.exp = 0;
    star.state = StarState::Idle;
    for (size_t type = 0; type < ack.star.wear.size(); ++type) {
        // Indexed by costume type, unlike the figure positions that ReadReportStar() fills.
        star.SetItem(static_cast<int32_t>(type), ack.star.wear[type], 1, kSignedCostumeDays);
    }
    if (CPlayerInfo* player = OwnPlayer()) CSuperStarData::Get().AddStar(player->m_szName, std::move(star));
    // Redrawn after the star has joined the table, which is what disables its button.
    ShowReports();
    // The star may have been moved from by now, so the name is taken from the answer.
    Notice(Format("恭喜你，成功签约艺人：%s", ack.star.name));
    // With 250 M coins the price is taken, with 150 the count is left alone.
    if (CPlayerInfo* player = OwnPlayer(); player && player->m_nMCoin >= kBatchPrice)
        player->Pay(Currency::MCoins, kBatchPrice);
}
