#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/UiScope.h"
#include "avatar/Avatar.h"
#include "net/msg/StarStreet.h"
#include "state/star/StreetRules.h"

class CCamera;
class CLight;
class CStageScene;
class CStateSuperStar;
struct BuySatisfactionAck;
struct ServeCustomerAck;
struct StreetAck;
struct UIEvent;

/// One customer walking the street: from its path's start to the shop, where it buys, past the signing stars and off
/// at the other end, where it starts again as another customer.
struct StreetWalker {
    int number = 0;      ///< Its path, and the sub-window of its overhead pictures.
    int32_t index = -1;  ///< The customer it shows; -1 none.
    int32_t level = 0;   ///< 1 to 4; 0 shows no picture and buys nothing.
    std::unique_ptr<CAvatar> model;

    Vec3 position, legStart, legEnd;
    float yaw = 0;
    uint32_t legStartMs = 0;
    bool legOneStarted = false, legTwoRequested = false, reachedShop = false, passedSigning = false;
    bool entered = false;  ///< Its first walk has begun; the later ones begin at the path's start.
    bool happy = false, served = false, labelHidden = false;
    std::array<bool, 4> bought{};  ///< By ProductKind, on this walk.
    bool hover = false, pressed = false;
    Rect hitRect;
    std::optional<float> depth;  ///< How far its head is from the camera, once its pictures have been placed.

    // The own agency's overhead pictures: the level picture, and over it the add-satisfaction picture.
    CtlHandle<Ctl2D::CCtlStatic> levelBox, levelPicture, addBox, addPicture;
    std::array<EffectRef<>, 3> addEffects;  ///< Two rises and a fade.

    /// Back to the start of its path with every walking and buying flag cleared.
    void Recycle();
};

/// The star agency's street: the scene, the stars who sign there, the customers who walk, buy and are served, and the
/// replies about customers, satisfaction and the stars sent to the street.
class CAgencyStreet final : public CUiComponent {
public:
    explicit CAgencyStreet(CStateSuperStar& screen);
    ~CAgencyStreet() override;

    /// Once the screen's layout is loaded.
    void Bind();
    /// The camera, the scene of the company's level and the light.
    void BuildStreetScene();
    /// The stars of the company on screen that stand on the street, at most four.
    void BuildStarActors();
    /// From the company's popularity.
    void SetWalkerCount(int32_t popularity);
    int GetWalkerCount() const { return m_pace.count; }
    /// A friend's agency: blank customers for the company's unlocked kinds, at most all of them.
    void FillBlankCustomers(int32_t customerCount);
    /// A friend's agency: four walkers, each with a customer of a kind that the company has unlocked, if it has any.
    void WalkFriendCustomers();

    /// By customer index: what the last customer list gave, or the blank customers of a friend's agency.
    const std::map<int32_t, CustomerRow>& Customers() const { return m_customers; }
    const StreetWalker& Walker(int number) const { return m_walkers[static_cast<size_t>(number)]; }
    /// The stars standing on the street, in the order of their spots.
    const std::vector<std::unique_ptr<CAvatar>>& Stars() const { return m_stars; }
    bool HasNewCustomer() const { return m_bNewCustomer; }

    /// The sum of a sale's incomes in the sale tip.
    void ShowSaleTip(int32_t income);
    /// 0: the satisfaction tip win3; 1: the help tip win4.
    void PlayTipEffect(int tip);

    /// The shop's sale rule for the walker that has reached it; true when it bought anything.
    bool TryCustomerPurchase(StreetWalker& walker);
    void OnCustomerClick(StreetWalker& walker);

private:
    void Update() override;
    void OnCustomerList(const CustomerListAck& ack);
    void OnServed(const ServeCustomerAck& ack);
    void OnSatisfactionBought(const BuySatisfactionAck& ack);
    void OnStreetResult(const StreetAck& ack);
    void OnShortcut();

    void AssignWalkers();
    void AssignCustomer(StreetWalker& walker);
    void SpawnCustomer(StreetWalker& walker);
    void CreateOverhead(StreetWalker& walker);
    void SetLevelPicture(StreetWalker& walker, std::string_view picture);
    void StepWalker(StreetWalker& walker);
    void MoveWalkers();
    void MoveWalker(StreetWalker& walker);
    void PlaceWalkerLabels();
    void PlaceLabels(StreetWalker& walker);
    /// The pointer's events of the frame: a click on the figure serves the customer.
    void UpdateWalkerInput(StreetWalker& walker);
    void UpdateInput(StreetWalker& walker, const UIEvent& event);
    void ShowServed(StreetWalker& walker, bool sound);
    bool IsBusy() const;

    CStateSuperStar& m_screen;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CStageScene> m_pStage;
    std::unique_ptr<CLight> m_pLight;
    std::vector<std::unique_ptr<CAvatar>> m_stars;
    std::map<int32_t, CustomerRow> m_customers;
    std::array<StreetWalker, kMaxWalkers> m_walkers;
    /// The sub-windows of the overhead pictures, in the order they are drawn: a nearer customer's over a farther one's.
    std::array<int, CQelUIMgr::kSubWindowCount> m_drawOrder{};
    WalkerPace m_pace;
    bool m_bNewCustomer = false;
};
