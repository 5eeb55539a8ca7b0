// A replay file, as each of the two replay screens reads it.
#include "FuzzSupport.h"
#include "state/common/ReplayReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("record\\240101120000.rec", ByteView(data, size));
    for (const ReplayReader reader : {ReplayReader::NoteChart, ReplayReader::KeySequence}) {
        const ReplayLoad load = LoadReplayFile("240101120000.rec", reader);
        if (load.game) (void)load.game->NeedsKeys();
    }
    return 0;
}
