// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the macro recorder's journal (MacroJournal.h): the event list, the hook
// procedures and their start and stop functions, the message-name table and the macro file.
#include "MacroJournal.h"

#include "core/Diagnostics.h"
#include "core/WinTime.h"
#include "ui/WinControls.h"
#include "ui/WinHook.h"
#include "ui/WindowFunctions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

namespace
{
// The event list: head, tail (where recording appends) and the playback position.
MacroEvent* g_pHead = nullptr;
MacroEvent* g_pTail = nullptr;
MacroEvent* g_pPosition = nullptr;

// Hook state.
HHOOK g_hRecordHook = nullptr;
HHOOK g_hPlaybackHook = nullptr;
HWND g_hNotifyWnd = nullptr;
BOOL g_bPaused = FALSE;
BOOL g_bKeyboardOnly = FALSE;
BOOL g_bConsume = FALSE;
UINT g_nSkip = 0;
DWORD g_dwPreviousTime = 0;
const MacroEvent* g_pLastReported = nullptr;

bool isKeyMessage(UINT m)
{
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP;
}

// A single-line edit that hides what is typed: its keys are never recorded.
bool isPasswordEdit(HWND hWnd)
{
    if (!hWnd || !::IsWindow(hWnd))
        return false;
    char className[32] = {};
    ::GetClassName(hWnd, className, sizeof(className));
    return strcasecmp(className, "Edit") == 0 && (::GetWindowLong(hWnd, GWL_STYLE) & ES_PASSWORD) != 0;
}

void appendEvent(MacroEvent* pEvent)
{
    pEvent->pNext = nullptr;
    if (!g_pHead)
        g_pHead = pEvent;
    else if (g_pTail)
        g_pTail->pNext = pEvent;
    else
    {
        MacroEvent* last = g_pHead;
        while (last->pNext)
            last = last->pNext;
        last->pNext = pEvent;
    }
    g_pTail = pEvent;
}

struct MessageName
{
    UINT message;
    const char* name;
};

const MessageName kMessageNames[] = {
    {0x0000, "WM_NULL"},
    {0x0001, "WM_CREATE"},
    {0x0002, "WM_DESTROY"},
    {0x0003, "WM_MOVE"},
    {0x0005, "WM_SIZE"},
    {0x0006, "WM_ACTIVATE"},
    {0x0007, "WM_SETFOCUS"},
    {0x0008, "WM_KILLFOCUS"},
    {0x000A, "WM_ENABLE"},
    {0x000B, "WM_SETREDRAW"},
    {0x000C, "WM_SETTEXT"},
    {0x000D, "WM_GETTEXT"},
    {0x000E, "WM_GETTEXTLENGTH"},
    {0x000F, "WM_PAINT"},
    {0x0010, "WM_CLOSE"},
    {0x0011, "WM_QUERYENDSESSION"},
    {0x0012, "WM_QUIT"},
    {0x0013, "WM_QUERYOPEN"},
    {0x0014, "WM_ERASEBKGND"},
    {0x0015, "WM_SYSCOLORCHANGE"},
    {0x0016, "WM_ENDSESSION"},
    {0x0018, "WM_SHOWWINDOW"},
    {0x001A, "WM_WININICHANGE"},
    {0x001B, "WM_DEVMODECHANGE"},
    {0x001C, "WM_ACTIVATEAPP"},
    {0x001D, "WM_FONTCHANGE"},
    {0x001E, "WM_TIMECHANGE"},
    {0x001F, "WM_CANCELMODE"},
    {0x0020, "WM_SETCURSOR"},
    {0x0021, "WM_MOUSEACTIVATE"},
    {0x0022, "WM_CHILDACTIVATE"},
    {0x0023, "WM_QUEUESYNC"},
    {0x0024, "WM_GETMINMAXINFO"},
    {0x0027, "WM_ICONERASEBKGND"},
    {0x0028, "WM_NEXTDLGCTL"},
    {0x002A, "WM_SPOOLERSTATUS"},
    {0x002B, "WM_DRAWITEM"},
    {0x002C, "WM_MEASUREITEM"},
    {0x002D, "WM_DELETEITEM"},
    {0x002E, "WM_VKEYTOITEM"},
    {0x002F, "WM_CHARTOITEM"},
    {0x0030, "WM_SETFONT"},
    {0x0031, "WM_GETFONT"},
    {0x0037, "WM_QUERYDRAGICON"},
    {0x0039, "WM_COMPAREITEM"},
    {0x0041, "WM_COMPACTING"},
    {0x0044, "WM_COMMNOTIFY"},
    {0x0046, "WM_WINDOWPOSCHANGING"},
    {0x0047, "WM_WINDOWPOSCHANGED"},
    {0x0048, "WM_POWER"},
    {0x0081, "WM_NCCREATE"},
    {0x0082, "WM_NCDESTROY"},
    {0x0083, "WM_NCCALCSIZE"},
    {0x0084, "WM_NCHITTEST"},
    {0x0085, "WM_NCPAINT"},
    {0x0086, "WM_NCACTIVATE"},
    {0x0087, "WM_GETDLGCODE"},
    {0x00A0, "WM_NCMOUSEMOVE"},
    {0x00A1, "WM_NCLBUTTONDOWN"},
    {0x00A2, "WM_NCLBUTTONUP"},
    {0x00A3, "WM_NCLBUTTONDBLCLK"},
    {0x00A4, "WM_NCRBUTTONDOWN"},
    {0x00A5, "WM_NCRBUTTONUP"},
    {0x00A6, "WM_NCRBUTTONDBLCLK"},
    {0x00A7, "WM_NCMBUTTONDOWN"},
    {0x00A8, "WM_NCMBUTTONUP"},
    {0x00A9, "WM_NCMBUTTONDBLCLK"},
    {0x0100, "WM_KEYDOWN"},
    {0x0101, "WM_KEYUP"},
    {0x0102, "WM_CHAR"},
    {0x0103, "WM_DEADCHAR"},
    {0x0104, "WM_SYSKEYDOWN"},
    {0x0105, "WM_SYSKEYUP"},
    {0x0106, "WM_SYSCHAR"},
    {0x0107, "WM_SYSDEADCHAR"},
    {0x0108, "WM_KEYLAST"},
    {0x0110, "WM_INITDIALOG"},
    {0x0111, "WM_COMMAND"},
    {0x0112, "WM_SYSCOMMAND"},
    {0x0113, "WM_TIMER"},
    {0x0114, "WM_HSCROLL"},
    {0x0115, "WM_VSCROLL"},
    {0x0116, "WM_INITMENU"},
    {0x0117, "WM_INITMENUPOPUP"},
    {0x011F, "WM_MENUSELECT"},
    {0x0120, "WM_MENUCHAR"},
    {0x0121, "WM_ENTERIDLE"},
    {0x0200, "WM_MOUSEMOVE"},
    {0x0201, "WM_LBUTTONDOWN"},
    {0x0202, "WM_LBUTTONUP"},
    {0x0203, "WM_LBUTTONDBLCLK"},
    {0x0204, "WM_RBUTTONDOWN"},
    {0x0205, "WM_RBUTTONUP"},
    {0x0206, "WM_RBUTTONDBLCLK"},
    {0x0207, "WM_MBUTTONDOWN"},
    {0x0208, "WM_MBUTTONUP"},
    {0x0209, "WM_MBUTTONDBLCLK"},
    {0x0210, "WM_PARENTNOTIFY"},
    {0x0220, "WM_MDICREATE"},
    {0x0221, "WM_MDIDESTROY"},
    {0x0222, "WM_MDIACTIVATE"},
    {0x0223, "WM_MDIRESTORE"},
    {0x0224, "WM_MDINEXT"},
    {0x0225, "WM_MDIMAXIMIZE"},
    {0x0226, "WM_MDITILE"},
    {0x0227, "WM_MDICASCADE"},
    {0x0228, "WM_MDIICONARRANGE"},
    {0x0229, "WM_MDIGETACTIVE"},
    {0x0230, "WM_MDISETMENU"},
    {0x0233, "WM_DROPFILES"},
    {0x0300, "WM_CUT"},
    {0x0301, "WM_COPY"},
    {0x0302, "WM_PASTE"},
    {0x0303, "WM_CLEAR"},
    {0x0304, "WM_UNDO"},
    {0x0305, "WM_RENDERFORMAT"},
    {0x0306, "WM_RENDERALLFORMATS"},
    {0x0307, "WM_DESTROYCLIPBOARD"},
    {0x0308, "WM_DRAWCLIPBOARD"},
    {0x0309, "WM_PAINTCLIPBOARD"},
    {0x030A, "WM_VSCROLLCLIPBOARD"},
    {0x030B, "WM_SIZECLIPBOARD"},
    {0x030C, "WM_ASKCBFORMATNAME"},
    {0x030D, "WM_CHANGECBCHAIN"},
    {0x030E, "WM_HSCROLLCLIPBOARD"},
    {0x030F, "WM_QUERYNEWPALETTE"},
    {0x0310, "WM_PALETTEISCHANGING"},
    {0x0311, "WM_PALETTECHANGED"},
    {0x0380, "WM_PENWINFIRST"},
    {0x038F, "WM_PENWINLAST"},
};
static_assert(sizeof(kMessageNames) / sizeof(kMessageNames[0]) == 130, "the message-name table has 130 rows");

void putLittleEndian(unsigned char* p, UINT value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
    p[2] = static_cast<unsigned char>(value >> 16);
    p[3] = static_cast<unsigned char>(value >> 24);
}

UINT getLittleEndian(const unsigned char* p)
{
    return static_cast<UINT>(p[0]) | (static_cast<UINT>(p[1]) << 8) | (static_cast<UINT>(p[2]) << 16) |
           (static_cast<UINT>(p[3]) << 24);
}
} // namespace

