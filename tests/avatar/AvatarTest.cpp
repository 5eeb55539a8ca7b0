/*
 * Dresses sample figures, pets and babies and checks the result by their parts and bones, and by
 * comparing captured frames. The fixture empties a screen and hangs views on it; a test gives them
 * models or items, captures the screen before and after, and counts the changed pixels in each
 * view's rectangle. The selected pack is shared state: SetUp chooses the players' pack, and a test
 * switches to the pets' or babies' pack before it builds one of those. A view moves its model on
 * when it is drawn, so the frame length decides how far an animation gets between two captures.
 */
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/shop/ItemInfoMgr.h"
#include "sample/figures/Wardrobe.h"
#include "support/ClientTest.h"
#include "support/HeapUse.h"
#include "system/files/Pack.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace {

// The outfit is an index into the sample table of that gender and is not checked. The extras are
// put on after it.
CPlayerInfo Player(bool male, int outfit, std::initializer_list<int32_t> extras = {}) {
    CPlayerInfo player;
    player.m_bySex = male;
    player.m_byBodySize = 1;
    player.SetWornItems((male ? kSampleMaleOutfits : kSampleFemaleOutfits)[outfit]);
    for (int32_t code : extras) player.AddWornItem(code);
    return player;
}

// Counts a pixel once if it differs at all. The right and bottom edges are left out, so
// neighbouring cells share no pixel; the area has to lie inside both images.
int CountChanges(const Image& one, const Image& other, const Rect& area) {
    int changed = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) changed += one.At(x, y) != other.At(x, y);
    }
    return changed;
}

class AvatarTest : public CClientTest {
protected:
    void SetUp() override {
        Play("start-state 29\nwait-state 29");
        // The parent is fetched first, because the next line removes the "game" control through
        // which it is found.
        m_pScreen = Client().Control("game").GetParent();
        m_pScreen->RemoveAllChildren();
        SelectPack(AvatarPack::kPlayers);
    }

    // The view is a child of the screen, so the reference holds only until RemoveAllChildren.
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
    // A code without a dress record, and below it a skin tone out of range. Only the coat may be
    // missing; every other body slot must still be filled.
    player.m_anEquip[PartSlot::kCoat] = 99998;
    player.m_bySkinTone = 200;
    const auto avatar = CreateAvatar(player);
    for (size_t slot = 0; slot < PartSlot::kBodyCount; ++slot) {
        EXPECT_EQ(avatar->GetPart(slot) != nullptr, slot != PartSlot::kCoat) << slot;
    }
    EXPECT_TRUE(avatar->m_bHasBlink);
    // Makes sure that the code really is unknown, and that dressing with it added no record.
    EXPECT_EQ(GetDressTable().Find(99998), nullptr);

    SelectPack(AvatarPack::kPets);
    CPetInfo pet;
    pet.m_nKind = kSamplePets[0];
    // A stage out of range still gives a pet with a model, whereas an unknown kind below gives no
    // avatar at all.
    pet.m_byStage = 255;
    EXPECT_NE(CreatePetAvatar(pet)->GetPart(1), nullptr);
    pet.m_nKind = 1000174;
    EXPECT_EQ(CreatePetAvatar(pet), nullptr);
}

TEST_F(AvatarTest, DressingAThousandTimesDoesNotGrowMemory) {
    CPlayerInfo players[] = {Player(false, 1, {17287, 7007, 20768}), Player(false, 2, {16427})};
    players[0].m_bySkinTone = 2;
    // Keeps the files loaded, so that the rounds are quick.
    const auto first = CreateAvatar(players[0], {.wingModels = true, .startEffects = false});
    const auto second = CreateAvatar(players[1], {.startEffects = false});
    auto& view = AddView({0, 0, 200, 300});
    view.AttachModel(CreateAvatar(players[1]), false);
    CAvatar& avatar = *view.GetModel();
    const auto dress = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Without this the two children of an even round would still hang on the avatar in the
            // odd round, which expects none.
            avatar.ReleaseParts();
            SelectPack(AvatarPack::kPlayers);
            DressAvatar(players[round % 2], avatar);
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_EQ(avatar.GetChildren().size(), round % 2 ? 0u : 2u);
            if (round % 25 == 0) Client().Step();
        }
    };

    // A first run lets caches and pools reach their size, so that the figures taken after it are
    // steady.
    dress(100);
    const size_t textures = CTextureMgr::Get().GetTextureCount();
    const size_t bytes = HeapBytesInUse();
    // 500 of the 1000 rounds dress the first player. The limit of 12000 bytes leaves 24 for each
    // of them, so even one small block lost every time would go over it.
    dress(1000);
    // Less than the smallest block for every second round.
    EXPECT_LT(HeapBytesInUse(), bytes + 12000);
    EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), textures);
    // The last round, number 999, is odd and dresses the second player, who wears no wings. The
    // wings of the round before must be gone.
    EXPECT_EQ(avatar.GetWingModel(), nullptr);
}

