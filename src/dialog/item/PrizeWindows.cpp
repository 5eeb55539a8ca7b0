/*
 * Runs two prize windows over the bag and reads the prize table that the second one needs. The
 * lucky-bag window sends the index of the checked bag and, when the server answers with a prize
 * code, shows the prize and asks for the bag list again. The lottery window is filled from a table
 * loaded once in Bind and looked up by fruit level in Open. Its fruit code travels from Open to
 * the draw button through CGrowLog, so Open has to come before the draw.
 */
#include "dialog/item/PrizeWindows.h"

#include <charconv>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Gbk.h"
#include "base/Log.h"
#include "data/house/GrowLog.h"
#include "data/player/PlayerInfoMgr.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

constexpr std::string_view kLotteryFile = "GrowLotteryAward.txt";
// Costs and shown prizes share the zero-based bag index that is sent to the server; the control
// names count from 1.
constexpr int32_t kBagCosts[CLuckyBagWindow::kBags] = {1250, 2500, 5000};
constexpr int32_t kBagPrizes[CLuckyBagWindow::kBags] = {100969, 100968, 100967};
constexpr int kPrizeSound = 261;
constexpr int32_t kFatRedBags = 100966;
constexpr size_t kMaxAwardSlots = 10;

// The whole token must be a number that fits: "12a", "+5", an empty token and an overflowing value
// all give nothing, while "-5" is accepted.
std::optional<int32_t> Number(std::string_view token) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// The tokens are views into `line` and last only as long as its text does. Runs of blanks and tabs
// separate, so a line of blanks gives no tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    for (size_t at = 0; at < line.size();) {
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // For the last token the search gives npos, which the minimum turns into the end of the
        // line.
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        tokens.push_back(line.substr(start, end - start));
        at = end;
    }
    return tokens;
}

// Each entry names two single codes, not a range: 12832 and 12834 share one name, while 12833
// belongs to the next entry. The fat red bags are the exception, as their number depends on the
// zero-based bag that was opened.
std::string_view PrizeName(int32_t code, int firstChecked) {
    constexpr std::pair<std::pair<int32_t, int32_t>, std::string_view> kNames[] = {
        {{12828, 12829}, "钻石手镯"},   {{12830, 12831}, "胡子表情"},   {{12832, 12834}, "尖刺项圈"},
        {{12833, 12835}, "尖刺手环"},   {{12845, 12846}, "护心镜"},     {{12868, 12869}, "牛角帽"},
        {{12872, 12873}, "兔子项链"},   {{12875, 12876}, "大哥大手机"}, {{12880, 12881}, "鲜花手镯"},
        {{12884, 12885}, "小熊项链"},   {{100963, 100963}, "拜年卡"},   {{100964, 100964}, "拜天地卡"},
        {{101227, 101227}, "恭贺新春"}, {{1000132, 1000132}, "雪人"}};
    if (code == kFatRedBags) return firstChecked == 1 ? "10个胖红包" : firstChecked == 2 ? "30个胖红包" : "5个胖红包";
    for (const auto& [codes, name] : kNames) {
        if (code == codes.first || code == codes.second) return name;
    }
    return "不知道了";
}

}  // namespace

// The line "100 200" adds 100 for a man and 200 for a woman; "100" adds 100 for both; "100 x" is
// logged and adds 0 for a woman. A level gets an entry only with its first prize line, so a level
// without prizes is not found in the table.
LotteryTable ParseLotteryTable(const std::vector<std::string>& lines, bool male) {
    LotteryTable table;
    int32_t level = 0;
    for (size_t row = 0; row < lines.size(); ++row) {
        // The reader skips empty lines, but one of blanks is read.
        if (lines[row].empty()) continue;
        const std::vector<std::string_view> tokens = Tokens(lines[row]);
        // Only the first two tokens count, and one that is not a number stands for 0; such a line is named.
        const std::optional<int32_t> first = tokens.empty() ? std::nullopt : Number(tokens[0]);
        const std::optional<int32_t> second = tokens.size() > 1 ? Number(tokens[1]) : std::nullopt;
        const bool isLevel = !tokens.empty() && tokens[0] == "Level";
        if (tokens.empty() || (!isLevel && !first) || (tokens.size() > 1 && !second) || tokens.size() > 2 ||
            (isLevel && !second))
            LogWarning("ParseLotteryTable", "%s, line %d: not a prize", kLotteryFile, static_cast<int>(row + 1));
        if (isLevel) {
            // A level line without a readable number sends the prizes after it to level 0.
            level = second.value_or(0);
            continue;
        }
        table[level].push_back(male || tokens.size() < 2 ? first.value_or(0) : second.value_or(0));
    }
    return table;
}

