// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ASoundPlayer over PlaySound and the MCI sequencer alias "MidiDemo".
#include "Windows/ASoundPlayer.h"

#include "core/CString.h"
#include "core/WinFile.h"
#include "ui/WinSound.h"

namespace
{
// The MIDI file open under the alias MidiDemo, for the whole process.
CString& openMidiPath()
{
    // Shared by all players because the alias is shared too; empty until a MIDI file is first
    // played.
    static CString path;
    return path;
}
} // namespace

ASoundPlayer::~ASoundPlayer() = default;

int ASoundPlayer::Play(const char* path)
{
    // The path is tested before the extension, so a missing file of an unsupported kind gives 2,
    // not 50123.
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return PathNotFound;
    const CString file = path;
    // The last dot of the whole path counts: for C:\a.b\song the extension becomes .b\song, which
    // is unsupported.
    const int dot = file.ReverseFind('.');
    if (dot < 0)
        return UnsupportedKind;
    const CString extension = file.Mid(dot);
    if (extension.CompareNoCase(".wav") == 0)
    {
        Stop();
        return PlaySound(path, nullptr, SND_FILENAME | SND_ASYNC) ? 0 : WaveRefused;
    }
    if (extension.CompareNoCase(".mid") != 0 && extension.CompareNoCase(".midi") != 0 &&
        extension.CompareNoCase(".rmi") != 0)
        return UnsupportedKind;

    Stop();
    // The path text is compared exactly, so the same file spelt in another case is opened again.
    if (openMidiPath() != file)
    {
        openMidiPath() = file;
        mciSendString("close all", nullptr, 0, nullptr);
        CString command;
        command.Format("open \"%s\" type sequencer alias MidiDemo", file);
        if (const MCIERROR error = mciSendString(command, nullptr, 0, nullptr))
            return static_cast<int>(error);
    }
    // Stop leaves the sequence where it was, hence the explicit start from 0.
    const MCIERROR error = mciSendString("play MidiDemo from 0", nullptr, 0, nullptr);
    // The MCI code 2 would read as PathNotFound to the caller, so it is turned into 343.
    if (error == 2)
        return NoMidiDevice;
    return static_cast<int>(error);
}

void ASoundPlayer::Stop()
{
    PlaySound(nullptr, nullptr, SND_PURGE);
    // With nothing open under the alias this command fails, and the result is ignored.
    mciSendString("stop MidiDemo", nullptr, 0, nullptr);
}
