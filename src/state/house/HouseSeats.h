#pragma once

#include <array>
#include <functional>
#include <optional>

#include "2DControl/dialog/UiScope.h"
#include "base/Delegate.h"
#include "base/Math.h"
#include "net/msg/HouseSeats.h"
#include "state/house/HousePairMotion.h"

class CHouseGarden;
class CSceneActor;
class CStageScene;

/// Walking in the love house and its furniture: the arrows walk the own figure and tell the housemate, the
/// housemate's steps are played back, and the bed and the sofa seat the residents. The scene's objects light up under
/// the pointer and open what they stand for.
class CHouseSeats final : public CUiComponent {
public:
    static constexpr uint8_t kSeats = 2;

    /// The figure of a resident number; null for one that has none.
    using SeatActors = std::function<CSceneActor*(uint8_t seat)>;

    /// While a pair motion runs the arrows do not walk, and a paired figure that walks ends its pairing.
    CHouseSeats(CUiScope& screen, SeatActors actors, CHouseGarden& garden, CHousePairMotion& pairMotion);

    /// Once the scene stands.
    void Attach(CStageScene& scene);
    /// Once the residents' figures stand: those whose records say that they rest are put back on their places, for
    /// the screen may be built anew while they still rest (after a replay, which does not leave the house).
    void SeatResidentsAtEntry();
    /// From the screen's full-screen catcher.
    void OnKey(int key, bool down);
    /// A click opens what lies under the pointer; a move only lights the pot under it.
    void OnScenePointer(int x, int y, bool click);

    /// Sits or lies on the furniture.
    bool IsSeated(uint8_t seat) const { return seat < kSeats && m_seats[seat].seated; }
    /// A resident has got up from the furniture: the screen shows its pet again.
    CDelegateList<uint8_t> onStoodUp;
    /// The photo booth in the scene has been clicked: the housemate is to be asked to a photo.
    CDelegateList<> onBoothClick;
    /// The wardrobe in the scene has been clicked: the screen opens it as its toolbar does, unless the own figure
    /// rests.
    CDelegateList<> onWardrobeClick;

    /// Where a place of a house scene is, and where one who gets up from it stands; none outside scenes 39 to 41 or
    /// places 0 to 7.
    static std::optional<Vec3> PlacePoint(int32_t scene, uint8_t place);
    static std::optional<Vec3> StandUpPoint(int32_t scene, uint8_t place);
    /// The refusal when the worn item of slot 8 keeps the player from resting; empty when nothing does.
    static std::string_view WornRefusal(int32_t item, RestKind kind);

private:
    /// What each resident's figure keeps while it rests.
    struct Seat {
        bool seated = false;
        /// The marks that resting hides.
        HoldMarks held{};
    };

    void Update() override;
    void StandUpOwn(CSceneActor& actor);

    void OnWalkKey(int key, bool down);
    void OnEnter();
    void ReportStop();
    void ReportStart(uint8_t direction);
    void OnSceneClick(int x, int y);
    void OpenFurniture(int object);
    void RequestRest(RestKind kind);

    void OnRestReply(const LoveHouseRestReply& reply);
    void OnRestNotice(const LoveHouseRestNotice& notice);
    void OnStandUpNotice(const LoveHouseStandUpNotice& notice);
    void OnResidentMove(const LoveHouseMoveNotice& notice);
    /// The housemate of that seat is gone, or has come in anew.
    void Forget(uint8_t seat);

    /// Hides the marks that a resting figure does not show, keeping them for its getting up.
    void HoldMarks(uint8_t seat, CSceneActor& actor);
    void RestoreMarks(uint8_t seat, CSceneActor& actor);
    /// Puts a figure on a place, turns it and plays the place's motion; nothing for a place outside the scene's.
    void Rest(CSceneActor& actor, uint8_t place, bool male);

    std::optional<uint8_t> OwnSeat() const;
    CSceneActor* OwnActor() const;
    /// The seat of the resident of that name, if they have a figure.
    std::optional<uint8_t> SeatOf(std::string_view nickname) const;
    int32_t SceneNum() const;
    bool IsMoving(const CSceneActor& actor) const;

    SeatActors m_actors;
    CHouseGarden& m_garden;
    CHousePairMotion& m_pairMotion;
    CStageScene* m_pScene = nullptr;
    std::array<Seat, kSeats> m_seats;

    std::optional<uint8_t> m_walkDirection;
    bool m_bDirectionPressed = false;
    /// The own figure has asked to walk and has not yet been told to stop.
    bool m_bMoving = false;
    bool m_bChatArmed = false, m_bChatFocused = false;
    /// Where the own figure rests, as the last rest reply said; a screen built anew finds it in the own record.
    uint8_t m_byOwnPlace = kStandingPlace;
    uint8_t m_byPartnerPlace = kStandingPlace;
};
