#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "2DControl/dialog/UiScope.h"
#include "net/msg/InterMotion.h"
#include "state/house/HousePairMotion.h"

class CLoveHouseResidents;
class CSceneActor;
struct BoothAnswered;
struct BoothInviteAck;

/// Why a figure cannot take part in an interaction motion now; none when it can. Both figures are asked whether they
/// walk, the own one for its seat and the items that it rides or holds.
std::optional<std::string_view> InterMotionRefusal(const CSceneActor* own, const CSceneActor* partner, bool ownSeated);
/// The question of an invitation: the inviter's name, then the motion's sentence, which an unknown card leaves out.
std::string InterMotionQuestion(std::string_view inviter, const InterMotionCard& card);

/// What one resident asks of the other in the love house: interaction motions and their playing, and the photo booth.
/// Couple applications, ring changes and stage invitations are the screen's common parts.
class CHouseInvitations final : public CUiComponent {
public:
    CHouseInvitations(CUiScope& screen, CLoveHouseResidents& residents);

    /// The photo button and the booth in the scene: the housemate is asked to a photo.
    void InviteToPhoto();

    /// Whether a resident sits or lies on the furniture; the seats tell.
    std::function<bool(uint8_t resident)> m_isOnFurniture;
    /// On the furniture or in a motion's pose.
    bool IsSeated(uint8_t resident) const;

    /// The running motion's poses; the seats keep the arrows still while it runs.
    CHousePairMotion& PairMotion() { return m_pairMotion; }
    const CHousePairMotion& PairMotion() const { return m_pairMotion; }

private:
    void Update() override;
    void OnInterMotionInvite(const InterMotionInvite& invite);
    /// Also the refusal that the client gives by itself.
    void OnInterMotionAnswer(bool accepted);
    void OnInterMotionResult(const InterMotionResult& result);
    void OnInteractionStart(const InterMotionStart& start);

    void OnPhotoInviteAck(const BoothInviteAck& ack);
    void OnPhotoInvitation(const std::string& inviter);
    void OnPhotoAnswered(const BoothAnswered& answer);
    /// Opens the booth for both residents; refused without their records.
    void OpenBooth(bool host);

    /// The figure of a resident number, null for none.
    CSceneActor* ActorOf(uint8_t resident) const;

    CLoveHouseResidents& m_residents;
    InterMotionCard m_invitedCard;
    CHousePairMotion m_pairMotion;
};
