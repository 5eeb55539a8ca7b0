/*
 * Fills the server's sample families and fits a player's sheet to the family that his account name
 * asks for. The constructor writes four families by hand, generates the rest and then adds the
 * goods, which are tied to the families by id alone. Lookups search the vector from its start, so
 * ids and names have to stay unique. Members listed here are separate from the players' sheets,
 * and a change to one does not reach the other.
 */
#include "standin/Clans.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Gbk.h"

namespace {

using FamilyDutyByte = uint8_t;
// The same numbers go into a member's duty and into the role in a player's sheet. No listed member
// is a head: the record names its head in `leader`.
constexpr FamilyDutyByte kHead = 255, kVice = 2, kManager = 1, kMember = 0;
// Four written by hand and 53 generated. The name halves give 9 * 6 = 54 pairs, so more than 58
// families would need more halves.
constexpr size_t kFamilies = 57;

// The points follow from the level: 40 gives 400, and the level -1 gives -10.
FamilyMember Person(std::string_view name, int32_t level, uint8_t sex, FamilyDutyByte duty,
                    std::string_view title = {}) {
    return {.name = std::string(name),
            .level = level,
            .points = level * 10,
            .sex = sex,
            .duty = duty,
            .title = std::string(title)};
}

FamilyRecord HomeFamily() {
    FamilyRecord home{.name = std::string(kHomeFamilyName),
                      .leader = "小月",
                      .slogan = "一起跳到天亮",
                      .notice = "周末晚上八点家族舞会，不见不散！",
                      .introduction = "欢迎每一位喜欢跳舞的朋友。",
                      .emblem = static_cast<uint16_t>(kHomeFamilyEmblem),
                      .capacity = 30,
                      .id = kHomeFamilyId,
                      .level = 3,
                      .popularity = 1280,
                      .honour = 640,
                      .mCoins = 5000};
    // Beside the directory's four and the account, enough for a second page, two managers among them.
    home.members = {Person("晴天", 40, kFemale, kManager, "管理员"),
                    Person("阿杰", 26, kMale, kManager, "管理员"),
                    Person("米粒", 18, kFemale, kMember),
                    Person("可可", 197, kFemale, kMember, "舞王"),
                    Person("豆豆", 9, kMale, kMember),
                    Person("小鱼", 14, kFemale, kMember),
                    Person("大熊", 33, kMale, kMember),
                    Person("琪琪", 5, kFemale, kMember),
                    Person("阿宝", -1, kMale, kMember)};
    // Applicants are built like members, so they carry the member's duty although they have not
    // joined.
    home.applicants = {Person("路人甲", 7, kMale, kMember), Person("莉莉", 11, kFemale, kMember)};
    return home;
}

FamilyRecord DawnFamily() {
    FamilyRecord dawn{.name = std::string(kDawnFamilyName),
                      .leader = "晨星",
                      .slogan = "追着晨光起舞",
                      .introduction = "早起的舞者有节奏。",
                      .emblem = 12,
                      .capacity = 20,
                      .id = kDawnFamilyId,
                      .level = 2,
                      .popularity = 990,
                      .honour = 300,
                      .mCoins = 800};
    dawn.members = {Person("流星", 30, kMale, kVice, "副族长"), Person("雨桐", 22, kFemale, kManager, "管理员"),
                    Person("阿飞", 17, kMale, kManager, "管理员"), Person("布丁", 12, kFemale, kMember),
                    Person("小马", 8, kMale, kMember)};
    dawn.applicants = {Person("新来的", 3, kFemale, kMember)};
    return dawn;
}

// The rest of the server: names of two halves, each family less popular than the one before.
constexpr std::string_view kFirstHalves[] = {"星光", "月影", "彩虹", "流云", "樱花", "海风", "雪舞", "烈焰", "梦幻"};
constexpr std::string_view kSecondHalves[] = {"之翼", "乐团", "天团", "战队", "舞社", "联盟"};

/// The home family has something of every kind, two sign-in boards more than the sample's catalogue and a prop; its
/// notice board and clock are only owned. The head's family has a notice board and a treasury.
void SeedGoods(std::map<int32_t, StandInClans::Goods>& goods) {
    // `placed` goes by furniture kind: sign-in board 1, message board 201, none for notice board
    // and clock, treasury 501. A placed code has to be among the owned ones too.
    goods[kHomeFamilyId] = {.owned = {1, 2, 3, 4, 201, 202, 301, 401, 501, 602}, .placed = {1, 201, 0, 0, 501}};
    goods[kDawnFamilyId] = {.owned = {302, 502}, .placed = {0, 0, 302, 0, 502}};
}

}  // namespace

