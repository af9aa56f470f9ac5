// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: PlaySound over the sound output library (Qt Multimedia's QSoundEffect, loaded at the
// first sound, see SoundOutput_p.h) and the small MCI interpreter.
#include "ui/WinSound.h"

#include "ui/SoundTestHooks.h"
#include "ui/UiThreadCalls.h"
#include "ui/app/QtEnvironment_p.h"
#include "ui/shell/SoundOutput_p.h"
#include "ui/window/UiThread_p.h"

#include "core/CString.h"

#include "core/KernelObjects.h"

#include <QApplication>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>

namespace
{
AFX_SOUND_OUTPUT_HOOK g_outputHook = nullptr;
AFX_MCI_COMMAND_HOOK g_mciHook = nullptr;
AFX_MEDIA_OUTPUT_HOOK g_mediaHook = nullptr;
// Atomic, unlike the other hooks, because Beep reads it on whatever thread calls, before passing
// the work to the user-interface thread.
std::atomic<AFX_BEEP_HOOK> g_beepHook{nullptr};

// Sounds belong to the user-interface thread; before there is one, the first caller becomes it.
bool onUiThread()
{
    using tarvik::ui::UiThread;
    // A call from any other thread is not passed over: PlaySound and PlayMediaFile return FALSE
    // there, while Beep goes through AfxRunOnUiThread.
    return UiThread::IsUiThread() || (UiThread::ThreadId() == 0 && UiThread::Ensure());
}

uint32_t littleEndian32(const unsigned char* p)
{
    // Put together byte by byte, so the result does not depend on the machine's byte order or on
    // alignment: 10 00 00 00 (hex) gives 16.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// TRUE for a RIFF file of form WAVE that has a "fmt " chunk among its first chunks.
bool isWaveFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return false;
    // The limit ends the search in a damaged file, for example one with a long run of zero-sized
    // chunks.
    for (int chunk = 0; chunk < 64; ++chunk)
    {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), sizeof head))
            return false;
        if (std::memcmp(head, "fmt ", 4) == 0)
            return true;
        const uint32_t size = littleEndian32(head + 4);
        // RIFF chunks are padded to an even length, so a size of 5 skips 6 bytes. The sum is made
        // in the wider stream offset type, and a size that leads past the end makes the next read
        // fail.
        in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
    }
    return false;
}

// The sound output library's entry points, loaded from the folder of this library at the first
// sound (bLoad); null when it is not loaded, or cannot be.
struct SoundOutput
{
    // The types are taken from the declarations in SoundOutput_p.h, so a changed signature there
    // carries over to these pointers without linking to the library.
    decltype(&TarvikSoundHasOutput) hasOutput = nullptr;
    decltype(&TarvikSoundPlay) play = nullptr;
    decltype(&TarvikSoundStop) stop = nullptr;
    decltype(&TarvikSoundTone) tone = nullptr;
    decltype(&TarvikMediaPlay) mediaPlay = nullptr;
    decltype(&TarvikMediaStop) mediaStop = nullptr;
};

const SoundOutput* soundOutput(bool bLoad)
{
    static SoundOutput output;
    static bool tried = false;
    if (!tried && bLoad)
    {
        // Set before the attempt, so a failed load is remembered and not repeated at every sound.
        tried = true;
        Dl_info self{};
        // Asks the loader which file holds PlaySound. A result of /usr/lib/a.so leads to
        // /usr/lib/libtarviksound.so; a name without a slash leads to the current folder.
        if (::dladdr(reinterpret_cast<void*>(&PlaySound), &self) && self.dli_fname)
        {
            std::string path = self.dli_fname;
            const size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) +
                   "/libtarviksound.so";
            // RTLD_NOW makes unresolved symbols fail here and not at a later call. The handle is
            // never closed, so the entry points stay valid for the life of the process.
            void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            // Where the program holds this layer's code itself, the module is in the program's
            // library folder, which its search path names (lib/tarvik installed).
            if (!library)
                library = ::dlopen("libtarviksound.so", RTLD_NOW | RTLD_LOCAL);
            if (library)
            {
                output.hasOutput =
                    reinterpret_cast<decltype(output.hasOutput)>(::dlsym(library, "TarvikSoundHasOutput"));
                output.play = reinterpret_cast<decltype(output.play)>(::dlsym(library, "TarvikSoundPlay"));
                output.stop = reinterpret_cast<decltype(output.stop)>(::dlsym(library, "TarvikSoundStop"));
                output.tone = reinterpret_cast<decltype(output.tone)>(::dlsym(library, "TarvikSoundTone"));
                output.mediaPlay =
                    reinterpret_cast<decltype(output.mediaPlay)>(::dlsym(library, "TarvikMediaPlay"));
                output.mediaStop =
                    reinterpret_cast<decltype(output.mediaStop)>(::dlsym(library, "TarvikMediaStop"));
            }
        }
    }
    // All or nothing: after one null check a caller may use any of the six entry points.
    return output.hasOutput && output.play && output.stop && output.tone && output.mediaPlay &&
                   output.mediaStop
               ? &output
               : nullptr;
}

