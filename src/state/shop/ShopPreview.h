#pragma once

#include <array>

#include "2DControl/controls/CtlLabel.h"
#include "data/shop/ShopLists.h"
#include "state/shop/ShopPart.h"
#include "state/shop/ShopPetChatter.h"
#include "system/render/PictureRecord.h"

struct CPetInfo;

namespace Ctl2D {
class CCtlAvtShow;
}

/// The two preview avatars, the pet with its speech bubble, the baby, and the recommendations.
///
/// There is one preview for each gender, and the one of the gender shown is visible. The player's own gender has the
/// layout's "AvtMan" whatever it is, the other gender "AvtWoman", who wears the bare body of that gender.
class CShopPreview final : public CShopPart, IPetBubble {
public:
    using AvtShow = CtlHandle<Ctl2D::CCtlAvtShow>;

    explicit CShopPreview(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Start() override;
    void Update() override;

    /// The "male" and "female" buttons.
    void OnGenderButton(bool male);
    /// Asks for the items that go with the one tried on last.
    void ShowRecommendations(int32_t itemCode);
    /// Up to three records.
    const ItemList& Recommended() const { return m_recommended; }
    /// The previews stand aside for the pet shop's pet.
    void PlaceForTopTab(int32_t topTab);
    /// Moves both previews aside for a pet, or back to the middle; `besidePet` also makes them a little smaller.
    void PlaceViews(bool asideForPet, bool besidePet);
    /// The server has told whether the pet's discount may be used; the refusals show six seconds later.
    void PostPetNotice(uint8_t petDiscountState);

    AvtShow View(int32_t gender) const { return m_views[gender != 0]; }
    /// Of the gender shown.
    AvtShow CurrentView() const;
    AvtShow PetView() const { return m_petView; }
    /// Shows the preview of `gender`, hides the other and turns it to face the player.
    void ShowView(int32_t gender);
    void FaceForward(Ctl2D::CCtlAvtShow& view) const;

private:
    void ShowBaby();
    void DressOtherGender();
    void StepPetNotice(uint32_t now);

    // IPetBubble
    void ShowBubble() override;
    void HideBubble() override;
    void SetBubbleText(std::string_view text) override;
    void ShowExpression(PetExpression expression) override;
    void HideExpression() override;
    void PlaySound(int effect) override;

    std::array<AvtShow, 2> m_views;
    AvtShow m_petView, m_babyView;
    CtlHandle<Ctl2D::CCtlStatic> m_pBubble;
    CtlHandle<Ctl2D::CCtlLabel> m_pBubbleText;
    CtlHandle<> m_expression;
    std::array<PictureFrames, static_cast<size_t>(PetExpression::Count)> m_petExprFrames;
    CPetChatter m_chatter;

    uint8_t m_petDiscountState = 254;
    uint32_t m_petNoticeTime = 0;
    bool m_bPetNotice = false;

    ItemList m_recommended;
};
