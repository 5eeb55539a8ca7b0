/*
 * Derives dress records from file names: which part an item dresses, which file an item view
 * shows, and the names for skin tones or growth stages. The words in a name decide nearly all of
 * it, so the order of the word lists and of the tests is part of the result. Clothes, companions
 * and stars each have a builder, and the one for pets adds the pet kind to a companion record.
 * ParsePetHeadEarRecord works on numbers instead, and turns a line of text into the placement of a
 * head piece.
 */
#include "avatar/dress/DressRecords.h"

#include <charconv>

#include "avatar/CodeList.h"
#include "base/Format.h"
#include "base/Gbk.h"

namespace {

struct NameKind {
    std::string_view word;
    int32_t kind;
};

// In each of these lists the first word that a name contains decides.

/// After "_man_" or "_woman_".
constexpr NameKind kPartWords[] = {
    {"face", 0},   {"hair", 1},       {"coat", 2},      {"pant", 3},  {"shoes", 5},   {"hand", 4},
    {"daoju", 4},  {"expression", 6}, {"glass", 7},     {"mask", 57}, {"chibang", 8}, {"lingdang", 9},
    {"one", 50},   {"set", 201},      {"starface", 51}, {"tail", 58}, {"pate", 59},   {"shoulder", 60},
    {"waist", 61}, {"knee", 62},      {"ring", 63},     {"arm", 64},  {"uparm", 65},
};
constexpr int32_t kWingsKind = 8;
constexpr int32_t kMansSet = 201;
constexpr int32_t kWomansSet = 200;
/// Rides that both sexes share: they count as a man's wings.
constexpr CodeRun kSharedRides{17379, 17381};

constexpr NameKind kCompanionParts[] = {
    {"_face", 9},    {"_coat", 1}, {"_one", 1},   {"_headear", 0}, {"_hair", 0},
    {"_chibang", 3}, {"_pant", 2}, {"_shoes", 5}, {"_hand", 4},
};

/// The guests are characters from outside the game.
constexpr NameKind kPetKinds[] = {
    {"_xiaomao", 1},       {"_xiaogou", 2},   {"_laoshu", 0},    {"_huanxiong", 3},
    {"_tuzi", 4},          {"_xiongmao", 5},  {"_xiaozhu", 6},   {"_houzi", 7},
    {"_huli", 8},          {"_guest09", 9},   {"_guest10", 10},  {"_shizi", 11},
    {"_gonglang", 12},     {"_mulang", 13},   {"_guest14", 14},  {"_guest15", 15},
    {"_muyang", 16},       {"_gongyang", 17}, {"_yazi", 18},     {"all", CompanionDressRecord::kEveryPet},
    {"_tianshixiong", 19}, {"_maonv", 21},    {"_girl", 22},     {"_guest23", 23},
    {"_jczhu", 24},        {"_gou", 25},      {"_xiaoyang", 26}, {"_dongji1", 27},
    {"_dongji2", 28},      {"_dongji3", 29},  {"_dongji4", 30},  {"_xueren", 31},
    {"_guest32", 32},      {"_guest33", 33},  {"_guest34", 34},  {"_guest35", 35},
    {"_bianfu", 36},       {"_banggirl", 37}, {"_hudie", 39},    {"_guest40", 40},
    {"_guest41", 41},
};

// Both sexes have the same numbers here, unlike in PartKindOf, which adds an offset for women.
constexpr NameKind kStarParts[] = {
    {"_woman_face", 0}, {"_womanstar_hair", 1}, {"_womanstar_coat", 2}, {"_womanstar_pant", 3}, {"_womanstar_shoes", 5},
    {"_man_face", 0},   {"_manstar_hair", 1},   {"_manstar_coat", 2},   {"_manstar_pant", 3},   {"_manstar_shoes", 5},
};

const CodeList kPictureClothes = {
    {1421, 1432},   2532,  2533,  12848,          12849, 13765,          13766, 16419,          16422,
    {17279, 17284}, 21539, 21540, 23085,          23086, {24742, 24746}, 24895, {25083, 25086}, 26179,
    26180,          26197, 26198, {26203, 26206}, 26284, 26286,          26288, 26290,          26292,
    26294,          26296, 26298, 26300,          26302, 26304,
};
const CodeList kAnimatedTools = {101051, 101052, 101145, {101148, 101151}, {101187, 101189}, 101198, 101241};

std::optional<int32_t> FindKind(std::string_view name, std::span<const NameKind> words) {
    for (const NameKind& row : words) {
        if (Gbk::Contains(name, row.word)) return row.kind;
    }
    return std::nullopt;
}

bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return Gbk::Contains(name, word); });
}

