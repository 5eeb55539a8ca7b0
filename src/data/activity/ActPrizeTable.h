#pragma once

#include "base/FieldIo.h"

// The file of activities and their prizes, as the server sends it. Members named by a letter are kept for the dialogs
// that show them.

struct ActPrizeItem {
    struct Reward {
        int32_t code = -1;  ///< From 1000001 up, a pet.
        std::array<int32_t, 2> values{};

        void Fields(CFieldIo& io) { io(code, values); }
    };

    int32_t id = 0;
    Reward female, male;
    int32_t valueE = 0, valueF = -1, valueG = 0;
    uint8_t flag = 1;
    std::vector<std::array<int32_t, 2>> pairs;

    void Fields(CFieldIo& io) {
        auto pairCount = static_cast<int32_t>(pairs.size());
        io(pairCount, id, female, male, valueE, valueF, valueG, flag).Items(pairs, pairCount);
    }
};

struct ActPrizeActivity {
    static constexpr int32_t kHuntGames = 21;

    int32_t id = -1;
    std::string title, firstDate, secondDate;
    int32_t valueA = -1, valueB = -1;
    int32_t kind = -1;
    uint8_t flag = 0;
    int32_t valueC = 0, valueD = 24;
    std::string description;
    std::vector<ActPrizeItem> prizes;

    void Fields(CFieldIo& io) {
        auto prizeCount = static_cast<int32_t>(prizes.size());
        io(id, valueB, prizeCount).FixedText(title, 40).FixedText(firstDate, 13).FixedText(secondDate, 13);
        io(valueA, kind, flag, valueC, valueD).FixedText(description, 550).Items(prizes, prizeCount);
    }
};

struct ActPrizeTable {
    std::string version;
    std::vector<ActPrizeActivity> activities;

    void Fields(CFieldIo& io) { io.FixedText(version, 10).List<int32_t>(activities); }
};
