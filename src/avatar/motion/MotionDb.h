#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "avatar/motion/MotionLists.h"
#include "base/Singleton.h"

class CMotionRes;

/// Null where the file could not be loaded, or where nothing answers the request.
using MotionPtr = std::shared_ptr<CMotionRes>;

/// Says which motion a character plays for an action. Load and ReleaseAll are the main thread's, while no screen is
/// loading; the rest is for any thread. Random picks draw from the caller's Rand().
class CMotionDb : public CSingleton<CMotionDb> {
public:
    /// Fills the lists of players, pets, babies and elves. Leaves the default pack selected.
    void Load();
    void ReleaseAll();

    // Players. `list` is a MotionList number.

    MotionPtr GetRandomMotion(int list, bool male, size_t* pickedIndex = nullptr) const;
    MotionPtr GetMotion(int list, size_t index, bool male) const;
    /// Some lists are longer for one gender.
    size_t GetListSize(int list, bool male) const;

    // Companions. `kind` is the item code of a pet or baby, or 12 or 13 for an elf.

    MotionPtr GetRandomPetMotion(PetList list, int32_t kind, size_t* pickedIndex = nullptr) const;
    MotionPtr GetPetMotion(PetList list, int32_t kind, size_t index) const;
    MotionPtr GetRandomBabyMotion(BabyList list, int32_t kind) const;
    MotionPtr GetBabyMotion(BabyList list, int32_t kind, size_t index) const;
    MotionPtr GetRandomElfMotion(ElfList list, int32_t kind) const;

    // Pets that play motions by file name. `action` is a PetAction number (PetMotionNames.h). Empty: there is none.

    std::string GetPetMotionName(int action, int32_t kind, int level, int maleFlag);
    /// What the owner of a levelled pet plays meanwhile.
    static std::string GetPetPartnerMotionName(int action, int32_t kind, int level, int maleFlag);

    // The motions of the current game's dance tables. Registering gives the index to ask for.

    /// Loads the female form of the name, which both genders dance, from the caller's pack.
    uint32_t RegisterPatternMotion(std::string_view name);
    MotionPtr GetPatternMotion(uint32_t index) const;
    /// These two share a list, and leave their motion pack selected.
    uint32_t RegisterPetPatternMotion(std::string_view name);
    uint32_t RegisterBabyPatternMotion(std::string_view name);
    MotionPtr GetPetPatternMotion(uint32_t index) const;
    void ReleasePatternMotions();

    // The stage match's computer dancer.

    /// Only the first call counts. It leaves the players' motion pack selected.
    void LoadMascotMotions(std::string_view nickname);
    MotionPtr GetMascotEntranceMotion(size_t index) const;
    /// The first of the two for a value below 3.
    MotionPtr GetMascotResultMotion(int value) const;
    MotionPtr GetRandomMascotIdleMotion() const;

private:
    using List = std::vector<MotionPtr>;
    using Lists = std::vector<List>;
    using ListsByKind = std::map<int32_t, Lists>;

    const List& PlayerList(int list, bool male) const;
    uint32_t Register(List& list, std::string_view name);

    Lists m_maleLists;
    Lists m_femaleLists;
    ListsByKind m_petLists;
    ListsByKind m_babyLists;
    ListsByKind m_elfLists;

    mutable std::mutex m_mutex;  ///< Guards what follows.
    List m_patternMotions;
    List m_petPatternMotions;
    List m_mascotEntranceMotions;
    List m_mascotResultMotions;
    List m_mascotIdleMotions;
    uint32_t m_nLastSpecialIdle = 0;
};
