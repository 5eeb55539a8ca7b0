/*
 * Turns expressions into chat codes and special codes back into expressions. Ordinary expressions
 * take their code and animation number from a fixed table, while Monkey and Pomelle codes are
 * computed from set and place. MatchSpecialCode parses nothing: it builds the special codes one
 * after another and compares, so ExpressionChoice::Code alone defines the format.
 */
#include "data/chat/Expressions.h"

#include "base/Format.h"

namespace {

struct ExpressionInfo {
    std::string_view code;
    int animation;
};

// A row's position is the expression's index; the animation number is independent of it, so row 3,
// "/是", plays animation 13.
constexpr ExpressionInfo kExpressionTable[kExpressionCount] = {
    {"/开始", 2},      {"/GO", 3},        {"/问候", 4},    {"/是", 13},     {"/否", 6},        {"/?", 15},
    {"/!", 21},        {"/歌唱", 5},      {"/媚眼", 23},   {"/嘘", 17},     {"/心", 26},       {"/小可怜", 25},
    {"/愤怒", 11},     {"/流泪", 12},     {"/昏倒", 9},    {"/打嗝", 8},    {"/打哈欠", 1},    {"/催促", 7},
    {"/嘿嘿", 22},     {"/破碎的心", 24}, {"/送花", 14},   {"/无聊", 16},   {"/有主意", 18},   {"/晕", 19},
    {"/倒计时", 10},   {"/点点点", 20},   {"/沮丧", 27},   {"/加油", 28},   {"/耍帅", 29},     {"/羡慕", 30},
    {"/再来一局", 31}, {"/抱一抱", 32},   {"/累", 33},     {"/爱你", 34},   {"/单挑", 35},     {"/烦", 36},
    {"/寒", 37},       {"/换歌", 38},     {"/换场景", 39}, {"/无奈", 40},   {"/佳节快乐", 41}, {"/夸奖", 42},
    {"/路过", 43},     {"/烧香", 44},     {"/撞墙", 45},   {"/摊煎饼", 46}, {"/委屈", 47},     {"/我吐", 48}};

}  // namespace

std::string_view GetExpressionCode(int index) {
    return index >= 0 && index < kExpressionCount ? kExpressionTable[index].code : "";
}

std::string ExpressionAnimation(int index) {
    // The index is not checked here, so it must be from 0 to kExpressionCount - 1.
    return Format("S_Expression%d.an", kExpressionTable[index].animation);
}

std::string ExpressionChoice::Code() const {
    if (kind == ExpressionKind::Normal) return std::string(GetExpressionCode(item));
    // Numbers run on across the sets from 1: Monkey set 2, item 3 gives 2 * 6 + 3 + 1 = 16, so
    // "/yo16".
    return Format(kind == ExpressionKind::Monkey ? "/yo%02d" : "/po%02d", set * kExpressionsPerSet + item + 1);
}

std::optional<ExpressionChoice> MatchSpecialCode(std::string_view line) {
    for (int item = 0; item < kExpressionsPerSet; ++item) {
        // The set stays 0 for Pomelle, which limits its codes to "/po01" up to "/po06".
        if (const ExpressionChoice choice{ExpressionKind::Pomelle, item}; line == choice.Code()) return choice;
        for (int set = 0; set < kMonkeySets; ++set) {
            if (const ExpressionChoice choice{ExpressionKind::Monkey, item, set}; line == choice.Code()) return choice;
        }
    }
    return std::nullopt;
}
