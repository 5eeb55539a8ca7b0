/*
 * Holds the achievement texts and puts together their tooltips. CEffortTable splits a key into
 * category and position; BuildEffortTip uses the first to pick a row of kCategories and the second
 * to pick a text within it, then adds the term that the server sent.
 */
#include <span>

#include "base/Format.h"
#include "data/player/EffortTable.h"

namespace {

struct EffortText {
    std::string_view name;
    std::string_view condition;
};

// The word is the category's line in the tooltip; the span refers to one of the arrays below,
// which last as long as the program.
struct EffortCategory {
    std::string_view word;
    std::span<const EffortText> efforts;
};

// The place in an array is part of the achievement's key, so a row inserted or moved gives other
// keys the wrong text. This is category 0: its rows have the keys 0 and 1.
constexpr EffortText kTime[] = {
    {"百日心", "结为情侣关系达到100天"},
    {"贵族气质", "拥有总统套房级别爱的小屋达到100天"},
};
// Category 1 starts at key 20, so the third row has the key 22. Since a key leaves 20 places per
// category, no array can use more than 20 rows.
constexpr EffortText kValues[] = {
    {"少年懵懂", "人物等级达到20级，段位等级达到10级"},
    {"意气风发", "人物等级达到100级，段位等级达到50级"},
    {"登峰造极", "人物等级达到190级，段位等级达到99级"},
    {"腰缠万贯", "拥有的G币达到1000万"},
    {"魅力", "魅力值达到最大"},
    {"幸运", "幸运值达到最大"},
    {"MVP", "MVP值达到最大"},
};
constexpr EffortText kPets[] = {
    {"初级怪物", "初级怪物中的任意一只达到50级"},
    {"中级怪物", "中级怪物中的任意一只达到50级"},
    {"高级怪物", "高级怪物中的任意一只达到50级"},
    {"怪物图鉴", "所有怪物图鉴亮起"},
};
constexpr EffortText kFamily[] = {
    {"家族荣誉度", "当天家族总荣誉度排名前3名家族成员"},
    {"家族人气度", "当天家族总人气度排名前3名家族成员"},
    {"家族勋章", "拥有全部家族勋章"},
};
constexpr EffortText kMixed[] = {
    {"星座勋章", "拥有全部星座勋章"},
    {"每日任务", "累计完成每日任务达到50个"},
    {"横幅达人", "刷横幅达到100次"},
    {"不稳定的心", "离婚达到10次"},
};
constexpr EffortText kPlanting[] = {
    {"苹果", "种植神秘果树并收获后随机获得"},
    {"香蕉", "种植神秘果树并收获后随机获得"},
    {"樱桃", "种植神秘果树并收获后随机获得"},
    {"桃子", "种植神秘果树并收获后随机获得"},
};
// Category 6, with the keys 120 to 125. The badges of category 12 carry the same category word but
// have their own keys.
constexpr EffortText kEvents[] = {
    {"活动1", "活动获得方式1"}, {"活动2", "活动获得方式2"}, {"活动3", "活动获得方式3"},
    {"活动4", "活动获得方式4"}, {"活动5", "活动获得方式5"}, {"活动6", "活动获得方式6"},
};
constexpr EffortText kHunting[] = {
    {"见习火枪手", "狩猎值达到240点"},     {"初级狩猎者", "狩猎值达到960点"},     {"雇佣猎头", "狩猎值达到3600点"},
    {"职业赏金猎人", "狩猎值达到11400点"}, {"王牌赏金猎人", "狩猎值达到32400点"},
};
constexpr EffortText kBabies[] = {
    {"Baby成就LV.1", "宝宝等级达到5级时获得"},  {"Baby成就LV.2", "宝宝等级达到12级时获得"},
    {"Baby成就LV.3", "宝宝等级达到20级时获得"}, {"Baby成就LV.4", "宝宝等级达到32级时获得"},
    {"Baby成就LV.5", "宝宝等级达到45级时获得"},
};
constexpr EffortText kAlchemy[] = {
    {"炼金成就LV.1", "成功合成1个炼金道具"},
    {"炼金成就LV.2", "成功合成10个炼金道具"},
    {"炼金成就LV.3", "成功合成15个炼金道具"},
};
constexpr EffortText kPlay[] = {{"魔舞鬼冢", "成功使用50次僵尸弹头"}};
constexpr EffortText kLevel[] = {{"闪耀195", "游戏等级达到195级"}};
// Category 12, with the keys 240 to 249.
constexpr EffortText kBadges[] = {
    {"VIP徽章", "通过活动获得"},   {"彩虹徽章", "通过活动获得"},  {"和平徽章", "通过活动获得"},
    {"米娜徽章", "通过活动获得"},  {"黄金徽章", "通过活动获得"},  {"幸福徽章", "通过活动获得"},
    {"雨伞徽章", "通过活动获得"},  {"守护天使1", "通过活动获得"}, {"守护天使2", "通过活动获得"},
    {"守护天使3", "通过活动获得"},
};
// The second asks for the light angel's devotion as the first does.
constexpr EffortText kAngelWishes[] = {
    {"光天使的信徒", "光天使虔诚度达到过1500点"},
    {"暗天使的信徒", "光天使虔诚度达到过1500点"},
    {"光明与黑暗的双子星", "光天使虔诚度和暗天使虔诚度都达到过1500点"},
    {"天使幸运星", "获得一次天使许愿的超级大奖"},
};
constexpr EffortText kFriends[] = {
    {"亲密值LV.1", "需要好友总亲密值300点"},   {"亲密值LV.2", "需要好友总亲密值1000点"},
    {"亲密值LV.3", "需要好友总亲密值3000点"},  {"亲密值LV.4", "需要好友总亲密值6000点"},
    {"亲密值LV.5", "需要好友总亲密值10000点"},
};
constexpr EffortText kCollecting[] = {{"圣诞狂人", "拥有3个圣诞老人饰品（7天以上的手杖，胡须，背包）"}};
// Category 16, the last with texts: its keys are 320 to 322, and from 340 on a tooltip is the term
// alone.
constexpr EffortText kGoods[] = {
    {"抢购新星", "成功抢购1次"},
    {"一锤定音", "累计成功抢购20次"},
    {"疯抢狂人", "累计成功抢购60次"},
};

// By category number.
constexpr EffortCategory kCategories[] = {
    {"时长类", kTime},   {"数值类", kValues},          {"宠物类", kPets},    {"家族类", kFamily},
    {"混合类", kMixed},  {"种植类", kPlanting},        {"活动类", kEvents},  {"狩猎类", kHunting},
    {"宝宝类", kBabies}, {"炼金类", kAlchemy},         {"玩乐类", kPlay},    {"等级类", kLevel},
    {"活动类", kBadges}, {"天使许愿类", kAngelWishes}, {"好友类", kFriends}, {"搜集类", kCollecting},
    {"商品类", kGoods},
};

}  // namespace

std::string BuildEffortTip(int32_t category, int32_t position, std::string_view term) {
    if (category >= std::ssize(kCategories)) return Format("期限:%s", term);
    const EffortCategory none{};
    // A key of -25 gives category -1, which would index before the table; the empty category
    // stands in and leaves the word blank.
    const EffortCategory& kind = category >= 0 ? kCategories[category] : none;
    // Key 45 is category 2, position 5, past its four rows: name and condition are empty, but the
    // category word still shows. The lower bound matters too, as the remainder of a negative key
    // is negative: -5 gives category 0, position -5.
    const EffortText effort =
        position >= 0 && position < std::ssize(kind.efforts) ? kind.efforts[position] : EffortText{};
    // Key 21 gives the name 意气风发, the word 数值类, a blank line, the condition and the term.
    return Format("%s\n%s\n\n%s\n期限:%s", effort.name, kind.word, effort.condition, term);
}
