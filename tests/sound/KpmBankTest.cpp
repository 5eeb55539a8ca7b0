/*
 * Builds sound banks in memory, opens them with CKpmBank and compares the decoded samples with
 * known bytes. M30Bank lays out one kind of bank by hand and WriteBank makes the other. SetTables
 * has to run before a bank that needs the unscrambling tables is opened, since they come from
 * PlatformIni. A bank is then walked with FirstSample and NextSample, and ReadSample decodes the
 * current sample.
 */
#include "sound/bank/KpmBank.h"

#include <numeric>

#include "platform/PlatformIni.h"
#include "sample/music/ChartWriter.h"
#include "sound/bank/AudioCodec.h"
#include "support/SoundFixture.h"

namespace {

constexpr WaveFormat kMono8 = WaveFormat::ForPcm(1, 8000, 8);

struct M30Sample {
    uint32_t codec, decodedSize;
    Bytes data;
};

Bytes M30Bank(uint32_t version, uint32_t flags, const std::vector<M30Sample>& samples) {
    CByteWriter bank;
    bank.WriteText("m30").U32(version).U32(flags).U32(samples.size()).U32(28).WriteZeros(8);
    for (const M30Sample& sample : samples) {
        // The sample's id is in the low 16 bits of 0x70005, so GetId gives 5 and the 7 above it
        // must not leak in.
        bank.WriteZeros(32).U32(sample.data.size()).U32(sample.codec).U32(0).U32(0x70005).U32(sample.decodedSize);
        bank.WriteBytes(sample.data);
    }
    return bank.Take();
}

/// Row r moves every piece r + 1 places on.
void SetTables() {
    for (const int pieces : {16, 17}) {
        std::string table;
        // Each entry is two hex digits. With 16 pieces, entry 0 is 01, entry 15 wraps to 00, and
        // row 1 starts with 02.
        for (int i = 0; i < pieces * pieces; ++i) table += Format("%02X", (i / pieces + i + 1) % pieces);
        PlatformIni::Set(Format("bank.shuffle%d", pieces), table);
    }
    std::string plusOne;
    for (int i = 0; i < 256; ++i) plusOne += Format("%02X", (i + 1) % 256);
    PlatformIni::Set("bank.substitution", plusOne);
    PlatformIni::Set("bank.mask", "0x80402010");
    PlatformIni::Set("bank.flip_key", "0x81");
}

TEST(KpmBank, DetectsItsFormat) {
    // The hint's tenths name the format and win over the text: KPM. with 2.9 gives 0x20009, not
    // 0x20000. Without a hint the text decides. Unknown text, NAN, a start of three bytes, or KPM.
    // with a hint of 3 give 0.
    const struct {
        std::string_view start;
        float hint;
        uint32_t format;
    } kCases[] = {{"m30.", 3, 0x30000}, {"KPM.", 0, 0x20000},    {"VYO.", 0, 0x20004},
                  {"OMC.", 0, 0x20009}, {"????", 2.3f, 0x20003}, {"KPM.", 2.9f, 0x20009},
                  {"KPM.", 3, 0},       {"????", 0, 0},          {"KPM.", NAN, 0},
                  {"KPM", 0, 0}};
    for (const auto& test : kCases) EXPECT_EQ(CKpmBank::DetectFormat(AsBytes(test.start), test.hint), test.format);
    EXPECT_FALSE(CKpmBank::Open(M30Bank(0x2FFFF, 0, {}), 0));
    EXPECT_FALSE(CKpmBank::Open(AsBytes("KPM.short"), 0));
    EXPECT_FALSE(CKpmBank::Open(M30Bank(0x30000, BankFlag::kShuffle16, {}), 0)) << "there is no table";
}

TEST(KpmBank, UndoesEachScramblingStep) {
    SetTables();
    const struct {
        uint32_t flags;
        size_t size;
        Bytes plain;
    } kCases[] = {
        {1, 3, {0, 1, 2}},
        {3, 17, {14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}},
        {2, 17, {16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {4, 16, {255, 1, 2, 3, 4, 5, 6, 248, 8, 9, 10, 11, 12, 242, 241, 240}},
        {8 | 16, 6, {0x11, 0x22, 0x43, 0x84, 5, 6}},
    };
    // With flags 3, the first 16 of 17 bytes move two places and the last stays; with flags 2, all
    // 17 move one. Those are rows 1 and 0, matching 17 % 16 and 17 % 17. Three bytes are too few
    // to shuffle.
    for (const auto& test : kCases) {
        M30Sample sample{KpmSampleHead::kCodecRawPcm, 0, Bytes(test.size)};
        // Stored bytes 0 to 15 make the flip traceable. Key 0x81 inverts bytes 0 and 7; stored
        // byte 7, binary 00000111, is the next key and inverts 13 to 15. Under 8 | 16, each byte
        // gains 1 and the mask's bytes, lowest first, change just the full group of four: 0
        // becomes 0x11, while 4 becomes 5.
        std::iota(sample.data.begin(), sample.data.end(), 0);
        const Bytes bytes = M30Bank(0x30000, test.flags, {sample, sample});
        auto bank = CKpmBank::Open(bytes, 0).value();
        EXPECT_EQ(bank.FirstSample()->GetId(), 5);
        EXPECT_EQ(bank.ReadSample().value().data, test.plain) << test.flags;
        bank.NextSample();
        // The second, equal sample must decode to the same bytes, so in this kind of bank the flip
        // starts anew for each sample.
        EXPECT_EQ(bank.ReadSample().value().data, test.plain) << test.flags;
    }
}

TEST(KpmBank, WalksBothFamiliesWithTheBitFlipRunningOn) {
    SetTables();
    const Bytes ogg = CVorbisCodec().Encode(SteadyWave(0.5f, 100)).value();
    const Bytes bytes = WriteBank({{kMono8, Bytes(6)}, {kMono8, Bytes(3)}}, {ogg, {}, ogg});
    auto bank = CKpmBank::Open(bytes, 2.5f).value();
    EXPECT_FALSE(bank.FirstSample()->IsSecondFamily());
    EXPECT_EQ(bank.ReadSample().value().format.samplesPerSecond, 8000u);
    // A sample can be read once; a second read without moving on yields nothing.
    EXPECT_FALSE(bank.ReadSample());
    EXPECT_EQ(bank.NextSample()->number, 1u);
    // The flip runs on here. The first sample used up six bits of 0x81, so the second's three zero
    // bytes meet bits 6 and 7 and then a new key of 0: just the middle one becomes 255.
    EXPECT_EQ(bank.ReadSample().value().data, (Bytes{0, 255, 0}));
    EXPECT_TRUE(bank.NextSample()->IsSecondFamily());
    // Numbering starts again in the second family. Its empty entry still counts and reads as a
    // wave without data.
    EXPECT_EQ(bank.NextSample()->number, 1u);
    EXPECT_TRUE(bank.ReadSample().value().data.empty());
    bank.NextSample();
    const Wave wave = bank.ReadSample().value();
    EXPECT_EQ(wave.data.size(), 8820u);
    // Half of full scale is 16384. The margin is there because Vorbis is lossy, and offset 4000
    // lies well inside the wave.
    EXPECT_NEAR(CByteReader(ByteView(wave.data).subspan(4000)).I16(), 16384, 1500);
    EXPECT_FALSE(bank.NextSample());
}

TEST(KpmBank, ABadSampleFailsAloneAndACutBankEnds) {
    const Bytes pcm = CPcmCodec().Encode({kMono8, {1, 2, 3}}).value();
    constexpr uint32_t kPcm = KpmSampleHead::kCodecPcmWithFormat;
    Bytes bytes =
        M30Bank(0x30000, 0,
                {{7, 0, pcm}, {kPcm, 2, pcm}, {kPcm, 0, Bytes(18)}, {0x20001, 0, pcm}, {kPcm, 3, pcm}, {kPcm, 3, pcm}});
    // Cuts the sixth sample short by one byte. The walk then ends before it, so five results are
    // expected, not six.
    bytes.pop_back();
    auto bank = CKpmBank::Open(bytes, 0).value();
    std::vector<bool> read;
    for (auto* head = bank.FirstSample(); head; head = bank.NextSample()) read.push_back(bank.ReadSample().has_value());
    EXPECT_EQ(read, (std::vector{false, false, false, false, true}));
}

}  // namespace
