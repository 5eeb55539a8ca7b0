/*
 * Pins the results of the base helpers to literal values: GBK text, formatting, record fields,
 * delegates, random numbers, ciphers, vector maths and the XML log. A record lists its members
 * once in Fields, and CFieldIo uses that list for writing, reading and noting numbers, so the
 * order there is the order of the bytes. The random tests seed a generator before they compare its
 * sequence. The log test reads its file back only after the logger is gone.
 */
#include <gtest/gtest.h>

#include "base/Cipher.h"
#include "base/Delegate.h"
#include "base/FieldIo.h"
#include "base/Gbk.h"
#include "base/LogXml.h"
#include "base/Math.h"
#include "base/Random.h"
#include "platform/FileSystem.h"
#include "support/TestPaths.h"

namespace {

using Views = std::vector<std::string_view>;

TEST(Gbk, TrailBytesAreNotAscii) {
    // The second bytes of these characters are a backslash, a bar and a capital A, which is what
    // the rest of the test relies on. If the literals were stored in another encoding, the checks
    // below would prove nothing, so the test stops here.
    ASSERT_EQ(std::string_view("乗亅丄"), "\x81\\\x81|\x81\x41");
    // Split keeps the empty piece after the last separator, while Tokens below drops empty pieces.
    EXPECT_EQ(Gbk::Split("乗\\亅\\", '\\'), (Views{"乗", "亅", ""}));
    EXPECT_EQ(Gbk::Tokens("|亅||a", "|"), (Views{"亅", "a"}));
    // The byte at index 3 is a backslash too, but it is the second half of a character.
    EXPECT_EQ(Gbk::FindLast("a\\乗", '\\'), 1u);
    EXPECT_EQ(Gbk::ToLower("A丄B"), "a丄b");
    EXPECT_FALSE(Gbk::EqualNoCase("丄", "\x81\x61"));
    EXPECT_FALSE(Gbk::EndsWithNoCase("丄", "a"));
    EXPECT_EQ(Gbk::Replace("A丄A", "A", "xy"), "xy丄xy");
    // Four bytes would end in the middle of the second character, so only three are kept.
    EXPECT_EQ(Gbk::Cut("a中文", 4), "a中");
}

TEST(Gbk, ConvertsAndReplacesWhatItCannot) {
    // A lead byte with nothing after it becomes a single question mark.
    EXPECT_EQ(Gbk::ToUtf8("a中\xD6"), "a\xE4\xB8\xAD?");
    // The four UTF-8 bytes of a character that cannot be converted give one question mark, not
    // four.
    EXPECT_EQ(Gbk::FromUtf8("\xE4\xB8\xAD\xF0\x9F\x98\x80z"), "中?z");
    EXPECT_EQ(Gbk::ToCodePoint("中"), char32_t{0x4E2D});
}

TEST(Format, FollowsPrintfAndSurvivesAMismatch) {
    EXPECT_EQ(Format("%s：%03d %X %.1f%% %c", std::string("分"), uint8_t{7}, -1, 2.5f, 'x'), "分：007 FFFFFFFF 2.5% x");
    // With an argument missing, the format text comes back unchanged.
    EXPECT_EQ(Format("%d and %d", 1), "%d and %d");
    // A player's name in a web address can neither end the value nor add parameters.
    EXPECT_EQ(EscapeQueryValue("a b&id=x/~_.-9"), "a%20b%26id%3Dx%2F~_.-9");
    // The GBK bytes are escaped, not the UTF-8 ones.
    EXPECT_EQ(EscapeQueryValue("舞"), "%CE%E8");
}

struct Roster {
    bool open = false;
    int level = 0;
    std::string motto;
    std::vector<std::string> names;

