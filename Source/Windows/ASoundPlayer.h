// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ASoundPlayer plays a wave file or a MIDI file in the background through the
// platform's PlaySound and MCI sequencer. The main frame holds one for its "Play MP3 files."
// command. Shows nothing; user-interface thread.
#pragma once

#include "core/WinTypes.h"

class ASoundPlayer
{
public:
    // Results of Play besides 0 (started) and the MCI error codes passed through.
    enum
    {
        PathNotFound = 2,        // missing path, or a folder
        UnsupportedKind = 50123, // no extension, or not .wav, .mid, .midi or .rmi
        WaveRefused = 50124,     // PlaySound did not accept the wave file
        NoMidiDevice = 343       // the sequencer has no MIDI device
    };

    ASoundPlayer() = default;
    // Does not stop a sound that is playing.
    virtual ~ASoundPlayer();

    // Starts the sound of the file; 0 when it started, otherwise one of the codes above or the
    // MCI error of the open or play command. A MIDI file played again is rewound, not opened
    // again; another MIDI file closes every open MCI device first.
    int Play(const char* path);
    // Stops a playing wave sound and the MIDI sequence.
    void Stop();
};
