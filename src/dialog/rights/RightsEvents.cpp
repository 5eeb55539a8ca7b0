/*
 * Turns numbered events into lines of text by using the code as an index into a table of formats,
 * after a range check. Own events draw on two tables, one for codes 1 to 10 and one for 11 to 50;
 * friends' events use a third. The formats differ in how many names they take and in which order,
 * so the two functions choose the arguments to suit the text, and a change to a placeholder needs
 * a matching change there.
 */
#include "dialog/rights/RightsEvents.h"

#include <array>

#include "base/Format.h"
#include "net/msg/Rights.h"

namespace {

/// Own events 11 to 50: a master's interactions (11-20), an attendant's curses (21-30), and both seen from the other
/// side (31-40 and 41-50), which name the other player twice.
constexpr int32_t kFirstInteraction = 11, kFirstCurse = 21, kFirstSeenByAttendant = 31, kLastEvent = 50;

// Code 1 is the first entry. The fourth line takes two names and the others one; the last prints
// the entry's name field as the whole line.
constexpr std::array<std::string_view, 10> kOwnEvents{
    "【迷惑】%s成功迷惑你成为他的侍从。",
    "【迷惑】你成功迷惑%s成为你的侍从。",
    "【解救】你大发慈悲解救了奄奄一息的%s。",
    "【解救】%s解救了你的侍从%s。",
    "【释放】你大发慈悲释放了你的侍从%s",
    "【释放】%s大发慈悲释放了你",
    "【脱离】%s撅着屁股干满48小时，终于脱离你的魔爪。",
    "【脱离】你撅着屁股干满48小时，终于脱离%s的魔爪。",
    "【解救】%s大发慈悲解救了奄奄一息的你。",
    "%s",
};

// Four blocks of ten, starting at code 11, so the order is part of the meaning: code 13 is index
// 2, the tutoring line, and the same act seen by the attendant is 20 further on, code 33 at index
// 22.
constexpr std::array<std::string_view, 40> kInteractions{
    // What the master does to the attendant.
    "【互动】你手握板砖，悄悄溜到%s身后，一砖撂倒他。你经验+1000",
    "【互动】你让%s为你做足底按摩，他被熏得半死。你经验+1000",
    "【互动】你派%s去给小学生当家教，结果那孩子高考离名牌大学的分数线差了500分。你经验+1000",
    "【互动】你大发慈悲请%s吃东西，窝窝头就这米汤吃。你经验+1000",
    "【互动】你派%s挑大粪，他一不小心滑倒在粪池。你经验+1000",
    "【互动】你请%s看恐怖电影，吓的他屁滚尿流。你经验+1000",
    "【互动】你带%s游山玩水，途中扔下他，害的他花了三天三夜才找到回家的路。你经验+1000",
    "【互动】你给%s吃过期的剩菜剩饭，害得他在厕所蹲了一天。你经验+1000",
    "【互动】你从背后吓%s一跳，他昏厥2小时。你经验+1000",
    "【互动】你给%s吃抹了牙膏的夹心饼干，他吃得口吐白沫。你经验+1000",
    // What the attendant does to the master.
    "【互动】你在%s的鞋子里放了一只蟑螂，他吓的魂飞魄散。你经验+1000",
    "【互动】你趁%s不在家，给他的哈士奇毛剃光精光，他看到后哭了一整天。你经验+1000",
    "【互动】你在%s大餐里下了泻药，害的他一天奔四五次厕所。你经验+1000",
    "【互动】你送%s一束鲜花，害的他花粉过敏。你经验+1000",
    "【互动】你给%s哼了首小曲儿，五音不全，害的他暂时性失聪。你经验+1000",
    "【互动】你为%s洗衣，他的衣服上多了几个破洞。你经验+1000",
    "【互动】你为%s拖地，没擦干地上的水，他回家后栽了个跟头。你经验+1000",
    "【互动】你当着邻居的面大口破骂%s，害的他颜面尽失。你经验+1000",
    "【互动】你为%s放洗澡水，他烫掉一层皮。你经验+1000",
    "【互动】你为%s大扫除，屋里尘土飞扬，主人咳得上气不接下气。你经验+1000",
    // The master's interactions as the attendant reads them.
    "【互动】%s手握板砖，悄悄溜到你身后，一砖撂倒你。%s经验+1000",
    "【互动】%s让你为他做足底按摩，你被熏得半死。%s经验+1000",
    "【互动】%s派你去给小学生当家教，结果那孩子高考离名牌大学的分数线差了500分。%s经验+1000",
    "【互动】%s大发慈悲请你吃东西，窝窝头就这米汤吃。%s经验+1000",
    "【互动】%s派你挑大粪，你一不小心滑倒在粪池。%s经验+1000",
    "【互动%s请你看恐怖电影，吓的你屁滚尿流。%s经验+1000",
    "【互动】%s带你游山玩水，途中扔下你，害的你花了三天三夜才找到回家的路。%s经验+1000",
    "【互动】%s给你吃过期的剩菜剩饭，害得你在厕所蹲了一天。%s经验+1000",
    "【互动】%s从背后吓你一跳，你昏厥2小时。%s经验+1000",
    "【互动】%s给你吃抹了牙膏的夹心饼干，你吃得口吐白沫。%s经验+1000",
    // The attendant's curses as the master reads them.
    "【互动】%s在你的鞋子里放了一只蟑螂，你吓的魂飞魄散。%s经验+1000",
    "【互动】%s趁你不在家，给你的哈士奇毛剃光精光，你看到后哭了一整天。%s经验+1000",
    "【互动】%s在你大餐里下了泻药，害的你一天奔四五次厕所。%s经验+1000",
    "【互动】%s送你一束鲜花，害的你花粉过敏。%s经验+1000",
    "【互动】%s给你哼了首小曲儿，五音不全，害的你暂时性失聪。%s经验+1000",
    "【互动】%s为你洗衣，你的衣服上多了几个破洞。%s经验+1000",
    "【互动】%s为你拖地，没擦干地上的水，你回家后栽了个跟头。%s经验+1000",
    "【互动】%s当着邻居的面大口破骂你，害的你颜面尽失。%s经验+1000",
    "【互动】%s为你放洗澡水，你烫掉一层皮。%s经验+1000",
    "【互动】%s为你大扫除，屋里尘土飞扬，你咳得上气不接下气。%s经验+1000",
};

// Codes 1 to 9. The third and sixth lines take one name, the others two.
constexpr std::array<std::string_view, 9> kFriendEvents{
    "【迷惑】你的好友%s被%s迷惑成为他的侍从。",
    "【迷惑】你的好友%s成功迷惑%s成为他的侍从。",
    "%s",
    "【解救】你的好友%s大发慈悲解救了%s。",
    "【释放】你的好友%s大发慈悲释放了%s",
    "【释放】你大发慈悲释放了你的侍从%s",
    "【脱离】你的好友%s你撅着屁股干满48小时，终于脱离%s的魔爪。",
    "【脱离】你好友%s的奴隶%s撅着屁股干满48小时，终于脱离他的魔爪。",
    "【解救】%s大发慈悲解救了奄奄一息的%s。",
};

}  // namespace

