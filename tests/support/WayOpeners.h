#pragma once

/// What opens the dialogs that only the server or the clock opens, on the screen that a way ends on: a way's `open`.

/// The pet's return from an outing with two finds, as the server's news of it opens the result.
void OpenPetOutingResult();
/// The notice that the time played has passed a limit, as the clock of the play time opens it.
void OpenPlayTimeNotice();
/// What the hall does when the server tells it of the world boss.
void OpenBossNotice();
/// What the love house's task board does, from any screen that has the tasks.
void OpenCohabitTasks();
/// The star agency's manufacture, as its button opens it once the productions have come.
void OpenManufacture();
/// The harvest and its draw, as the single house opens them once its own plant has ripened.
void OpenHarvest();
void OpenDraw();
/// What the login's trojan scan opens, here on a screen that stays connected.
void OpenVirusScan();
/// A girl's way into the intimate friends' dialog, which the hall opens for her.
void OpenIntimateFriends();
/// What the bag's and the card's certificate requests will open, with nobody's certificate remembered.
void OpenCertificate();
/// The purchase's OK of an account that has switched its security password on. The way's login passes the login
/// screen by, which would have told the password so.
void OpenSecurityPassword();
/// What the lobby's "new friends" button opens once someone has added the player as a friend.
void OpenFriendNotice();
/// A friend's call card, as the hall opens it when one comes.
void OpenSuperCall();
/// A partner game's recording, as its results keep it in the record folder: its couple poses for the photo at once.
void KeepPartnerReplay();
