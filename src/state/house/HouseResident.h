#pragma once

#include <array>
#include <memory>
#include <optional>

#include "data/player/Features.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Delegate.h"
#include "base/Geometry.h"
#include "net/msg/Shapes.h"
#include "scene/Walking.h"
#include "system/render/PictureRecord.h"

class CPlayerInfo;
class CSceneActor;
enum class HouseOrder;
class CStageScene;
struct BagListAck;
struct ItemListAck;
struct ItemPackNotice;
struct OwnTitleAck;
namespace Ctl2D {
class CChatBubble;
class CCtlStatic;
}  // namespace Ctl2D

/// Whose figure: the single house's own, or a love-house resident by number (0 or 1), the own or the housemate.
struct HouseSeat {
    bool love = false;
    uint8_t resident = 0;
};

/// A figure of a house screen: the walking actor with its pet, baby and aura, and the card over its head (name,
/// level, title or badges, honours, family, plant marks, item packs). It keeps both current as the own record, the
/// pets, the worn items and the title change. The single house holds one for the player; the love house one for each
/// resident, whose record is the love-house data's and whose own messages only the player's own figure hears.
class CHouseResident final : public CUiComponent {
public:
    static constexpr size_t kHonourViews = 7, kBadges = 6, kPlantTips = 4;
    /// Where the figure first stands in the single house.
    static constexpr Vec3 kEntrance{125, 1, -168};

    explicit CHouseResident(CUiScope& screen, HouseSeat seat = {});
    ~CHouseResident() override;

    /// Once the scene stands: the card's widgets, then the avatar. In the single house at the place where the last
    /// one stood; in the love house the old figure goes first in any case.
    void Build(CStageScene& scene);
    /// From the screen's full-screen catcher: the arrow keys walk the figure.
    void OnWalkKey(int key, bool down);
    /// Null until the record has come, or while the resident is away.
    CSceneActor* Actor() const;
    /// The record that the figure shows: the own one in the single house, the love-house data's resident's in the
    /// love house. Null while there is none.
    CPlayerInfo* Record() const;
    /// Whether this is the player's own figure.
    bool IsOwn() const;
    const HouseSeat& Seat() const { return m_seat; }

    // What the love house tells of one resident.

    /// The housemate has gone: the figure and the card go, the bubble is emptied.
    void Depart();
    /// The record has been re-dressed by the server's word: the figure follows unless it holds a motion style.
    void RedressFromRecord();
    /// The player's own figure after a change of the worn or owned items.
    void RedressOwnResident();
    /// The badges or the honours of the record have changed.
    void RefreshBadges();
    /// The record's level, or its hiding, has changed.
    void RefreshLevel();
    /// Shows the record's current pet, or takes the pet away.
    void RefreshPet(bool show);
    /// Shows the record's baby, or takes it away.
    void RefreshBaby(bool show);
    /// The bubble over the head that the resident's chat shows in; null outside the love house.
    Ctl2D::CChatBubble* Bubble() const;
    /// The marks that the figure stood with when it was built or last dressed, for standing up again.
    const Features& RememberedMarks() const { return m_remembered; }
    /// The love house's residents are clicked for their menu: told the resident number.
    CDelegateList<uint8_t> onClicked;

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
    void CreateBubbles();
    void BuildAvatar();
    void PlaceAtEntry(CSceneActor& actor);
    void AttachBubble(const CPlayerInfo& record);
    void ShowCard(const CPlayerInfo& own);
    void SetTitle(const CPlayerInfo& own, bool changed);
    void CentreTitle(const CPlayerInfo& own);
    void ShowBadges(const CPlayerInfo& own);
    void ShowFamily(const CPlayerInfo& own);
    void ShowPlantTips(const CPlayerInfo& own);
    void SetLevelLabel(const CPlayerInfo& own);
    void ShowHonours(const CPlayerInfo& own);
    void ShowAuraAndAngel(const CPlayerInfo& own);
    HouseOrder Order() const;

    /// The parts of the model again from the record, and every mark.
    bool DressAgain(const CPlayerInfo& record);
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

    const HouseSeat m_seat;
    CStageScene* m_pScene = nullptr;
    std::unique_ptr<CSceneActor> m_pActor;
    Features m_remembered;
    bool m_bClicked = false;
    Vec3 m_position = kEntrance;
    std::optional<WalkDirection> m_walkDir;

    std::unique_ptr<Ctl2D::CCtlStatic> m_pCardWindow;
    Card m_card;
    /// The love house's two bubbles: blue for a man, red for a woman.
    std::array<std::unique_ptr<Ctl2D::CChatBubble>, 2> m_apBubble;
    Ctl2D::CChatBubble* m_pBubble = nullptr;
    PictureFrames m_emblems, m_tips;
    std::array<PictureFrames, 5> m_levelPictures;

    bool m_bHonoursShown = false;  ///< They take the title's place.
    bool m_bPackAlternates = false;
    PackMode m_nPackMode = PackMode::Pack;
    uint32_t m_nPackStamp = 0;
};
