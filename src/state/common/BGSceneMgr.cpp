/*
 * Keeps the background layer in step with the current screen. A request only notes an id; the next
 * Update unloads the old folder and layout, then loads those of the new id. RequestScreen asks for
 * both background and screen, so the two change by the same id.
 */
#include "state/common/BGSceneMgr.h"

#include "2DControl/QelUIMgr.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

/// A folder of pictures, and the layout in it that fills the background layer.
class CBGScene {
public:
    CBGScene(const char* folder, const char* layout) : m_folder(folder) {
        CUIPicMgr::Get().LoadPics(folder);
        SelectPack(kUiPack);
        CQelUIMgr::Get().LoadBackgroundLayout(std::string(folder) + layout);
    }

    /// Unloading can fail, so it is not left to the destructor.
    void Unload() const {
        CQelUIMgr::Get().CloseBackgroundLayout();
        CUIPicMgr::Get().UnloadPics(m_folder);
    }

private:
    // Not a copy: the folder name must outlive the scene, as the literals in CreateScene do.
    const char* m_folder;
};

namespace {

/// Null for the screens that have no background.
std::unique_ptr<CBGScene> CreateScene(StateId id) {
    switch (id) {
    case StateId::Lobby: return std::make_unique<CBGScene>("BG\\BG_Lobby\\", "BG_Lobby.xml");
    case StateId::Teaching: return std::make_unique<CBGScene>("BG\\BG_Teaching\\", "BG_Teaching.xml");
    case StateId::Shop:
    case StateId::ShopSecondEntry: return std::make_unique<CBGScene>("BG\\BG_Shop\\", "BG_Shop.xml");
    case StateId::MatchLobby: {
        const uint16_t area = CRoomData::Get().m_wAreaId;
        if (area == Area::kMatch || area == Area::kPartnerMatch)
            return std::make_unique<CBGScene>("BG\\BG_MatchLobby\\", "BG_Match.xml");
        // The stage match area borrows the lobby's background, and the remaining areas have none.
        return area == Area::kStageMatch ? CreateScene(StateId::Lobby) : nullptr;
    }
    default: return nullptr;
    }
}

}  // namespace

CBGSceneMgr::CBGSceneMgr() = default;
CBGSceneMgr::~CBGSceneMgr() = default;

void CBGSceneMgr::RequestScene(StateId id) {
    // Web needs no connection when it follows the login background; m_currentId is the one in
    // force, not one still pending.
    const bool offline = id == StateId::Login || (id == StateId::Web && m_currentId == StateId::Login);
    if (offline || CInstanceMgr::Get().GetNetHandler().IsConnected()) m_requestedId = id;
}

void CBGSceneMgr::Update() {
    if (m_requestedId == StateId::None || m_requestedId == m_currentId) return;
    m_currentId = std::exchange(m_requestedId, StateId::None);
    // Closing names no layout, so it has to come before the new one is loaded. The scene is moved
    // out first, which leaves m_pScene empty even if Unload throws.
    if (const auto old = std::move(m_pScene)) old->Unload();
    m_pScene = CreateScene(m_currentId);
}

void RequestScreen(StateId id) {
    CBGSceneMgr::Get().RequestScene(id);
    IScreens::Get().RequestState(id);
}
