#pragma once

#include "state/shop/ShopPart.h"

/// The two preview avatars, the pet with its speech bubble, the baby, and the recommendations.
class CShopPreview final : public CShopPart {
public:
    explicit CShopPreview(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Start() override;
    void Update() override;
    void OnGenderButton(bool male);
    void ShowRecommendations(int32_t itemCode);
    /// Builds the preview of the shown gender again: the own record for the player's gender, else a bare body.
    void RebuildPreviewAvatar();
};
