/*
 * Checks the texture manager and the UI picture lists on top of it, with small files written for
 * each test. Pictures of different sizes stand in for their contents: the width that comes back
 * tells which file was read, and when. Handles are compared as numbers, with the generation in the
 * upper 16 bits and the slot in the lower, so they also show when a slot was freed and used again.
 * The UIPicMgr tests add three hand-written lists that lead from an animation's name to its frames
 * and on to the image files. A texture count of 0 at the end shows that each user was given back.
 */
#include <thread>

#include "support/LogCapture.h"
#include "support/RenderFixture.h"
#include "system/files/Pack.h"

namespace {

/// An uncompressed 8 x 4 texture whose header gives the size of the picture inside it.
Bytes MakeDds(uint32_t pictureWidth, uint32_t pictureHeight) {
    CByteWriter dds;
    // The DDS header has height before width, so 4 comes before 8; the next word is the length of
    // a row, 8 pixels of 4 bytes.
    dds.WriteBytes(AsBytes("DDS ")).U32(124).U32(0x100F).U32(4).U32(8).U32(8 * 4).U32(0).U32(0);
    // The size of the picture takes the first two of the header's eleven reserved words, and nine
    // zero words fill the rest.
    dds.U32(pictureWidth).U32(pictureHeight).WriteZeros(9 * 4);
    dds.U32(32).U32(0x41).U32(0).U32(32).U32(0xFF0000).U32(0xFF00).U32(0xFF).U32(0xFF000000);
    // Five words complete the 124 bytes of the header, and the 8 x 4 pixels of 4 bytes follow, all
    // zero.
    dds.U32(0x1000).WriteZeros(4 * 4).WriteZeros(8 * 4 * 4);
    return dds.Take();
}

class TextureMgr : public CRenderTest {
protected:
    TextureMgr() {
        WriteImage("a.png", Image::Filled(3, 2, kWhite));
        WriteImage("b.png", Image::Filled(5, 7, kWhite));
    }

