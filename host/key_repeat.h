// Telling the window system's repeats of a held key from new presses.
#pragma once

class QKeyEvent;

// Records a key release; the window's application-wide key filter calls it for every one.
void NoteKeyRelease(const QKeyEvent* event);

// Whether a key press only repeats a key held down. The toolkit marks such repeats, but on
// X11 it recognises one by finding its press already queued behind the repeat's release,
// which a busy program may not have read yet. A repeat's release and press of the same key
// carry the same time stamp, which no person's release and new press do: that catches the rest.
bool KeyRepeats(const QKeyEvent* event);
