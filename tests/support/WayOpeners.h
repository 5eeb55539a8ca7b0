#pragma once

/// What opens the dialogs that only the server or the clock opens, on the screen that a way ends on: a way's `open`.

/// The pet's return from an outing with two finds, as the server's news of it opens the result.
void OpenPetOutingResult();
/// The notice that the time played has passed a limit, as the clock of the play time opens it.
void OpenPlayTimeNotice();
