#include <algorithm>
#include <span>

#include "avatar/MonsterPets.h"
#include "avatar/motion/MotionLists.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/figures/Clips.h"
#include "sample/figures/Wardrobe.h"
#include "sample/music/Catalogue.h"

namespace {

constexpr int kDanceFrames = 60;
/// The step motions that Step_Info.dom names: four lists of 102.
constexpr int kStepMotionLists = 4, kStepMotionsPerList = 102;
constexpr float kStepFramesPerBeat = 20;
constexpr float kCoupleGap = 22;
/// The player card's couple, on one spot as well, with the card's player on the right: the husband's card and, with
/// the two changing sides, the wife's.
constexpr int kCardCouple = 136, kCardCoupleTurned = 137;

/// Several lists name one file; the first to ask decides what it shows.
void AddClip(CInstallation& game, std::string_view pack, const std::string& name, const Clip& clip,
             const Physique& physique = kPlayerPhysique, float framesPerBeat = 15) {
    if (game.IsInPack(std::string(pack), name)) return;
    game.AddToPack(std::string(pack), name, BakeClip(clip, physique, framesPerBeat));
}

Clip Routine(int firstMove, int measures) {
    Clip routine = DanceClip(firstMove);
    for (int i = 1; i < measures; ++i) routine = routine.Then(DanceClip(firstMove + 5 * i));
    return routine;
}

/// The client stands both partners on one spot for these, so the clips must keep them apart.
bool IsCoupleDance(int list) {
    return list >= MotionList::kFirstCoupleDance &&
           list < MotionList::kFirstCoupleDance + MotionList::kCoupleDanceCount;
}

/// The acts that the entries of a players' list take in turn. None: they are dance moves.
std::vector<Act> ActsOf(int list, std::string_view name) {
    using enum Act;
    if (IsCoupleDance(list)) return {};
    switch (list) {
    case MotionList::kStand: return {Stand};
    case MotionList::kIdle: return {Groove};
    case MotionList::kEntrance: return {Wave, Bow, Clap, Strike};
    case MotionList::kRoomWait: return {LookAround, Stand, Groove};
    case MotionList::kSequenceMiss:
    case MotionList::kItemReaction: return {Stumble};
    case MotionList::kChatAction: return {Bow, Wave, Strike, Wave, Groove, Strike, Clap, Lose};
    case MotionList::kPropAction:
    case MotionList::kFamilyOpening: return {Wave, Strike};
    case MotionList::kPhotoPose: return {Strike, Wave, Stand, Clap};
    case MotionList::kPairPartner:
    case MotionList::kEnvelopeReceived: return {Clap};
    case MotionList::kFamilyLose:
    case MotionList::kEnvelopeEmpty:
    case MotionList::kLose: return {Lose};
    case 26:
    case 86:
    case 89:
    case 95:
    case 96:
    case 97:
    case 128:
    case 129: return {};
    case 46:
    case 48:
    case 50:
    case 102: return {Hover};
    case 47:
    case 49:
    case 101:
    case 104: return {Fly};
    case 56:
    case 59:
    case 60:
    case 61: return {Run};
    }
    constexpr std::pair<std::string_view, Act> kByWord[] = {
        {"win", Win},      {"lost", Lose}, {"walk", Walk},  {"flystay", Hover}, {"fly", Fly},   {"run", Fly},
        {"_daiji", Hover}, {"zuo", Sit},   {"chuang", Sit}, {"send", Wave},     {"_mw_", Clap}, {"_wm_", Clap},
    };
    for (const auto& [word, act] : kByWord) {
        if (Gbk::Contains(name, word)) return {act};
    }
    return {Stand, LookAround};
}

void AddPlayerLists(CInstallation& game, bool male) {
    const MotionNameLists lists = PlayerMotionNames(male);
    for (int list = 0; list < MotionList::kCount; ++list) {
        for (size_t i = 0; i < lists[list].size(); ++i) {
            const std::vector<Act> acts = ActsOf(list, lists[list][i]);
            Clip clip = acts.empty() ? DanceClip(list) : ActClip(acts[i % acts.size()], male);
            if (IsCoupleDance(list) || list == kCardCoupleTurned)
                clip.place.x = male ? -kCoupleGap / 2 : kCoupleGap / 2;
            if (list == kCardCouple) clip.place.x = male ? kCoupleGap / 2 : -kCoupleGap / 2;
            AddClip(game, MotionPack::kPlayer, lists[list][i], clip);
        }
    }
}

void AddMascots(CInstallation& game) {
    for (const std::string_view nickname : kMascotNames) {
        const MascotMotionNames names = MascotListNames(nickname);
        const auto add = [&](const std::string& name, Act act) {
            AddClip(game, MotionPack::kPlayer, name, ActClip(act, name[0] == 'm'));
        };
        for (const std::string& name : names.entrances) add(name, Act::Wave);
        for (const std::string& name : names.idles) add(name, Act::Groove);
        add(names.results[0], Act::Clap);
        add(names.results[1], Act::Lose);
    }
}

void AddCompanions(CInstallation& game, std::string_view pack, const std::vector<CompanionMotionNames>& kinds,
                   const Physique& physique, const std::vector<Act>& actByList) {
    for (const CompanionMotionNames& kind : kinds) {
        for (size_t list = 0; list < kind.lists.size(); ++list) {
            for (const std::string& name : kind.lists[list]) {
                AddClip(game, pack, name, list < actByList.size() ? ActClip(actByList[list], true) : Routine(0, 2),
                        physique);
            }
        }
    }
}

void AddSequenceSteps(CInstallation& game) {
    const auto add = [&](const std::string& stem, const Clip& clip, const Physique& physique = kPlayerPhysique) {
        AddClip(game, MotionPack::kSequence, stem + ".mot", clip, physique, kStepFramesPerBeat);
    };
    const auto addForBoth = [&](const std::string& stem, const Clip& clip) {
        add(stem, clip);
        add('m' + stem.substr(1), clip);
    };
    for (int move = 0; move < kSampleDanceCount; ++move) {
        addForBoth(SampleStepName(move, false), Routine(move, 1));
        addForBoth(SampleStepName(move, true), Routine(move, 2));
    }
    int move = 0;
    for (const char* finale : {"w_001975", "w_003131", "w_003168"}) {
        addForBoth(finale, Routine(4 + move, 3).Then(DanceClip(kSampleDanceCount - 1)));
        ++move;
        add(Format("000_Game_80_0%d", move), Routine(3 * move, 1), kPetPhysique);
        add(Format("000_Game_160_0%d", move), Routine(3 * move, 2), kPetPhysique);
    }
    add("000_Game_320_0", Routine(0, 4), kPetPhysique);
    // The steps of Step_Info.dom: step NNN of each of the four lists is sample dance (NNN - 1) mod 12, one bar long.
    for (int list = 1; list <= kStepMotionLists; ++list) {
        for (int step = 1; step <= kStepMotionsPerList; ++step)
            add(Format("%03d_2_Game_%03d", list, step), Routine((step - 1) % kSampleDanceCount, 1));
    }
}

/// A ".dps" file with a group for every two measures. `clipOf` names the clip of a measure.
Bytes DanceTable(int measures, int bpm, const std::function<std::string(int measure)>& clipOf) {
    constexpr size_t kNameSize = 260;
    constexpr int kBeats = 4;
    CByteWriter out;
    out.WriteBytes(AsBytes("PAS00003")).I32(kBeats).WriteFixedText("Sample", kNameSize).I32(measures / 2);
    for (int measure = 0; measure < measures / 2 * 2; ++measure) {
        if (measure % 2 == 0) out.I32(measure / 2).I32(2 * kBeats).U32(2);
        out.WriteFixedText(clipOf(measure) + ".mot", kNameSize).U32(0).U32(kDanceFrames);
        out.F32(kBeats * 60.0f / static_cast<float>(bpm)).Write(Vec3{}).F32(0).U32(0).Write(Vec3{}).U8(0);
    }
    return out.Take();
}

/// Every phrase of four measures holds one move for two of them, and every other phrase ends in a spin.
auto Choreography(int seed, const std::string& prefix = "") {
    return [=](int measure) {
        constexpr int kSpin = kSampleDanceCount - 1;
        const int step = measure / 4 * 3 + std::max(measure % 4 - 1, 0);
        return prefix + SampleDanceName(measure % 8 == 7 ? kSpin : (3 * seed + step * (1 + seed % 3)) % kSpin);
    };
}

void AddDances(CInstallation& game) {
    for (int move = 0; move < kSampleDanceCount; ++move) {
        const std::string name = SampleDanceName(move) + ".mot";
        AddClip(game, MotionPack::kPlayer, name, DanceClip(move));
        AddClip(game, MotionPack::kPet, "pet_" + name, DanceClip(move), kPetPhysique);
        AddClip(game, MotionPack::kBaby, "baby_" + name, DanceClip(move), kBabyPhysique);
    }
    for (const SampleSong& song : kSampleSongs) {
        game.AddToPack("Datas\\Dance.bin", Format("%s.dps", song.stem),
                       DanceTable(song.measures, song.bpm, Choreography(song.id - 1)));
    }

    // These serve any song, so they are as long as the longest.
    constexpr int kBpm = 120;
    const int measures = std::ranges::max(kSampleSongs, {}, &SampleSong::measures).measures;
    int seed = 0;
    for (const auto& [level, count] : {std::pair{"E", 6}, {"N", 8}, {"H", 8}}) {
        for (int i = 1; i <= count; ++i) {
            game.AddToPack("Datas\\Dance.bin", Format("breaking_%s_%d.dps", level, i),
                           DanceTable(measures, kBpm, Choreography(++seed)));
        }
    }
    for (const char* name : {"10955(P).dps", "10978(P).dps", "10984(P).dps"}) {
        game.AddToPack("Datas\\PetDance.bin", name, DanceTable(measures, kBpm, Choreography(++seed, "pet_")));
    }
    for (const char* name : {"BabyDanceMale.dps", "BabyDanceFemale.dps"}) {
        game.AddToPack("Datas\\Baby\\BabyDance.bin", name, DanceTable(measures, kBpm, Choreography(++seed, "baby_")));
    }
    // A pet room's own pet dances the first fifty-one moves of its table, then the last forty-six over and over.
    constexpr int kRoomPetMeasures = 2 * 51;
    for (const int32_t pet : kSamplePets) {
        game.AddToPack("Datas\\PetDance.bin", Format("%d_pdance.dps", pet),
                       DanceTable(kRoomPetMeasures, kBpm, Choreography(++seed, "pet_")));
    }
}

}  // namespace

