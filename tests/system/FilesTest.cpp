/*
 * Checks reading from a packed archive, from loose files and from memory. The fixture builds a
 * small archive in a temporary folder; a test starts it with StartArc, selects a pack, and then
 * reads names relative to that pack. The started archive is shared by the whole process, while the
 * selected pack belongs to a thread. A name is looked up among the archive's members first and on
 * disk after that.
 */
#include <gtest/gtest.h>

#include <future>

#include "base/Cipher.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "sample/ArchiveWriter.h"
#include "support/TestPaths.h"
#include "system/files/ArcFile.h"
#include "system/files/DiskFile.h"
#include "system/files/MemReader.h"
#include "system/files/Pack.h"
#include "system/files/PackFile.h"
#include "system/files/Resource.h"

namespace {

// The same five numbers are set as text in the constructor below. The writer uses these and the
// reader uses the settings, so a change to one side must be made to the other.
constexpr ArcKeys kKeys = {69069, 1234, 5678, 0x11223344, 0x55667788};

class CFilesTest : public testing::Test {
protected:
    CFilesTest() {
        FileSystem::SetRoot(m_dir.Path());
        PlatformIni::Set("content.scramble_multiplier", "69069");
        PlatformIni::Set("content.archive_key", "1234");
        PlatformIni::Set("content.member_key", "5678");
        PlatformIni::Set("content.member_head", "0x11223344");
        PlatformIni::Set("content.member_tail", "0x55667788");

        m_writer.Add("UI\\Login.xml", AsBytes("plain"));
        m_writer.Add("UI\\Patched.xml", AsBytes("patched"), {.patch = 1});
        m_writer.Add("UI\\Second.xml", AsBytes("second"), {.dataFile = 1});
        m_writer.Add("UI\\Secret.txt", AsBytes("enciphered"), {.enciphered = true});
        m_writer.Add("UI\\Empty.txt", {});
        // Splitting or changing case byte by byte would take the first trail byte for a folder
        // separator and the second for a letter, and the name would no longer be found.
        m_writer.Add("UI\\乗乤.txt", AsBytes("gbk"));  // Its trail bytes are '\' and 'a'.
        m_writer.Add("AB", AsBytes("first"));
        m_writer.Add("!C", AsBytes("same hash"));
        for (const auto& [name, bytes] : m_writer.Build()) FileSystem::Save(name, bytes);
    }
    // The archive outlives a test unless it is shut down. This body runs before the members are
    // destroyed, so the archive is let go before m_dir is.
    ~CFilesTest() override { CArcFile::Shutdown(); }

    // The marker keeps an absent file apart from an empty one, which reads as an empty text.
    static std::string Read(std::string_view name) {
        const auto bytes = ReadPackFile(name);
        return bytes ? std::string(AsText(*bytes)) : "(none)";
    }
    // Returns an empty text if the archive starts; an exception of any other type passes through
    // and fails the test.
    static std::string StartError() {
        try {
            CArcFile::StartArc("Datas");
            return "";
        } catch (const CQelException& error) {
            return error.what();
        }
    }

