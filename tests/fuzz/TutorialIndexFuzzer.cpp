// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the tutorial window's index readers: the input is the local index
// (installedviewlet.ivl) and the tutorial server's list, cut as fuzz::SplitInTwo says. The
// window (made once) reads the index, then looks for new tutorials as its button does: the list
// comes from a loopback HTTP server, is merged into a new index and read again. Every tutorial
// the merged index marks new or updated came from the server's list, so its name must be a plain
// file name.
#include "FuzzSupport.h"

#include "KnowledgeBase/ATutorial.h"
#include "Registry/ARegistry.h"

#include "LoopbackHttpServer.h"
#include "core/TestHooks.h"
#include "core/WinStyles.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

namespace
{
struct TutorialWindow
{
    tarvik::test::LoopbackHttpServer server;
    std::string folder;
    ATutorial* pDialog = nullptr;

    TutorialWindow()
    {
        fuzz::UsePrivateSettings();
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!AfxInitUiForTests() || !AfxAddResourceFolder(TARVIK_SOURCE_DIR "/Source/Resources") ||
            !server.IsValid())
            fuzz::Fail("the window layer or the loopback server did not start");
        // Questions are answered Yes (a missing index is made), other boxes OK.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT nType)
                             { return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
        AfxSetTestClock(1783166400000LL); // 2026-07-04 12:00 UTC
        folder = fuzz::MakeFolder("tutorials");
        ARegistry key;
        if (!key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE) ||
            !key.WriteString("Viewlet", folder.c_str()) ||
            !key.WriteString("ViewletServer", (server.BaseUrl() + "/download/viewlet/").c_str()))
            fuzz::Fail("cannot write the tutorial settings");
        pDialog = new ATutorial; // lives until the process ends
        if (!pDialog->Create(ATutorial::IDD, nullptr))
            fuzz::Fail("the tutorial window was not made");
    }
};
} // namespace

TARVIK_FUZZ_FLAGS("-detect_leaks=0")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TutorialWindow* window = new TutorialWindow;
    const fuzz::TwoParts parts = fuzz::SplitInTwo(data, size);
    const std::string index = window->folder + "/installedviewlet.ivl";
    struct stat before = {};
    if (!fuzz::WriteBytes(index, parts.first) || ::stat(index.c_str(), &before) != 0)
        fuzz::Fail("cannot write the index");
    window->server.Serve("/download/viewlet/installedviewlet.ivl", parts.second);
    ATutorial& dlg = *window->pDialog;
    dlg.LoadIndex();
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ATutorial::kLookForNewId, BN_CLICKED));
    // A merged index replaces the file (a new one renamed over it); else the rows are the local ones.
    struct stat after = {};
    const bool bMerged = ::stat(index.c_str(), &after) == 0 && after.st_ino != before.st_ino;
    for (int nRow = 0; nRow < dlg.GetIndexRowCount(); ++nRow)
        if (bMerged && dlg.GetStatusImage(nRow) != ATutorial::kImageInstalled &&
            !ATutorial::IsPlainName(dlg.GetName(nRow)))
            fuzz::Fail("row %d of the merged index offers the tutorial \"%s\"", nRow,
                       dlg.GetName(nRow).GetString());
    AfxClearMessageBoxRecords();
    return 0;
}
