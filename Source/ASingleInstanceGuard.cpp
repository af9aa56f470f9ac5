// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ASingleInstanceGuard over a named mutex, the window-class registry and the
// platform's single-instance channel.
#include "ASingleInstanceGuard.h"

#include "core/KernelObjects.h"
#include "core/SettingsFolder.h"
#include "ui/CResourceManager.h"
#include "ui/CSingleInstance.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

namespace
{
// Lets one instance run per settings folder and passes a later start's words to it. Create decides
// by a named mutex: a later start sends its words and gets 0, while the first registers the window
// class, listens and gets 1. Words that arrive reach Receive, which raises the window and calls
// this handler. Set the handler and any replacement command line before Create, since Create uses
// the words and opens the channel.
ASingleInstanceGuard::COMMAND_LINE_HANDLER g_handler = nullptr;

// The running instance's main window is found by the start of its title.
const char* const kTitlePrefix = "TarvikSQL";
// GetWindowText reads at most this many characters of a title.
constexpr int kTitleLength = 255;

// 64-bit FNV-1a: XOR first, then multiply, with overflow wrapping as intended. Separate processes
// must compute the same value, so changing it would stop them from recognising each other. The
// text must not be null.
uint64_t fnv1a(LPCTSTR text)
{
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    {
        hash ^= *p;
        hash *= 1099511628211ull;
    }
    return hash;
}
} // namespace

ASingleInstanceGuard::ASingleInstanceGuard() = default;

ASingleInstanceGuard::~ASingleInstanceGuard()
{
    // The channel goes before the mutex, because once the mutex is gone another start may become
    // the first instance and listen under the same name.
    m_pChannel.reset();
    if (m_hMutex)
        ::CloseHandle(m_hMutex);
}

ASingleInstanceGuard::COMMAND_LINE_HANDLER
ASingleInstanceGuard::SetCommandLineHandler(COMMAND_LINE_HANDLER handler)
{
    COMMAND_LINE_HANDLER previous = g_handler;
    g_handler = handler;
    return previous;
}

void ASingleInstanceGuard::SetCommandLine(const CStringArray& words)
{
    // Even an empty list counts as given: Create tests this pointer, not the size, and then
    // ignores __argv.
    m_pCommandLine = std::make_unique<CStringArray>();
    m_pCommandLine->Copy(words);
}

CString ASingleInstanceGuard::MakeInstanceName() const
{
    CString name;
    // Yields the class name, a hyphen and 16 hex digits of the folder's hash, so starts with
    // different settings folders do not block each other.
    name.Format("%s-%016llx", m_strClassName, static_cast<unsigned long long>(fnv1a(AfxGetSettingsFolder())));
    return name;
}

int ASingleInstanceGuard::Create(UINT nResourceID)
{
    CString text;
    if (text.LoadString(nResourceID))
    {
        // Only the first line of the resource counts: "Main\nOther" has its break at 4, giving
        // "Main" and then "MainClass".
        const int lineEnd = text.Find('\n');
        m_strClassName = lineEnd >= 0 ? text.Left(lineEnd) : text;
    }
    m_strClassName += "Class";

    const CString instanceName = MakeInstanceName();
    HANDLE hMutex = ::CreateMutex(nullptr, FALSE, instanceName);
    // GetLastError must be read right after CreateMutex, before another call overwrites it.
    // Existence of the mutex decides, not ownership, hence the FALSE above.
    if (hMutex && ::GetLastError() == ERROR_ALREADY_EXISTS)
    {
        // This start is about to end: its words go to the running instance.
        ::CloseHandle(hMutex);
        std::vector<CString> words;
        if (m_pCommandLine)
        {
            for (int i = 0; i < m_pCommandLine->GetSize(); ++i)
                words.push_back(m_pCommandLine->GetAt(i));
        }
        else
        {
            // Starts at 1 to leave out the program's own path.
            for (int i = 1; i < __argc; ++i)
                words.emplace_back(__argv[i]);
        }
        CSingleInstance::Send(instanceName, words, kHandOverTimeout);
        return 0;
    }
    // Kept open for the guard's lifetime, as the open handle is what later starts detect.
    m_hMutex = hMutex;

    WNDCLASS wc = {};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = AfxWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(nResourceID));
    // Windows expects a system colour plus one here, so that colour 0 is not mistaken for a null
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = m_strClassName;
    if (!AfxRegisterClass(&wc))
    {
        AfxMessageBox("Failed to register window class!", MB_ICONERROR);
        return 0;
    }

    // Without the channel later starts still end at the mutex; only their words are lost.
    m_pChannel = std::make_unique<CSingleInstance>();
    if (!m_pChannel->Listen(instanceName, &ASingleInstanceGuard::Receive))
        TRACE("ASingleInstanceGuard: later starts cannot hand over their command line (error %lu)\n",
              static_cast<unsigned long>(::GetLastError()));
    return 1;
}

void ASingleInstanceGuard::BringRunningWindowToFront()
{
    // Walks top-level windows from the front of the Z-order, so the frontmost match is taken.
    for (HWND hWnd = ::GetTopWindow(nullptr); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        char title[kTitleLength + 1] = {};
        ::GetWindowText(hWnd, title, sizeof title);
        // Position 0 means the title begins with the prefix; "My TarvikSQL" gives 3 and is passed
        // over.
        if (CString(title).Find(kTitlePrefix) == 0)
        {
            ::ShowWindow(hWnd, SW_RESTORE);
            ::BringWindowToTop(hWnd);
            ::SetForegroundWindow(hWnd);
            return;
        }
    }
}

void ASingleInstanceGuard::Receive(const CString& strFolder, const std::vector<CString>& words)
{
    // Comes before the handler check, so a later start raises the window even when nobody takes
    // its words.
    BringRunningWindowToFront();
    if (!g_handler)
        return;
    CStringArray commandLine;
    for (const CString& word : words)
        commandLine.Add(word);
    g_handler(strFolder, commandLine);
}
