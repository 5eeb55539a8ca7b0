#pragma once

#include <memory>
#include <optional>

#include "2DControl/ItemView.h"
#include "2DControl/controls/CtlDragView.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/Avatar.h"
#include "avatar/view/ShowPlacement.h"
#include "system/render/SpriteTypes.h"

struct CBabyInfo;
struct CPetInfo;

namespace Ctl2D {

class CXMLInterfacePharse;

/// Shows one or two models, an effect or an item's picture inside its rectangle; the layout element is "AvtShow". The
/// models hang under a node of its own and never enter the scene. What needs a main model does nothing without one,
/// and any model handed in may be null.
class CCtlAvtShow final : public CCtlDragView, public IItemView {
public:
    static constexpr int kNoHighlight = 255;

    CCtlAvtShow();
    ~CCtlAvtShow() override;

    /// Loads the skeletons on which clothes are shown, once for all controls; fatal if one is missing. Leaves the
    /// default pack selected. Showing clothes calls it if nobody has.
    static void CreateHierarchy();
    static void ReleaseHierarchy();

    bool Create(std::string_view picture, const Rect& rect);
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;
    bool Render(const CSpriteWindow* parent) override;

    // Models. Each of these faces them forward again. Their item effects start in this view.

    void LoadModel(std::string_view skeletonFile, bool male);
    void SetModel(const std::shared_ptr<CHierarchyRes>& skeleton, bool male);
    void AttachModel(std::unique_ptr<CAvatar> model, bool male);
    void SetModelNode(std::unique_ptr<CAvatar> model);
    void SetModelPair(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, ShowLayout layout, bool male,
                      bool partnerMale);
    void SetModelPairOneGender(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, ShowLayout layout,
                               bool male);
    void SetCouple(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, bool male);
    void SetPartnerPair(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, bool male);
    void SetModelWithPet(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> pet, bool male);
    void SetModelWithBaby(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> baby, bool male);
    /// Strips the models of their parts and stops the action and the effect preview.
    void Clear();
    CAvatar* GetModel() const { return m_pModel.get(); }
    CAvatar* GetSecondModel() const { return m_pSecondModel.get(); }

    // Items.

    /// Shows any item of the catalogue in the way that suits it. The thread keeps its pack.
    void ShowItem(int32_t itemCode, bool male) override;
    /// Tries an item on. The part kinds 58 to 65 stand for their slots; an empty name empties the slot.
    void SetPartMesh(int slot, std::string_view meshFile, bool scroll, int32_t itemCode);
    void SetMainPartMesh(std::string_view meshFile);
    void SetAvatarPart(size_t slot, int32_t itemCode, bool scroll);
    void ShowBodyOnly();
    /// These two dress the shown pet; `slot` is the item's part kind.
    void WearPetItem(size_t slot, int32_t itemCode, bool textureOnly, bool scroll);
    void WearPetHeadItem(size_t slot, int32_t itemCode, bool scroll, const CPetInfo* pet);

    // Placement.

    void SetLayoutMode(ShowLayout layout);
    void SetCloseUp(bool closeUp);
    /// The part slot to frame, or kNoHighlight; other values are ignored.
    void SetHighlightPart(int part);
    void SetViewOffset(float x, float y, float z) { m_viewOffset = {x, y, z}; }
    /// Goes with the view offset: both frame whatever has no placement of its own.
    void SetViewScale(float scale) { m_fViewScale = scale; }
    void PlaceBaby();
    void PlacePet(const CPetInfo& pet);
    /// Puts the models where the control would draw them and poses them, for drawing them elsewhere.
    void PlaceModels() {
        if (m_pModel) PlaceRoot();
    }

    // Motions. An action is a list of the motion database.

    void PlayAction(int action, bool play);
    void PlayActionWithPet(int action, const CPetInfo* pet, bool play);
    void PlayActionWithBaby(int action, const CBabyInfo* baby, bool play);
    void SetPet(int action, int32_t petCode, bool play, bool blend);
    void SetPetWithStage(int action, int32_t petCode, bool play, bool blend, int stage);
    void SetBaby(int action, int32_t babyCode, bool play, bool blend);
    void SetMirrorMotion(bool mirror);

    // Turning, in steps of five degrees.

