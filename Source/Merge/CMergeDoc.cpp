// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeDoc — comparing from the work copies, aligning with filler lines,
// copying differences and saving the sides.
#include "Merge/CMergeDoc.h"

#include "DBUtilities/AUtil.h"
#include "Merge/AMergeShellServices.h"
#include "Merge/CDirDoc.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeEditView.h"
#include "Merge/LineCompare.h"
#include "Merge/coretools.h"
#include "Merge/paths.h"
#include "core/WinFile.h"
#include "core/CCmdUI.h"
#include "ui/CFrameWnd.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Compares two text buffers and keeps them aligned line by line. Recompare strips the filler
// lines, writes the buffers to work copies, runs the line engine on those and stores each run of
// differences through AppendDifference. AlignBuffers then pads the shorter side of each
// difference, so that matching lines have the same index in both panes. Lookup and copying work
// with these shown line numbers, which hold only until the next comparison. Because fillers are
// part of the buffers, the sides are saved through SaveWithoutFillers. While recompareEnabled is
// off, nothing is compared.
IMPLEMENT_DYNCREATE(CMergeDoc, CSampleDoc)

BEGIN_MESSAGE_MAP(CMergeDoc, CSampleDoc)
ON_COMMAND(CMergeDoc::kSaveCommand, OnFileSave)
ON_UPDATE_COMMAND_UI(CMergeDoc::kDiffStatusIndicator, OnUpdateDiffStatus)
END_MESSAGE_MAP()

namespace
{

constexpr UINT kTitle = 1779;
constexpr UINT kBinaryDiffers = 1758;
constexpr UINT kIdentical = 1763;
constexpr UINT kCompareFailed = 1767;
constexpr UINT kAllFilesFilter = 1416;

// Keeps comparisons out of a multi-step edit; restores the flag when it ends.
class SuppressRecompare
{
public:
    // The old value is taken before the flag is cleared, so nested objects work: an inner one puts
    // back FALSE, the outermost one the original value. The flag must outlive the object.
    explicit SuppressRecompare(BOOL& flag) : m_flag(flag), m_bWas(flag) { m_flag = FALSE; }
    ~SuppressRecompare() { m_flag = m_bWas; }
    SuppressRecompare(const SuppressRecompare&) = delete;
    SuppressRecompare& operator=(const SuppressRecompare&) = delete;

private:
    BOOL& m_flag;
    BOOL m_bWas;
};

BOOL FileExists(const CString& path)
{
    struct stat status = {};
    return !path.IsEmpty() && ::stat(path, &status) == 0;
}

// A new, empty 0600 file in the temporary folder named after the prefix; empty on failure.
CString MakeWorkCopyName(const char* pszPrefix)
{
    char folder[MAX_PATH] = {};
    const DWORD n = GetTempPath(MAX_PATH, folder);
    // GetTempPath returns 0 on failure and the size it needs when the buffer is too small; either
    // way there is no folder to use.
    if (n == 0 || n >= MAX_PATH)
        return CString();
    // mkstemp writes the final name over the X characters, so the pattern must be writable. It
    // also creates the file, which reserves the name.
    std::string pattern = std::string(folder) + pszPrefix + "XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return CString();
    ::close(fd);
    return CString(pattern.c_str());
}

// Copies the file over the work copy, which stays private (0600) and writable whatever the
// file's own mode.
BOOL CopyOver(const CString& from, const CString& to)
{
    return ::CopyFile(from, to, FALSE) && ::chmod(to, 0600) == 0;
}

// The engine's name of a work copy: the folder joined with the name.
CString EngineName(const CString& path)
{
    CString folder;
    CString name;
    SplitPathName(path, &folder, &name, nullptr);
    // A bare name without a slash is used as it is. Otherwise JoinFolderPath returns a string that
    // is freed here, and the path itself stands in when it returns null.
    if (folder.IsEmpty() && path.Find('/') < 0)
        return name;
    char* joined = JoinFolderPath(folder, name);
    CString result = joined ? CString(joined) : path;
    std::free(joined);
    return result;
}

} // namespace