// Tries each word after "_man_" and then each after "_woman_". The word must follow the sex at
// once, so "_man_uparm" is not taken for "arm" and gives 65.
int32_t PartKindOf(int32_t code, std::string_view name, bool toneSwap) {
    for (const bool man : {true, false}) {
        for (const NameKind& row : kPartWords) {
            // Comes up in the pass for men, before a "_woman_" name is tried, so 17379 gives 8
            // even if its name says woman. Words ahead of "chibang" in the list still win if they
            // follow "_man_".
            if (row.kind == kWingsKind && kSharedRides.Has(code)) return kWingsKind;
            if (!Gbk::Contains(name, std::string(man ? "_man_" : "_woman_").append(row.word))) continue;
            // A set has a number for each sex, 201 and 200, and must not get the offset that other
            // women's parts add.
            if (row.kind == kMansSet) return man ? kMansSet : kWomansSet;
            // A face whose texture changes with the skin tone counts as an expression.
            const int32_t kind = row.kind == 0 && toneSwap ? PartKind::kExpression : row.kind;
            return man ? kind : kind + PartKind::kWoman;
        }
    }
    return PartKind::kUnknown;
}

/// Clothes that would look empty by themselves have a second mesh for item views, named with a "_" before the dot.
void MarkAsPreview(std::string& name) {
    // "a_coat.msh" becomes "a_coat_.msh"; a name without a dot, such as an empty one, stays as it
    // is.
    if (const size_t dot = Gbk::Find(name, '.'); dot != Gbk::npos) name.insert(dot, "_");
}

}  // namespace

bool IsPictureClothing(int32_t code) {
    return IsListed(kPictureClothes, code);
}

const std::string& CompanionDressRecord::GetName(size_t index) const {
    if (index == kPreviewName) return preview;
    // Indexes below kPreviewName are the models, and those after it the previews by stage, from
    // kPreviewName + 1 for previews[0]. An index past the last preview throws.
    return index < kPreviewName ? models[index] : previews.at(index - kPreviewName - 1);
}

DressRecord MakeDressRecord(int32_t code, std::string_view name) {
    DressRecord record;
    record.model = record.preview = name;
    const size_t dot = Gbk::Find(name, '.');
    const std::string_view stem = name.substr(0, dot);

    // This test comes first, so a picture item whose name has one of these words still gets a mesh
    // as its preview, not an ".an" file.
    if (ContainsAny(name, {"_coat", "_pant", "_shoes", "_one", "_daoju"})) MarkAsPreview(record.preview);
    else if (IsPictureClothing(code) || IsListed(kAnimatedTools, code)) {
        record.preview = dot == Gbk::npos ? ".an" : Format("%s_.an", stem);
    }

    record.toneSwap = Gbk::Contains(name, "_huan.");
    for (size_t tone = 0; record.toneSwap && tone < record.toneTextures.size(); ++tone) {
        // The tone's number follows the whole stem: "a_man_face_huan.msh" gives
        // "a_man_face_huan0.dds" for tone 0.
        record.toneTextures[tone] = Format("%s%d.dds", stem, tone);
    }
    record.partKind = PartKindOf(code, name, record.toneSwap);
    return record;
}

