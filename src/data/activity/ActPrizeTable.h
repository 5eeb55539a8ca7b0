#pragma once

#include "base/FieldIo.h"

// The file of activities and their prizes, as the server sends it. Members named by a letter are kept for the dialogs
// that show them.

/// Letters A to Z are the items of these codes in the bag; an activity of that kind collects them.
constexpr int32_t kFirstLetterItem = 300000;
constexpr int kLetterCount = 26;

struct ActPrizeItem {
    struct Reward {
        int32_t code = -1;  ///< From 1000001 up, a pet.
        /// The male item's say whether the prize may be exchanged in each of its two ways.
        std::array<int32_t, 2> values{};

        void Fields(CFieldIo& io) { io(code, values); }
    };

    int32_t id = 0;  ///< Also the points, cups or games that the prize costs.
    Reward female, male;
    int32_t valueE = 0, valueF = -1, valueG = 0;
    uint8_t flag = 1;
    std::vector<std::array<int32_t, 2>> pairs;

    void Fields(CFieldIo& io) {
        auto pairCount = static_cast<int32_t>(pairs.size());
        io(pairCount, id, female, male, valueE, valueF, valueG, flag).Items(pairs, pairCount);
    }

    /// The item that a player of that gender gets.
    int32_t CodeFor(bool male) const { return male ? this->male.code : female.code; }
    /// 1 or 2 by the first way of exchanging it that is open, 0 when neither is.
    int32_t ExchangeKind() const { return male.values[0] >= 1 ? 1 : male.values[1] >= 1 ? 2 : 0; }
};

struct ActPrizeActivity {
    static constexpr int32_t kLetters = 3;
    static constexpr int32_t kHuntGames = 21;

    int32_t id = -1;
    std::string title, firstDate, secondDate;  ///< The dates are written as eight digits: 20260301.
    int32_t levelLimit = -1, valueB = -1;
    int32_t kind = -1;
    uint8_t flag = 0;
    int32_t startHour = 0, endHour = 24;  ///< Of each day.
    std::string description;
    std::vector<ActPrizeItem> prizes;

    void Fields(CFieldIo& io) {
        auto prizeCount = static_cast<int32_t>(prizes.size());
        io(id, valueB, prizeCount).FixedText(title, 40).FixedText(firstDate, 13).FixedText(secondDate, 13);
        io(levelLimit, kind, flag, startHour, endHour).FixedText(description, 550).Items(prizes, prizeCount);
    }
};

struct ActPrizeTable {
    std::string version;
    std::vector<ActPrizeActivity> activities;

    void Fields(CFieldIo& io) { io.FixedText(version, 10).List<int32_t>(activities); }
};
