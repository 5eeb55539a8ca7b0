/*
 * Walks the samples of a music bank and decodes them on request. Open settles the format, which
 * decides how the header, the sample heads and the scrambling are read. FirstSample and NextSample
 * then read one head at a time and note where its data lies, and ReadSample unscrambles and
 * decodes that data. A version 2 bank has two lists, walked one after the other as a single
 * sequence.
 */
#include "sound/bank/KpmBank.h"

#include <cmath>

#include "base/Gbk.h"
#include "sound/bank/AudioCodec.h"

namespace {

constexpr size_t kSignatureSize = 4;
constexpr size_t kNameSize = 32;
constexpr uint32_t kFormat2 = 0x20000;

uint32_t FlagsOfVersion2(uint32_t format) {
    // Minor 4 has no scrambling, 5 the bit flip, 6 and 7 add the 16-piece shuffle, and 8 onwards
    // the 17-piece one.
    const uint32_t minor = format - kFormat2;
    if (minor <= 4) return 0;
    if (minor == 5) return BankFlag::kBitFlip;
    return BankFlag::kBitFlip | (minor <= 7 ? BankFlag::kShuffle16 : BankFlag::kShuffle17);
}

std::optional<Wave> Decode(const KpmSampleHead& head, ByteView data) {
    std::optional<Wave> wave;
    if (head.codec == KpmSampleHead::kCodecPcmWithFormat) wave = CPcmCodec().Decode(data);
    else if ((head.codec & 0xFFFF0000) == KpmSampleHead::kCodecVorbis) wave = CVorbisCodec().Decode(data);
    // A codec that matched neither case leaves the wave empty. A stated size must match exactly.
    if (wave && head.decodedSize != 0 && wave->data.size() != head.decodedSize) return std::nullopt;
    return wave;
}

}  // namespace

uint32_t CKpmBank::DetectFormat(ByteView bank, float hint) {
    if (bank.size() < kSignatureSize) return 0;
    const std::string_view signature = AsText(bank.first(3));
    if (Gbk::EqualNoCase(signature, "M30")) return kFormatM30;
    if (hint != 0) {
        // Written as a negation so that a NaN is refused too.
        if (!(hint >= 2.0f && hint <= 2.9f)) return 0;
        // The hundredth makes up for tenths that a float holds as slightly less.
        return kFormat2 | static_cast<uint32_t>(std::floor((hint + 0.01 - 2) * 10));
    }
    if (signature == "KPM") return kFormat2;
    if (signature == "VYO") return kFormat2 | 4;
    if (signature == "OMC") return kFormat2 | 9;
    return 0;
}

std::optional<CKpmBank> CKpmBank::Open(ByteView bytes, float hint) {
    CKpmBank bank(bytes);
    // The format must be set first, as ReadBankHeader chooses its layout by it.
    bank.m_nFormat = DetectFormat(bytes, hint);
    if (bank.m_nFormat == 0) return std::nullopt;
    try {
        bank.m_cipher = CBankCipher::ForFlags(bank.ReadBankHeader());
    } catch (const CBadInput&) {
        return std::nullopt;
    }
    if (!bank.m_cipher) return std::nullopt;
    return bank;
}

uint32_t CKpmBank::ReadBankHeader() {
    m_reader.Skip(kSignatureSize);
    if (m_nFormat == kFormatM30) {
        Require(m_reader.U32() >= kFormatM30, "the bank's version is too old");
        const uint32_t flags = m_reader.U32();
        CFieldIo{m_reader}(m_firstList.count, m_firstList.offset).Skip(8);
        return flags;
    }
    // Both counts come before both offsets.
    m_firstList.count = m_reader.U16();
    m_secondList.count = m_reader.U16();
    CFieldIo{m_reader}(m_firstList.offset, m_secondList.offset).Skip(4);
    return FlagsOfVersion2(m_nFormat);
}

const KpmSampleHead* CKpmBank::FirstSample() {
    m_cipher->RestartBitFlip();
    Begin(m_nFormat == kFormatM30 ? Phase::M30 : Phase::FirstFamily, m_firstList);
    return NextSample();
}

const KpmSampleHead* CKpmBank::NextSample() {
    m_unreadData.reset();
    // An empty first list leads straight to the second. Begin sets the count of heads to 0, so the
    // seek below happens again.
    if (m_phase == Phase::FirstFamily && m_nHeadsRead == m_list.count) Begin(Phase::SecondFamily, m_secondList);
    if (m_nHeadsRead == m_list.count) return nullptr;
    try {
        // Only a list's start is sought; each further head follows directly on the data before it.
        if (m_nHeadsRead == 0) m_reader.Seek(m_list.offset);
        ReadSampleHead();
        m_unreadData = m_reader.ReadBytes(m_head.dataSize);
    } catch (const CBadInput&) {
        // An empty list makes every further NextSample return null, until FirstSample starts
        // again.
        Begin(Phase::None, {});
        return nullptr;
    }
    ++m_nHeadsRead;
    return &m_head;
}

std::optional<Wave> CKpmBank::ReadSample() {
    // Taking the data out is what makes a second call for the same sample give nothing.
    const auto stored = std::exchange(m_unreadData, std::nullopt);
    if (!stored) return std::nullopt;
    if (stored->empty()) return Wave{};
    // The second family is stored unscrambled.
    if (m_phase == Phase::SecondFamily) return Decode(m_head, *stored);

    // In the first family the bit flip runs on from sample to sample, so its samples must be read
    // in order and without gaps.
    if (m_phase == Phase::M30) m_cipher->RestartBitFlip();
    Bytes data = m_cipher->Unscramble(*stored);
    if (m_head.codec == KpmSampleHead::kCodecRawPcm) return Wave{m_rawFormat, std::move(data)};
    return Decode(m_head, data);
}

void CKpmBank::Begin(Phase phase, const List& list) {
    m_phase = phase;
    m_list = list;
    m_nHeadsRead = 0;
}

void CKpmBank::ReadSampleHead() {
    CFieldIo io(m_reader);
    // The position in the list serves as the number, unless an M30 head overwrites it below.
    m_head = {.name = m_reader.ReadFixedText(kNameSize), .number = m_nHeadsRead};
    if (m_phase == Phase::M30) {
        io(m_head.dataSize, m_head.codec, m_head.family, m_head.number, m_head.decodedSize);
    } else if (m_phase == Phase::FirstFamily) {
        io(m_rawFormat).Skip(2)(m_head.dataSize);
        m_head.codec = KpmSampleHead::kCodecRawPcm;
        m_head.family = 1;
        m_head.decodedSize = m_head.dataSize;
    } else {
        // The decoded size stays 0 here, so Decode does not compare it.
        io(m_head.dataSize);
        m_head.codec = KpmSampleHead::kCodecVorbis;
        m_head.family = KpmSampleHead::kSecondFamily;
    }
}