void AddMotions(CInstallation& game) {
    using enum Act;
    // The wedding hall's fox and flying companion play two of the players' lists, but have a pet's build; made for a
    // player's, the moves would stretch their legs to a player's length.
    AddClip(game, MotionPack::kPlayer, "dance0001_fox.mot", DanceClip(26), kPetPhysique);
    AddClip(game, MotionPack::kPlayer, "flycw_daiji.mot", ActClip(Hover, true), kPetPhysique);
    AddPlayerLists(game, true);
    AddPlayerLists(game, false);
    AddMascots(game);
    AddCompanions(game, MotionPack::kPet, PetListNames(), kPetPhysique, {Groove, Walk, Run, Groove, Lose, Win, Wave});
    AddCompanions(game, MotionPack::kBaby, BabyListNames(), kBabyPhysique, {Lose, LookAround, Run, Win, Lose, Clap});
    AddCompanions(game, MotionPack::kElf, ElfListNames(), kBabyPhysique, {Hover, Fly, Wave});
    // The daily tasks' award pets wait in the award exchange.
    for (const char* name : {"1000126_daiji.mot", "pwait001_dongji.mot", "pwait001_1000141.mot"})
        AddClip(game, MotionPack::kPet, name, ActClip(Groove, true), kPetPhysique);
    // The monster pets wait and walk by their kinds' names.
    for (int32_t index = 0; index < kMonsterPetCount; ++index) {
        const int32_t kind = kFirstMonsterPet + index;
        AddClip(game, MotionPack::kPet, Format("%d_wait.mot", kind), ActClip(Groove, true), kPetPhysique);
        AddClip(game, MotionPack::kPet, Format("%d_move.mot", kind), ActClip(Walk, true), kPetPhysique);
    }
    // The cat girl, pet 003, waits and shows her motions at each of her three stages; "w" is a lady owner's form.
    for (int stage = 1; stage <= 3; ++stage) {
        const std::pair<std::string_view, Act> young[] = {
            {"Game_mo_open_w", Wave}, {"Game_mo_win_w", Win}, {"Game_mo_lose_w", Lose}};
        const std::pair<std::string_view, Act> grown[] = {
            {"mo_008_w", Wave}, {"mo_009_w", Win}, {"mo_013_w", Lose}, {"mo_006", Bow}, {"pe_017", Clap}};
        const std::pair<std::string_view, Act> always[] = {
            {"wait", Groove}, {"person", LookAround}, {"run", Run},   {"Game_rest", Stand},
            {"mo_001", Clap}, {"mo_002", Wave},       {"mo_004", Bow}};
        const auto add = [&](std::string_view word, Act act) {
            AddClip(game, MotionPack::kPet, Format("003_%d_%s.mot", stage, word), ActClip(act, false),
                    stage < 3 ? kPetPhysique : kBabyPhysique);
        };
        for (const auto& [word, act] : always) add(word, act);
        using Words = std::span<const std::pair<std::string_view, Act>>;
        const Words shown = stage == 1 ? Words(young) : Words(grown).first(stage == 3 ? 5 : 4);
        for (const auto& [word, act] : shown) add(word, act);
    }
    AddSequenceSteps(game);
    AddDances(game);

    // The star agency's stars wait in the item mall.
    AddClip(game, MotionPack::kStars, "mingxing01_m_wait.mot", ActClip(Groove, true));
    AddClip(game, MotionPack::kStars, "mingxing02_w_wait.mot", ActClip(Groove, false));
    // Its customers walk the street and wait in its customer book.
    AddClip(game, MotionPack::kCustomers, "04000001_walk.mot", ActClip(Walk, true));
    AddClip(game, MotionPack::kCustomers, "04000001_wait.mot", ActClip(LookAround, false));

    // The disc jockey and the backing dancers of some stages.
    AddClip(game, MotionPack::kPlayer, "mdance0001_changjing.mot", ActClip(Groove, true));
    AddClip(game, MotionPack::kPlayer, "mdance0002_changjing.mot", Routine(0, 2));
    AddClip(game, MotionPack::kPlayer, "wdance0001_changjing.mot", Routine(0, 2));
}