    void StartAutoRotate(uint32_t periodMs);
    void StopAutoRotate() { m_autoRotateStamp.reset(); }
    void RotateRight();
    void RotateLeft();

    /// What the player has made of the view by dragging. Angles are in degrees.
    struct Orbit {
        float pitch = 0, yaw = 0, zoom = 1;
    };
    const Orbit& GetOrbit() const { return m_orbit; }
    void SetOrbit(const Orbit& orbit) { m_orbit = orbit; }

    // Pictures and effects.

    /// Fits the picture into the control. An empty name removes it.
    void SetOverlayPicture(std::string_view picture, std::string_view folder = "Item2D_Pack\\");
    void ShowEffectPreview(int kind, float size, bool showCaption);
    void StopEffectPreview();

    SpriteLight m_light = SpriteLight::Key;
    bool m_bMouseRotation = false;  ///< Whether dragging turns and zooms the model.
    bool m_bMale = false;           ///< Of the main model.
    int m_nPetStage = 1;

private:
    struct CompanionPlay {
        int action = -1;
        int32_t code = 0;
        bool play = false;
    };
    struct BoundPet {
        int32_t kind;
        int stage;
    };
    /// Draws nothing: the effect preview only needs a view to be drawn in.
    struct EffectStage final : IRenderable {
        void Render() override {}
    };

    void Adopt(std::unique_ptr<CAvatar>& place, std::unique_ptr<CAvatar> model);
    void Present();
    void SetModelWithCompanion(std::unique_ptr<CAvatar> model, bool male);
    bool ShowsPair() const;
    void OnDrag(int code, int packedPoint);
    void Turn(float degrees);
    Rect GetDrawnRect() const;
    void DrawModels(const Rect& rect);
    void Draw3DObject(IRenderable& object, const Rect& rect);

    /// On the floor of the view.
    static void Stand(CAvatar* model, float x);
    void ApplyLayout();
    void PlaceRoot();
    std::optional<RootPlacement> ChooseRootPlacement() const;
    std::optional<RootPlacement> FrameItem(bool inShop) const;
    std::optional<RootPlacement> FramePetItem() const;
    std::optional<size_t> FindFramedSlot(size_t slotCount) const;

    void UpdateMotions();
    void UpdatePartners();
    void StartPetMotion(CAvatar* pet, int action, bool fromList);
    void StartBabyMotion(CAvatar* baby);

    void ShowClothing(int32_t code, bool male);
    void ShowStarCostume(int32_t code, bool male);
    void ShowBaby(int32_t code);
    void ShowPet(int32_t code);
    void ShowPetItem(int32_t code);
    void ShowPetSkin(int32_t code, int stage);
    void ShowCloseUp(std::string_view pack, std::string_view skeletonFile, std::string_view meshFile);

    CSceneNode m_root;
    std::unique_ptr<CAvatar> m_pModel;
    std::unique_ptr<CAvatar> m_pSecondModel;
    std::unique_ptr<CAvatar> m_pPet;
    std::unique_ptr<CAvatar> m_pBaby;
    bool m_bSecondMale = false;

    ShowLayout m_layout = ShowLayout::Single;
    bool m_bCloseUp = false;
    std::optional<size_t> m_highlight;
    int32_t m_nShownItem = -1;
    std::optional<BoundPet> m_boundPet;
    Vec3 m_viewOffset{0, -132, 0};
    float m_fViewScale = 1;
    RootPlacement m_placement;

    int m_nAction = -1;
    bool m_bPlayAction = false;
    bool m_bInterludeNext = false;  ///< Partners take turns between dancing together and apart.
    bool m_bMotionBlend = true;
    CompanionPlay m_petPlay;
    CompanionPlay m_babyPlay;

    Orbit m_orbit;
    Vec2 m_lastDrag;
    float m_fLastZoomDrag = 0;
    std::optional<uint32_t> m_autoRotateStamp;
    uint32_t m_nAutoRotatePeriod = 0;

    Rect m_creationRect;
    CEffectHandle m_effect;
    EffectStage m_effectStage;
    CCtlLabel m_caption;
    std::unique_ptr<CCtlLabel> m_pOverlay;
    CLifetime m_subscriptions;
};

void RegisterAvatarElement(CXMLInterfacePharse& reader);

}  // namespace Ctl2D