    CTempDir m_dir;
    CArchiveWriter m_writer{kKeys};
};

TEST_F(CFilesTest, MembersAreFoundByAnySpellingAndBeforeTheDisk) {
    // Both names have the same hash, so a lookup that compared hashes alone could return the wrong
    // member; the cases for "ab" and "!c" below tell them apart.
    static_assert(Arc::HashName("AB") == 1121 && Arc::HashName("!C") == 1121);
    FileSystem::Save("Datas\\UI\\Login.xml", AsBytes("hidden by the member"));
    FileSystem::Save("Datas\\UI\\Loose.xml", AsBytes("loose"));
    // Read before the archive starts: neither the enciphered text nor a member's name may stand in
    // the files in plain form.
    EXPECT_FALSE(Gbk::Contains(AsText(*FileSystem::Read("Data\\Datas0.sac")), "enciphered"));
    EXPECT_FALSE(Gbk::Contains(AsText(*FileSystem::Read("Datas.sai")), "LOGIN"));
    CArcFile::StartArc("Datas");

    // Each case gives a pack, a name and the expected text. Case, slash direction and a repeated
    // pack folder make no difference: "login.XML" in the UI pack and "ui/login.xml" in the root
    // pack reach the same member. Loose.xml is no member and comes from disk.
    const std::array<const char*, 3> cases[] = {
        {"Datas\\UI.bin", "login.XML", "plain"},
        {"datas\\ui.bin", "datas\\ui\\Login.xml", "plain"},
        {"Datas.bin", "ui/login.xml", "plain"},
        {"Datas\\UI.bin", "patched.xml", "patched"},
        {"Datas\\UI.bin", "second.xml", "second"},
        {"Datas\\UI.bin", "secret.txt", "enciphered"},
        {"Datas\\UI.bin", "empty.txt", ""},
        {"Datas\\UI.bin", "乗乤.TXT", "gbk"},
        {"Datas\\UI.bin", "LOOSE.xml", "loose"},
        {"Datas\\UI.bin", "absent.xml", "(none)"},
        {"Datas.bin", "ab", "first"},
        {"Datas.bin", "!c", "same hash"},
        {"Datas.bin", "..\\..\\etc\\passwd", "(none)"},
    };
    for (const auto& [pack, name, expected] : cases) {
        SelectPack(pack);
        EXPECT_EQ(Read(name), expected) << name;
    }

    // Without a pack the full path goes to the disk, so the file that the member hid now appears.
    SelectDefaultPack();
    EXPECT_EQ(Read("Datas\\UI\\Login.xml"), "hidden by the member");
}

TEST_F(CFilesTest, EachThreadHasItsOwnPackAndPosition) {
    CArcFile::StartArc("Datas");
    SelectPack("Datas\\UI.bin");
    // A new thread starts with no pack, even though this one has selected one. The two results are
    // joined, so the path must be empty and the file not found.
    EXPECT_EQ(std::async(std::launch::async, [] { return ResolvePackPath("a") + Read("Datas\\AB"); }).get(), "(none)");

    // Both threads read the same archive at once under different packs. With a shared pack or read
    // position, one of them would soon get the other's bytes. If an assertion leaves the test
    // early, the future's destructor still waits for the thread.
    auto other = std::async(std::launch::async, [] {
        SelectPack("Datas.bin");
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(Read("AB"), "first");
    });
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(Read("Login.xml"), "plain");
    other.get();

    { const CPackScope scope("Other.bin"); }
    // The scope has put back the pack that was selected before it. The pack's folder is
    // upper-cased, but the name keeps its spelling.
    EXPECT_EQ(ResolvePackPath("Sub\\a.png"), "DATAS\\UI\\Sub\\a.png");
}

TEST_F(CFilesTest, AMissingOrDamagedArchiveIsFatal) {
    const Bytes index = *FileSystem::Read("Datas.sai");
    for (const size_t size : {size_t{10}, size_t{60}, index.size() - 1}) {
        FileSystem::Save("Datas.sai", ByteView(index).first(size));
        EXPECT_TRUE(StartError().starts_with("Damaged arc index file [Datas.sai]")) << size;
    }
    Bytes badName = index;
    badName[ArcHeader::kSize + 15] += 0x40;  // The top byte of the first entry's name offset.
    FileSystem::Save("Datas.sai", badName);
    EXPECT_EQ(StartError(), "Damaged arc index file [Datas.sai]: a name lies outside the name block");
    // The failed start must leave no partly loaded index to search.
    EXPECT_EQ(CArcFile::Find("AB"), nullptr);

    // The index is restored first, because its error would hide the others. The files then go in
    // the reverse of the order in which StartArc opens them: the patch file, the data file, the
    // index. Each removal thus brings an earlier check to the front.
    FileSystem::Save("Datas.sai", index);
    FileSystem::Remove("Data\\Datas_p1.sac");
    EXPECT_EQ(StartError(), "Can't open patcharc file [Data\\Datas_p1.sac]");
    FileSystem::Remove("Data\\Datas1.sac");
    EXPECT_EQ(StartError(), "Can't open arc file [Data\\Datas1.sac]");
    FileSystem::Remove("Datas.sai");
    EXPECT_EQ(StartError(), "Can't open arc index file [Datas.sai]");
}

TEST_F(CFilesTest, APackFileSeeksWithinItsMemberAndRefusesAShortOne) {
    // Second.xml needs six bytes of this data file, which now has three. The archive still starts;
    // only opening that member fails.
    FileSystem::Save("Data\\Datas1.sac", AsBytes("sec"));
    FileSystem::Save("Datas\\UI\\Loose.xml", AsBytes("loose"));
    CArcFile::StartArc("Datas");
    SelectPack("Datas\\UI.bin");

    CPackFile file;
    ASSERT_TRUE(file.Open("Login.xml"));
    EXPECT_EQ(file.ReadWord(), 'p' | 'l' << 8);
    // A member's seek reports nothing; its position counts back from the end and stays within the member.
    const std::tuple<int64_t, SeekOrigin, size_t> memberSeeks[] = {
        {1, SeekOrigin::End, 4},   {-2, SeekOrigin::Current, 2}, {99, SeekOrigin::Begin, 5},
        {3, SeekOrigin::Begin, 3}, {-4, SeekOrigin::Current, 5}, {9, SeekOrigin::End, 5},
    };
    // The position carries over from one case to the next. From the end, 5 - 1 = 4; then 4 - 2 =
    // 2. A target outside the member lands on its end on either side: 99 gives 5, and so does 3 -
    // 4 = -1.
    for (const auto& [offset, origin, position] : memberSeeks) {
        EXPECT_EQ(file.Seek(offset, origin), 0u) << offset;
        EXPECT_EQ(file.Tell(), position) << offset;
    }
    file.SeekToBegin();
    EXPECT_EQ(file.ReadInt(), 'p' | 'l' << 8 | 'a' << 16 | 'i' << 24);
    file.SeekToEnd();
    EXPECT_EQ(file.Tell(), 5u);
    EXPECT_EQ(file.ReadByte(), 0);

    // A loose file seeks as a file on disk does: past the end, and from the end forwards.
    ASSERT_TRUE(file.Open("Loose.xml"));
    EXPECT_EQ(file.Seek(-1, SeekOrigin::End), 4u);
    EXPECT_EQ(file.ReadByte(), 'e');
    EXPECT_EQ(file.Seek(2, SeekOrigin::End), 7u);
    EXPECT_EQ(file.ReadByte(), 0);
    // The read past the end gave 0 without moving, so the position is still 7; 7 - 9 would be
    // negative, and the seek is refused without moving it.
    EXPECT_EQ(file.Seek(-9, SeekOrigin::Current), 7u);
    EXPECT_EQ(file.GetSize(), 5u);

    // The failed Open also closes the loose file that was open. All three values are unsigned, so
    // a sum of 0 stands for three zeros.
    EXPECT_FALSE(file.Open("Second.xml"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Seek(1) + file.Tell() + file.GetSize(), 0u);
}

TEST_F(CFilesTest, WriteModesKeepTruncateOrAppend) {
    const std::pair<WriteMode, const char*> cases[] = {
        {WriteMode::Keep, "Xbc"}, {WriteMode::Truncate, "X"}, {WriteMode::Append, "abcX"}};
    for (const auto& [mode, expected] : cases) {
        FileSystem::Save("a.dat", AsBytes("abc"));
        CDiskFile file;
        ASSERT_TRUE(file.OpenForWrite("A.DAT", mode));
        EXPECT_TRUE(file.WriteByte('X'));
        // The file object is still open here, so a written byte must reach the disk without
        // waiting for a close. Keep overwrites from the start and leaves the rest, hence "Xbc".
        EXPECT_EQ(AsText(*FileSystem::Read("a.dat")), expected);
    }
    CDiskFile folder;
    EXPECT_FALSE(folder.Open("Data"));
    EXPECT_EQ(folder.GetSize() + folder.ReadByte() + folder.Tell(), 0u);
}

TEST_F(CFilesTest, AResourceLearnsItsFolderAndADamagedOneFails) {
    struct CWord : IResource {
        // Reading four bytes first makes the parse depend on its input: "plain" has enough, the
        // empty member does not. The load details are stored only after that read.
        void Parse(ByteView bytes, const ResourceLoad& how) override {
            CByteReader(bytes).U32();
            load = how;
        }
        ResourceLoad load;
    } resource;
    CArcFile::StartArc("Datas");
    SelectPack("Datas.bin");

    EXPECT_TRUE(resource.LoadLongNote("UI/Login.xml", 2));
    // The folder is cut from the name as the caller spelled it, with its own slash.
    EXPECT_EQ(resource.load.directory, "UI/");
    EXPECT_EQ(resource.load.length, 2);
    EXPECT_FALSE(resource.LoadFromFile("UI\\Empty.txt"));
    EXPECT_FALSE(resource.LoadFromFile("UI\\Absent.txt"));
}

TEST(MemReader, ReadsLinesWithAnyEndsAndCutsLongOnes) {
    using Lines = std::vector<std::string>;
    const std::string longLine(258, 'x');
    // Blank lines are skipped, and a zero byte ends the text; that case passes its length because
    // the literal would otherwise stop there. The long line keeps its 258 letters with no half
    // character after them, and its remainder is dropped, so the next read starts at "next".
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a\r\n\r\nb", {"a", "b"}},
        {"one\ntwo\n\nthree\n", {"one", "two", "three"}},
        {std::string("a\r\nb\0c", 6), {"a", "b"}},
        {longLine + "中文\r\nnext", {longLine, "next"}},
    };
    for (const auto& [text, expected] : cases) {
        CMemReader reader(AsBytes(text));
        Lines lines;
        for (std::string line; reader.ReadLine(line);) lines.push_back(line);
        EXPECT_EQ(lines, expected);
    }
}

TEST(MemReader, SeeksWithoutBoundsButReadsOnlyTheBlock) {
    const std::string text = "abcdef";
    CMemReader reader(AsBytes(text));
    EXPECT_EQ(reader.GetSize() + reader.Tell(), 0u) << "it reports neither its size nor its position";
    EXPECT_FALSE(reader.IsOpen());

    const std::tuple<int64_t, SeekOrigin, size_t, int> cases[] = {
        {2, SeekOrigin::Begin, 2, 'c'},
        {1, SeekOrigin::Current, 4, 'e'},
        {-9, SeekOrigin::End, 6, 0},  // the end, whatever the offset
        {3, SeekOrigin::Current, 9, 0},
        {-6, SeekOrigin::Current, 3, 'd'},
        {-5, SeekOrigin::Current, static_cast<size_t>(-1), 0},
        {6, SeekOrigin::Begin, 6, 0},
    };
    // Each read that succeeds moves on by one, and one outside the block gives 0 and stays. So 2
    // reads 'c', 3 + 1 = 4 reads 'e', and the failed read at 9 lets -6 land on 3. From 4, -5 wraps
    // around to the largest size_t.
    for (const auto& [offset, origin, position, byte] : cases) {
        EXPECT_EQ(reader.Seek(offset, origin), position) << offset;
        EXPECT_EQ(reader.ReadByte(), byte) << offset;
    }

    reader.Seek(1);
    reader.SeekToBegin();
    reader.Close();
    EXPECT_EQ(reader.ReadByte(), 'b') << "these three do nothing";
    reader.SeekToEnd();
    EXPECT_EQ(reader.ReadByte(), 'c');
}

}  // namespace