// ---- Journal functions ---------------------------------------------------------------------------

void FreeMacroEvents()
{
    MacroEvent* p = g_pHead;
    while (p)
    {
        MacroEvent* next = p->pNext;
        delete p;
        p = next;
    }
    g_pHead = g_pTail = g_pPosition = nullptr;
    g_pLastReported = nullptr;
}

int StartJournalRecord(HWND hWnd, BOOL bKeyboardOnly)
{
    if (g_hRecordHook || g_hPlaybackHook)
        return -1;
    FreeMacroEvents();
    g_hNotifyWnd = hWnd;
    g_bKeyboardOnly = bKeyboardOnly;
    g_bPaused = FALSE;
    g_hRecordHook = ::SetWindowsHookEx(WH_JOURNALRECORD, JournalRecordProc, nullptr, 0);
    return g_hRecordHook ? 0 : -1;
}

int StopJournalRecord(int nReason)
{
    if (!g_hRecordHook)
        return -1;
    ::UnhookWindowsHookEx(g_hRecordHook);
    g_hRecordHook = nullptr;
    g_pTail = nullptr;
    g_pPosition = nullptr;
    if (nReason != 0 && g_hNotifyWnd)
        ::SendMessage(g_hNotifyWnd, WM_MACROSTATUS, static_cast<WPARAM>(-1), nReason);
    TRACE0("Playback ende - now send a UP Ctrl");
    return 0;
}

