#include "state/room/RoomTitles.h"

#include <span>

#include "dialog/lobby/PlayerRow.h"

namespace {

constexpr Color kTeamColors[] = {0xFFFFFECF, 0xFFFFA500, 0xFF4FE400, 0xFF53C8FF};

constexpr std::string_view kDance[] = {"不显示",   "新新人类", "小试牛刀", "初露锋芒", "出人头地", "光芒四射",
                                       "威风八面", "登峰造极", "超越极限", "绝世舞神", "鬼舞圣人", "真*鬼舞圣人"};
constexpr std::string_view kPet[] = {"不显示", "宠物主人", "宠物伙伴", "宠物朋友", "宠物知音", "爱宠达人", "宠爱一生"};
constexpr std::string_view kAngel[] = {"不显示",   "小神降生", "精灵使者", "小天使",   "大天使",
                                       "暗天使",   "六翼天使", "大地之神", "天空之神", "火焰之神",
                                       "海洋之神", "月亮之神", "太阳之神", "天神宙斯"};
constexpr std::string_view kLove[] = {"不显示",         "寻找知己", "有一点动心", "心心相映", "一吻定情",
                                      "情比金坚",       "恋爱达人", "爱你一万年", "无敌魅影", "亡命鸳鸯",
                                      "月亮代表我的心", "情场杀手", "死了都要爱", "情圣"};
constexpr std::string_view kCareer[] = {"不显示",   "入门舞者",   "初段舞者",   "中段舞者",   "专业舞者",   "区级舞员",
                                        "市级舞员", "公开赛冠军", "全运会冠军", "亚运会冠军", "奥运会冠军", "国际巨星"};
constexpr std::string_view kWealth[] = {"不显示",   "默默无闻", "崭露头角",   "购物狂人", "潮流先锋",
                                        "大名鼎鼎", "名扬四海", "Tarvio巨星", "挥金似土", "腰缠万贯",
                                        "至尊富豪", "非诚勿扰", "天皇巨星",   "齐天大圣", "Tarvio国王"};
constexpr std::string_view kFestival[] = {"不显示", "牛年吉祥", "红包大使", "财神降临"};
constexpr std::string_view kCharm[] = {"不显示", "人见人爱 ", "车见车载", "MVP情人"};

struct TitleGroup {
    int first, last;
    std::span<const std::string_view> names;
    Color color, shadow;
};

// Tested in this order, so that a title on a shared bound belongs to the later group.
const TitleGroup kGroups[] = {
    {0, 19, kDance, 0xFF9CF558, kBlack},           {20, 39, kPet, 0xFFFFC871, kBlack},
    {40, 59, kAngel, 0xFF83F3E9, kBlack},          {60, 80, kLove, 0xFFFF88F5, kBlack},
    {100, 120, kCareer, 0xFF98BAFF, 0xFF001E8C},   {120, 140, kWealth, 0xFFFF7487, 0xFF6D001A},
    {140, 160, kFestival, 0xFFFF7487, 0xFF6D001A}, {160, 180, kCharm, 0xFFFF7487, 0xFF6D001A},
};

constexpr uint8_t kNoTitle = 255;

}  // namespace

Color TeamColor(Team team) {
    const auto index = static_cast<size_t>(team);
    return index < std::size(kTeamColors) ? kTeamColors[index] : kTeamColors[0];
}

TitleLook TitleOf(uint8_t title) {
    TitleLook look;
    for (const TitleGroup& group : kGroups) {
        if (title < group.first || title > group.last) continue;
        const auto index = static_cast<size_t>(title - group.first);
        look = {index < group.names.size() ? group.names[index] : std::string_view{}, group.color, group.shadow};
    }
    if (title == 0 || title == kNoTitle) look.text = {};
    return look;
}

std::string OverheadLevelText(uint16_t level) {
    return level == kUnknownLevel ? LevelText(level) : "LV: " + LevelText(level);
}