void stopWave()
{
    if (g_outputHook)
    {
        // A null path tells the hook to stop.
        g_outputHook(nullptr);
        return;
    }
    // Before the first sound the output is not loaded, and nothing plays.
    if (const SoundOutput* output = soundOutput(false);
        output && onUiThread() && QCoreApplication::instance())
        output->stop();
}

// ---- MCI ----

struct MciDevice
{
    std::string type; // "sequencer"
    std::string file;
};

std::map<std::string, MciDevice>& mciDevices()
{
    // An entry stays until its alias is closed, "close all" is sent or AfxResetMciDevices is
    // called.
    static std::map<std::string, MciDevice> devices; // by lower-case alias
    return devices;
}

std::string lower(std::string text)
{
    // Only ASCII letters change, whatever the locale, so the bytes of UTF-8 names stay intact.
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// Words of a command; a double-quoted word may hold blanks and loses its quotes.
std::vector<std::string> mciWords(const char* command)
{
    // For example, open "my song.mid" alias M gives four words: open, my song.mid, alias, M. An
    // empty pair of quotes gives an empty word, and a missing closing quote takes the rest of the
    // command.
    std::vector<std::string> words;
    const char* p = command;
    while (*p)
    {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p)
            break;
        std::string word;
        if (*p == '"')
        {
            ++p;
            while (*p && *p != '"')
                word += *p++;
            if (*p == '"')
                ++p;
        }
        else
            while (*p && *p != ' ' && *p != '\t')
                word += *p++;
        words.push_back(word);
    }
    return words;
}

bool isMidiFile(const std::string& file)
{
    // A dot in a folder name does no harm: /x.d/song yields ".d/song", which matches none of the
    // extensions.
    const size_t dot = file.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : lower(file.substr(dot));
    return ext == ".mid" || ext == ".midi" || ext == ".rmi";
}

MCIERROR mciOpen(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        return MCIERR_MISSING_PARAMETER;
    const std::string file = words[1];
    std::string type;
    // Without an alias the device is addressed by its lower-cased file name; the file name itself
    // keeps its case for opening.
    std::string alias = lower(file);
    // A keyword needs a word after it, so a trailing "alias" is ignored, as are unknown words.
    // Taking the value with ++i keeps it from being read as a keyword itself.
    for (size_t i = 2; i + 1 < words.size(); ++i)
    {
        const std::string keyword = lower(words[i]);
        if (keyword == "type")
            type = lower(words[++i]);
        else if (keyword == "alias")
            alias = lower(words[++i]);
    }
    if (type.empty() && isMidiFile(file))
        type = "sequencer";
    // A type given in the command wins over the extension, so song.wav opens with "type sequencer"
    // and is refused without it.
    if (type != "sequencer")
        return MCIERR_INVALID_DEVICE_NAME;
    if (mciDevices().count(alias))
        return MCIERR_DUPLICATE_ALIAS;
    // Opened only to see that the file can be read. The device is entered after every check, so a
    // failed open leaves the table as it was.
    std::ifstream probe(file, std::ios::binary);
    if (!probe)
        return MCIERR_FILE_NOT_FOUND;
    mciDevices()[alias] = MciDevice{type, file};
    return 0;
}
} // namespace

AFX_SOUND_OUTPUT_HOOK AfxSetSoundOutputHook(AFX_SOUND_OUTPUT_HOOK hook)
{
    AFX_SOUND_OUTPUT_HOOK previous = g_outputHook;
    g_outputHook = hook;
    // The previous hook is returned so that the caller can put it back.
    return previous;
}

AFX_MEDIA_OUTPUT_HOOK AfxSetMediaOutputHook(AFX_MEDIA_OUTPUT_HOOK hook)
{
    AFX_MEDIA_OUTPUT_HOOK previous = g_mediaHook;
    g_mediaHook = hook;
    return previous;
}

BOOL PlayMediaFile(LPCTSTR pszPath)
{
    struct stat info
    {
    };
    // The thread test comes last because it can turn the caller into the user-interface thread; a
    // bad path or a folder is refused before that.
    if (!pszPath || !*pszPath || ::stat(pszPath, &info) != 0 || !S_ISREG(info.st_mode) || !onUiThread())
        return FALSE;
    // Asked before the library is loaded, so a hook works without an application object or an
    // audio device.
    if (g_mediaHook)
        return g_mediaHook(pszPath);
    const SoundOutput* output = QCoreApplication::instance() ? soundOutput(true) : nullptr;
    if (!output || !output->hasOutput())
        return FALSE;
    output->mediaPlay(pszPath);
    return TRUE;
}