int StartJournalPlayback(HWND hWnd, BOOL bConsume)
{
    if (g_hPlaybackHook)
        return -1;
    g_hNotifyWnd = hWnd;
    g_bConsume = bConsume;
    g_bPaused = FALSE;
    g_pTail = nullptr;
    g_pPosition = nullptr;
    g_hPlaybackHook = ::SetWindowsHookEx(WH_JOURNALPLAYBACK, JournalPlaybackProc, nullptr, 0);
    return g_hPlaybackHook ? 0 : -1;
}

int StopJournalPlayback(int nReason)
{
    if (!g_hPlaybackHook)
        return -1;
    ::UnhookWindowsHookEx(g_hPlaybackHook);
    g_hPlaybackHook = nullptr;
    if (g_bConsume)
        FreeMacroEvents();
    if (nReason != 0 && g_hNotifyWnd)
        ::SendMessage(g_hNotifyWnd, WM_MACROSTATUS, static_cast<WPARAM>(-101), nReason);
    return 0;
}

LPCTSTR GetMessageName(UINT nMessage)
{
    for (const MessageName& entry : kMessageNames)
    {
        if (entry.message == nMessage)
            return entry.name;
    }
    return "UNKNOWN";
}

BOOL IsJournalRecording()
{
    return g_hRecordHook != nullptr;
}

BOOL IsJournalPlaying()
{
    return g_hPlaybackHook != nullptr;
}

