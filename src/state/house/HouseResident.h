#pragma once

#include <array>
#include <memory>
#include <optional>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Geometry.h"
#include "net/msg/Shapes.h"
#include "scene/Walking.h"
#include "system/render/PictureRecord.h"

class CPlayerInfo;
class CSceneActor;
class CStageScene;
struct BagListAck;
struct ItemListAck;
struct ItemPackNotice;
struct OwnTitleAck;
namespace Ctl2D {
class CCtlStatic;
}

/// The own figure of a house screen: the walking actor with its pet, baby and aura, and the card over its head (name,
/// level, title or badges, honours, family, plant marks, item packs). It keeps both current as the own record, the
/// pets, the worn items and the title change. The love house holds one for each resident.
class CHouseResident final : public CUiComponent {
public:
    static constexpr size_t kHonourViews = 7, kBadges = 6, kPlantTips = 4;
    /// Where the figure first stands.
    static constexpr Vec3 kEntrance{125, 1, -168};

    explicit CHouseResident(CUiScope& screen);
    ~CHouseResident() override;

    /// Once the scene stands: the card's widgets, then the avatar, at the place where the last one stood.
    void Build(CStageScene& scene);
    /// From the screen's full-screen catcher: the arrow keys walk the figure.
    void OnWalkKey(int key, bool down);
    /// Null until the own record has come.
    CSceneActor* Actor() const;

    /// The card's widgets, for the screen's layout checks and the tests.
    struct Card {
        CtlHandle<Ctl2D::CCtlLabel> name, level, levelPicture, title, emblem, familyName, arrow, pack;
        std::array<CtlHandle<Ctl2D::CCtlLabel>, kBadges> badges;
        std::array<CtlHandle<Ctl2D::CCtlLabel>, kPlantTips> plantTips;
        std::array<CtlHandle<Ctl2D::CCtlAvtShow>, kHonourViews> honours;
        CtlHandle<Ctl2D::CCtlAvtShow> largeHonour;
        /// What the honour views show; kNoItem where they show nothing.
        std::array<int32_t, kHonourViews> honourIds = Filled<kHonourViews>(kNoItem);
        int32_t largeHonourId = kNoItem;
    };
    const Card& GetCard() const { return m_card; }
    /// Whether the item pack takes turns with the card, and which of them shows now.
    bool IsPackAlternating() const { return m_bPackAlternates; }
    bool IsPackShowing() const { return m_bPackAlternates && m_nPackMode == PackMode::Pack; }

private:
    enum class PackMode { Pack, Card };

    void CreateCard();
    void BuildAvatar();
    void ShowCard(const CPlayerInfo& own);
    void SetTitle(const CPlayerInfo& own, bool changed);
    void CentreTitle(const CPlayerInfo& own);
    void ShowBadges(const CPlayerInfo& own);
    void ShowFamily(const CPlayerInfo& own);
    void ShowPlantTips(const CPlayerInfo& own);
    void SetLevelLabel(const CPlayerInfo& own);
    void ShowHonours(const CPlayerInfo& own);
    void ShowAuraAndAngel(const CPlayerInfo& own);

    void Redress();
    void RefreshPetAndBaby();
    void OnWornItems(const ItemListAck& ack);
    void OnOwnedItems(const BagListAck& ack);
    void OnTitleChanged(const OwnTitleAck& ack);
    void OnItemPack(const ItemPackNotice& notice);
    /// Shows either the pack or the rest of the card.
    void ShowPackOrCard(bool pack);
    void AlternatePacks();
    void Update() override;

    CStageScene* m_pScene = nullptr;
    std::unique_ptr<CSceneActor> m_pActor;
    Vec3 m_position = kEntrance;
    std::optional<WalkDirection> m_walkDir;

    std::unique_ptr<Ctl2D::CCtlStatic> m_pCardWindow;
    Card m_card;
    PictureFrames m_emblems, m_tips;
    std::array<PictureFrames, 5> m_levelPictures;

    bool m_bHonoursShown = false;  ///< They take the title's place.
    bool m_bPackAlternates = false;
    PackMode m_nPackMode = PackMode::Pack;
    uint32_t m_nPackStamp = 0;
};