TEST_F(AvatarTest, TheEyesShutBrieflyAfterFiveSeconds) {
    // Indexed by gender: false, the woman, is on the left and true, the man, on the right.
    const Rect cells[] = {{0, 0, 400, 400}, {400, 0, 800, 400}};
    for (const bool male : {false, true}) {
        CPlayerInfo player = Player(male, 1);
        player.m_bySkinTone = male ? 3 : 0;
        auto& view = AddView(cells[male]);
        view.AttachModel(CreateAvatar(player), male);
        // Enlarges the face and brings it into the view, so that shut lids change well over 200
        // pixels.
        view.SetViewScale(9);
        view.SetViewOffset(0, -190, 0);
    }
    // A view moves its models on when it is drawn.
    const auto after = [&](uint32_t ms) {
        // The length stays in force for later frames too, until it is set again.
        Client().SetFrameLength(ms);
        return Client().Capture();
    };
    const Image open = after(10);
    const auto expectEyes = [&](const Image& frame, bool shut) {
        // The limit lets the figure stir a little without counting as a blink.
        for (const Rect& cell : cells) EXPECT_EQ(CountChanges(open, frame, cell) > 200, shut) << cell.left;
    };
    // The frames add up: 10 + 4010 = 4020 ms and 980 more make 5000, with the eyes still open. The
    // next 30 ms take the time past five seconds and they are shut.
    expectEyes(after(4010), false);
    expectEyes(after(980), false);
    expectEyes(after(30), true);
    // Keeps the frame of the shot short; at the 30 ms still in force it would use up more of the
    // blink.
    Client().SetFrameLength(10);
    Shot("avatar-blink");
    expectEyes(after(100), true);
    expectEyes(after(60), false);
}

TEST_F(AvatarTest, WornEffectsShowAtHandsAndFeet) {
    const CPlayerInfo players[] = {Player(false, 1, {20768, 16427}), Player(true, 1, {25868, 16425})};
    std::vector<CAvatar*> avatars;
    for (int i = 0; i < 2; ++i) {
        auto& view = AddView({400 * i, 0, 400 * i + 400, 600});
        view.SetViewOffset(0, 15, 0);
        view.AttachModel(CreateAvatar(players[i]), players[i].m_bySex);
        avatars.push_back(view.GetModel());
    }
    Client().Wait(800);
    Shot("avatar-effects");
    const Image lit = Client().Capture();
    // Stops the effects and leaves the figures dressed, so that the two captures differ by the
    // effects alone.
    for (CAvatar* avatar : avatars) avatar->StopItemEffects();
    const Image plain = Client().Capture();

    // Each view is 400 wide, so steps of 200 test its left and right half apart: an effect missing
    // from one hand or foot is noticed. Around the heads not a single pixel may change.
    for (const int x : {0, 200, 400, 600}) {
        EXPECT_EQ(CountChanges(lit, plain, {x, 0, x + 200, 170}), 0) << "head " << x;
        EXPECT_GT(CountChanges(lit, plain, {x, 200, x + 200, 380}), 300) << "hand " << x;
        EXPECT_GT(CountChanges(lit, plain, {x, 460, x + 200, 600}), 300) << "foot " << x;
    }
}

TEST_F(AvatarTest, EffectsFollowTheirBones) {
    const auto avatar = CreateAvatar(Player(true, 0));
    // The wings' slot is refused for an effect, while slot 16 takes it.
    EXPECT_FALSE(avatar->AssignEffectSlot(1424, PartSlot::kWings));
    ASSERT_TRUE(avatar->AssignEffectSlot(1424, 16));
    avatar->StartItemEffect(false, 16);
    // The figure is moved after the effect has started, so a place worked out only at the start
    // would now be wrong.
    avatar->SetPosition({100, 0, 0});
    avatar->UpdateTransform();
    EXPECT_EQ(avatar->GetEffectHandle(16).GetKind(), 389);
    // The offset is fixed in the space of the hand bone. Taking it through the bone's world matrix
    // gives the expected place.
    EXPECT_EQ(avatar->GetEffectHandle(16).GetPlacement().position,
              TransformCoord({4.5f, 1, -1}, avatar->FindBone("Bip01_L_Hand")->world));

    avatar->SetHeadPosition({});
    // Nothing updates the transforms in between: SetHeadPosition must leave the bones' world
    // matrices up to date itself.
    EXPECT_LT(Length(avatar->FindBone("Bip01_Head")->world.Position()), 0.01f);
}

