#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sound/WaveFormat.h"
#include "sound/bank/BankCipher.h"

struct KpmSampleHead {
    static constexpr uint32_t kCodecPcmWithFormat = 0x00010001;
    static constexpr uint32_t kCodecRawPcm = 0x00010002;
    static constexpr uint32_t kCodecVorbis = 0x00020000;  ///< With any value in the low half.
    static constexpr uint32_t kSecondFamily = 0x80000000;

    std::string name;
    uint32_t dataSize = 0;
    uint32_t codec = 0;
    uint32_t family = 0;
    uint32_t number = 0;       ///< Within its family.
    uint32_t decodedSize = 0;  ///< 0 when not known.

    bool IsSecondFamily() const { return (family & kSecondFamily) != 0; }
    uint16_t GetId() const { return static_cast<uint16_t>(number); }
};

/// Walks the key samples of a music bank (docs/formats/music.md). The bytes must outlive it. Any thread, one at a time.
class CKpmBank {
public:
    static constexpr uint32_t kFormatM30 = 0x30000;

    /// Version 2.m is 0x2000m; 0 if the bytes are no bank. The hint is the chart's version, or 0.
    static uint32_t DetectFormat(ByteView bank, float hint);
    /// Nothing if the bytes are no bank, or the installation lacks the tables that it is scrambled with.
    static std::optional<CKpmBank> Open(ByteView bank, float hint);

    /// Valid until the next of these calls. Null at the end, or where the bank is cut short.
    const KpmSampleHead* FirstSample();
    const KpmSampleHead* NextSample();
    /// Decodes the current sample, once. If it fails, the walk can still go on.
    std::optional<Wave> ReadSample();

private:
    enum class Phase { None, M30, FirstFamily, SecondFamily };

    /// Where a list of samples lies.
    struct List {
        uint32_t count = 0;
        uint32_t offset = 0;
    };

    explicit CKpmBank(ByteView bank) : m_reader(bank) {}

    /// Gives the BankFlag bits.
    uint32_t ReadBankHeader();
    void Begin(Phase phase, const List& list);
    void ReadSampleHead();

    CByteReader m_reader;
    uint32_t m_nFormat = 0;
    List m_firstList;  ///< The only one of an "M30" bank.
    List m_secondList;
    std::optional<CBankCipher> m_cipher;

    Phase m_phase = Phase::None;
    List m_list;
    uint32_t m_nHeadsRead = 0;
    KpmSampleHead m_head;
    WaveFormat m_rawFormat;
    std::optional<ByteView> m_unreadData;
};
