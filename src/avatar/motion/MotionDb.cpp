/*
 * Turns motion file names into loaded motions and answers lookups by list, kind and index. Files
 * come out of whichever pack is selected, so each batch of loads depends on the SelectPack call
 * before it. A lookup finds its list through ListAt and then takes one entry with EntryAt or
 * RandomEntry, so an unknown kind, list or index ends as a null pointer. The lists that Load fills
 * are read without a lock, while the pattern and mascot lists, which grow later, are used under
 * m_mutex.
 */
#include "avatar/motion/MotionDb.h"

#include "avatar/motion/PetMotionNames.h"
#include "base/Random.h"
#include "system/files/Pack.h"
#include "system/render/ResourceMgr.h"

namespace {

using List = std::vector<MotionPtr>;
using Lists = std::vector<List>;

// PetListNames numbers its common pets from 1000000, and the ninth word, tuzi, gets this kind.
constexpr int32_t kRabbit = 1000008;
constexpr int kSecondResultFrom = 3;

// Adds an entry for every name, even when the motion is null, so that an index into the list stays
// the index into the names.
List LoadList(const MotionNames& names) {
    List list;
    for (const std::string& name : names) list.push_back(CResourceMgr::Get().GetMotion(name));
    return list;
}

Lists LoadLists(const MotionNameLists& names) {
    Lists lists;
    for (const MotionNames& list : names) lists.push_back(LoadList(list));
    return lists;
}

// One selection serves all the blocks, and the pack stays selected afterwards.
std::map<int32_t, Lists> LoadKinds(std::string_view pack, const std::vector<CompanionMotionNames>& blocks) {
    SelectPack(pack);
    std::map<int32_t, Lists> kinds;
    for (const CompanionMotionNames& block : blocks) kinds[block.kind] = LoadLists(block.lists);
    return kinds;
}

// ListAt returns a reference, so a miss needs an empty list that outlives the call.
const List kNoMotions;

template <class Number>
const List& ListAt(const Lists& lists, Number number) {
    // A negative number turns into a huge index here and fails the same test as one past the end.
    const auto index = static_cast<size_t>(number);
    return index < lists.size() ? lists[index] : kNoMotions;
}

template <class Number>
const List& ListAt(const std::map<int32_t, Lists>& kinds, int32_t kind, Number number) {
    const auto found = kinds.find(kind);
    return found == kinds.end() ? kNoMotions : ListAt(found->second, number);
}

MotionPtr EntryAt(const List& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// The empty test must come first, since a remainder by zero is undefined. In that case pickedIndex
// is left untouched, so a caller should not read it after a null result from an empty list.
MotionPtr RandomEntry(const List& list, size_t* pickedIndex = nullptr) {
    if (list.empty()) return nullptr;
    const size_t index = static_cast<size_t>(Rand()) % list.size();
    if (pickedIndex) *pickedIndex = index;
    return list[index];
}

}  // namespace

void CMotionDb::Load() {
    m_nLastSpecialIdle = 0;
    SelectPack(MotionPack::kPlayer);
    m_maleLists = LoadLists(PlayerMotionNames(true));
    m_femaleLists = LoadLists(PlayerMotionNames(false));
    m_petLists = LoadKinds(MotionPack::kPet, PetListNames());
    m_babyLists = LoadKinds(MotionPack::kBaby, BabyListNames());
    m_elfLists = LoadKinds(MotionPack::kElf, ElfListNames());
    SelectDefaultPack();
}

// Motions already handed out live on, because their holders share ownership. The indices given for
// pattern motions do not survive.
void CMotionDb::ReleaseAll() {
    m_maleLists.clear();
    m_femaleLists.clear();
    ReleasePatternMotions();
}

const CMotionDb::List& CMotionDb::PlayerList(int list, bool male) const {
    return ListAt(male ? m_maleLists : m_femaleLists, list);
}

MotionPtr CMotionDb::GetRandomMotion(int list, bool male, size_t* pickedIndex) const {
    return RandomEntry(PlayerList(list, male), pickedIndex);
}

MotionPtr CMotionDb::GetMotion(int list, size_t index, bool male) const {
    return EntryAt(PlayerList(list, male), index);
}

size_t CMotionDb::GetListSize(int list, bool male) const {
    return PlayerList(list, male).size();
}

MotionPtr CMotionDb::GetRandomPetMotion(PetList list, int32_t kind, size_t* pickedIndex) const {
    // These two kinds have no block in PetListNames, so they draw from the lists of kRabbit.
    const bool isLaterRabbit = kind == 1000200 || kind == 1000201;
    return RandomEntry(ListAt(m_petLists, isLaterRabbit ? kRabbit : kind, list), pickedIndex);
}

MotionPtr CMotionDb::GetPetMotion(PetList list, int32_t kind, size_t index) const {
    return EntryAt(ListAt(m_petLists, kind, list), index);
}

MotionPtr CMotionDb::GetRandomBabyMotion(BabyList list, int32_t kind) const {
    return RandomEntry(ListAt(m_babyLists, kind, list));
}

MotionPtr CMotionDb::GetBabyMotion(BabyList list, int32_t kind, size_t index) const {
    return EntryAt(ListAt(m_babyLists, kind, list), index);
}

MotionPtr CMotionDb::GetRandomElfMotion(ElfList list, int32_t kind) const {
    return RandomEntry(ListAt(m_elfLists, kind, list));
}

std::string CMotionDb::GetPetMotionName(int action, int32_t kind, int level, int maleFlag) {
    // PetMotionFile may both read and write m_nLastSpecialIdle, so the lock spans the whole call.
    const std::lock_guard lock(m_mutex);
    return PetMotionFile(action, kind, level, maleFlag, m_nLastSpecialIdle);
}

std::string CMotionDb::GetPetPartnerMotionName(int action, int32_t kind, int level, int maleFlag) {
    return PetPartnerMotionFile(action, kind, level, maleFlag);
}

// The motion is fetched before the lock is taken, so other threads don't wait for the load. The
// push and the size must share one lock, or another thread's entry could slip in and shift the
// index. A name registered twice gets two indices.
uint32_t CMotionDb::Register(List& list, std::string_view name) {
    MotionPtr motion = CResourceMgr::Get().GetMotion(name);
    const std::lock_guard lock(m_mutex);
    list.push_back(std::move(motion));
    return static_cast<uint32_t>(list.size() - 1);
}

uint32_t CMotionDb::RegisterPatternMotion(std::string_view name) {
    constexpr size_t kMaxNameBytes = 255;
    std::string femaleName(name.substr(0, kMaxNameBytes));
    // Under this rule "m_001.mot" is loaded as "w_001.mot". The test for an empty name guards
    // front(), which is undefined on an empty string.
    if (!femaleName.empty()) femaleName.front() = 'w';
    return Register(m_patternMotions, femaleName);
}

uint32_t CMotionDb::RegisterPetPatternMotion(std::string_view name) {
    SelectPack(MotionPack::kPet);
    return Register(m_petPatternMotions, name);
}

uint32_t CMotionDb::RegisterBabyPatternMotion(std::string_view name) {
    SelectPack(MotionPack::kBaby);
    return Register(m_petPatternMotions, name);
}

MotionPtr CMotionDb::GetPatternMotion(uint32_t index) const {
    const std::lock_guard lock(m_mutex);
    return EntryAt(m_patternMotions, index);
}

MotionPtr CMotionDb::GetPetPatternMotion(uint32_t index) const {
    const std::lock_guard lock(m_mutex);
    return EntryAt(m_petPatternMotions, index);
}

void CMotionDb::ReleasePatternMotions() {
    const std::lock_guard lock(m_mutex);
    m_patternMotions.clear();
    m_petPatternMotions.clear();
}

void CMotionDb::LoadMascotMotions(std::string_view nickname) {
    const std::lock_guard lock(m_mutex);
    // The entrance list doubles as the mark that loading is done. It works even if files are
    // absent, as LoadList keeps null entries. Holding the lock throughout makes a second caller
    // wait and then return here.
    if (!m_mascotEntranceMotions.empty()) return;
    const MascotMotionNames names = MascotListNames(nickname);
    SelectPack(MotionPack::kPlayer);
    m_mascotEntranceMotions = LoadList(names.entrances);
    m_mascotResultMotions = LoadList(names.results);
    m_mascotIdleMotions = LoadList(names.idles);
}

MotionPtr CMotionDb::GetMascotEntranceMotion(size_t index) const {
    const std::lock_guard lock(m_mutex);
    return EntryAt(m_mascotEntranceMotions, index);
}

MotionPtr CMotionDb::GetMascotResultMotion(int value) const {
    const std::lock_guard lock(m_mutex);
    // A value of 2 gives entry 0, the file ending in "_l1.mot", and 3 gives entry 1, ending in
    // "_l2.mot".
    return EntryAt(m_mascotResultMotions, value < kSecondResultFrom ? 0 : 1);
}

MotionPtr CMotionDb::GetRandomMascotIdleMotion() const {
    const std::lock_guard lock(m_mutex);
    return RandomEntry(m_mascotIdleMotions);
}
