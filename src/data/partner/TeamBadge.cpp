/*
 * Starts a partner card's effect and keeps it at the wearer's spine. PlayTeamBadge picks the
 * effect and its drawing pass once; PlaceTeamBadge then moves and scales it.
 */
#include "data/partner/TeamBadge.h"

#include "system/Screens.h"
#include "system/effect/EffectHandle.h"

namespace {

constexpr int32_t kFirstCard = 2;
constexpr int32_t kLastCard = 14;
constexpr int kFirstCardEffect = 117;
/// Added to any other card.
constexpr int kEffectOffset = 102;

struct BadgeLook {
    float lift, scale;
};

constexpr BadgeLook kInScene{10, 5};
constexpr BadgeLook kInView{25, 10};
constexpr BadgeLook kInShopView{10, 3};

}  // namespace

void PlayTeamBadge(CEffectHandle& effect, int32_t card, bool inView, const void* group) {
    if (card < kFirstCard || card > kLastCard) return;
    // Card 2 plays 117, outside the row of the others: card 3 plays 105 and card 14 plays 116.
    const int kind = card == kFirstCard ? kFirstCardEffect : kEffectOffset + card;
    if (inView) effect.Play(kind, EffectClass::Always, EffectPass::ModelView, nullptr, group);
    else effect.Play(kind, EffectClass::Always, EffectPass::AfterBlended);
}

void PlaceTeamBadge(CEffectHandle& effect, const Vec3& avatarPosition, const Vec3& spine, bool inView) {
    const bool inShop = IsItemMall(IScreens::Get().GetCurrentId());
    // The shop's look applies to views only; in a scene the screen makes no difference.
    const BadgeLook look = !inView ? kInScene : inShop ? kInShopView : kInView;
    const Vec3 offset{inView ? avatarPosition.x : 0, look.lift, 0};
    effect.SetTransform(spine + offset, {}, {look.scale, look.scale, look.scale});
}