TEST_F(AvatarTest, TheControlShowsFiguresAndItems) {
    CPlayerInfo players[] = {Player(true, 2, {17285, 7006}), Player(false, 1, {17287, 7007}), Player(true, 1),
                             Player(false, 3)};
    players[2].m_byBodySize = 4;
    players[2].m_bySkinTone = 3;
    const int32_t items[] = {30101, 31201, 30301, 31501, 31401, 17287, kSamplePets[0], 1100001};
    // Holds the four figures first and then the eight items, so item i stands in cells[i + 4].
    std::vector<Rect> cells;
    for (int i = 0; i < 4; ++i) {
        auto& view = AddView(cells.emplace_back(Rect{200 * i, 0, 200 * i + 200, 300}));
        view.AttachModel(CreateAvatar(players[i], {.wingModels = true}), players[i].m_bySex);
        view.PlayAction(3, true);
        // Turns the first figure round, so that the shot also shows what it wears on its back.
        if (i == 0) view.SetOrbit({.yaw = 120});
    }
    std::vector<Ctl2D::CCtlAvtShow*> views;
    for (int i = 0; i < 8; ++i) {
        const int x = 200 * (i % 4) + 25, y = 300 + 150 * (i / 4);
        views.push_back(&AddView(cells.emplace_back(Rect{x, y, x + 150, y + 150})));
    }
    // Taken with the item views still empty. The figures move all the time, so only the cells from
    // the fifth on are compared.
    const Image before = Client().Capture();
    // Codes from 30000 to 30999 are shown on a man: 30101 / 1000 is 30, while 31201 / 1000 is 31
    // and goes on a woman.
    for (int i = 0; i < 8; ++i) views[i]->ShowItem(items[i], items[i] / 1000 == 30);
    Client().Wait(800);
    Shot("avatar-control");

    const Image after = Client().Capture();
    for (size_t i = 4; i < cells.size(); ++i) EXPECT_GT(CountChanges(before, after, cells[i]), 300) << items[i - 4];
}

TEST_F(AvatarTest, TheControlShowsPairsCompanionsAndOtherItems) {
    auto& couple = AddView({0, 0, 200, 300});
    couple.SetModelPair(CreateAvatar(Player(true, 1)), CreateAvatar(Player(false, 1)), ShowLayout::Partners, true,
                        false);
    auto& friends = AddView({200, 0, 400, 300});
    friends.SetPartnerPair(CreateAvatar(Player(false, 2)), CreateAvatar(Player(false, 3)), false);
    friends.PlayAction(2, true);

    CPetInfo pet;
    pet.m_nKind = kSamplePets[1];
    pet.m_anPart[0] = kSamplePetHat;
    pet.m_anPart[1] = kSamplePetShirt;
    CBabyInfo baby;
    baby.m_nKind = 1100000;
    // Both people are built while the players' pack is still selected; the pets' and then the
    // babies' pack take its place below.
    auto owner = CreateAvatar(Player(true, 2)), parent = CreateAvatar(Player(false, 0));
    auto& withPet = AddView({400, 0, 600, 300});
    SelectPack(AvatarPack::kPets);
    auto dog = CreatePetAvatar(pet);
    EXPECT_NE(dog->GetWingModel(), nullptr);
    withPet.SetModelWithPet(std::move(owner), std::move(dog), true);
    withPet.PlayActionWithPet(3, &pet, true);
    auto& withBaby = AddView({600, 0, 800, 300});
    SelectPack(AvatarPack::kBabies);
    withBaby.SetModelWithBaby(std::move(parent), CreateBabyAvatar(baby), false);
    withBaby.PlayActionWithBaby(3, &baby, true);

    // A tail, two props, a badge, and a pet's things.
    const int32_t items[] = {7006, 100400, 620001, 100990, kSamplePetHat, kSamplePetShirt, 20768, 30401};
    const Image before = Client().Capture();
    const auto cell = [](int i) {
        // Four columns and two rows under the figures: item 5 gets x from 225 to 375 and y from
        // 450 to 600.
        return Rect{200 * (i % 4) + 25, 300 + 150 * (i / 4), 200 * (i % 4) + 175, 450 + 150 * (i / 4)};
    };
    for (int i = 0; i < 8; ++i) AddView(cell(i)).ShowItem(items[i], items[i] != 20768);
    Client().Wait(800);
    Shot("avatar-company");
    const Image after = Client().Capture();
    for (int i = 0; i < 8; ++i) EXPECT_GT(CountChanges(before, after, cell(i)), 300) << items[i];

    // A man and a woman dance on one spot, and then step apart.
    EXPECT_EQ(couple.GetSecondModel()->GetPosition().x, 0);
    Client().SetFrameLength(100);
    EXPECT_TRUE(Client().WaitUntil([&] { return couple.GetSecondModel()->GetPosition().x == 15; }));
    // The steps are not equal: 15 to one side and 9 to the other, so the two end 24 apart.
    EXPECT_EQ(couple.GetModel()->GetPosition().x, -9);
}

