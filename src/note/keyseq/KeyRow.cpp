/*
 * Converts one key sequence between the forms the program needs: step data or digit text into
 * numbered keys, keys back into text or a number, and a whole row into the judge's record or a
 * replay's fixed binary record. Write and Read must keep the same field order, widths and padding,
 * since nothing in the record names its fields.
 */
#include "note/keyseq/KeyRow.h"

#include <algorithm>

#include "base/Bytes.h"
#include "note/keyseq/StepInfo.h"

void VQKeyRow::Init() {
    const int32_t index = resultIndex;
    *this = {};
    resultIndex = index;
}

// Times, marks and keys past the new count keep what the row held, so a caller that wants them
// empty calls Init first.
void VQKeyRow::SetFinish(std::string_view keysText, int variant) {
    count = static_cast<uint32_t>(std::min(keysText.size(), kCapacity));
    for (size_t key = 0; key < count; ++key) keys[key] = keysText[key] - '0';
    danceName = kFinishDance;
    motionName = kFinishMotion;
    resultIndex = -variant - 3;
}

int32_t VQKeyRow::SetFromStep(const StepInfoRow& step) {
    Init();
    count = static_cast<uint32_t>(std::clamp<int32_t>(step.keyCount, 0, kCapacity));
    for (size_t key = 0; key < count && key < step.keys.size(); ++key) keys[key] = step.keys[key] - '0';
    danceName = step.danceName.substr(0, kNameSize - 1);
    motionName = step.motionName.substr(0, kNameSize - 1);
    resultIndex = step.index;
    return resultIndex;
}

bool VQKeyRow::MatchesText(std::string_view text) const {
    if (count != text.size()) return false;
    for (size_t key = 0; key < count; ++key) {
        if (keys[key] != text[key] - '0') return false;
    }
    return true;
}

std::string VQKeyRow::KeysText() const {
    std::string text;
    for (size_t key = 0; key < count; ++key) text += static_cast<char>(keys[key] + '0');
    return text;
}

uint32_t VQKeyRow::KeysValue() const {
    // As the C library's conversion of the text, without a range check: what every client computes.
    uint32_t value = 0;
    for (const char digit : KeysText()) {
        // A W, A, S or D key ends the number: 12 becomes the character '<', so the keys 4, 12, 6
        // give 4.
        if (digit < '0' || digit > '9') break;
        value = value * 10 + static_cast<uint32_t>(digit - '0');
    }
    return value;
}

JudgeKeyRow VQKeyRow::ForJudge() const {
    JudgeKeyRow row{.count = static_cast<int32_t>(count)};
    std::copy(keys.begin(), keys.end(), row.keys.begin());
    return row;
}

// Compares the whole arrays, past count too, because Write stores all 22 entries of each.
bool VQKeyRow::SameShown(const VQKeyRow& other) const {
    return count == other.count && keys == other.keys && times == other.times && reserved == other.reserved &&
           markMask == other.markMask && matched == other.matched && reserved2 == other.reserved2 &&
           bonusMask == other.bonusMask;
}

void VQKeyRowSnapshot::Write(CByteWriter& out) const {
    out.U32(musicPos).U8(static_cast<uint8_t>(row.count));
    for (const int32_t key : row.keys) out.U8(static_cast<uint8_t>(key));
    out.WriteZeros(1);
    for (const uint32_t time : row.times) out.U32(time);
    out.I32(row.reserved).U32(row.markMask).U8(row.matched).WriteZeros(3);
    out.U32(row.reserved2).U32(row.bonusMask);
}

VQKeyRowSnapshot VQKeyRowSnapshot::Read(CByteReader& in) {
    VQKeyRowSnapshot snapshot;
    snapshot.musicPos = in.U32();
    VQKeyRow& row = snapshot.row;
    // A stored count above 22 is cut, so that loops over count stay inside the arrays.
    row.count = std::min<uint32_t>(in.U8(), VQKeyRow::kCapacity);
    for (int32_t& key : row.keys) key = in.U8();
    in.Skip(1);
    for (uint32_t& time : row.times) time = in.U32();
    row.reserved = in.I32();
    row.markMask = in.U32();
    row.matched = in.U8() != 0;
    in.Skip(3);
    row.reserved2 = in.U32();
    row.bonusMask = in.U32();
    return snapshot;
}
