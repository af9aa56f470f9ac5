// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the sound output, a library of its own (libtarviksound.so, beside
// libtarvikui.so) over Qt Multimedia that PlaySound loads at the first sound, so the program's
// start does not load Qt Multimedia with its audio and codec libraries. Plain C entry points,
// looked up by name (WinSound.cpp); user-interface thread only, once an application object exists.
#pragma once

extern "C"
{
    // True when the desktop has an audio output.
    bool TarvikSoundHasOutput();
    // Plays the wave file at path (UTF-8) in the background, in place of a sound still playing.
    void TarvikSoundPlay(const char* path);
    // Stops the sound playing, if any.
    void TarvikSoundStop();
    // Plays a generated sine tone of frequency hertz for milliseconds in the background; several
    // may sound at once.
    void TarvikSoundTone(int frequency, int milliseconds);
    // Plays the compressed audio file at path (UTF-8, handed over as a file URL) in the
    // background, in place of one still playing.
    void TarvikMediaPlay(const char* path);
    // Stops the media file playing, if any.
    void TarvikMediaStop();
}