void StopMediaFile()
{
    if (g_mediaHook)
    {
        g_mediaHook(nullptr);
        return;
    }
    if (const SoundOutput* output = soundOutput(false);
        output && onUiThread() && QCoreApplication::instance())
        output->mediaStop();
}

AFX_MCI_COMMAND_HOOK AfxSetMciCommandHook(AFX_MCI_COMMAND_HOOK hook)
{
    AFX_MCI_COMMAND_HOOK previous = g_mciHook;
    g_mciHook = hook;
    return previous;
}

void AfxResetMciDevices()
{
    mciDevices().clear();
}

AFX_BEEP_HOOK AfxSetBeepHook(AFX_BEEP_HOOK hook)
{
    return g_beepHook.exchange(hook);
}

BOOL Beep(DWORD dwFreq, DWORD dwDuration)
{
    // Both limits are accepted, 37 and 32767; anything outside fails before the hook is asked.
    if (dwFreq < 37 || dwFreq > 32767)
        return FALSE;
    if (AFX_BEEP_HOOK hook = g_beepHook.load())
        return hook(dwFreq, dwDuration);
    AfxRunOnUiThread(
        [dwFreq, dwDuration]
        {
            // A headless platform makes no sound, yet Beep still waits and returns TRUE.
            if (!QCoreApplication::instance() || tarvik::ui::IsHeadlessPlatform())
                return;
            const SoundOutput* output = soundOutput(true);
            if (output && output->hasOutput())
                output->tone(static_cast<int>(dwFreq), static_cast<int>(dwDuration));
            else
                QApplication::beep();
        });
    // The tone plays in the background, so the wait that callers expect of Beep is made here. A
    // hook returns earlier and skips it.
    if (dwDuration > 0)
        Sleep(dwDuration);
    return TRUE;
}

BOOL PlaySound(LPCTSTR pszSound, HMODULE hmod, DWORD fdwSound)
{
    // Stopping succeeds whether or not something was playing.
    if (!pszSound || (fdwSound & SND_PURGE))
    {
        stopWave();
        return TRUE;
    }
    // The flags are tested first, then the thread, and the file is read last, so only a request
    // for a plain file name reaches the disk.
    if (!(fdwSound & SND_FILENAME) || (fdwSound & (SND_ALIAS | SND_MEMORY)) || !onUiThread() ||
        !isWaveFile(pszSound))
        return FALSE;
    if (g_outputHook)
        return g_outputHook(pszSound);
    const SoundOutput* output = QCoreApplication::instance() ? soundOutput(true) : nullptr;
    if (!output || !output->hasOutput())
        return FALSE;
    output->play(pszSound);
    return TRUE;
}

MCIERROR mciSendString(LPCTSTR lpszCommand, LPTSTR lpszReturnString, UINT cchReturn, HWND hwndCallback)
{
    // Done before anything can return, so the caller finds an empty string on every path.
    if (lpszReturnString && cchReturn > 0)
        lpszReturnString[0] = 0;
    if (!lpszCommand)
        return MCIERR_UNRECOGNIZED_COMMAND;
    // This hook only watches: the command is still carried out below, unlike the sound hooks,
    // which take the place of the output.
    if (g_mciHook)
        g_mciHook(lpszCommand);
    const std::vector<std::string> words = mciWords(lpszCommand);
    if (words.empty())
        return MCIERR_UNRECOGNIZED_COMMAND;
    const std::string verb = lower(words[0]);
    if (verb == "open")
        return mciOpen(words);
    // The verb is judged before the number of words: an unknown verb alone is unrecognized, while
    // "play" alone lacks a parameter.
    if (verb != "play" && verb != "stop" && verb != "close")
        return MCIERR_UNRECOGNIZED_COMMAND;
    if (words.size() < 2)
        return MCIERR_MISSING_PARAMETER;
    const std::string alias = lower(words[1]);
    // Succeeds with no device open, and is handled before the lookup, which would otherwise search
    // for a device named "all".
    if (verb == "close" && alias == "all")
    {
        mciDevices().clear();
        return 0;
    }
    auto device = mciDevices().find(alias);
    if (device == mciDevices().end())
        return MCIERR_INVALID_DEVICE_NAME;
    // Playing an open device reports that no MIDI device is present, and stopping one simply
    // succeeds, since nothing is sounding.
    if (verb == "close")
        mciDevices().erase(device);
    else if (verb == "play")
        return MCIERR_SEQ_NOMIDIPRESENT;
    return 0;
}