std::string FormatRightsEvent(const RightsEvent& event, std::string_view master) {
    const int32_t code = event.code;
    // Tested before the subtractions below: code 0 would otherwise become index -1 and, as size_t,
    // a huge one.
    if (code < 1 || code > kLastEvent) return {};
    if (code < kFirstInteraction) {
        const std::string_view format = kOwnEvents[static_cast<size_t>(code - 1)];
        // This event fills two placeholders, and its text wants the entry's second name first.
        if (code == RightsEvent::kAttendantRescued) return Format(format, event.secondName, event.name);
        return Format(format, event.name);
    }
    const std::string_view format = kInteractions[static_cast<size_t>(code - kFirstInteraction)];
    // These lines have two placeholders for the same player: who acted, and who gained the
    // experience.
    if (code >= kFirstSeenByAttendant) return Format(format, event.name, event.name);
    // Codes 11 to 20 name the attendant from the entry; 21 to 30 name the current master.
    return Format(format, code >= kFirstCurse ? master : std::string_view(event.name));
}

std::string FormatFriendEvent(const FriendRightsEvent& event, FriendEventSource source) {
    // The upper limit follows the table's size, so an added line is reachable at once.
    if (event.code < 1 || event.code > static_cast<int32_t>(kFriendEvents.size())) return {};
    const std::string_view format = kFriendEvents[static_cast<size_t>(event.code - 1)];
    constexpr int32_t kWholeLine = 3, kOwnRelease = 6, kRescue = 9;
    if (event.code == kWholeLine || event.code == kOwnRelease) return Format(format, event.firstName);
    // The text puts the rescuer first. A list entry holding B, then A, for A's rescue of B is
    // swapped to read that A rescued B; a live event already has that order.
    if (event.code == kRescue && source == FriendEventSource::List)
        return Format(format, event.secondName, event.firstName);
    return Format(format, event.firstName, event.secondName);
}