    CTextureMgr& m_textures = CTextureMgr::Get();
};

// Names ignore case, and two counted loads need two releases; the uncounted one adds no user.
// 0x10000 is generation 1 of slot 0, and b takes the same slot as generation 2. Releasing a once
// more must therefore not touch b. The CTextureRef releases b when its scope ends, which frees it
// although it was loaded uncounted.
TEST_F(TextureMgr, CountsUsersAndRefusesAStaleHandle) {
    const TextureHandle a = m_textures.LoadTexture("a.png");
    EXPECT_EQ(a.value, 0x10000u);
    EXPECT_EQ(m_textures.LoadTexture("A.PNG"), a);
    EXPECT_EQ(m_textures.LoadTexture("a.png", {.counted = false}), a);
    m_textures.Release(a);
    EXPECT_EQ(m_textures.GetPictureWidth(a), 3);
    m_textures.Release(a);

    const TextureHandle b = m_textures.LoadTexture("b.png", {.counted = false});
    EXPECT_EQ(b.value, 0x20000u) << "the same slot, a new generation";
    EXPECT_EQ(m_textures.GetD3DTexture(a), nullptr);
    EXPECT_EQ(m_textures.GetPictureWidth(a), 0);
    m_textures.Release(a);
    EXPECT_EQ(m_textures.GetPictureWidth(b), 5);
    { const CTextureRef lastUse(b); }
    EXPECT_EQ(m_textures.GetTextureCount(), 0u);
}

// The loop fills slots 0 to 65534, so the next entry gets the last slot, 0xFFFF, in generation 1.
// A further Add has no slot left and returns an empty handle. Generations begin at 1, so the zero
// handle finds nothing.
TEST(HandleTable, GenerationsWrapToOneAndSlotsRunOut) {
    CHandleTable<TextureHandle, int> table;
    for (int i = 0; i < 65535; ++i) table.Add(std::make_unique<int>(i));
    EXPECT_EQ(table.Add(std::make_unique<int>()).value, 0x1FFFFu);
    EXPECT_FALSE(table.Add(std::make_unique<int>()));
    EXPECT_EQ(table.Find({}), nullptr);
}

// The name fails twice, first without a file and then with one that is no picture. If either
// failure were kept, the good file written last would not be found.
TEST_F(TextureMgr, AFailedLoadIsNotRemembered) {
    EXPECT_FALSE(m_textures.LoadTexture("late.png"));
    WriteFile("late.png", "not a picture");
    EXPECT_EQ(m_textures.LoadPicture("late.png"), PictureRecord{});
    WriteImage("late.png", Image::Filled(4, 6, kWhite));
    EXPECT_EQ(m_textures.LoadPicture("late.png").rect, (Rect{0, 0, 4, 6}));
}

TEST_F(TextureMgr, OnlyARequestForTheDdsFileReadsItsPictureSize) {
    WriteFile("a.dds", MakeDds(6, 3));
    WriteFile("whole.dds", MakeDds(0, 0));
    WriteFile("signed.dds", MakeDds(0x504D4947, 0x5344442D));
    const std::pair<const char*, Size> cases[] = {
        {"a.png", {8, 4}}, {"a.DDS", {6, 3}}, {"whole.dds", {8, 4}}, {"signed.dds", {8, 4}}};
    for (const auto& [name, picture] : cases) {
        const CTextureMgr::Sizes sizes = m_textures.GetSizes(m_textures.LoadTexture(name));
        EXPECT_EQ(sizes.picture, picture) << name;
        EXPECT_EQ(sizes.texture, (Size{8, 4})) << name;
    }
}

// Prefetch reads the files but hands out no handle and logs nothing. Each later load takes its
// checked copy, so b.png is still 5 wide after it was overwritten, and the messages follow the
// order of the loads. Once a.DDS is released, its next load reads the file anew under a new
// generation. Copies that were not taken go with the scope, so c.png then shows its new width of
// 4.
TEST_F(TextureMgr, FilesCheckedAheadLoadAsTheyWouldAlone) {
    WriteFile("bad.png", "not a picture");
    WriteFile("a.dds", MakeDds(6, 3));
    WriteImage("c.png", Image::Filled(3, 3, kWhite));
    // Has to outlive the logger below, whose target writes into it.
    std::vector<std::string> logged;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(logged));
    {
        const std::vector<std::string> names = {"a.DDS", "bad.png", "missing.png", "b.png", "c.png", "a.DDS"};
        const CTexturePrefetch checked = m_textures.Prefetch(names);
        EXPECT_TRUE(logged.empty()) << "what is wrong is said when it is loaded";
        EXPECT_EQ(m_textures.GetTextureCount(), 0u);
        WriteImage("b.png", Image::Filled(9, 9, kWhite));

        // Handles in the order of the loads, not of the checks.
        const TextureHandle b = m_textures.LoadTexture("b.png");
        EXPECT_EQ(b.value, 0x10000u);
        EXPECT_EQ(m_textures.GetPictureWidth(b), 5) << "the file as it was checked";
        EXPECT_EQ(m_textures.LoadTexture("B.PNG").value, 0x10000u);
        EXPECT_FALSE(m_textures.LoadTexture("bad.png"));
        EXPECT_FALSE(m_textures.LoadTexture("missing.png"));
        const TextureHandle dds = m_textures.LoadTexture("a.DDS");
        EXPECT_EQ(dds.value, 0x20001u);
        EXPECT_EQ(m_textures.GetSizes(dds).picture, (Size{6, 3}));
        m_textures.Release(dds);
        EXPECT_EQ(m_textures.LoadTexture("a.dds").value, 0x30001u) << "taken once, then read again";
    }
    EXPECT_EQ(logged, (std::vector<std::string>{"bad.png: not a picture", "bad.png: not a picture",
                                                "missing file .\\missing.png"}));

    WriteImage("c.png", Image::Filled(4, 6, kWhite));
    EXPECT_EQ(m_textures.GetPictureWidth(m_textures.LoadTexture("c.png")), 4) << "what was not taken is dropped";
}

