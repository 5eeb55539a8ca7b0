#pragma once

#include <bit>
#include <cstdint>

/// A chart position is measure * kTicksPerMeasure + tick.
constexpr int kTicksPerBeat = 48;
constexpr int kTicksPerMeasure = 4 * kTicksPerBeat;
constexpr int kLaneCount = 7;

namespace Channel {

constexpr int kMeasureFraction = 0;  ///< Floats: the measure is cut to this fraction.
constexpr int kTempo = 1;            ///< Floats: beats per minute from here on.
constexpr int kFirstLane = 2;
constexpr int kLastLane = kFirstLane + kLaneCount - 1;
constexpr int kFirstBackground = kLastLane + 1;
constexpr int kCount = 34;

constexpr int OfLane(int lane) {
    return lane + kFirstLane;
}
constexpr bool IsLane(int channel) {
    return channel >= kFirstLane && channel <= kLastLane;
}

}  // namespace Channel

enum class NoteKind { Plain = 0, LongStart = 2, LongEnd = 3 };

/// One event of a chart. All zero is an empty slot.
struct NoteEvent {
    /// First-family sample numbers that also signal to the screens.
    static constexpr uint32_t kControlSample = 998;
    static constexpr uint32_t kStartSample = 1000;
    static constexpr int kCentrePan = 8;
    static constexpr int kFullVolume = 16;

    uint32_t bits = 0;

    static constexpr NoteEvent Make(uint32_t sample, NoteKind kind = NoteKind::Plain, bool secondFamily = false) {
        return {sample | static_cast<uint32_t>(kind) << 24 | static_cast<uint32_t>(secondFamily) << 26};
    }
    static constexpr NoteEvent OfValue(float value) { return {std::bit_cast<uint32_t>(value)}; }

    explicit constexpr operator bool() const { return bits != 0; }
    constexpr bool operator==(const NoteEvent&) const = default;

    /// On the fraction and tempo channels.
    constexpr float Value() const { return std::bit_cast<float>(bits); }

    /// Counts from 1.
    constexpr uint32_t Sample() const { return bits & 0xFFF; }
    constexpr int Pan() const { return NibbleOr(16, kCentrePan); }
    constexpr int Volume() const { return NibbleOr(20, kFullVolume); }
    constexpr NoteKind Kind() const { return static_cast<NoteKind>(bits >> 24 & 3); }
    constexpr bool IsSecondFamily() const { return (bits >> 26 & 1) != 0; }
    constexpr bool IsPlainNote() const { return bits != 0 && Kind() == NoteKind::Plain; }

private:
    constexpr int NibbleOr(int shift, int fallback) const {
        const int nibble = static_cast<int>(bits >> shift & 0xF);
        return nibble != 0 ? nibble : fallback;
    }
};
