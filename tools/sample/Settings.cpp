#include "sample/Installation.h"
#include "sample/Keys.h"
#include "sample/Modules.h"

void AddSettings(CInstallation& game) {
    game.AddSetting("content.scramble_multiplier", Format("0x%08X", kScrambleMultiplier));
    game.AddSetting("network.certificate", "server.pem");
}
