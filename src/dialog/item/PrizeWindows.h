#pragma once

#include <map>

#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"

/// The prizes of each fruit level, in the order of "GrowLotteryAward.txt".
using LotteryTable = std::map<int32_t, std::vector<int32_t>>;
/// A line "Level N" starts a level; any other holds the code for a man and, after a blank, the code for a woman, or
/// one code for both. Lines before the first level belong to level 0. A token that is not a number counts as 0, a
/// third is not read, and such a line is named in the log; the lines after it keep their prizes.
LotteryTable ParseLotteryTable(const std::vector<std::string>& lines, bool male);
/// The table of "GrowLotteryAward.txt" in the table pack; nothing when the file is missing or cannot be read.
std::optional<LotteryTable> LoadLotteryTable(bool male);

/// The lucky-bag window: three bags for lucky coins, one of which the server opens.
class CLuckyBagWindow final : public CUiComponent {
public:
    static constexpr int kBags = 3;

    explicit CLuckyBagWindow(CUiScope& owner) : CUiComponent(owner) {}

    void Bind();
    void Open();

private:
    void OnCheck(int box);
    void OnConfirm();
    void CloseWindow();
    void OnPrize(int32_t code);
};

/// The fruit lottery: the prizes that a fruit of its level can give, and the draw, after which the bag closes.
class CFruitLottery final : public CUiComponent {
public:
    CFruitLottery(CUiScope& owner, BagSession& session) : CUiComponent(owner), m_session(session) {}

    /// Reads the prizes; the window is optional.
    void Bind();
    void Open(int32_t fruit, int level);

    /// The bag closes once the lottery has been drawn.
    std::function<void()> m_closeBag;

private:
    BagSession& m_session;
    LotteryTable m_table;
    size_t m_nSlots = 0;
};