// A missing file gives nothing without a log entry; one that exists but cannot be read is logged.
std::optional<LotteryTable> LoadLotteryTable(bool male) {
    const CPackScope pack("Datas.bin");
    if (!PackFileExists(kLotteryFile)) return std::nullopt;
    const std::optional<std::vector<std::string>> lines = ReadPackLines(kLotteryFile);
    if (!lines) {
        LogWarning("LoadLotteryTable", "%s cannot be read", kLotteryFile);
        return std::nullopt;
    }
    return ParseLotteryTable(*lines, male);
}

// Each click handler captures its own copy of `box`, which is still valid after the loop has
// ended. An answer with a result other than 0 changes nothing here.
void CLuckyBagWindow::Bind() {
    for (int box = 1; box <= kBags; ++box) {
        OnClick(Format("ConfirmChangeCheck%d", box), [this, box] { OnCheck(box - 1); });
        Find<Ctl2D::CCtlLabel>(Format("PrizeExplain%d", box))
            .SetTextColor(0xFF3E074C)
            .SetText(Format("所需福币%d", kBagCosts[box - 1]))
            .Hide();
        RaiseDrawingDepth(*this, Format("PrizeExplain%d", box), kLabelDepth);
        DisableCtrl(Format("GetPrizeAvt%d", box));
    }
    OnClick("ConfirmChange", [this] { OnConfirm(); });
    OnClick("ChangeClose", [this] { CloseWindow(); });
    HideCtrl("ConfirmChange");
    HideCtrl("ChangeClose");
    OnMessage<LuckyBagAck>([this](const LuckyBagAck& ack) {
        if (ack.result == 0) OnPrize(ack.value);
    });
}

// The first bag starts out checked, so the confirm button is tested against its cost of 1250.
// Without an own player the button stays disabled.
void CLuckyBagWindow::Open() {
    OpenOverBag(*this, "NewYear_Change");
    ShowCtrl("ConfirmChange");
    ShowCtrl("ChangeClose");
    for (int box = 1; box <= kBags; ++box)
        Find<Ctl2D::CCtlButton>(Format("ConfirmChangeCheck%d", box)).SetChecked(box == 1);
    const CPlayerInfo* own = OwnPlayer();
    EnableCtrl("ConfirmChange", own && own->m_nLuckyCoins >= kBagCosts[0]);
    for (int box = 1; box <= kBags; ++box) {
        if (auto* view = Find<Ctl2D::CCtlAvtShow>(Format("GetPrizeAvt%d", box)).Get())
            view->ShowItem(kBagPrizes[box - 1], own && own->IsMale());
        ShowCtrl(Format("GetPrizeAvt%d", box));
        ShowCtrl(Format("PrizeExplain%d", box));
    }
}

// Keeps at most one bag checked and tests the coins against the clicked one: with 2000 coins the
// first bag (1250) can be confirmed, the second (2500) cannot.
void CLuckyBagWindow::OnCheck(int box) {
    for (int other = 0; other < kBags; ++other) {
        if (other != box) Find<Ctl2D::CCtlButton>(Format("ConfirmChangeCheck%d", other + 1)).SetChecked(false);
    }
    // The click itself has turned the box over, so a chosen bag clicked again is no longer chosen.
    const CPlayerInfo* own = OwnPlayer();
    EnableCtrl("ConfirmChange", own && own->m_nLuckyCoins >= kBagCosts[box]);
}

// Clicking the chosen bag again leaves none checked, which ends in the notice instead of a
// request.
void CLuckyBagWindow::OnConfirm() {
    for (int box = 0; box < kBags; ++box) {
        if (Find<Ctl2D::CCtlButton>(Format("ConfirmChangeCheck%d", box + 1)).IsChecked())
            return Send(LuckyBagReq{static_cast<uint8_t>(box)});
    }
    Notice("请选择一种福袋！");
}