StandInClans::StandInClans() {
    families.push_back(HomeFamily());
    // back() below means this record, so its members have to be set before the next family is
    // pushed.
    families.push_back({.name = std::string(kRivalFamilyName),
                        .leader = "夜风",
                        .slogan = "节拍不停",
                        .introduction = "只收高手。",
                        .emblem = static_cast<uint16_t>(kRivalFamilyEmblem),
                        .capacity = 20,
                        .id = kRivalFamilyId,
                        .level = 2,
                        .popularity = 860,
                        .honour = 910,
                        .mCoins = 1200});
    // Beside the directory's players, the vice head, who visits the home family's room.
    families.back().members = {Person("黑曜", 88, kMale, kVice, "副族长")};
    families.push_back(DawnFamily());
    // Lists no members, so its count is given as a number instead.
    families.push_back({.name = std::string(kClosedFamilyName),
                        .leader = "神秘人",
                        .slogan = "不对外开放",
                        .introduction = "这里的事情是秘密。",
                        .emblem = 44,
                        .memberCount = 6,
                        .capacity = 10,
                        .id = 4,
                        .level = 1,
                        .popularity = 700,
                        .honour = 150,
                        .open = false});
    // Goes on after the four ids above. The last one generated is 57, below the 100 from which
    // NextId() counts, so a newly founded family cannot take an id in use.
    int32_t id = 5;
    for (std::string_view first : kFirstHalves) {
        for (std::string_view second : kSecondHalves) {
            // Leaves the inner loop only; the outer one may go on, but each further pass would
            // stop here at once. With 57 families it is just the last pair of halves that is left
            // out.
            if (families.size() == kFamilies) break;
            const std::string name = std::string(first) + std::string(second);
            // Counts from 0, so the first has popularity 650, below the 700 of the closed family.
            // The last, id 57, has rank 52: popularity 650 - 520 = 130, honour 50 + 1924 % 800 =
            // 374, emblem 7, 4 members and level 3.
            const int32_t rank = id - 5;
            families.push_back({.name = name,
                                .leader = Format("舞者%d", id),
                                .slogan = Format("第%d支舞队", id),
                                .introduction = "一起来跳舞吧。",
                                .emblem = static_cast<uint16_t>(id % 50),
                                .memberCount = static_cast<uint16_t>(3 + id % 7),
                                .capacity = 20,
                                .id = id,
                                .level = static_cast<uint8_t>(1 + id % 5),
                                .popularity = 650 - rank * 10,
                                .honour = 50 + (rank * 37) % 800});
            ++id;
        }
    }
    SeedGoods(goods);
}

// Null if no family has the id. The pointer leads into the vector, so it must not be kept across
// an insertion or removal of families.
FamilyRecord* StandInClans::Find(int32_t id) {
    const auto found = std::ranges::find(families, id, &FamilyRecord::id);
    return found != families.end() ? &*found : nullptr;
}

// Compares the whole name exactly, unlike the account prefixes below; null if there is none. The
// pointer holds no longer than that of Find.
FamilyRecord* StandInClans::FindByName(std::string_view name) {
    const auto found = std::ranges::find(families, name, &FamilyRecord::name);
    return found != families.end() ? &*found : nullptr;
}

// Looks only at how the account begins, in any case of letters, so "Solo7" counts as "solo". An
// account with another beginning keeps its sheet as it is, which therefore has to hold the home
// family already.
void ShapeFamilyAccount(StandInPlayer& player) {
    PlayerSheet& sheet = player.sheet;
    if (Gbk::StartsWithNoCase(player.account, "solo")) {
        sheet.m_szFamilyName.clear();
        sheet.m_nFamilyId = 0;
        sheet.m_byFamilyRole = kMember;
        sheet.m_bFamilyMember = false;
        sheet.m_wFamilyEmblem = -1;
    } else if (Gbk::StartsWithNoCase(player.account, "vice")) {
        // Only the role changes; the family's name, id and emblem stay those that the sheet came
        // with.
        sheet.m_byFamilyRole = kVice;
    } else if (Gbk::StartsWithNoCase(player.account, "head")) {
        sheet.m_szFamilyName = kDawnFamilyName;
        sheet.m_nFamilyId = kDawnFamilyId;
        sheet.m_byFamilyRole = kHead;
        // The same emblem as in DawnFamily(); the two have to change together.
        sheet.m_wFamilyEmblem = 12;
    }
}
