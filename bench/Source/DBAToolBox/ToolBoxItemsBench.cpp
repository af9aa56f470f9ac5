// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the DBA toolbox's item activations over the stand-in OCI of testing/oci, in the
// started program (offscreen, a settings folder of its own): the Oracle toolbox of an Oracle root
// node, then 2,000 clicks on its items, alternating the session overview (its list over the edit
// pane of the focused session's last statement) and the tablespace overview (its list over two
// charts and a detail list), each pane built anew and its list's run finished. The resident memory
// after 100 activations and after 1,000 more is printed; goal: growth under 1 MB (what the
// replaced panes leave behind). Every report run writes its line to the Output pane, which is
// never cleared here, as a user who leaves it alone: it keeps its newest lines only, so its text
// counts within the goal, and its size at the end is printed too. An activation count as second
// argument changes the run (the early figure stays at 100). A mode argument narrows the items
// down, to tell the panes' shares apart: "lists" two plain lists of one folder, "edit" the session
// overview, "charts" the tablespace overview.
//   build/bin/bench_toolbox_items [lists|edit|charts|all] [activations]
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBAToolBox/ADBAToolBoxChildFrame.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AOutputPaneEdit.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Tree/AWorkTree.h"
#include "Lists/AListGridView.h"
#include "Lists/APaneController.h"
#include "OciStandInLink.h"
#include "ResultView/CUIThreadBrowse.h"

#include "support/BenchVerdict.h"
#include "support/ProgramBenchHome.h"
#include "support/StandInOracleRoot.h"

#include "core/KernelObjects.h"
#include "ui/CDocument.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
constexpr int kEarly = 100;
constexpr int kDefaultActivations = kEarly + 1000;
constexpr long kGoalKb = 1024;

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

ADBAToolBoxChildFrame* ToolBox(CTarvikApp& app)
{
    CMultiDocTemplate* pTemplate = app.GetTemplateMember(57);
    POSITION pos = pTemplate ? pTemplate->GetFirstDocPosition() : nullptr;
    CDocument* pDoc = pos ? pTemplate->GetNextDoc(pos) : nullptr;
    POSITION viewPos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    CView* pView = viewPos ? pDoc->GetNextView(viewPos) : nullptr;
    return pView ? dynamic_cast<ADBAToolBoxChildFrame*>(pView->GetParentFrame()) : nullptr;
}

// Waits for the run of the pane's list and lets what it posted run.
void Finish(ADBAToolBoxChildFrame* pFrame)
{
    auto* pController = dynamic_cast<APaneController*>(pFrame->GetReportPane());
    AListGridView* pList = pController ? pController->GetListView() : nullptr;
    if (CUIThreadBrowse* pThread = pList ? pList->GetBrowseThread() : nullptr)
        ::WaitForSingleObject(pThread->m_hThread, INFINITE);
    AfxPumpTestEvents(1);
}

bool Prepare(CTarvikApp& app, OciStandInLink& standIn)
{
    CString error;
    if (!standIn.Sql("INSERT INTO sys.v_$session (sid, username, sql_address, sql_hash_value) VALUES "
                     "(12, 'SCOTT', 'A1', 101), (13, 'ADAMS', 'A2', 202);"
                     "INSERT INTO sys.v_$sqltext (address, hash_value, piece, sql_text) VALUES "
                     "('A1', 101, 0, 'SELECT * FROM emp')",
                     &error))
    {
        std::fprintf(stderr, "bench_toolbox_items: %s\n", error.GetString());
        return false;
    }
    AWorkBarDlg& workBar = *app.GetWorkBarDlg();
    ATreeElement* pRoot = InsertStandInOracleRoot(workBar);
    if (pRoot == nullptr)
        return false;
    workBar.GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    app.GetMainFrame()->SendMessage(WM_COMMAND, 8773);
    return ToolBox(app) != nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_toolbox_items");
    // "lists": two plain list reports of one folder instead (to tell the panes' share apart).
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool bLists = mode == "lists";
    const int nActivations = argc > 2 ? std::max(kEarly + 1, std::atoi(argv[2])) : kDefaultActivations;
    ProgramBenchHome home("tarvik-toolbox-items-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    OciStandInLink standIn;
    CTarvikApp app;
    if (standIn.IsLoaded() && app.InitInstance() && app.GetWorkBarDlg() && Prepare(app, standIn))
    {
        ADBAToolBoxChildFrame* pFrame = ToolBox(app);
        // The folder slide pauses for its frames; memory, not the slide, is measured here.
        pFrame->GetOutBar().SetFolderAnimationDelay(-1);
        AOutputBar* pOutputBar = app.GetMainFrame()->GetOutputBar();
        std::printf("bench_toolbox_items: %d activations; the output pane is never cleared\n", nActivations);
        long nEarlyKb = 0;
        for (int i = 1; i <= nActivations; ++i)
        {
            // Folder 0 item 0: the session overview; folder 3 item 0: the tablespace overview.
            const int nFolder = bLists ? 2 : mode == "edit" ? 0 : mode == "charts" ? 3 : i % 2 == 0 ? 0 : 3;
            pFrame->GetOutBar().SelectFolder(nFolder);
            pFrame->SendMessage(WM_OUTBAR_NOTIFY, OBE_ITEM_CLICKED, bLists ? i % 2 : 0);
            Finish(pFrame);
            // The stand-in keeps a record of every call it answered; it stands for the server, so
            // its record does not count as the program's memory.
            standIn.ClearRecord();
            if (i == 1 && pOutputBar && pOutputBar->GetMessageText().IsEmpty())
                std::fprintf(stderr, "bench_toolbox_items: the report run wrote no output line\n");
            if (i == kEarly)
                nEarlyKb = ResidentKb();
            if (i % 100 == 0)
                std::fprintf(stderr, "%d activations, %ld kB\n", i, ResidentKb());
        }
        const long nLateKb = ResidentKb();
        const long nGrowth = nLateKb - nEarlyKb;
        std::printf("resident memory after %d activations: %ld kB, after %d: %ld kB\n", kEarly, nEarlyKb,
                    nActivations, nLateKb);
        if (pOutputBar)
        {
            AOutputPaneEdit& pane = pOutputBar->GetOutputPane();
            std::printf("output pane at the end: %d lines (at most %d kept), %d bytes\n",
                        pane.GetLineCount() - 1, AOutputPaneEdit::kLogLines, pane.GetWindowTextLength());
        }
        verdict.Goal("resident memory growth under " + std::to_string(kGoalKb) + " kB", nGrowth < kGoalKb,
                     "%d activations: resident memory %ld kB after %d, %ld kB at the end, growth %ld kB",
                     nActivations, nEarlyKb, kEarly, nLateKb, nGrowth);
        pFrame->SendMessage(WM_CLOSE);
    }
    if (app.GetMainFrame())
        app.GetMainFrame()->DestroyWindow();
    return verdict.Close();
}