MacroEvent* GetMacroEvents()
{
    return g_pHead;
}

int CountMacroEvents()
{
    int n = 0;
    for (const MacroEvent* p = g_pHead; p; p = p->pNext)
        ++n;
    return n;
}

// ---- Hook procedures -----------------------------------------------------------------------------

LRESULT CALLBACK JournalRecordProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (!g_hRecordHook)
        return 0;
    if (nCode == HC_SYSMODALON)
        g_bPaused = TRUE;
    else if (nCode == HC_SYSMODALOFF)
        g_bPaused = FALSE;
    else if (nCode == HC_ACTION && g_hPlaybackHook)
    {
        StopJournalRecord(-1);
        return 0;
    }
    if (nCode != HC_ACTION || g_bPaused)
        return ::CallNextHookEx(g_hRecordHook, nCode, wParam, lParam);

    const EVENTMSG* pMsg = reinterpret_cast<const EVENTMSG*>(lParam);
    if (!pMsg)
        return 0;
    // Ctrl+Break released ends the recording; its key-down stays in the list.
    if (pMsg->message == WM_KEYUP && (pMsg->paramL & 0xFF) == VK_CANCEL)
    {
        StopJournalRecord(1);
        return 0;
    }
    const bool key = isKeyMessage(pMsg->message);
    if (g_bKeyboardOnly && !key)
        return 0;
    // What is typed into a password field never goes into a macro (nor into a macro file).
    if (key && isPasswordEdit(pMsg->hwnd))
        return 0;
    MacroEvent* pEvent = new (std::nothrow) MacroEvent;
    if (!pEvent)
    {
        StopJournalRecord(-2);
        return 0;
    }
    pEvent->message = pMsg->message;
    pEvent->paramL = pMsg->paramL;
    pEvent->paramH = pMsg->paramH;
    pEvent->time = 0;
    pEvent->hwnd = nullptr;
    appendEvent(pEvent);
    // The notification is handled before any later input (one queue, in order), so the event
    // still exists when the dialog reads it.
    ::PostMessage(g_hNotifyWnd, WM_MACROSTATUS, 1, reinterpret_cast<LPARAM>(pEvent));
    return 0;
}

LRESULT CALLBACK JournalPlaybackProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (!g_hPlaybackHook)
        return 0;
    if (nCode == HC_SYSMODALON || nCode == HC_SYSMODALOFF)
    {
        g_bPaused = nCode == HC_SYSMODALON;
        return ::CallNextHookEx(g_hPlaybackHook, nCode, wParam, lParam);
    }
    if (nCode < 0)
        return ::CallNextHookEx(g_hPlaybackHook, nCode, wParam, lParam);
    if (!g_pHead)
    {
        StopJournalPlayback(-1);
        return 0;
    }
    if (g_hRecordHook)
    {
        g_bConsume = TRUE;
        HHOOK hook = g_hPlaybackHook;
        StopJournalPlayback(-2);
        return ::CallNextHookEx(hook, nCode, wParam, lParam);
    }
    if (!g_pPosition)
    {
        g_pPosition = g_pHead;
        g_nSkip = 0;
        g_dwPreviousTime = g_pHead->time;
        g_pLastReported = nullptr;
        g_pTail = nullptr;
        ::PostMessage(g_hNotifyWnd, WM_MACROSTATUS, 101, static_cast<LPARAM>(g_pHead->time));
    }
    if (nCode == HC_SKIP)
    {
        if (g_pPosition->pNext)
        {
            if (++g_nSkip == 0)
                g_nSkip = 1;
            g_dwPreviousTime = g_pPosition->time;
            MacroEvent* old = g_pPosition;
            g_pPosition = g_pPosition->pNext;
            if (g_bConsume)
            {
                g_pHead = g_pPosition;
                if (g_pLastReported == old)
                    g_pLastReported = nullptr;
                delete old;
            }
            ::PostMessage(g_hNotifyWnd, WM_MACROSTATUS, 102, 0);
            return 0;
        }
        if (g_bConsume)
        {
            delete g_pHead;
            g_pHead = nullptr;
            g_pLastReported = nullptr;
        }
        g_pPosition = nullptr;
        g_pTail = nullptr;
        StopJournalPlayback(1);
        return 0;
    }
    if (nCode == HC_GETNEXT)
    {
        EVENTMSG* pMsg = reinterpret_cast<EVENTMSG*>(lParam);
        const MacroEvent* e = g_pPosition;
        pMsg->message = e->message;
        pMsg->paramL = e->paramL;
        pMsg->paramH = e->paramH;
        pMsg->time = GetTickCount() + e->time;
        LRESULT wait = 0;
        if (g_nSkip != 0)
        {
            g_nSkip = 0;
            const long long distance =
                static_cast<long long>(e->time) - static_cast<long long>(g_dwPreviousTime);
            wait = distance < 0 ? 1 : static_cast<LRESULT>(distance);
        }
        if (wait != 0)
            ::PostMessage(g_hNotifyWnd, WM_MACROSTATUS, 104, wait);
        else if (e != g_pLastReported)
        {
            g_pLastReported = e;
            ::PostMessage(g_hNotifyWnd, WM_MACROSTATUS, 103, static_cast<LPARAM>(e->message));
        }
        return wait;
    }
    return ::CallNextHookEx(g_hPlaybackHook, nCode, wParam, lParam);
}

