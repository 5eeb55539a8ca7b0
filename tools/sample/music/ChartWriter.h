#pragma once

#include <vector>

#include "base/Bytes.h"
#include "note/chart/NoteEvent.h"
#include "sound/WaveFormat.h"
#include "system/config/ChartHeader.h"

struct ChartPackage {
    int32_t measure;
    uint16_t channel;
    std::vector<NoteEvent> events;
};

using ChartPackages = std::vector<ChartPackage>;

/// A chart's payload. It fills in the header's package counts and offsets.
Bytes WriteChart(ChartHeader& header, const ChartHeader::PerDifficulty<ChartPackages>& difficulties);

/// The version that a chart states for the banks written here, whose samples are not scrambled.
constexpr float kPlainBankVersion = 2.0f;

/// A music bank's payload, from PCM samples and Ogg Vorbis files.
Bytes WriteBank(const std::vector<Wave>& firstFamily, const std::vector<Bytes>& secondFamily);

/// A payload, enciphered with the sample installation's multiplier.
struct SealedPayload {
    std::array<uint8_t, 84> keyBlock;
    Bytes stored;

    Bytes GameContainer() const;
    Bytes TutorialContainer() const;
};

SealedPayload Seal(Bytes payload);