TEST_F(AvatarTest, APresetOutfitReplacesEverything) {
    // One row for each outfit, the same for both genders, and one letter for each slot from 0 to
    // the glasses: ".xx.xx.." has parts in slots 1, 2, 4 and 5. The last outfit fills none of
    // them.
    constexpr const char* kFilled[] = {".xx.xx..", ".xx.....", ".xx..x..", "xxxxxx..", "xxx.xx..", "........"};
    for (const bool male : {false, true}) {
        for (int outfit = 0; outfit < CAvatar::kPresetOutfitCount; ++outfit) {
            // Starts from a full set of clothes and one extra, so that a part left over from
            // before would show up as an x too many.
            auto avatar = CreateAvatar(Player(male, 0, {male ? 30701 : 31701}));
            avatar->WearPresetOutfit(outfit, male);
            std::string filled;
            for (size_t slot = 0; slot <= PartSlot::kGlasses; ++slot) filled += avatar->GetPart(slot) ? 'x' : '.';
            EXPECT_EQ(filled, kFilled[outfit]) << outfit;
            // Six views of 130 take 780 of the 800 pixels across, with the women above and the men
            // below.
            AddView({130 * outfit, 300 * male, 130 * outfit + 130, 300 * male + 300})
                .AttachModel(std::move(avatar), male);
        }
    }
    Shot("avatar-presets");
}

TEST_F(AvatarTest, APictureItemKeepsItsProportions) {
    constexpr int32_t kTool = 199999;
    CUIPicMgr::Get().LoadPics("Item2D_Pack\\");
    const Rect source = CUIPicMgr::Get().GetPicRect("Item2D_Pack\\BannerBack1.an").value();
    // Gives a code of the test's own a record that names a picture and not a model. It has to be
    // there before ShowItem looks the code up.
    CDressTables::Get().dress.Set(kTool, MakeDressRecord(kTool, "BannerBack1.an"));
    auto& view = AddView({100, 100, 300, 300});
    const Image before = Client().Capture();
    view.ShowItem(kTool, true);

    // The picture fills the width of 200 and is centred in height: one of 400 by 100 would be 50
    // high and start at 100 + 75 = 175.
    const int height = 200 * source.Height() / source.Width(), top = 100 + (200 - height) / 2;
    const Image shown = Client().Capture();
    const int inside = CountChanges(before, shown, {100, top, 300, top + height});
    // The strip has 200 * height pixels, so at least half must change. The equal count over the
    // whole screen then shows that nothing was drawn outside it.
    EXPECT_GT(inside, 100 * height);
    EXPECT_EQ(CountChanges(before, shown, {0, 0, 800, 600}), inside);

    // A code that cannot be shown must also clear the picture before it: the screen is again as it
    // was at the start.
    view.ShowItem(500000, true);
    EXPECT_EQ(CountChanges(before, Client().Capture(), {0, 0, 800, 600}), 0);
}

TEST_F(CClientTest, OnlyStarCostumesOnSaleAreListed) {
    StartOnBlankScreen();
    CItemInfoMgr& catalogue = CItemInfoMgr::Get();
    catalogue.SyncItemInfo();
    ASSERT_TRUE(Client().WaitUntil([&] { return catalogue.IsReady(); }));
    auto& stars = CDressTables::Get().star;
    // Both codes get a star record, but only 31201 is expected in the list, so a record alone is
    // not enough. The catalogue must be ready and the records set before the lists are built.
    stars.Set(31201, MakeStarDressRecord("1_womanstar_coat.msh"));
    stars.Set(99998, MakeStarDressRecord("2_womanstar_hair.msh"));

    BuildStarCostumeLists();
    const auto& listed = GetFemaleStarCostumes();
    const auto find = [&](int32_t code) { return std::ranges::find(listed, code, &StarCostume::code); };
    EXPECT_EQ(find(99998), listed.end());
    ASSERT_NE(find(31201), listed.end());
    EXPECT_EQ(find(31201)->slot, 1);
    EXPECT_EQ(GetStarCostumeName(31201), "水手服");
    // There and back: from the code to its catalogue row, and from the row's id to the same code.
    EXPECT_EQ(FindStarCostumeCode(catalogue.FindItemByCode(31201)->rowId), 31201);
}

