/*
 * Turns notes and samples into the byte layouts of charts and music banks, and enciphers them for
 * storage. WriteChart and WriteBank first write the variable part into a buffer of its own,
 * because the head in front of it states offsets or counts that depend on it. Seal takes either
 * payload and gives the enciphered bytes with an 84-byte key block; the two containers differ in
 * whether zeros or that block stand before the bytes.
 */
#include "sample/music/ChartWriter.h"

#include <algorithm>

#include "base/Cipher.h"
#include "note/chart/KeyBlockLayout.h"
#include "sample/Keys.h"

Bytes WriteChart(ChartHeader& header, const ChartHeader::PerDifficulty<ChartPackages>& difficulties) {
    CByteWriter runs;
    for (size_t difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        // Taken before this difficulty's packages are appended, so it points at the first of them,
        // counted from the payload's start.
        header.noteOffsets[difficulty] = static_cast<uint32_t>(ChartHeader::kSize + runs.Size());
        header.packageCounts[difficulty] = static_cast<uint32_t>(difficulties[difficulty].size());
        for (ChartPackage package : difficulties[difficulty]) {
            CFieldIo{runs}(package.measure, package.channel).List<uint16_t>(package.events);
        }
    }
    CByteWriter payload;
    WriteRecord(payload, header);
    return payload.WriteBytes(runs.Data()).Take();
}

Bytes WriteBank(const std::vector<Wave>& firstFamily, const std::vector<Bytes>& secondFamily) {
    constexpr uint32_t kHeadSize = 20;
    constexpr size_t kNameSize = 32;
    CByteWriter samples;
    for (const Wave& wave : firstFamily) {
        WriteRecord(samples.WriteFixedText("key", kNameSize), wave.format);
        samples.WriteZeros(2).U32(wave.data.size()).WriteBytes(wave.data);
    }
    // Has to be measured between the two families; with an empty first family it is 20, right
    // behind the head.
    const uint32_t secondOffset = kHeadSize + samples.Size();
    for (const Bytes& ogg : secondFamily) samples.WriteFixedText("track", kNameSize).U32(ogg.size()).WriteBytes(ogg);

    CByteWriter bank;
    bank.WriteText("KPM").U16(firstFamily.size()).U16(secondFamily.size()).U32(kHeadSize).U32(secondOffset).U32(0);
    return bank.WriteBytes(samples.Data()).Take();
}

Bytes SealedPayload::GameContainer() const {
    return CByteWriter().WriteZeros(kGameContainerHeadSize).WriteBytes(stored).Take();
}

Bytes SealedPayload::TutorialContainer() const {
    return CByteWriter().WriteBytes(keyBlock).WriteBytes(stored).Take();
}

SealedPayload Seal(Bytes payload) {
    // Keys made from the content differ from file to file, yet are the same in every run.
    const uint32_t payloadKey = Crc32Buffer(payload) | 1;
    const uint32_t headKey = payloadKey * kScrambleMultiplier;
    SealedPayload result{{}, std::move(payload)};
    // Works in place, so the key must be taken from the payload beforehand, and the checksum below
    // covers the enciphered bytes.
    EncryptBuffer(payloadKey, kScrambleMultiplier, result.stored);

    CByteWriter keys;
    WriteRecord(keys, SealedKeys{payloadKey, Crc32Buffer(result.stored)});
    Bytes sealed = keys.Take();
    EncryptBuffer(headKey, kScrambleMultiplier, sealed);

    CByteWriter block;
    // The size counts the key block too: 1000 stored bytes give 1084.
    WriteRecord(block, KeyBlockHead{.size = static_cast<uint32_t>(result.stored.size() + result.keyBlock.size()),
                                    .headKey = headKey,
                                    .headCrc = Crc32Buffer(ByteView(sealed).first(SealedKeys::kCheckedSize))});
    std::copy_n(block.WriteBytes(sealed).Data().begin(), result.keyBlock.size(), result.keyBlock.begin());
    return result;
}
