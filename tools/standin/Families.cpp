/*
 * Registers the message families' handlers on the server, one call after another. The order of the
 * calls is part of the behaviour, since handlers of one request run as they were registered.
 */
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
    ServeCard(server);
    ServeCardPromoter(server);
    ServeCardZodiac(server);
    ServeCardEfforts(server);
    ServeCardOutfit(server);
    ServeCardHonour(server);
    ServeLobby(server);
    ServeRoom(server);
    ServeMatches(server);
    ServeSocial(server);
    ServeMail(server);
    // Below ServeMail, because both take the requests 6504 and 6510.
    ServeWedding(server);
    ServeFamilyLookups(server);
    ServePlay(server);
    // The reports have to be relayed by ServePlay's handlers before the verdicts on them go out.
    ServeStageMatch(server);
    ServeKeySequence(server);
    ServePieces(server);
    ServeRefine(server);
    ServeBag(server);
    ServeCardRights(server);
    ServeAngels(server);
    ServeTasks(server);
    ServeBabies(server);
    ServeMallBuy(server);
    ServeMallGifts(server);
    ServeMallBills(server);
    ServeMallMessages(server);
    ServeMallPets(server);
    ServeMallSale(server);
    ServeMallStars(server);
}