    // The template arguments set the stored width: level is an int in memory but takes two bytes
    // in the record, and the list's count takes four.
    void Fields(CFieldIo& io) { io(open).As<uint16_t>(level).Text(motto, 3).List<int32_t>(names); }
};

Roster ReadRoster(ByteView bytes) {
    CByteReader reader(bytes);
    return ReadRecord<Roster>(reader);
}

TEST(FieldIo, ReadsWhatItWritesAndRefusesEveryTruncation) {
    // Numbers have their low byte first, so 300 is 2C 01. Each text ends with a zero byte, and the
    // empty name is that byte alone.
    const Bytes stored{1, 0x2C, 1, 'h', 'i', 0, 2, 0, 0, 0, 'a', 0, 0};
    CByteWriter writer;
    WriteRecord(writer, Roster{true, 300, "hi", {"a", ""}});
    EXPECT_EQ(writer.Data(), stored);
    EXPECT_EQ(ReadRoster(stored).names, (std::vector<std::string>{"a", ""}));
    // Every shorter length must throw, from no bytes at all to the one that lacks only the last
    // name's end.
    for (size_t size = 0; size < stored.size(); ++size)
        EXPECT_THROW(ReadRoster(ByteView(stored).first(size)), CBadInput);
}

TEST(FieldIo, CutsLongTextsAndRefusesAbsurdCounts) {
    // The limit of three bytes falls inside the second character, so the motto keeps one character
    // of two bytes.
    EXPECT_EQ(ReadRoster(Bytes{0, 0, 0, 0xD6, 0xD0, 0xCE, 0xC4, 0, 0, 0, 0, 0}).motto, "中");
    // The count reads as 2147483647 here and as -1 on the next line, with one byte left behind it.
    // Both must be refused.
    EXPECT_THROW(ReadRoster(Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0}), CBadInput);
    EXPECT_THROW(ReadRoster(Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0}), CBadInput);
}

struct Reading {
    uint32_t meter = 0;
    float ratio = 0;

    void Fields(CFieldIo& io) { io(meter, ratio); }
};

struct Readings {
    int8_t kind = 0;
    std::vector<Reading> rows;

    void Fields(CFieldIo& io) { io(kind).List<uint16_t>(rows); }
};

TEST(FieldIo, NotesTheNumbersItReadsOnceForAllElementsOfAList) {
    CByteWriter writer;
    WriteRecord(writer, Readings{-1, {{7, 0.5f}, {8, 0.25f}}});
    const Bytes stored = writer.Take();
    const auto trace = [](ByteView bytes) {
        std::vector<NumberField> numbers;
        CByteReader reader(bytes);
        Readings record;
        // The error is swallowed so that the numbers noted before it can still be returned.
        try {
            CFieldIo(reader, numbers)(record);
        } catch (const CBadInput&) {
        }
        return numbers;
    };
    // The record takes 1 + 2 + 2 * 8 = 19 bytes, but the second row's numbers at 11 and 15 must
    // not appear. With five bytes only the first two fields fit, since meter needs bytes 3 to 6.
    const std::vector<NumberField> all{{.offset = 0, .size = 1, .isSigned = true},
                                       {.offset = 1, .size = 2},
                                       {.offset = 3, .size = 4},
                                       {.offset = 7, .size = 4, .isSigned = true, .isFloat = true}};
    EXPECT_EQ(trace(stored), all);
    // As far as the bytes go, and a number that is cut short is not one.
    EXPECT_EQ(trace(ByteView(stored).first(5)), std::vector(all.begin(), all.begin() + 2));
}

TEST(Delegates, EndWithTheirOwnerAndMayDestroyTheirList) {
    // Held by pointer so that a delegate can destroy the list while it is being invoked.
    auto list = std::make_unique<CDelegateList<int>>();
    std::string calls;
    CLifetime kept, removed;
    list->Add(kept, [&](int) { calls += 'a'; });
    // This owner is a temporary that is gone when the statement ends, so 'b' must never be called.
    list->Add(CLifetime(), [&](int) { calls += 'b'; });
    list->Add(removed, [&](int) { calls += 'c'; });
    list->Add([&](int last) {
        // The delegate goes on to use its captured text after destroying the list that holds it,
        // so Invoke has to keep the running delegate alive and touch nothing of the list
        // afterwards.
        if (last) list.reset();
        calls += 'd';
    });
    list->Add([&](int) { calls += 'e'; });
    list->RemoveDelegate(removed);

    list->Invoke(0);
    list->Invoke(1);
    // The first call gives "ade". The second gives "ad", as the list is gone before 'e' has its
    // turn.
    EXPECT_EQ(calls, "adead");
}

