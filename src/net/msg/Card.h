#pragma once

#include "net/msg/PlayerData.h"

// The player card: one player's whole record as others may see it, and the own profile.

using PlayerCardReq = NameMsg<2037>;

/// What the card shows and the rest of the client keeps nowhere. Members named by a letter travel with the rest and
/// are shown nowhere.
struct CardValues {
    static constexpr size_t kMaxCityBytes = 12, kMaxQqBytes = 12, kMaxConstellationBytes = 6;

    uint8_t coupleBackground = 0;  ///< 0 none, 1 to 10 a picture of the couple's page.
    std::string relationText;
    int32_t relationValue = 0;
    uint8_t intimateValue = 0;
    int32_t charm = 0, mvp = 0;
    uint8_t marker = 0;  ///< The marker picture shows while it is 0.
    int32_t teamWins = 0, teamLosses = 0;
    uint8_t byteA = 0;
    int32_t valueA = 0;
    /// Spent in the key-sequence mode, then in the other dance modes.
    std::array<int32_t, 2> energy{};
    int32_t rapport = 0;     ///< Between the player and the partner.
    int32_t background = 0;  ///< The item whose picture stands behind the figure.
    // The wire says refused for the first two and open for the third.
    bool billsRefused = false, invitesRefused = false, infoOpen = false;
    uint8_t age = 0;
    std::string city, qq, constellation;
    int32_t valueG = 0;
    int32_t miniDancerTime = 0;
    uint8_t byteI = 0, byteJ = 0;
    int32_t sendCount = 0;
    std::array<int32_t, 3> valuesK{};  ///< K to M.
    int32_t valueO = 0;
    std::array<int32_t, 3> valuesP{};  ///< P to R.
    int32_t performance = 0;           ///< Not 0: the family page speaks of performances.
    int32_t valueS = 0;
};

/// The answer to PlayerCardReq. The age, city, QQ and constellation travel only when the player opens his data or
/// asks about himself, so a reader names itself in `reader` before reading.
struct PlayerCardAck {
    static constexpr MsgId kId = 2038;
    std::string reader;  ///< Not on the wire: the nickname of the one who asked.
    int32_t result = 0;
    PlayerSheet sheet;
    CardValues card;

    bool HasPersonalData() const { return card.infoOpen || (!reader.empty() && sheet.m_szName == reader); }
    void Fields(CFieldIo& io);
};

/// The card's reply as it arrives; `Read` takes it apart once the reader is known.
struct PlayerCardReply {
    static constexpr MsgId kId = PlayerCardAck::kId;
    Bytes payload;

    void Fields(CFieldIo& io) { io.Rest(payload); }
    /// Throws CBadInput when it is short.
    PlayerCardAck Read(std::string_view reader) const;
};

/// The own card's switches and profile, kept by the server for the next PlayerCardAck.
struct ProfileSaveReq {
    static constexpr MsgId kId = 2043;
    bool billsOpen = false, invitesOpen = false, infoOpen = false;
    uint8_t age = 0;
    std::string city, qq, constellation;

    void Fields(CFieldIo& io) {
        io(billsOpen, invitesOpen, infoOpen, age).Text(city, CardValues::kMaxCityBytes);
        io.Text(qq, CardValues::kMaxQqBytes).Text(constellation, CardValues::kMaxConstellationBytes);
    }
};

/// A visit to the love house of the card's player.
struct HouseVisitReq {
    static constexpr MsgId kId = 13090;
    int32_t house = 0;

    void Fields(CFieldIo& io) { io(house); }
};
