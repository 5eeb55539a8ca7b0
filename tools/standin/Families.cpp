#include "standin/Families.h"

void ServeAllFamilies(CStandIn& server) {
    // Handlers of one request run in this order.
    ServeLogin(server);
    ServeServerList(server);
    ServeChannels(server);
    ServePlayers(server);
    ServeCatalogue(server);
    ServePastimes(server);
    ServeChat(server);
    ServeFriends(server);
    ServeLobby(server);
    ServeSocial(server);
    ServeFamilyLookups(server);
    ServeKeySequence(server);
}
