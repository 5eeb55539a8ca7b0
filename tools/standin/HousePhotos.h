#pragma once

#include <map>
#include <string>

#include "net/msg/HouseBlock.h"

struct StandInPlayer;

/// The photo that hangs in each resident's love house, as the booth took it last. Reach it as
/// `server.State<CHousePhotos>()`; the love house's information answers with it.
class CHousePhotos {
public:
    void Keep(const StandInPlayer& one, const StandInPlayer* other, const HousePhoto& photo);
    /// Null while the resident's house has none.
    const HousePhoto* Find(const StandInPlayer& resident) const;

private:
    std::map<std::string, HousePhoto> m_photos;
};
