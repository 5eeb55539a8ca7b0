#include "state/shop/ShopPreview.h"

#include "state/shop/StateShop.h"

void CShopPreview::Bind() {}

void CShopPreview::Start() {}

void CShopPreview::Update() {}

void CShopPreview::OnGenderButton(bool /*male*/) {}

void CShopPreview::ShowRecommendations(int32_t /*itemCode*/) {}

void CShopPreview::RebuildPreviewAvatar() {}