void CLuckyBagWindow::CloseWindow() {
    CloseOverBag(*this, "NewYear_Change");
    HideCtrl("ConfirmChange");
    HideCtrl("ChangeClose");
}

// The answer carries only the prize code, so the opened bag is read back from the check buttons.
// If none is checked the search ends at 3, and 3 % 3 names the prize as for bag 0.
void CLuckyBagWindow::OnPrize(int32_t code) {
    int firstChecked = 0;
    while (firstChecked < kBags &&
           !Find<Ctl2D::CCtlButton>(Format("ConfirmChangeCheck%d", firstChecked + 1)).IsChecked())
        ++firstChecked;
    ShowMsgBox(MessageKind::NewYear).SetMailText(code, PrizeName(code, firstChecked % kBags), true);
    PlaySE(kPrizeSound);
    Send(BagListReq{});
}

// Without the window the slot count stays 0 and the table empty, and Open then shows nothing.
// Otherwise slots are counted from 1 up to the first missing control, at most kMaxAwardSlots.
void CFruitLottery::Bind() {
    if (!FindOptional("Win_GrowLottery")) return;
    HideCtrl("Win_GrowLottery");
    while (m_nSlots < kMaxAwardSlots && FindOptional(Format("Avt_LotteryAward%d", m_nSlots + 1))) ++m_nSlots;
    OnClick("Btn_BeginLottery", [this] {
        Send(FruitLotteryReq{CGrowLog::Get().m_nFruitCode});
        CloseOverBag(*this, "Win_GrowLottery");
    });
    OnClick("Btn_CloseLottery", [this] { CloseOverBag(*this, "Win_GrowLottery"); });
    OnMessage<FruitLotteryAck>([this](const FruitLotteryAck& ack) {
        // The callback is optional, and calling an empty std::function would throw. The result is
        // checked against both ends of the texts before it is used as an index; any other value
        // gives an empty notice.
        if (m_closeBag) m_closeBag();
        constexpr std::string_view kTexts[] = {"抽奖完成,请去邮件接收奖品", "要抽奖的果实的ITEMCODE错误", "没有果实"};
        Notice(ack.result >= 0 && ack.result < std::ssize(kTexts) ? kTexts[ack.result] : std::string_view());
    });
    // The column for men or women is chosen here for as long as the table is kept; without an own
    // player it is the women's.
    const CPlayerInfo* own = OwnPlayer();
    if (std::optional<LotteryTable> table = LoadLotteryTable(own && own->IsMale())) m_table = std::move(*table);
}

// All slots are emptied first, so with 6 slots and 4 prizes the last two stay blank. A level
// without prizes leaves the window unopened, though the fruit code has been stored by then.
void CFruitLottery::Open(int32_t fruit, int level) {
    CGrowLog::Get().m_nFruitCode = fruit;
    const bool male = OwnPlayer() && OwnPlayer()->IsMale();
    for (size_t slot = 1; slot <= m_nSlots; ++slot) {
        if (auto* view = Find<Ctl2D::CCtlAvtShow>(Format("Avt_LotteryAward%d", slot)).Get()) view->Clear();
        Find<Ctl2D::CCtlLabel>(Format("Lab_LotteryAwardName%d", slot)).SetText("");
    }
    const auto prizes = m_table.find(level);
    if (m_nSlots == 0 || prizes == m_table.end()) return;
    for (size_t slot = 0; slot < std::min(m_nSlots, prizes->second.size()); ++slot) {
        const int32_t code = prizes->second[slot];
        if (auto* view = Find<Ctl2D::CCtlAvtShow>(Format("Avt_LotteryAward%d", slot + 1)).Get())
            view->ShowItem(code, male);
        // Names come only from the items in the session's current page list; a prize that is not
        // among them keeps its blank label.
        const auto& page = m_session.lists.page;
        const auto named = std::ranges::find(page, code, &CBagItem::code);
        if (named != page.end())
            Find<Ctl2D::CCtlLabel>(Format("Lab_LotteryAwardName%d", slot + 1)).SetText(named->name);
    }
    OpenOverBag(*this, "Win_GrowLottery");
}