// An owner that subscribed twice loses only its first delegate at each removal; one that has none left loses nothing.
TEST(Delegates, ARemovalTakesOnlyTheOwnersFirstDelegate) {
    CDelegateList<> list;
    std::string calls;
    CLifetime twice, other;
    list.Add(twice, [&] { calls += 'a'; });
    list.Add(other, [&] { calls += 'b'; });
    list.Add(twice, [&] { calls += 'c'; });
    // The rows build on each other, since they all work on one list: the first removal takes 'a',
    // the second 'c', the third finds nothing and the last takes 'b'.
    const struct {
        const CLifetime* removed;
        const char* called;
    } cases[] = {{&twice, "bc"}, {&twice, "b"}, {&twice, "b"}, {&other, ""}};
    for (const auto& each : cases) {
        list.RemoveDelegate(*each.removed);
        calls.clear();
        list.Invoke();
        EXPECT_EQ(calls, each.called);
    }
}

TEST(Random, GivesTheSequencesThatEveryClientExpects) {
    SeedRand(1);
    for (const int expected : {41, 18467, 6334, 26500}) EXPECT_EQ(Rand(), expected);
    // A new thread starts the sequence from its beginning although this one has drawn four
    // numbers, so each thread has a state of its own.
    std::thread([] { EXPECT_EQ(Rand(), 41); }).join();

    SeedSharedRandom(5489);
    for (int i = 0; i < 9999; ++i) SharedRandom();
    EXPECT_EQ(SharedRandom(), 3809585648u);  // The generator's published 10000th value.
}

