// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: hooks that only tests use for the sound functions of WinSound.h, so a test can
// see what would be played and which MCI commands were sent without an audio device.
#pragma once

#include "core/WinTypes.h"

// Replaces the audio output: PlaySound calls hook with the path of a wave file it accepted
// (after its own checks) and returns the hook's result, and calls it with null when it stops
// the sound. nullptr goes back to the desktop's audio output.
typedef BOOL (*AFX_SOUND_OUTPUT_HOOK)(LPCTSTR lpszWaveFile);
AFX_SOUND_OUTPUT_HOOK AfxSetSoundOutputHook(AFX_SOUND_OUTPUT_HOOK hook);

// Replaces the media layer: PlayMediaFile calls hook with the path of a file it accepted (after
// its own checks) and returns the hook's result; StopMediaFile calls it with null. nullptr goes
// back to the desktop's media layer.
typedef BOOL (*AFX_MEDIA_OUTPUT_HOOK)(LPCTSTR lpszMediaFile);
AFX_MEDIA_OUTPUT_HOOK AfxSetMediaOutputHook(AFX_MEDIA_OUTPUT_HOOK hook);

// Replaces the tone output: Beep calls hook with a frequency and duration it accepted and returns
// the hook's result at once, without sounding or waiting. Any thread may call Beep, so the hook
// must be safe for that. nullptr goes back to the desktop's audio output.
typedef BOOL (*AFX_BEEP_HOOK)(DWORD dwFreq, DWORD dwDuration);
AFX_BEEP_HOOK AfxSetBeepHook(AFX_BEEP_HOOK hook);

// Called with every command mciSendString receives, before it runs; nullptr removes it.
typedef void (*AFX_MCI_COMMAND_HOOK)(LPCTSTR lpszCommand);
AFX_MCI_COMMAND_HOOK AfxSetMciCommandHook(AFX_MCI_COMMAND_HOOK hook);
// Forgets every open MCI alias, as a new process starts without any.
void AfxResetMciDevices();
