#pragma once

#include "note/NewNote.h"

/// How a screen owns and drives a note board. It makes one while it loads and gives Engine() its options and its
/// chart; calls Engine().Start() at the server's go; and then calls Update and Render every frame.
class CNotesShow {
public:
    /// Chooses the skins from the room's settings, drawing one at random if the player has chosen none. Without a
    /// factory it runs headless. Also on a loader thread.
    explicit CNotesShow(const NoteViewFactory& makeView);
    ~CNotesShow();

    CNewNote& Engine() { return m_engine; }
    const CNewNote& Engine() const { return m_engine; }

    /// One frame of play. It consumes the key mapper's events; without `judge` they only light the keys.
    void Update(bool judge = true);
    void Render(bool drawEffects = true) { m_engine.View().Render(drawEffects); }

    /// During show time the notes play themselves.
    void StartShowTime();
    void BeginShowTimeEnd() { m_engine.BeginShowTimeEnd(); }
    void EndShowTime();
    void StartNoteBlink() { m_engine.StartNoteBlink(); }
    void StopNoteBlink() { m_engine.StopNoteBlink(); }
    void ApplyItemEffect(int kind) { m_engine.ApplyItemEffect(kind); }
    void ClearItemEffect(int kind) { m_engine.ClearItemEffect(kind); }
    /// The Shift keys lean the board; any other code does nothing.
    void OnLeanKey(uint32_t code);

private:
    /// The frame's key and mat events of the lanes; without `judge` they only light the keys.
    std::vector<LaneKey> TakeLaneKeys(bool judge);
    void StopSounds();

    CNewNote m_engine;
};
