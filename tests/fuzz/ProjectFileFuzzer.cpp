// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the work bar's project reader: the input is a project file (".all"), opened
// into the work tree of the started program (FuzzProgram.h) as the Open project command does.
// The node classes a file may name are cut down to the project's own (folders, files, links), so
// that no input makes the program log in anywhere; the reader's records, levels, parameter blocks,
// clones and refusals are the same for every class. The conversion of a file of the layout before
// 1.40 is agreed to; every other question is answered No and every dialog cancelled (a private
// project stays locked). A project that opens is saved to a second file, which must open again to
// the same tree; a file that does not open stays as it was.
#include "FuzzProgram.h"

#include "Windows/AClassRegistrar.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeLink.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/StringTable.h"

#include <functional>
#include <vector>

namespace
{
AWorkBarDlg& workBar()
{
    static AWorkBarDlg* bar = []
    {
        CTarvikApp& app = fuzz::StartedProgram();
        CMapStringToPtr& classes = AClassRegistrar::GetClassMap();
        classes.RemoveAll();
        AClassRegistrar::Register(RUNTIME_CLASS(ATreeFolder));
        AClassRegistrar::Register(RUNTIME_CLASS(ATreeFile));
        AClassRegistrar::Register(RUNTIME_CLASS(ATreeLink));
        AClassRegistrar::Register(RUNTIME_CLASS(ATreeProject));
        // The conversion question is the one agreed to.
        CString conversion = AfxLoadText(1926);
        conversion = conversion.Left(conversion.Find('%'));
        AfxSetMessageBoxHook(
            [conversion](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                if (nButtons != MB_YESNO && nButtons != MB_YESNOCANCEL)
                    return IDOK;
                return CString(lpszText).Find(conversion) == 0 ? IDYES : IDNO;
            });
        AWorkBarDlg* pBar = app.GetWorkBarDlg();
        if (!pBar || !pBar->GetWorkTree())
            fuzz::Fail("the program has no work bar");
        return pBar;
    }();
    return *bar;
}

// "label(+ when expanded)" of every item below the root, depth first, with one blank per level.
std::vector<std::string> shape(AWorkTree* pTree)
{
    std::vector<std::string> lines;
    std::function<void(HTREEITEM, size_t)> walk = [&](HTREEITEM hParent, size_t nDepth)
    {
        for (HTREEITEM h = pTree->GetChildItem(hParent); h; h = pTree->GetNextSiblingItem(h))
        {
            const bool bExpanded = (pTree->GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            lines.push_back(std::string(nDepth, ' ') + pTree->GetItemText(h).GetString() +
                            (bExpanded ? " +" : ""));
            walk(h, nDepth + 1);
        }
    };
    walk(pTree->GetRootItem(), 0);
    return lines;
}
} // namespace

TARVIK_FUZZ_FLAGS("-detect_leaks=0", "-entropic=0")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AWorkBarDlg& bar = workBar();
    static const std::string folder = fuzz::MakeFolder("projects");
    const std::string path = folder + "/input.all";
    const std::string backup = path + ".bak";
    const std::string again = folder + "/saved.all";
    ::unlink(backup.c_str());
    if (!fuzz::WriteBytes(path, data, size))
        fuzz::Fail("cannot write the input");

    bar.NewProject();
    const int opened = bar.OpenProject(path.c_str());
    if (opened != 1)
    {
        if (::access(backup.c_str(), F_OK) != 0 &&
            fuzz::ReadBytes(path) != std::string(reinterpret_cast<const char*>(data), size))
            fuzz::Fail("a project file that did not open was changed");
        bar.NewProject();
        return 0;
    }
    const std::vector<std::string> read = shape(bar.GetWorkTree());
    bar.SetProjectName(again.c_str());
    bar.SetProjectFileFlag(1);
    if (bar.SaveProject() != 1)
        fuzz::Fail("the opened project could not be saved");
    bar.NewProject();
    if (bar.OpenProject(again.c_str()) != 1)
        fuzz::Fail("the saved project does not open");
    if (shape(bar.GetWorkTree()) != read)
        fuzz::Fail("the saved project opens to another tree");
    bar.NewProject();
    return 0;
}
