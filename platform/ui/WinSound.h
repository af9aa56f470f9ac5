// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the WINMM sound functions the program uses: PlaySound for wave files (played
// through the desktop's audio output) and a small MCI command interpreter (mciSendString) that
// knows the sequencer device. This platform has no MIDI synthesizer, so a sequencer opens but
// does not play. User-interface thread only.
#pragma once

#include "core/WinTypes.h"

// ---- PlaySound flags ---------------------------------------------------------------------------
#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define SND_NOWAIT 0x00002000L
#define SND_ALIAS 0x00010000L
#define SND_FILENAME 0x00020000L
#define SND_RESOURCE 0x00040004L
#define SND_PURGE 0x0040

// Starts playing a wave file (SND_FILENAME) in the background and returns TRUE; the sound
// replaces one still playing. FALSE when the file is missing or is no RIFF/WAVE file, when the
// desktop has no audio output, for the other kinds of sound (alias, resource, memory), and when
// called off the user-interface thread. A null pszSound, or SND_PURGE, stops the sound playing
// and returns TRUE. Sounds always play in the background: SND_SYNC does not wait.
BOOL PlaySound(LPCTSTR pszSound, HMODULE hmod, DWORD fdwSound);

// ---- Tones ------------------------------------------------------------------------------------
// Sounds a tone of dwFreq hertz for dwDuration milliseconds and returns once it has sounded: a
// generated sine tone through the desktop's audio output, or the desktop's bell where there is
// none (nothing on the offscreen platform). Any thread: the tone starts on the user-interface
// thread, the calling thread waits out the duration (serving carried calls). FALSE, without a
// sound, for a frequency outside 37 to 32767 hertz.
BOOL Beep(DWORD dwFreq, DWORD dwDuration);

// ---- Compressed media (MP3) -------------------------------------------------------------------
// Starts playing an audio file of a compressed kind (MP3) in the background through the desktop's
// media layer, in place of one still playing, and returns TRUE. The path goes to the media layer
// as a file URL: no command text is built from it. FALSE when the file is missing, when the
// desktop has no audio output or off the user-interface thread. One media file plays at a time.
BOOL PlayMediaFile(LPCTSTR pszPath);
// Stops and forgets the media file playing, if any.
void StopMediaFile();

// ---- MCI ---------------------------------------------------------------------------------------
typedef DWORD MCIERROR;

#define MCIERR_BASE 256
#define MCIERR_INVALID_DEVICE_ID (MCIERR_BASE + 1)
#define MCIERR_UNRECOGNIZED_KEYWORD (MCIERR_BASE + 3)
#define MCIERR_UNRECOGNIZED_COMMAND (MCIERR_BASE + 5)
#define MCIERR_INVALID_DEVICE_NAME (MCIERR_BASE + 7)
#define MCIERR_DEVICE_OPEN (MCIERR_BASE + 9)
#define MCIERR_FILE_NOT_FOUND (MCIERR_BASE + 19)
#define MCIERR_MISSING_PARAMETER (MCIERR_BASE + 61)
#define MCIERR_DUPLICATE_ALIAS (MCIERR_BASE + 33)
#define MCIERR_SEQ_NOMIDIPRESENT (MCIERR_BASE + 87) // 343

// Runs one MCI command string and returns 0 or an MCIERR_ code. Understood:
//   open "<file>" type sequencer alias <name>   opens a MIDI file (it must exist) under the alias
//   play <name> [from <n>] [notify]              MCIERR_SEQ_NOMIDIPRESENT: no MIDI synthesizer
//   stop <name>                                  0 for an open alias
//   close <name> | close all                     forgets the alias, or every alias
// Another device type gives MCIERR_INVALID_DEVICE_NAME, another verb
// MCIERR_UNRECOGNIZED_COMMAND, an alias that is not open MCIERR_INVALID_DEVICE_NAME. Nothing is
// written to lpszReturnString (its first byte is set to zero); hwndCallback is not notified.
MCIERROR mciSendString(LPCTSTR lpszCommand, LPTSTR lpszReturnString, UINT cchReturn, HWND hwndCallback);