TEST_F(TextureMgr, AFrameListNamesFilesBesideItself) {
    WriteImage("Datas\\UI\\anim\\a.png", Image::Filled(9, 9, kWhite));
    WriteFile("Datas\\UI\\anim\\walk.AN", "a.png\r\n\r\nmissing.png\r\na.png\r\n");
    const TextureHandle sameNameElsewhere = m_textures.LoadTexture("a.png");
    SelectPack("Datas\\UI.bin");

    const std::vector<TextureHandle> frames = m_textures.LoadFrameList("anim\\walk.AN");
    const TextureHandle a = m_textures.LoadTexture("anim/a.png");
    EXPECT_NE(a, sameNameElsewhere);
    EXPECT_EQ(frames, (std::vector<TextureHandle>{a, {}, a}));
    EXPECT_TRUE(m_textures.LoadFrameList("anim\\a.png").empty());
}

// fonts has its full size before the threads start, so each thread writes to an element that does
// not move. The threads load and unload the same folder against one another, and no texture may be
// left over or freed too often. They must share one font, so all four handles are equal.
TEST_F(TextureMgr, LoaderThreadsShareTheCaches) {
    WriteUiFolder("Test\\", {{"ok.an", {Image::Filled(2, 2, kWhite)}}});
    std::vector<FontHandle> fonts(4);
    std::vector<std::thread> loaders;
    for (FontHandle& font : fonts) {
        loaders.emplace_back([&] {
            font = m_fonts.GetFont("SimSun", 14);
            for (int i = 0; i < 50; ++i) {
                m_pictures.LoadPics("Test\\");
                const CTextureRef texture(m_textures.LoadTexture("a.png"));
                EXPECT_EQ(m_textures.GetPictureWidth(texture), 3);
                m_pictures.UnloadPics("Test\\");
            }
        });
    }
    for (std::thread& loader : loaders) loader.join();
    EXPECT_EQ(m_textures.GetTextureCount(), 0u);
    EXPECT_TRUE(fonts[0]);
    EXPECT_EQ(fonts, std::vector(4, fonts[0]));
}

class UIPicMgr : public TextureMgr {
protected:
    UIPicMgr() { WriteImage("Datas\\UI\\Test\\sheet.png", Image::Filled(32, 16, kWhite)); }

    /// Written by hand, so that the reader is checked against the format and not against its own writer.
    void WriteLists(uint32_t secondFrameCount = 1) {
        CByteWriter pid, ani, ann;
        // Each name fills 260 bytes. The 7 bytes at the end are no full name and must be ignored.
        pid.WriteFixedText("Test\\sheet.png", 260).WriteFixedText("Test\\missing.png", 260).WriteZeros(7);
        // A frame is a picture's index, a rectangle and a flag, 4 + 16 + 1 = 21 bytes. The second
        // frame names picture 2, but the list has only 0 and 1, so it is dropped. The third has
        // flag 0, so its rectangle gives way to the whole 32 x 16 sheet.
        ann.U32(0).I32(1).I32(2).I32(11).I32(8).U8(1);
        ann.U32(2).I32(0).I32(0).I32(1).I32(1).U8(1);
        ann.U32(0).I32(5).I32(5).I32(10).I32(10).U8(0);
        ann.U32(1).I32(0).I32(0).I32(4).I32(4).U8(1);
        ani.WriteFixedText("test\\btn_ok.an", 260).U32(0).U32(3);
        // The position is in bytes, not frames: 3 * 21 = 63 is where the fourth frame begins.
        ani.WriteFixedText("test\\lost.an", 260).U32(63).U32(secondFrameCount);
        WriteFile("Datas\\UI\\Test\\pid.dat", pid.Data());
        WriteFile("Datas\\UI\\Test\\ani.dat", ani.Data());
        WriteFile("Datas\\UI\\Test\\ann.dat", ann.Data());
    }
};