TEST(Cipher, MatchesKnownValues) {
    EXPECT_EQ(Crc32Buffer(AsBytes("abc")), 0x352441C2u);
    EXPECT_EQ(Crc32Buffer(AsBytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32Buffer(AsBytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);

    Bytes bytes{10, 10};
    DecryptBuffer(0x10000, 3, bytes);
    // Two equal bytes come out different, so a byte's result also depends on its place or on what
    // came before it.
    EXPECT_EQ(bytes, (Bytes{7, 1}));

    // Key 133457799BBCDFF1 takes 0123456789ABCDEF to 85E813540F0AB405; here every byte's bits are reversed.
    const Bytes key{0xC8, 0x2C, 0xEA, 0x9E, 0xD9, 0x3D, 0xFB, 0x8F};
    // Reversing the bits turns 01 into 80 and 23, which is 00100011, into C4.
    const Bytes plain{0x80, 0xC4, 0xA2, 0xE6, 0x91, 0xD5, 0xB3, 0xF7};
    const Bytes secret{0xA1, 0x17, 0xC8, 0x2A, 0xF0, 0x50, 0x2D, 0xA0};
    EXPECT_EQ(DesCrypt(plain, key, DesDirection::Encrypt), secret);
    EXPECT_EQ(DesCrypt(secret, key, DesDirection::Decrypt), plain);
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(Length(actual - expected), 1e-4f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, IsLeftHandedAndAppliesTheLeftFactorFirst) {
    const float quarter = kPi / 2;
    ExpectNear(TransformCoord({0, 0, 1}, Matrix::RotationY(quarter) * Matrix::Translation({0, 5, 0})), {1, 5, 0});
    // The order shows here: the turn about x takes y to z, then the turn about y takes z to x. The
    // other way round the result would be (0, 0, 1).
    ExpectNear(Rotate({0, 1, 0}, Quat::RotationAxis({1, 0, 0}, quarter) * Quat::RotationAxis({0, 1, 0}, quarter)),
               {1, 0, 0});
    // Roll comes first, then pitch, then yaw: x goes to y, y to z, and z back to x.
    ExpectNear(Rotate({1, 0, 0}, Quat::RotationYawPitchRoll(quarter, quarter, quarter)), {1, 0, 0});
    // A third of the quarter turn is 30 degrees, so a length of 2 gives 2 * sin 30 = 1 and 2 * cos
    // 30 = 1.732.
    ExpectNear(Rotate({0, 0, 2}, Slerp({}, Quat::RotationMatrix(Matrix::RotationY(quarter)), 1.0f / 3)),
               {1, 0, 1.73205f});

    const Matrix camera = Matrix::LookAt({0, 0, -10}, {}, {0, 1, 0}) * Matrix::PerspectiveFov(quarter, 2, 1, 10);
    // The point lies 10 in front of the camera, on the far plane, hence depth 1. The field of view
    // is 90 degrees high and twice as wide, so y is 5 / 10 and x is 10 / 20.
    ExpectNear(TransformCoord({10, 5, 0}, camera), {0.5f, 0.5f, 1});
    // Depth 0 is the near plane, 1 in front of the camera at -10.
    ExpectNear(TransformCoord({0, 0, 0}, camera.Inverse()), {0, 0, -9});
    // Bottom is 600 and top is 0, so y runs downwards as on a screen and 0 maps to 1.
    ExpectNear(TransformCoord({800, 0, 1}, Matrix::OrthoOffCenter(0, 800, 600, 0, 0, 2)), {1, 1, 0.5f});
}

TEST(Math, SumsFromTheWireStayAtTheEndsOfTheRange) {
    // The true sum is 3654867159, beyond the range. Being a static_assert, this is checked when
    // the test is compiled.
    static_assert(SaturatingAdd(1677721600, 1977145559) == INT32_MAX);
    static_assert(SaturatingAdd(INT32_MIN, -1) == INT32_MIN);
    static_assert(SaturatingAdd(INT32_MAX, -1) == INT32_MAX - 1);
    static_assert(SaturatingAdd(-5, 3) == -2);
}

TEST(Math, RaysHitTrianglesInFrontOnly) {
    const Vec3 a{0, 0, 4}, b{2, 0, 4}, c{0, 2, 4};
    // The result counts lengths of the direction, not units: the triangle is 4 away and the
    // direction is 2 long.
    EXPECT_EQ(IntersectTriangle({{0.5f, 0.5f, 0}, {0, 0, 2}}, a, b, c), 2.0f);
    // The point meets the triangle's plane outside its slanted edge, where x + y is more than 2.
    EXPECT_FALSE(IntersectTriangle({{1.5f, 1.5f, 0}, {0, 0, 1}}, a, b, c));
    EXPECT_FALSE(IntersectTriangle({{0.5f, 0.5f, 0}, {0, 0, -1}}, a, b, c));
}

TEST(Log, WritesEscapedErrorsAndCountsEveryEvent) {
    const CTempDir folder;
    {
        // The inner scope ends the logger before the file is read, as the closing tag is expected
        // at its end.
        CLogger logger;
        logger.AddTarget(
            std::make_unique<CLogXml>(folder.Path() / "log.xml", LogLevel::Easy, MachineDescription{"os", 1 << 20}));
        LogWarning("CFoo::Quiet", "unheard");
        // ThrowError has to log the message as well as throw it; the loop below looks for its
        // escaped text.
        EXPECT_THROW(ThrowError("CFoo::Bar", "<%s>", "a&b"), CQelException);
    }
    const std::string log(AsText(*FileSystem::ReadPath(folder.Path() / "log.xml")));
    for (const char* text :
         {"<Total> 1MB </Total>", "<LogEvent id = \" 1 \">\n<Type>Error</Type>", "&lt;a&amp;b&gt;"}) {
        EXPECT_TRUE(Gbk::Contains(log, text)) << text;
    }
    EXPECT_FALSE(Gbk::Contains(log, "unheard"));
    EXPECT_TRUE(log.ends_with("</LogEvent>\n</RuntimeLog>\n"));
}

}  // namespace