TEST_F(AvatarTest, DraggingTurnsWithinLimits) {
    auto& view = AddView({0, 0, 200, 300});
    const auto drag = [&] {
        // The drag goes 50 pixels to the left and 280 up, and starts and ends inside the view.
        view.OnInput(UIEvent::ForMouse(EventKind::LeftDown, 100, 290));
        view.OnInput(UIEvent::ForMouse(EventKind::MouseMove, 50, 10));
        view.OnInput(UIEvent::ForMouse(EventKind::LeftUp, 50, 10));
    };
    drag();
    // The same drag changes nothing until mouse rotation is switched on.
    EXPECT_EQ(view.GetOrbit().yaw, 0);
    view.m_bMouseRotation = true;
    drag();
    EXPECT_FLOAT_EQ(view.GetOrbit().yaw, 20);
    EXPECT_EQ(view.GetOrbit().pitch, 15);
}

// What the hands hold stands whole in the item views that show it: the harvest's and the award exchange's. A view shows
// 128 units across whatever its size, and the hands' placement frames a small space around them, so a long wand or fan
// ran out of the top. The border of each view is left as it was, for either gender's figure.
TEST_F(AvatarTest, HeldItemsStandWholeInTheItemViews) {
    std::vector<int32_t> held;
    // The tables are turned into spans because a list in braces needs one type for all its
    // elements.
    for (const std::span<const SampleGarment> table :
         {std::span<const SampleGarment>(kSampleGarments), std::span<const SampleGarment>(kSampleGivenGarments)}) {
        for (const SampleGarment& garment : table) {
            // The hands of outfit 0 are bare and hold nothing, so they are left out.
            const bool bare = garment.code == kSampleMaleOutfits[0][PartSlot::kHands] ||
                              garment.code == kSampleFemaleOutfits[0][PartSlot::kHands];
            if (garment.slot == PartSlot::kHands && !bare) held.push_back(garment.code);
        }
    }
    // With an empty list the loops below would pass without testing anything.
    ASSERT_GT(held.size(), 12u);
    constexpr int kBorder = 3;
    // The harvest's and the exchange's.
    for (const Vec2 size : {Vec2{100, 100}, Vec2{100, 122}}) {
        for (const bool male : {true, false}) {
            m_pScreen->RemoveAllChildren();
            std::vector<std::pair<Ctl2D::CCtlAvtShow*, Rect>> views;
            for (size_t i = 0; i < held.size(); ++i) {
                // Seven columns, the last from 682 to 782. Rows are 140 apart, so the views of 122
                // do not touch; item 8 starts at (122, 150).
                const int x = 10 + 112 * static_cast<int>(i % 7), y = 10 + 140 * static_cast<int>(i / 7);
                const Rect rect{x, y, x + static_cast<int>(size.x), y + static_cast<int>(size.y)};
                // Built without AddView, whose offset and scale would hide the placement that
                // ShowItem itself gives.
                views.emplace_back(Ctl2D::CreateChild<Ctl2D::CCtlAvtShow>(*m_pScreen, "", rect), rect);
            }
            const Image before = Client().Capture();
            for (size_t i = 0; i < held.size(); ++i) views[i].first->ShowItem(held[i], male);
            Client().Wait(300);
            const Image after = Client().Capture();
            for (size_t i = 0; i < held.size(); ++i) {
                const Rect& r = views[i].second;
                const Rect inner{r.left + kBorder, r.top + kBorder, r.right - kBorder, r.bottom - kBorder};
                const int changed = CountChanges(before, after, r), inside = CountChanges(before, after, inner);
                // A blank view would also leave its border alone, so the item must first be seen.
                EXPECT_GT(inside, 300) << held[i] << (male ? " on a man" : " on a woman");
                // Equal counts mean that no pixel in the outer ring, 3 wide, has changed: nothing
                // reaches the edge.
                EXPECT_EQ(changed, inside)
                    << held[i] << (male ? " on a man" : " on a woman") << " in a view of height " << r.Height();
            }
            if (size.y == 100) Shot(male ? "avatar-held-men" : "avatar-held-women");
        }
    }
}
