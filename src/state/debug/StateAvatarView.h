#pragma once

#include <memory>
#include <string>
#include <vector>

#include "2DControl/controls/CtlReportList.h"
#include "avatar/Avatar.h"
#include "state/common/Screen.h"
#include "system/render/FreeCamera.h"

/// A developer's screen for trying part meshes on a bare figure. The meshes are listed in a loose file.
class CStateAvatarView final : public CScreen {
private:
    struct DressEntry {
        std::string mesh;
        bool boy;
        std::string partType;
    };
    using List = CtlHandle<Ctl2D::CCtlReportList>;

    void Initialize() override;
    void MainStep() override;
    void Leave() override;

    List BindList(std::string_view name, void (CStateAvatarView::*onSelect)(int));
    void ReadDressEntries();
    void ClearModelList();
    void SetGender(int row);
    void OnPartTypeSelected(int row);
    void OnPartModelSelected(int row);

    std::unique_ptr<CAvatar> m_pAvatar;
    std::unique_ptr<CFreeCamera> m_pCamera;
    std::vector<DressEntry> m_entries;
    List m_models;
    bool m_bBoy = true;
    size_t m_nSlot = 0;
};
