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
constexpr size_t kMaxAwardSlots = 10;

std::optional<int32_t> Number(std::string_view token) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    for (size_t at = 0; at < line.size();) {
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        tokens.push_back(line.substr(start, end - start));
        at = end;
    }
    return tokens;
}

}  // namespace

std::optional<LotteryTable> ParseLotteryTable(const std::vector<std::string>& lines, bool male) {
    LotteryTable table;
    int32_t level = 0;
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::vector<std::string_view> tokens = Tokens(lines[row]);
        if (tokens.empty()) continue;
        const std::optional<int32_t> first = tokens[0] == "Level" ? std::nullopt : Number(tokens[0]);
        const std::optional<int32_t> second = tokens.size() > 1 ? Number(tokens[1]) : std::nullopt;
        if (tokens[0] == "Level" && second) {
            level = *second;
            continue;
        }
        if (!first || (tokens.size() > 1 && !second) || tokens.size() > 2) {
            LogError("ParseLotteryTable", "%s, line %d: not a prize", kLotteryFile, static_cast<int>(row + 1));
            return std::nullopt;
        }
        table[level].push_back(male || !second ? *first : *second);
    }
    return table;
}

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
        if (m_closeBag) m_closeBag();
        constexpr std::string_view kTexts[] = {"抽奖完成,请去邮件接收奖品", "要抽奖的果实的ITEMCODE错误", "没有果实"};
        Notice(ack.result >= 0 && ack.result < std::ssize(kTexts) ? kTexts[ack.result] : std::string_view());
    });
    const CPackScope pack("Datas.bin");
    if (!PackFileExists(kLotteryFile)) return;
    const std::optional<std::vector<std::string>> lines = ReadPackLines(kLotteryFile);
    const CPlayerInfo* own = OwnPlayer();
    if (std::optional<LotteryTable> table = lines ? ParseLotteryTable(*lines, own && own->IsMale()) : std::nullopt)
        m_table = std::move(*table);
}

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
        const auto& page = m_session.lists.page;
        const auto named = std::ranges::find(page, code, &CBagItem::code);
        if (named != page.end())
            Find<Ctl2D::CCtlLabel>(Format("Lab_LotteryAwardName%d", slot + 1)).SetText(named->name);
    }
    OpenOverBag(*this, "Win_GrowLottery");
}
