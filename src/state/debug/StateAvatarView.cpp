/*
 * Shows a figure whose parts can be exchanged one at a time through three lists. Choosing a gender
 * builds a new figure with default parts, choosing a part type lists the matching meshes from the
 * dress file, and choosing a model puts that mesh on the figure. The handlers share m_bBoy and
 * m_nSlot, so each choice depends on the ones made before it.
 */
#include "state/debug/StateAvatarView.h"

#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Gbk.h"
#include "platform/FileSystem.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"

namespace {

struct PartType {
    std::string_view name;
    size_t slot;
    std::string_view defaultMesh;  ///< After "m0007_" or "w0007_".
};

// Initialize fills the part type list in this order, and OnPartTypeSelected uses the row as an
// index into this table, so the two must stay in step.
constexpr PartType kPartTypes[] = {
    {"hair", PartSlot::kHair, "hair"},  {"head", PartSlot::kFace, "head"},  {"hand", PartSlot::kHands, "glove"},
    {"body", PartSlot::kCoat, "upper"}, {"leg", PartSlot::kPants, "under"}, {"foot", PartSlot::kShoes, "foot"},
};

}  // namespace

void CStateAvatarView::Initialize() {
    LoadLayout("avatar.xml");
    Find<Ctl2D::CCtlAvtShow>("AvatarShow").With([](Ctl2D::CCtlAvtShow& view) {
        const CPackScope pack(AvatarPack::kPlayers);
        view.LoadModel("male.hrc", true);
        view.SetMainPartMesh("m0007_head.msh");
        view.SetViewOffset(0, -110, 0);
        view.SetViewScale(6);
    });

    BindList("Gender", &CStateAvatarView::SetGender).With([](auto& list) {
        list.InsertItem("boy");
        list.InsertItem("girl");
        list.SelectItem(0);
    });
    BindList("PartType", &CStateAvatarView::OnPartTypeSelected).With([](auto& list) {
        for (const PartType& type : kPartTypes) list.InsertItem(type.name);
    });
    m_models = BindList("PartModel", &CStateAvatarView::OnPartModelSelected);
    // Comes after m_models has been bound, since SetGender clears the model list through that
    // handle.
    SetGender(0);

    m_pCamera = std::make_unique<CFreeCamera>();
    // The figure's feet are at the origin: look at its middle, from far enough to see all of it.
    m_pCamera->SetTarget({0, 32, 0});
    // About 96 units from the target: the offsets are 65, 28 and -65.
    m_pCamera->SetEye({65, 60, -65});
    // The camera manager gets a bare pointer; m_pCamera remains the owner.
    CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    ReadDressEntries();
}

CStateAvatarView::List CStateAvatarView::BindList(std::string_view name, void (CStateAvatarView::*onSelect)(int)) {
    return Find<Ctl2D::CCtlReportList>(name).With([&](auto& list) {
        // A negative row means no selection and is dropped here, so the handlers can use their row
        // as an index without a test of their own.
        list.OnSelect.Add(Lifetime(), [this, onSelect](auto*, int row) {
            if (row >= 0) (this->*onSelect)(row);
        });
    });
}

// Each line holds a mesh, a gender, a part type and a number; a second field other than "boy"
// counts as a girl's. Without the file the table stays empty and the screen still works.
void CStateAvatarView::ReadDressEntries() {
    const auto bytes = FileSystem::Read("datas\\dress.txt");
    if (!bytes) return;
    const std::string text(bytes->begin(), bytes->end());
    for (std::string_view line : Gbk::Lines(text)) {
        const std::vector<std::string_view> fields = Gbk::Tokens(line);
        // The first line with fewer than four fields, or whose fourth is not a number, ends the
        // reading, and whatever follows it is ignored. The number itself is only checked, not
        // kept.
        if (fields.size() < 4 || !ParseInt(fields[3])) break;
        m_entries.push_back({std::string(fields[0]), fields[1] == "boy", std::string(fields[2])});
    }
}

void CStateAvatarView::ClearModelList() {
    m_models.With([](auto& list) {
        list.SetTopIndex(0);
        list.DeleteAllItems();
    });
}

void CStateAvatarView::SetGender(int row) {
    m_bBoy = row == 0;
    // The listed meshes belong to the former gender. The list stays empty until a part type is
    // selected, which fills it for the new one.
    ClearModelList();

    const CPackScope pack(AvatarPack::kPlayers);
    m_pAvatar = NewAvatar(m_bBoy ? "male.hrc" : "female.hrc");
    // Without a figure the screen goes on; OnPartModelSelected tests the pointer for this case.
    if (!m_pAvatar) return;
    for (const PartType& type : kPartTypes) {
        // For the body this gives "m0007_upper.msh" for a boy and "w0007_upper.msh" for a girl.
        m_pAvatar->SetPart(type.slot, LoadPartMesh(Format("%s0007_%s.msh", m_bBoy ? "m" : "w", type.defaultMesh)));
    }
    CSceneMgr::Get().GetRoot().AddChild(*m_pAvatar);
}

void CStateAvatarView::OnPartTypeSelected(int row) {
    const PartType& type = kPartTypes[row];
    // Remembered for OnPartModelSelected, which learns only the row of the mesh and not the part
    // it belongs to.
    m_nSlot = type.slot;
    ClearModelList();
    for (const DressEntry& entry : m_entries) {
        if (entry.boy != m_bBoy || entry.partType != type.name) continue;
        m_models.With([&](auto& list) { list.InsertItem(entry.mesh); });
    }
}

void CStateAvatarView::OnPartModelSelected(int row) {
    const CPackScope pack(AvatarPack::kPlayers);
    // The handle can be followed without a test, because this handler runs only on a selection in
    // that very list.
    if (m_pAvatar) m_pAvatar->SetPart(m_nSlot, LoadPartMesh(m_models.Get()->GetCellText(row, 0).value_or("")));
}

// The camera manager updates the camera.
void CStateAvatarView::MainStep() {
    if (CInputMgrDInput::Get().IsKeyDown(kKeyEscape)) BeginLeaving();
}

void CStateAvatarView::Leave() {
    // Unless another screen is already taking over.
    if (IScreens::Get().GetCurrentId() == StateId::AvatarView) IScreens::Get().RequestState(StateId::DbgMenu);
    m_pAvatar.reset();
    m_pCamera.reset();
}
