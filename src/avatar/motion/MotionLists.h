#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Which motion files make up each list of the motion database. Any thread.

/// Numbers of the players' motion lists. A number is the same action for both genders.
namespace MotionList {
constexpr int kStand = 0;
constexpr int kEntrance = 1;
constexpr int kLose = 4;
constexpr int kWin = 5;
constexpr int kWalk = 6;
constexpr int kFamilyLose = 9;
constexpr int kIdle = 21;
constexpr int kRoomWait = 33;
constexpr int kItemReaction = 34;  ///< By item number.
constexpr int kItemWin = 35;
constexpr int kChatAction = 36;  ///< By action number.
constexpr int kPropAction = 37;  ///< By prop number.
constexpr int kSequenceMiss = 41;
constexpr int kPairWinner = 42;
constexpr int kPairPartner = 43;
constexpr int kFlyWalk = 44;
constexpr int kFlyIdle = 45;
constexpr int kFamilyWin = 57;
constexpr int kFamilyOpening = 58;
constexpr int kEnvelopeReceived = 62;
constexpr int kEnvelopeEmpty = 63;
constexpr int kEnvelopeSent = 64;
constexpr int kEnvelopeWon = 65;
constexpr int kBigEnvelopeSent = 74;
constexpr int kBigEnvelopeWon = 75;
constexpr int kFirstCoupleDance = 76;
constexpr int kCoupleDanceCount = 3;
constexpr int kPhotoPose = 79;
constexpr int kCount = 144;

/// The standing list of each motion style, which play and the rooms share; a style past its end has none of its own.
constexpr int kByStyle[] = {0,  17, 17, 0,  17, 3,  17, 17, 3,  17, 64, 74, 74,
                            64, 74, 65, 75, 75, 65, 75, 3,  83, 83, 3,  83};
}  // namespace MotionList

/// The lists of a pet without levels. The others play motions by name (PetMotionNames.h).
enum class PetList { Wait, Walk, Run, OwnWalk, Lose, Win, Shop, Mixed };
enum class BabyList { Weak, Wait, Run, Win, Lose, Kc, Dance };
enum class ElfList { Wait, Run, Person };

namespace MotionPack {
constexpr std::string_view kPlayer = "Datas\\Motion.bin";
constexpr std::string_view kSequence = "Datas\\VQMotion.bin";
constexpr std::string_view kPet = "Datas\\petmotion.bin";
constexpr std::string_view kBaby = "Datas\\Baby\\BabyMotion.bin";
constexpr std::string_view kElf = "Datas\\Baby\\ZodiacAngel\\mot.bin";
constexpr std::string_view kStars = "Datas\\SuperStarMotion.bin";
constexpr std::string_view kCustomers = "Datas\\CustomerMotion.bin";
}  // namespace MotionPack

/// File names, ".mot" included.
using MotionNames = std::vector<std::string>;
using MotionNameLists = std::vector<MotionNames>;

/// The lists of one kind of pet, baby or elf, by PetList, BabyList or ElfList.
struct CompanionMotionNames {
    int32_t kind;
    MotionNameLists lists;
};

/// By list number.
MotionNameLists PlayerMotionNames(bool male);
std::vector<CompanionMotionNames> PetListNames();
std::vector<CompanionMotionNames> BabyListNames();
std::vector<CompanionMotionNames> ElfListNames();

/// The nicknames under which the server seats the stage match's computer dancers: two women, then two men.
inline constexpr std::string_view kMascotNames[] = {"Mira", "Suzu", "Kiro", "Tavi"};

struct MascotMotionNames {
    MotionNames entrances, results, idles;
};
/// An unknown nickname gets the first mascot's.
MascotMotionNames MascotListNames(std::string_view nickname);
