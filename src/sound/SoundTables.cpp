/*
 * Answers which tune a screen gets and which effect a pet makes, from constant tables. Tune
 * numbers are positions in kTunes, and FixedTuneOfKind turns a screen's wish into one of them or
 * leaves the draw to the caller. Pets are looked up among the talking ones first, where the
 * variant picks the effect, and then in ranges of item ids.
 */
#include "sound/SoundTables.h"

#include <array>

namespace {

struct Tune {
    std::string_view file;
    std::string_view title;  ///< Without one, the file's name is shown.
};

// The order is the numbering: 0 to 11 are the tutorial's, 12 to 14 the fixed tunes below, and 15
// to 19 the lobby's. A tune put in between shifts those after it, and the constants must follow.
constexpr std::array<Tune, kTuneCount> kTunes = {{
    {"BGM\\BGM_TEACHING000.ogg"},
    {"BGM\\BGM_TEACHING011.ogg"},
    {"BGM\\BGM_TEACHING010.ogg"},
    {"BGM\\BGM_TEACHING100.ogg"},
    {"BGM\\BGM_TEACHING111.ogg"},
    {"BGM\\BGM_TEACHING110.ogg"},
    {"BGM\\BGM_TEACHING200.ogg"},
    {"BGM\\BGM_TEACHING211.ogg"},
    {"BGM\\BGM_TEACHING210.ogg"},
    {"BGM\\BGM_TEACHING300.ogg"},
    {"BGM\\BGM_TEACHING311.ogg"},
    {"BGM\\BGM_TEACHING310.ogg"},
    {"BGM\\BMG_000.ogg"},
    {"BGM\\BMG_001.ogg"},
    {"BGM\\BMG_Company.ogg"},
    {"BGM\\BMG_002.ogg", "Tarvio - 热身"},
    {"BGM\\BMG_003.ogg", "Tarvio - 在这里等你"},
    {"BGM\\BMG_004.ogg", "Tarvio - 曲间小憩"},
    {"BGM\\BMG_005.ogg", "Tarvio - 城市灯火"},
    {"BGM\\BMG_006.ogg", "Tarvio - 再来一局"},
}};

constexpr int kDefaultTune = 12;
constexpr int kSecondTune = 13;
constexpr int kStarAgencyTune = 14;

/// Pets with consecutive item ids and consecutive voices.
struct PetVoices {
    // Both pets are included; the effect rises by one with each id.
    int firstPet, lastPet, firstEffect;
};

// Pet 1000007 is the second of its row and gets 126 + 1 = 127. Pets 1000200 and 1000201 share
// effect 124, so they need a row each; a common row would give the second one 125.
constexpr PetVoices kPetVoices[] = {
    {1000000, 1000000, 121}, {1000001, 1000001, 123}, {1000002, 1000002, 125}, {1000003, 1000003, 128},
    {1000004, 1000004, 122}, {1000005, 1000005, 129}, {1000006, 1000007, 126}, {1000008, 1000008, 124},
    {1000009, 1000018, 130}, {1000145, 1000167, 298}, {1000200, 1000200, 124}, {1000201, 1000201, 124},
};

/// The effects of variants 1 to 3; 0 where a variant has none.
using Variants = std::array<int, 3>;

struct TalkingPet {
    int itemId;
    Variants voice;
    int firstEmote;  ///< Emote 0 is the same for every variant.
    // Indexed by emote - 1, then by variant - 1.
    std::array<Variants, 6> otherEmotes;
};

constexpr TalkingPet kTalkingPets[] = {
    {1000122,
     {147, 148, 149},
     152,
     {{{0, 156, 155}, {161, 162, 160}, {0, 166, 165}, {171, 172, 170}, {0, 176, 175}, {181, 182, 180}}}},
    {1000123,
     {144, 145, 146},
     151,
     {{{0, 154, 153}, {158, 159, 157}, {0, 164, 163}, {168, 169, 167}, {0, 174, 173}, {178, 179, 177}}}},
};

const TalkingPet* FindTalkingPet(int itemId) {
    for (const TalkingPet& pet : kTalkingPets) {
        if (pet.itemId == itemId) return &pet;
    }
    return nullptr;
}

/// A variant without a voice is taken for the number of an effect.
int EffectOfVariant(const Variants& effects, int variant) {
    // Variant 3 of {158, 159, 157} gives 157. Variant 1 of {0, 156, 155} finds 0 and gives effect
    // 1, the variant itself, as does a variant outside 1 to 3.
    const int effect = variant >= 1 && variant <= std::ssize(effects) ? effects[variant - 1] : 0;
    return effect != 0 ? effect : variant;
}

// Out of range gives an empty entry, so callers need no check of their own.
Tune FindTune(int tune) {
    return tune >= 0 && tune < kTuneCount ? kTunes[tune] : Tune{};
}

}  // namespace

std::string_view TuneFile(int tune) {
    return FindTune(tune).file;
}

std::string_view TuneName(int tune) {
    const Tune found = FindTune(tune);
    // Tune 12 has no title and shows as its path without ".ogg", folder included. For an unknown
    // tune rfind finds nothing, and the whole of the empty name is returned.
    return found.title.empty() ? found.file.substr(0, found.file.rfind('.')) : found.title;
}

std::optional<int> FixedTuneOfKind(int kind) {
    if (kind < 0) return kDefaultTune;
    if (kind == BgmKind::kSecond) return kSecondTune;
    if (kind == BgmKind::kStarAgency) return kStarAgencyTune;
    // Kind 103 is tune 3. There is no upper limit here: kind 125 gives 25, for which TuneFile is
    // empty and nothing plays.
    if (kind >= BgmKind::kFirstNumbered) return kind - BgmKind::kFirstNumbered;
    return std::nullopt;
}

// A pet found in neither table gives 0.
int PetVoiceEffect(int petItemId, int variant) {
    if (const TalkingPet* pet = FindTalkingPet(petItemId)) return EffectOfVariant(pet->voice, variant);
    for (const PetVoices& pets : kPetVoices) {
        if (petItemId >= pets.firstPet && petItemId <= pets.lastPet)
            return pets.firstEffect + petItemId - pets.firstPet;
    }
    return 0;
}

std::optional<int> PetEmoteEffect(int emote, int petItemId, int variant) {
    const TalkingPet* pet = FindTalkingPet(petItemId);
    if (!pet) return std::nullopt;
    if (emote == 0) return pet->firstEmote;
    // Emote 0 is dealt with above, so 1 to 6 remain for the table; other numbers give the variant
    // as the effect.
    if (emote < 0 || emote > std::ssize(pet->otherEmotes)) return variant;
    return EffectOfVariant(pet->otherEmotes[emote - 1], variant);
}