CMergeDoc::CMergeDoc()
{
    diffs.reserve(64);
}

CMergeDoc::~CMergeDoc()
{
    // The shared pointer is cleared only if it still names this document, as another one may have
    // taken its place.
    if (auto* pMain = AMergeShellServices::Get(); pMain && pMain->m_pMergeDoc == this)
        pMain->m_pMergeDoc = nullptr;
    DeleteWorkCopies();
}

// ---- Comparison -------------------------------------------------------------------------------------

BOOL CMergeDoc::Recompare()
{
    // TRUE means that differences were found or that comparing is switched off. Identical files,
    // binary files and failures all give FALSE, so FALSE alone does not tell of an error.
    if (!recompareEnabled)
        return TRUE;
    recompareDue = FALSE;
    lastCompareTime = std::chrono::steady_clock::now();

    // Taking the fillers out is no change by the user, so both modified flags are noted and put
    // back around it.
    const BOOL bLeftModified = leftBuffer.IsModified();
    const BOOL bRightModified = rightBuffer.IsModified();
    leftBuffer.RemoveFillerLines();
    rightBuffer.RemoveFillerLines();
    leftBuffer.SetModified(bLeftModified);
    rightBuffer.SetModified(bRightModified);

    // In the first comparison the names are empty and the copies are made from the files below.
    // Later ones write the buffers' current text, so unsaved edits are compared too; the FALSE
    // leaves the sides marked as modified.
    if (!leftWorkCopy.IsEmpty() && !rightWorkCopy.IsEmpty())
    {
        leftBuffer.SaveWithoutFillers(leftWorkCopy, -1, FALSE);
        rightBuffer.SaveWithoutFillers(rightWorkCopy, -1, FALSE);
    }
    if (!WorkCopiesExist() && !CreateWorkCopies(leftPath, rightPath))
        return FALSE;

    diffs.clear();
    diffCount = 0;
    selectedDiff = -1;

    FileSide sides[2] = {};
    const CString names[2] = {EngineName(leftWorkCopy), EngineName(rightWorkCopy)};
    BOOL bFailed = FALSE;
    for (int i = 0; i < 2; ++i)
    {
        sides[i].name = names[i];
        // Both files are tried even when the first fails, so that each failure is reported. A
        // descriptor below 0 is skipped when closing.
        sides[i].desc = ::open(i == 0 ? leftWorkCopy : rightWorkCopy, O_RDONLY | O_CLOEXEC);
        if (sides[i].desc < 0)
        {
            ReportFileError(sides[i].name);
            bFailed = TRUE;
        }
    }
    int nBinary = 0;
    if (!bFailed)
    {
        int nEngineFailed = 0;
        EditRun* script = CompareSides(sides, &nBinary, &nEngineFailed);
        bFailed = nEngineFailed != 0;
        for (EditRun* run = script; run; run = run->next)
        {
            // The run is cut from the list while it is summarised, so that SummarizeRun sees it
            // alone. The link must be put back, because this loop and the freeing loop below both
            // follow it.
            EditRun* next = run->next;
            run->next = nullptr;
            int first0 = 0, last0 = 0, first1 = 0, last1 = 0, deleted = 0, inserted = 0;
            SummarizeRun(run, &first0, &last0, &first1, &last1, &deleted, &inserted);
            run->next = next;
            if (deleted == 0 && inserted == 0)
                continue;
            const DiffKind kind = deleted && inserted ? DiffKind::Changed
                                  : deleted           ? DiffKind::LeftOnly
                                                      : DiffKind::RightOnly;
            int leftA = 0, leftB = 0, rightA = 0, rightB = 0;
            ToRealLines(&sides[0], first0, last0, &leftA, &leftB);
            ToRealLines(&sides[1], first1, last1, &rightA, &rightB);
            AppendDifference(leftA - 1, leftB - 1, rightA - 1, rightB - 1, kind);
        }
        while (script)
        {
            EditRun* next = script->next;
            std::free(script);
            script = next;
        }
        // The side whose file ends with a line end has an empty last buffer line: it joins the
        // last difference when the other file lacks the final line end.
        if (diffCount > 0 && sides[0].missingNewline != sides[1].missingNewline)
        {
            // Take "a", "b" with a final line end on the left against "a", "c" without one on the
            // right. The left range 1 to 1 becomes 1 to 2, and AlignBuffers gives the right side
            // one filler for it.
            DiffBlock& last = diffs[static_cast<size_t>(diffCount - 1)];
            if (sides[1].missingNewline)
                ++last.leftEnd;
            else
                ++last.rightEnd;
        }
    }
    FreeSides(sides);
    for (FileSide& side : sides)
        if (side.desc >= 0 && ::close(side.desc) != 0)
            ReportFileError(side.name);

    if (diffCount > 0)
    {
        // Aligning inserts lines, so the panes are attached again afterwards to take up the new
        // line numbers.
        AlignBuffers();
        for (int nPane = 0; nPane < 2; ++nPane)
            if (auto* pPane = dynamic_cast<CMergeEditView*>(GetPane(nPane)))
                pPane->ReattachAfterAlign();
        return TRUE;
    }
    if (nBinary)
        AfxMessageBox(kBinaryDiffers, MB_OK | MB_ICONINFORMATION);
    else if (bFailed)
        AfxMessageBox(kCompareFailed, MB_OK | MB_ICONERROR);
    else
        AfxMessageBox(kIdentical, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

BOOL CMergeDoc::AppendDifference(int nLeftBegin, int nLeftEnd, int nRightBegin, int nRightEnd, DiffKind kind)
{
    try
    {
        DiffBlock block;
        block.leftBegin = nLeftBegin;
        block.leftEnd = nLeftEnd;
        block.rightBegin = nRightBegin;
        block.rightEnd = nRightEnd;
        block.kind = kind;
        // Drops entries beyond the count, so the new block lands at index diffCount. The count
        // goes up only after the block is stored; if storing throws, it still matches the list.
        diffs.resize(static_cast<size_t>(diffCount));
        diffs.push_back(block);
    }
    catch (const std::exception& e)
    {
        AfxMessageBox(CString(e.what()).Left(1024), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    ++diffCount;
    return TRUE;
}

void CMergeDoc::AlignBuffers()
{
    selectedDiff = -1;
    int leftAdded = 0;
    int rightAdded = 0;
    auto flag = [](CMergeTextBuffer& buffer, int nLine, DWORD dwFlag)
    {
        if (nLine >= 0 && nLine < buffer.GetLineCount())
            buffer.SetLineFlag(nLine, dwFlag, TRUE, FALSE, FALSE);
    };
    auto filler = [&](CMergeTextBuffer& buffer, int nLine, DWORD dwFlag)
    {
        buffer.InsertEmptyLine("", 0, nLine);
        flag(buffer, nLine, dwFlag);
    };
    for (int d = 0; d < diffCount; ++d)
    {
        DiffBlock& b = diffs[static_cast<size_t>(d)];
        switch (b.kind)
        {
        case DiffKind::LeftOnly:
        case DiffKind::RightOnly:
        {
            // The side that has the lines flags them; the other side gets as many fillers.
            const BOOL bLeftHas = b.kind == DiffKind::LeftOnly;
            // A filler gets the same flag as the line opposite, so the flag names the side that
            // has the text, not the buffer it is set in.
            const DWORD dwFlag = bLeftHas ? LINE_LEFT_ONLY : LINE_RIGHT_ONLY;
            CMergeTextBuffer& own = bLeftHas ? leftBuffer : rightBuffer;
            CMergeTextBuffer& other = bLeftHas ? rightBuffer : leftBuffer;
            int& ownAdded = bLeftHas ? leftAdded : rightAdded;
            int& otherAdded = bLeftHas ? rightAdded : leftAdded;
            int& ownShownBegin = bLeftHas ? b.leftShownBegin : b.rightShownBegin;
            int& ownShownEnd = bLeftHas ? b.leftShownEnd : b.rightShownEnd;
            int& otherShownBegin = bLeftHas ? b.rightShownBegin : b.leftShownBegin;
            int& otherShownEnd = bLeftHas ? b.rightShownEnd : b.leftShownEnd;
            ownShownBegin = (bLeftHas ? b.leftBegin : b.rightBegin) + ownAdded;
            ownShownEnd = (bLeftHas ? b.leftEnd : b.rightEnd) + ownAdded;
            (bLeftHas ? b.leftFillerBegin : b.rightFillerBegin) = -1;
            for (int i = ownShownBegin; i <= ownShownEnd; ++i)
                flag(own, i, dwFlag);
            otherShownBegin = (bLeftHas ? b.rightBegin : b.leftBegin) + otherAdded;
            otherShownEnd = otherShownBegin + (ownShownEnd - ownShownBegin);
            (bLeftHas ? b.rightFillerBegin : b.leftFillerBegin) = otherShownBegin;
            for (int i = otherShownBegin; i <= otherShownEnd; ++i, ++otherAdded)
                filler(other, i, dwFlag);
            break;
        }
        case DiffKind::Changed:
        {
            // The number of lines the right has more than the left. For left 2 to 3 and right 2 to
            // 5 it is 3 - 1 = 2: the left gets fillers at 4 and 5, and its shown end moves from 3
            // to 5, level with the right. A negative value pads the right in the same way.
            const int n = (b.rightEnd - b.rightBegin) - (b.leftEnd - b.leftBegin);
            b.leftShownBegin = b.leftBegin + leftAdded;
            b.leftShownEnd = b.leftEnd + leftAdded;
            for (int i = b.leftShownBegin; i <= b.leftShownEnd; ++i)
                flag(leftBuffer, i, LINE_DIFFERS);
            if (n > 0)
            {
                b.leftFillerBegin = b.leftShownEnd + 1;
                b.rightFillerBegin = -1;
                for (int k = 0; k < n; ++k, ++leftAdded)
                    filler(leftBuffer, ++b.leftShownEnd, LINE_RIGHT_ONLY);
            }
            b.rightShownBegin = b.rightBegin + rightAdded;
            b.rightShownEnd = b.rightEnd + rightAdded;
            for (int i = b.rightShownBegin; i <= b.rightShownEnd; ++i)
                flag(rightBuffer, i, LINE_DIFFERS);
            if (n < 0)
            {
                b.rightFillerBegin = b.rightShownEnd + 1;
                b.leftFillerBegin = -1;
                for (int k = 0; k < -n; ++k, ++rightAdded)
                    filler(rightBuffer, ++b.rightShownEnd, LINE_LEFT_ONLY);
            }
            break;
        }
        default:
            break;
        }
    }
    leftBuffer.SetReadOnly(FALSE);
    rightBuffer.SetReadOnly(FALSE);
}

void CMergeDoc::RefreshComparison()
{
    if (!recompareEnabled)
        return;
    Recompare();
    UpdateAllPanes();
}

void CMergeDoc::RecompareIfDue()
{
    if (!recompareDue)
        return;
    recompareDue = FALSE;
    if (std::chrono::steady_clock::now() - lastCompareTime > std::chrono::seconds(1))
        RefreshComparison();
}

int CMergeDoc::FindDifferenceAtLine(int nLine) const
{
    for (int i = 0; i < diffCount; ++i)
    {
        const DiffBlock& b = diffs[static_cast<size_t>(i)];
        // Testing the left range is enough, since alignment gives both sides the same shown lines.
        // A line outside all the differences yields -1.
        if (b.leftShownBegin <= nLine && nLine <= b.leftShownEnd)
            return i;
    }
    return -1;
}

void CMergeDoc::CopyDifference(BOOL bFromLeft)
{
    {
        // The block must close before RefreshComparison at the end, which would otherwise return
        // at once with comparing still off. Inside it, a comparison would clear diffs and leave
        // the reference b dangling.
        SuppressRecompare suppress(recompareEnabled);
        if (selectedDiff >= 0)
        {
            CMergeTextBuffer& source = bFromLeft ? leftBuffer : rightBuffer;
            CMergeTextBuffer& dest = bFromLeft ? rightBuffer : leftBuffer;
            const BOOL bSourceModified = source.IsModified();
            const DiffBlock& b = diffs[static_cast<size_t>(selectedDiff)];
            const int nBegin = bFromLeft ? b.leftShownBegin : b.rightShownBegin;
            const int nEnd = bFromLeft ? b.leftShownEnd : b.rightShownEnd;
            const int nFiller = bFromLeft ? b.leftFillerBegin : b.rightFillerBegin;
            CView* pDestPane = GetPane(bFromLeft ? 1 : 0);
            auto* pNotify = dynamic_cast<ATextBufferView*>(pDestPane);
            int nLimit = nEnd;
            dest.OpenUndoGroup();
            if (nFiller >= 0)
            {
                // The caret of the active pane leaves the lines about to go.
                CView* pFirst = GetPane(0);
                CFrameWnd* pFrame = pFirst ? pFirst->GetParentFrame() : nullptr;
                if (auto* pActive = dynamic_cast<CMergeEditView*>(pFrame ? pFrame->GetActiveView() : nullptr))
                {
                    const CPoint pt = pActive->GetCursorPos();
                    if (pt.y >= nFiller && pt.y <= nEnd)
                        pActive->SetCursorPos(nFiller == 0
                                                  ? CPoint(std::min(pt.x, pActive->GetLineLength(0)), 0)
                                                  : CPoint(0, nFiller - 1));
                }
                if (nFiller == 0)
                {
                    const int nNext = nEnd + 1;
                    if (nNext < dest.GetLineCount())
                        dest.DeleteText(nullptr, 0, 0, nNext, 0, CE_ACTION_DELETE, FALSE);
                    else
                        dest.DeleteText(nullptr, 0, 0, nEnd, dest.GetLineLength(nEnd), CE_ACTION_DELETE,
                                        FALSE);
                }
                else
                    dest.DeleteText(nullptr, nFiller - 1, dest.GetLineLength(nFiller - 1), nEnd,
                                    dest.GetLineLength(nEnd), CE_ACTION_DELETE, FALSE);
                nLimit = nFiller - 1;
                dest.CloseUndoGroup(pNotify);
                dest.OpenUndoGroup(TRUE);
            }
            for (int i = nBegin; i <= nLimit; ++i)
            {
                // The two lines are about to hold the same text, so the difference marks go from
                // both sides.
                source.SetLineFlag(i, LINE_MERGE_MASK, FALSE, FALSE, FALSE);
                dest.SetLineFlag(i, LINE_MERGE_MASK, FALSE, FALSE, FALSE);
                CString text;
                source.CopyLineText(i, text);
                dest.ReplaceLineText(i, text);
                dest.CloseUndoGroup(pNotify);
                dest.OpenUndoGroup(TRUE);
            }
            // Closes the group left open by the last step above, whether that was the deletion or
            // a copied line.
            dest.CloseUndoGroup(nullptr);
            selectedDiff = -1;
            UpdateAllPanes();
            // Only the destination has changed. The source lost just its line flags, so it gets
            // its earlier modified state back.
            source.SetModified(bSourceModified);
        }
    }
    RefreshComparison();
}

// ---- Saving -------------------------------------------------------------------------------------

BOOL CMergeDoc::WriteSide(CMergeTextBuffer& buffer, const CString& path, BOOL bClearModified)
{
    CString kept;
    // A name in kept means that the text was written but could not take the target's place, and
    // the user is told where it is. Either way the caller gets FALSE and can offer another name.
    if (buffer.SaveWithoutFillers(path, -1, bClearModified, &kept))
        return TRUE;
    if (!kept.IsEmpty())
    {
        CString text;
        text.Format("%s could not be replaced. The saved text is in %s.", path.GetString(), kept.GetString());
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
    }
    return FALSE;
}

BOOL CMergeDoc::SaveSide(const CString& path, BOOL& bSaved, BOOL bLeft)
{
    // The result and bSaved say different things: the result is FALSE when the target check or the
    // backup fails, while bSaved tells whether the text reached a file. Declining another name
    // returns TRUE with bSaved still FALSE.
    bSaved = FALSE;
    CString target = path;
    AMergeShellServices* pMain = AMergeShellServices::Get();
    if (pMain && !pMain->GetSaveAsPath().IsEmpty())
    {
        // A save-as folder takes the file under its own name; any other save-as path is the target.
        const CString& saveAs = pMain->GetSaveAsPath();
        if (ClassifyPath(saveAs) == PATH_FOLDER)
        {
            // For the path /a/x.sql and the save-as folder /b the target becomes /b/x.sql. The
            // extension comes without its dot, so the dot is added back.
            CString name;
            CString extension;
            SplitPathName(path, nullptr, &name, &extension);
            target = saveAs;
            if (!HasTrailingSeparator(target))
                target += "/";
            target += name;
            if (!extension.IsEmpty())
                target += "." + extension;
        }
        else
            target = saveAs;
    }
    // The backup has to be made before the write, which replaces the contents it is meant to keep.
    if (pMain && (!pMain->CheckWritableTarget(target) || !pMain->MakeBackupCopy(target)))
        return FALSE;
    CMergeTextBuffer& buffer = bLeft ? leftBuffer : rightBuffer;
    if (WriteSide(buffer, target, TRUE))
    {
        bSaved = TRUE;
        (bLeft ? leftPath : rightPath) = target;
        if (CView* pPane = GetPane(0))
            if (auto* pFrame = dynamic_cast<CMergeChildFrm*>(pPane->GetParentFrame()))
                pFrame->SetPaneHeader(bLeft ? 0 : 1, target);
        return TRUE;
    }
    // Asks again after each failed attempt and ends when the text is saved or the user declines or
    // cancels the file dialog.
    while (!OfferSaveAs(target, bSaved, bLeft))
    {
    }
    return TRUE;
}

BOOL CMergeDoc::OfferSaveAs(const CString& path, BOOL& bSaved, BOOL bLeft)
{
    bSaved = FALSE;
    CString question;
    question.Format("%s could not be saved.\nWould you like to save it under another name?",
                    path.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return TRUE;
    CString chosen;
    if (!AUtil().ChooseFile(chosen, path, "Save As", kAllFilesFilter, FALSE))
        return TRUE;
    bSaved = WriteSide(bLeft ? leftBuffer : rightBuffer, chosen, TRUE);
    return bSaved;
}

void CMergeDoc::UpdateFolderItem() const
{
    CDirDoc* pFolderDoc = FolderCompareState().m_pFolderDoc;
    if (!pFolderDoc)
        return;
    pFolderDoc->RefreshTimesByPaths(leftPath, rightPath);
    // diffCount is the result of the last comparison, so the folder view's item is marked
    // identical only when that one found no differences.
    if (diffCount == 0)
        pFolderDoc->SetResultByPaths(leftPath, rightPath, ResultIdentical);
}

BOOL CMergeDoc::AskSaveModified()
{
    // FALSE keeps the window open, through CanCloseFrame: it comes from Cancel or from SaveSide
    // returning FALSE. Answering No leaves the side unsaved and does not hold up the closing.
    BOOL bResult = TRUE;
    BOOL bAnySaved = FALSE;
    for (int nSide = 0; nSide < 2; ++nSide)
    {
        const BOOL bLeft = nSide == 0;
        if (!(bLeft ? leftBuffer : rightBuffer).IsModified())
            continue;
        const CString path = bLeft ? leftPath : rightPath;
        CString question;
        question.Format("Save changes to %s?", path.GetString());
        const int nAnswer = AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION);
        BOOL bSaved = FALSE;
        if (nAnswer == IDYES)
        {
            if (!SaveSide(path, bSaved, bLeft))
                bResult = FALSE;
            bAnySaved |= bSaved;
        }
        else if (nAnswer == IDCANCEL)
            bResult = FALSE;
    }
    if (bAnySaved)
        UpdateFolderItem();
    return bResult;
}

void CMergeDoc::OnFileSave()
{
    BOOL bAnySaved = FALSE;
    for (int nSide = 0; nSide < 2; ++nSide)
    {
        const BOOL bLeft = nSide == 0;
        BOOL bSaved = FALSE;
        // An unmodified side is not written, and its bSaved stays FALSE, so the folder view is
        // refreshed only if a file was really saved.
        if ((bLeft ? leftBuffer : rightBuffer).IsModified())
            SaveSide(bLeft ? leftPath : rightPath, bSaved, bLeft);
        bAnySaved |= bSaved;
    }
    if (bAnySaved)
        UpdateFolderItem();
}

void CMergeDoc::OnUpdateDiffStatus(CCmdUI* pCmdUI)
{
    CString text;
    // With 12 differences the text is "12" while none is selected and "Difference 3 of 12" for
    // selectedDiff = 2. Without differences it is empty.
    if (selectedDiff < 0 && diffCount > 0)
        text.Format("%d", diffCount);
    else if (selectedDiff >= 0)
        text.Format("Difference %d of %d", selectedDiff + 1, diffCount);
    pCmdUI->SetText(text);
}

// ---- Work copies ----------------------------------------------------------------------------------

BOOL CMergeDoc::CreateWorkCopies(const CString& leftFile, const CString& rightFile)
{
    // A name that is already set is left alone. If copying fails, the new name is kept, so that
    // DeleteWorkCopies can still remove the file.
    if (leftWorkCopy.IsEmpty())
    {
        leftWorkCopy = MakeWorkCopyName("_LT");
        if (leftWorkCopy.IsEmpty() || !CopyOver(leftFile, leftWorkCopy))
            return FALSE;
    }
    if (rightWorkCopy.IsEmpty())
    {
        rightWorkCopy = MakeWorkCopyName("_RT");
        if (rightWorkCopy.IsEmpty() || !CopyOver(rightFile, rightWorkCopy))
            return FALSE;
    }
    return TRUE;
}

BOOL CMergeDoc::WorkCopiesExist() const
{
    return FileExists(leftWorkCopy) && FileExists(rightWorkCopy);
}

void CMergeDoc::DeleteWorkCopies()
{
    // The name is forgotten only once the file is gone, either deleted now or already missing.
    // After another failure it stays, and a later call tries again.
    for (CString* pName : {&leftWorkCopy, &rightWorkCopy})
        if (!pName->IsEmpty() && (::unlink(*pName) == 0 || errno == ENOENT))
            pName->Empty();
}

// ---- Panes and framework ------------------------------------------------------------------------

CView* CMergeDoc::GetPane(int nPane) const
{
    // Views are counted in the order they joined the document. CMergeChildFrm creates the left one
    // first, so 0 is left and 1 is right; an index beyond the last view gives null.
    POSITION pos = GetFirstViewPosition();
    for (int i = 0; pos; ++i)
    {
        CView* pView = GetNextView(pos);
        if (i == nPane)
            return pView;
    }
    return nullptr;
}

void CMergeDoc::UpdateAllPanes()
{
    UpdateAllViews(nullptr);
}

BOOL CMergeDoc::OnNewDocument()
{
    if (!CSampleDoc::OnNewDocument())
        return FALSE;
    CString title;
    title.LoadString(kTitle);
    CDocument::SetTitle(title);
    leftBuffer.FreeAll();
    rightBuffer.FreeAll();
    leftBuffer.InitNew(0, TRUE);
    rightBuffer.InitNew(0, TRUE);
    return TRUE;
}

void CMergeDoc::DeleteContents()
{
    CSampleDoc::DeleteContents();
    leftBuffer.FreeAll();
    rightBuffer.FreeAll();
    // Emptying the work copy names makes the next comparison start from new copies of the files.
    DeleteWorkCopies();
}

BOOL CMergeDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    (void)pFrame;
    // The shared pane pointers are cleared only once closing is agreed, because after a Cancel the
    // panes stay in use.
    if (!AskSaveModified())
        return FALSE;
    if (auto* pMain = AMergeShellServices::Get())
    {
        pMain->m_pLeftMergePane = nullptr;
        pMain->m_pRightMergePane = nullptr;
    }
    return TRUE;
}

// Nothing goes through the archive: the text is written by the buffers' own saving.
void CMergeDoc::Serialize(CArchive& ar)
{
    (void)ar;
}