// Loads of a folder are not counted: after two of them a single unload removes it all. A frame
// whose image is missing keeps its rectangle with an empty texture. A lookup that fails also
// empties the frames passed to it.
TEST_F(UIPicMgr, LoadsAFolderOnceAndUnloadsAllOfIt) {
    WriteLists();
    EXPECT_TRUE(m_pictures.LoadPics("Test\\"));
    EXPECT_TRUE(m_pictures.LoadPics("Test\\"));

    PictureFrames frames;
    const TextureHandle sheet = m_pictures.GetPic("Test\\Btn_OK.an", &frames).texture;
    EXPECT_TRUE(sheet);
    EXPECT_EQ(frames, (PictureFrames{{sheet, {1, 2, 11, 8}, true}, {sheet, {0, 0, 32, 16}, true}}));
    EXPECT_EQ(m_pictures.GetPic("test\\lost.an"), (PictureRecord{{}, {0, 0, 4, 4}, true}));

    m_pictures.UnloadPics("Test\\");
    EXPECT_EQ(m_pictures.GetPic("test\\btn_ok.an", &frames), PictureRecord{});
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(m_textures.GetTextureCount(), 0u);
}

// The callback is asked before each animation. The second answer stops the load, so LoadPics
// returns false, the first animation stays and the second is absent.
TEST_F(UIPicMgr, APreloadThatGivesWayKeepsWhatItHas) {
    WriteLists();
    int asked = 0;
    EXPECT_FALSE(m_pictures.LoadPics("Test\\", [&] { return ++asked == 2; }));
    EXPECT_TRUE(m_pictures.HasPic("test\\btn_ok.an"));
    EXPECT_FALSE(m_pictures.HasPic("test\\lost.an"));
}

// The huge count makes the second animation run past the end of the frame list. The first one is
// sound, yet it must not remain either: a folder loads as a whole or not at all.
TEST_F(UIPicMgr, MissingOrDamagedListsAreFatalAndLeaveNothing) {
    EXPECT_THROW(m_pictures.LoadPics("Test\\"), CQelException);
    EXPECT_THROW(m_pictures.UnloadPics("Test\\"), CQelException);
    WriteLists(0xFFFFFFFF);
    EXPECT_THROW(m_pictures.LoadPics("Test\\"), CQelException);
    EXPECT_FALSE(m_pictures.HasPic("test\\btn_ok.an"));
    EXPECT_TRUE(m_textures.LoadTexture("a.png")) << "the thread is back on the default pack";
}

// The exception does not undo the folders before it. Two pictures from the first and one from the
// second make the 3 textures.
TEST_F(UIPicMgr, TheStartUpFoldersLoadInTheirOrderUntilOneIsMissing) {
    WriteUiFolder("expressions\\", {{"a.an", {Image::Filled(2, 2, kWhite)}}, {"b.an", {Image::Filled(3, 3, kWhite)}}});
    WriteUiFolder("PetExpr\\", {{"c.an", {Image::Filled(4, 4, kWhite)}}});
    try {
        m_pictures.LoadStartupPics();
        ADD_FAILURE() << "the third folder is missing";
    } catch (const CQelException& error) {
        EXPECT_EQ(std::string_view(error.what()), "Fail to Load CUIPics lobbydlg\\!");
    }
    EXPECT_EQ(m_textures.GetPictureWidth(m_pictures.GetPic("expressions\\b.an").texture), 3);
    EXPECT_EQ(m_textures.GetPictureWidth(m_pictures.GetPic("PetExpr\\c.an").texture), 4);
    EXPECT_EQ(m_textures.GetTextureCount(), 3u);
}

// Both spellings lead to one entry, loaded from the file when first asked for. UnloadAnimations
// gives its textures back, so the caller has nothing to release.
TEST_F(UIPicMgr, AnUnlistedAnimationIsLoadedFromItsFile) {
    WriteFile("walk.an", "a.png\r\nb.png\r\n");
    PictureFrames frames;
    EXPECT_EQ(m_pictures.GetPicOrLoad("walk.an"), m_pictures.GetPicOrLoad("Walk.an", &frames));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].rect, (Rect{0, 0, 5, 7}));
    m_pictures.UnloadAnimations();
    EXPECT_EQ(m_textures.GetTextureCount(), 0u);
}

}  // namespace
