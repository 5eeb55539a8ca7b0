/*
 * Turns a kind, an index or a mesh name into a model: the skeleton is loaded first, then meshes
 * named by the dress tables or by number go into its slots. Without a skeleton the build ends with
 * null before a mesh is set. Files are looked up in the pack in force during the call, and
 * CreateCustomerModel alone selects one itself.
 */
#include "avatar/CompanionBuilder.h"

#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "base/Format.h"
#include "net/msg/PlayerData.h"
#include "system/files/Pack.h"

namespace {

struct BabyRow {
    int32_t kind;
    std::string_view skeleton;
    std::vector<std::pair<size_t, int32_t>> parts;
};

const BabyRow kBabies[] = {
    {1100000,
     "1100000_baobaoman.hrc",
     {{0, 1110000}, {1, 1110003}, {2, 1110004}, {4, 1110002}, {5, 1110005}, {9, 1110001}}},
    {1100001, "1100001_baobaowoman.hrc", {{0, 1110006}, {1, 1110009}, {4, 1110008}, {5, 1110010}, {9, 1110007}}},
};

struct ElfRow {
    int kind;
    std::string_view skeleton;
    int32_t costume;
};

constexpr ElfRow kElves[] = {
    {12, "1051102_jingling_one_1.hrc", 1051102},
    {13, "1051103_jingling_one_1.hrc", 1051103},
};
constexpr float kElfScale = 1.5f;

constexpr int kFirstCustomer = 22670;
/// Where a model that is one mesh has it.
constexpr size_t kBodySlot = 1;

}  // namespace

std::unique_ptr<CAvatar> CreateBabyAvatar(CBabyInfo& baby) {
    for (const BabyRow& row : kBabies) {
        if (row.kind != baby.m_nKind) continue;
        std::unique_ptr<CAvatar> model = NewAvatar(row.skeleton);
        if (!model) return nullptr;
        // Written only once the skeleton is there, so a failed build leaves the record as it was.
        for (const auto& [slot, code] : row.parts) baby.m_anDefaultPart[slot] = code;
        // A slot that the row leaves out, such as 2 for 1100001, is loaded from the code that the
        // record already held.
        for (size_t slot = 0; slot < kCompanionPartCount; ++slot) {
            model->SetPlainPart(slot, LoadPartMesh(GetBabyDressTable()[baby.m_anDefaultPart[slot]].models[0]));
        }
        return model;
    }
    return nullptr;
}

std::unique_ptr<CAvatar> CreateElfAvatar(int kind) {
    for (const ElfRow& row : kElves) {
        if (row.kind != kind) continue;
        std::unique_ptr<CAvatar> model = NewAvatar(row.skeleton);
        if (!model) return nullptr;
        model->SetPart(kBodySlot, LoadPartMesh(GetAngelDressTable()[row.costume].models[1]));
        model->SetScale(kElfScale, kElfScale, kElfScale);
        return model;
    }
    return nullptr;
}

std::unique_ptr<CAvatar> CreateStarAvatar() {
    return NewAvatar("1130002_manstar_hair.hrc");
}

// Plants share this one skeleton and differ by mesh alone.
std::unique_ptr<CAvatar> CreatePlantModel(std::string_view meshFile) {
    std::unique_ptr<CAvatar> model = NewAvatar("101013_hua10.hrc");
    if (model) model->SetPart(0, LoadPartMesh(meshFile));
    return model;
}

std::unique_ptr<CAvatar> CreateCustomerAvatar(int index) {
    if (index < 0 || index >= kCustomerCount) return nullptr;
    // Skeleton and mesh have the same number: index 0 gives 022670_star and index 59, the last,
    // 022729_star.
    std::unique_ptr<CAvatar> model = NewAvatar(Format("%06d_star.hrc", kFirstCustomer + index));
    if (model) model->SetPlainPart(kBodySlot, LoadPartMesh(Format("%06d_star.msh", kFirstCustomer + index)));
    return model;
}

std::unique_ptr<CAvatar> CreateCustomerModel(int index) {
    constexpr float kScale = 1.3f;
    // Has to stand before the call below, which opens the skeleton and the mesh from the pack in
    // force.
    const CPackScope pack(AvatarPack::kCustomers);
    std::unique_ptr<CAvatar> model = CreateCustomerAvatar(index);
    if (model) model->SetScale(kScale, kScale, kScale);
    return model;
}