CompanionDressRecord MakeCompanionDressRecord(std::string_view name) {
    CompanionDressRecord record;
    record.preview = name;
    // Name 0 is for items without stages. A name with "_2." or "_3." fills no model at all, since
    // the record of the "_1." name derives those files itself.
    if (!ContainsAny(name, {"_1.", "_2.", "_3."})) record.models[0] = name;
    if (Gbk::Contains(name, "_1.")) {
        const size_t dot = Gbk::Find(name, '.');
        for (size_t stage = 1; stage < record.models.size(); ++stage) {
            record.models[stage] = name;
            // The stage is the digit right before the dot: "a_one_1.msh" gives "a_one_2.msh" for
            // stage 2.
            if (stage > 1 && dot > 0) record.models[stage][dot - 1] = static_cast<char>('0' + stage);
        }
        // Copied before the marking below, so the models keep their plain names. Without stages
        // the previews stay empty and the marking passes them over.
        record.previews = record.models;
    }

    // A coat for all pets keeps its plain name as preview, unless one of the words below is in it
    // too. These words have no leading "_", so they match anywhere in the name.
    const bool ownCoat = Gbk::Contains(name, "coat") && !Gbk::Contains(name, "all");
    if (ownCoat || ContainsAny(name, {"headear", "shoes", "pant", "one", "hair"})) {
        MarkAsPreview(record.preview);
        for (std::string& preview : record.previews) MarkAsPreview(preview);
    }
    // A name with none of the words counts as 0, like hair and head pieces.
    record.partKind = FindKind(name, kCompanionParts).value_or(0);
    return record;
}

CompanionDressRecord MakePetDressRecord(std::string_view name) {
    CompanionDressRecord record = MakeCompanionDressRecord(name);
    // "all" matches anywhere in a name and wins over the words listed after it. A name without a
    // known word gets 0, the same as "_laoshu".
    record.petKind = FindKind(name, kPetKinds).value_or(0);
    return record;
}

StarDressRecord MakeStarDressRecord(std::string_view name) {
    StarDressRecord record{std::string(name), std::string(name),
                           FindKind(name, kStarParts).value_or(PartKind::kUnknown)};
    if (ContainsAny(name, {"_coat", "_pant", "_shoes", "_one"})) MarkAsPreview(record.preview);
    return record;
}

std::optional<PetHeadEarRecord> ParsePetHeadEarRecord(std::string_view line) {
    const std::vector<std::string_view> words = Gbk::Tokens(line);
    size_t next = 0;
    const auto read = [&](auto&... values) {
        const auto readOne = [&](auto& value) {
            if (next == words.size()) return false;
            const std::string_view word = words[next++];
            return std::from_chars(word.data(), word.data() + word.size(), value).ec == std::errc{};
        };
        // Stops at the first value that fails, be it a missing word, one that is no number or one
        // out of range.
        return (readOne(values) && ...);
    };

    // The file has degrees, and the axes of the modelling tool.
    PetHeadEarRecord record;
    Vec3& offset = record.placement.offset;
    Vec3& scale = record.placement.scale;
    Vec3 degrees;
    // Twelve values are needed, and further words are ignored. The axes change places on the way
    // in: offsets 1 2 3 in the file become y = 1, z = 2, x = 3, while angles and scales come as x,
    // z, y.
    if (!read(record.key, record.partCode, record.thirdValue, offset.y, offset.z, offset.x, degrees.x, degrees.z,
              degrees.y, scale.x, scale.z, scale.y)) {
        return std::nullopt;
    }
    // The y axis turns the other way here: 10 20 30 in the file become 10, -30 and 20 degrees
    // about x, y and z, in radians.
    record.placement.angles = {ToRadians(degrees.x), -ToRadians(degrees.y), ToRadians(degrees.z)};
    return record;
}
