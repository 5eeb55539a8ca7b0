#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "sample/figures/Wardrobe.h"
#include "support/ClientTest.h"
#include "system/files/Pack.h"
#include "system/input/UIEvent.h"
#include "system/render/MeshRes.h"

namespace {

CPlayerInfo Player(bool male, int outfit, std::initializer_list<int32_t> extras = {}) {
    CPlayerInfo player;
    player.m_bySex = male;
    player.m_byBodySize = 1;
    player.SetWornItems((male ? kSampleMaleOutfits : kSampleFemaleOutfits)[outfit]);
    for (int32_t code : extras) player.AddWornItem(code);
    return player;
}

class AvatarTest : public CClientTest {
protected:
    void SetUp() override {
        Play("start-state 29\nwait-state 29");
        m_pScreen = Client().Control("game").GetParent();
        m_pScreen->RemoveAllChildren();
        SelectPack(AvatarPack::kPlayers);
    }

    Ctl2D::CCtlAvtShow& AddView(const Rect& rect) {
        auto& view = *Ctl2D::CreateChild<Ctl2D::CCtlAvtShow>(*m_pScreen, "", rect);
        view.SetViewOffset(0, 0, 0);
        view.SetViewScale(2.4f);
        return view;
    }

    CSpriteWindow* m_pScreen = nullptr;
};

}  // namespace

TEST_F(AvatarTest, BadCodesAndBytesLeaveTheRestDressed) {
    CPlayerInfo player = Player(true, 1);
    player.m_anEquip[PartSlot::kCoat] = 99998;
    player.m_bySkinTone = 200;
    const auto avatar = CreateAvatar(player);
    for (size_t slot = 0; slot < PartSlot::kBodyCount; ++slot) {
        EXPECT_EQ(avatar->GetPart(slot) != nullptr, slot != PartSlot::kCoat) << slot;
    }
    EXPECT_TRUE(avatar->m_bHasBlink);
    EXPECT_EQ(GetDressTable().Find(99998), nullptr);

    SelectPack(AvatarPack::kPets);
    CPetInfo pet;
    pet.m_nKind = kSamplePets[0];
    pet.m_byStage = 255;
    EXPECT_NE(CreatePetAvatar(pet)->GetPart(1), nullptr);
    pet.m_nKind = 1000174;
    EXPECT_EQ(CreatePetAvatar(pet), nullptr);
}

TEST_F(AvatarTest, DressingAgainKeepsNothingOld) {
    CPlayerInfo players[] = {Player(false, 1, {17287, 7007}), Player(false, 2)};
    players[0].m_bySkinTone = 2;
    // Keeps the files loaded, so that the rounds are quick.
    const auto first = CreateAvatar(players[0], {.wingModels = true}), second = CreateAvatar(players[1]);
    const std::shared_ptr<CMeshRes> hair = LoadPartMesh(GetDressTable()[players[0].m_anEquip[1]].model);
    const size_t textures = CTextureMgr::Get().GetTextureCount();
    const auto holders = hair.use_count();

    const auto avatar = CreateAvatar(players[1]);
    for (int round = 0; round < 1000; ++round) {
        avatar->ReleaseParts();
        DressAvatar(players[round % 2], *avatar);
        ASSERT_EQ(avatar->GetChildren().size(), round % 2 ? 0u : 2u);
    }
    EXPECT_EQ(avatar->GetWingModel(), nullptr);
    EXPECT_EQ(hair.use_count(), holders);
    EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), textures);
}

TEST_F(AvatarTest, EffectsFollowTheirBones) {
    const auto avatar = CreateAvatar(Player(true, 0));
    EXPECT_FALSE(avatar->AssignEffectSlot(1424, PartSlot::kWings));
    ASSERT_TRUE(avatar->AssignEffectSlot(1424, 16));
    avatar->StartItemEffect(false, 16);
    avatar->SetPosition({100, 0, 0});
    avatar->UpdateTransform();
    EXPECT_EQ(avatar->GetEffectHandle(16).GetKind(), 389);
    EXPECT_EQ(avatar->GetEffectHandle(16).GetPlacement().position,
              TransformCoord({4.5f, 1, -1}, avatar->FindBone("Bip01_L_Hand")->world));

    avatar->SetHeadPosition({});
    EXPECT_LT(Length(avatar->FindBone("Bip01_Head")->world.Position()), 0.01f);
}

TEST_F(AvatarTest, TheControlShowsFiguresAndItems) {
    CPlayerInfo players[] = {Player(true, 2, {17285, 7006}), Player(false, 1, {17287, 7007}), Player(true, 1),
                             Player(false, 3)};
    players[2].m_byBodySize = 4;
    players[2].m_bySkinTone = 3;
    const int32_t items[] = {30101, 31201, 30301, 31501, 31401, 17287, kSamplePets[0], 1100001};
    std::vector<Rect> cells;
    for (int i = 0; i < 4; ++i) {
        auto& view = AddView(cells.emplace_back(Rect{200 * i, 0, 200 * i + 200, 300}));
        auto avatar = CreateAvatar(players[i], {.wingModels = true});
        if (i == 3) {
            avatar->AssignEffectSlot(20768, PartSlot::kShoes);
            avatar->AssignEffectSlot(16424, PartSlot::kHands);
        }
        view.AttachModel(std::move(avatar), players[i].m_bySex);
        view.PlayAction(3, true);
        if (i == 0) view.SetOrbit({.yaw = 120});
    }
    std::vector<Ctl2D::CCtlAvtShow*> views;
    for (int i = 0; i < 8; ++i) {
        const int x = 200 * (i % 4) + 25, y = 300 + 150 * (i / 4);
        views.push_back(&AddView(cells.emplace_back(Rect{x, y, x + 150, y + 150})));
    }
    const Image before = Client().Capture();
    for (int i = 0; i < 8; ++i) views[i]->ShowItem(items[i], items[i] / 1000 == 30);
    Client().Wait(800);
    Shot("avatar-control");

    const Image after = Client().Capture();
    for (size_t i = 4; i < cells.size(); ++i) {
        int changed = 0;
        for (int y = cells[i].top; y < cells[i].bottom; ++y) {
            for (int x = cells[i].left; x < cells[i].right; ++x) changed += before.At(x, y) != after.At(x, y);
        }
        EXPECT_GT(changed, 300) << items[i - 4];
    }
}

TEST_F(AvatarTest, DraggingTurnsWithinLimits) {
    auto& view = AddView({0, 0, 200, 300});
    const auto drag = [&] {
        view.OnInput(UIEvent::ForMouse(EventKind::LeftDown, 100, 290));
        view.OnInput(UIEvent::ForMouse(EventKind::MouseMove, 50, 10));
        view.OnInput(UIEvent::ForMouse(EventKind::LeftUp, 50, 10));
    };
    drag();
    EXPECT_EQ(view.GetOrbit().yaw, 0);
    view.m_bMouseRotation = true;
    drag();
    EXPECT_FLOAT_EQ(view.GetOrbit().yaw, 20);
    EXPECT_EQ(view.GetOrbit().pitch, 15);
}