// ---- Diagnostics ---------------------------------------------------------------------------------

CString DescribeRecordedEvent(const MacroEvent* pEvent)
{
    if (!pEvent)
        return "Recording: (null)\n";
    CString text;
    text.Format("Recording: %s ", GetMessageName(pEvent->message));
    if (pEvent->message == WM_KEYDOWN)
    {
        static const char* const kPadOperators[] = {"VK_MULTIPLY", "VK_ADD",     "VK_SEPARATOR",
                                                    "VK_SUBTRACT", "VK_DECIMAL", "VK_DIVIDE"};
        const UINT vk = pEvent->paramL & 0xFF;
        CString key;
        if (vk == VK_SPACE)
            key = "VK_SPACE";
        else if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
            key.Format("%c", static_cast<char>(vk));
        else if (vk >= 96 && vk <= 105)
            key.Format("%c", static_cast<char>('0' + vk - 96));
        else if (vk >= 106 && vk <= 111)
            key = kPadOperators[vk - 106];
        else if (vk >= 112 && vk <= 135)
            key.Format("VK_F%u", vk - 111);
        else
            key.Format("%08x %08x - %c", pEvent->paramH, pEvent->paramL, static_cast<char>(vk));
        text += key;
    }
    text += "\n";
    return text;
}

// ---- Macro files ---------------------------------------------------------------------------------

int ReadMacroEvents(FILE* pFile, int& nCount)
{
    nCount = 0;
    unsigned char record[16];
    for (;;)
    {
        const size_t n = fread(record, 1, sizeof(record), pFile);
        if (n < sizeof(record))
            return ferror(pFile) ? kMacroFileReadError : kMacroFileDone;
        MacroEvent* pEvent = new (std::nothrow) MacroEvent;
        if (!pEvent)
            return kMacroFileNoMemory;
        pEvent->message = getLittleEndian(record);
        pEvent->paramL = getLittleEndian(record + 4);
        pEvent->paramH = getLittleEndian(record + 8);
        pEvent->time = getLittleEndian(record + 12);
        pEvent->hwnd = nullptr;
        appendEvent(pEvent);
        ++nCount;
    }
}

int WriteMacroFile(LPCTSTR lpszPath)
{
    if (!lpszPath || !*lpszPath)
        return kMacroFileCannotCreate;
    std::string temp = std::string(lpszPath) + ".XXXXXX";
    const int fd = mkstemp(temp.data()); // mode 0600
    if (fd < 0)
        return kMacroFileCannotCreate;
    fchmod(fd, S_IRUSR | S_IWUSR);
    std::string bytes;
    for (const MacroEvent* p = g_pHead; p; p = p->pNext)
    {
        unsigned char record[16];
        putLittleEndian(record, p->message);
        putLittleEndian(record + 4, p->paramL);
        putLittleEndian(record + 8, p->paramH);
        putLittleEndian(record + 12, p->time);
        bytes.append(reinterpret_cast<const char*>(record), sizeof(record));
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), lpszPath) == 0)
        return kMacroFileDone;
    ::unlink(temp.c_str());
    return kMacroFileWriteError;
}
