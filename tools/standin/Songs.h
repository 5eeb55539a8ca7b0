#pragma once

#include <map>
#include <vector>

#include "sample/music/Catalogue.h"

class CStandIn;

/// A song that the installation lists, as the stand-in needs it.
struct StandInSong {
    int32_t id = 0;         ///< Its key blocks are the files that StandInKeyFile names.
    uint32_t lengthMs = 0;  ///< Of its longest difficulty, rounded up to a whole second.
};

/// The songs of each chart family, as the installation's song lists ("Songlist.dat") have them, read on first use. So
/// the stand-in plays what the client can load. Reach them as `server.State<CStandInSongs>()`.
class CStandInSongs {
public:
    explicit CStandInSongs(CStandIn& server) : m_server(server) {}

    /// In the list's order, each song once and never none: a list that is missing, damaged or empty is a fatal error.
    const std::vector<StandInSong>& Of(ChartFamily family);
    /// The song with that id if the family has it, else its first.
    const StandInSong& Pick(ChartFamily family, int32_t id);

private:
    CStandIn& m_server;
    std::map<ChartFamily, std::vector<StandInSong>> m_lists;
};
