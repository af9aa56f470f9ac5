// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeDoc, the document of the file compare window (template 62). It
// holds the left and the right file in two text buffers, compares them through the line
// comparison engine from work copies of the current text, keeps the differences, inserts filler
// lines so that both panes show corresponding lines at the same line number, copies a difference
// from one side to the other and saves each side without its fillers. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleDoc.h"
#include "Merge/CMergeTextBuffer.h"
#include "Merge/DiffBlock.h"

#include <chrono>
#include <list>
#include <vector>

class CCmdUI;
class CView;

class CMergeDoc : public CSampleDoc
{
    DECLARE_DYNCREATE(CMergeDoc)

public:
    // Commands and indicators.
    static constexpr UINT kSaveCommand = 57603;
    static constexpr UINT kDiffStatusIndicator = 6;

    ~CMergeDoc() override;

    CMergeTextBuffer leftBuffer{this, TRUE};
    CMergeTextBuffer rightBuffer{this, FALSE};
    std::vector<DiffBlock> diffs; // the differences, ascending; the first diffCount are valid
    int diffCount = 0;
    int selectedDiff = -1;
    CString leftPath;
    CString rightPath;
    std::list<CView*> editOrder; // panes in the order their edits opened an undo group (not owned)
    std::list<CView*>::iterator editPos = editOrder.begin();
    CString rightWorkCopy;
    CString leftWorkCopy;
    BOOL recompareEnabled = TRUE;
    BOOL recompareDue = FALSE;
    std::chrono::steady_clock::time_point lastCompareTime{}; // start of the last comparison

    // ---- Comparison ----
    // Compares the two buffers and rebuilds the differences and the alignment. TRUE when there is
    // at least one difference; FALSE after "Binary files are different", "The selected files are
    // identical." or "An error occurred while comparing the files.", or without a message when
    // the work copies cannot be made. TRUE, doing nothing, while comparing is suppressed.
    BOOL Recompare();
    // Recompare, then update the views, when comparing is not suppressed.
    void RefreshComparison();
    void MarkRecompareDue() { recompareDue = TRUE; }
    // When a comparison was postponed: compare if more than a second passed since the last one.
    void RecompareIfDue();
    // Inserts the filler lines and sets the line flags for diffs; no difference selected after.
    void AlignBuffers();
    // Adds a block; FALSE after a message when memory ran out.
    BOOL AppendDifference(int nLeftBegin, int nLeftEnd, int nRightBegin, int nRightEnd, DiffKind kind);

    // ---- Differences ----
    int GetSelectedDiff() const { return selectedDiff; }
    // An index below 0 or not below diffCount selects none.
    void SetSelectedDiff(int nDiff) { selectedDiff = nDiff >= 0 && nDiff < diffCount ? nDiff : -1; }
    // The first difference whose left shown lines hold the line, or -1.
    int FindDifferenceAtLine(int nLine) const;
    // Copies the selected difference left to right (bFromLeft) or right to left, then compares.
    void CopyDifference(BOOL bFromLeft);

    // ---- Saving ----
    // Saves one side to the path (the save-as folder or path of the main window when set); on a
    // failure offers another name until the user declines or such a save succeeds.
    BOOL SaveSide(const CString& path, BOOL& bSaved, BOOL bLeft);
    // Asks whether to save under another name; TRUE when the question is over (No, a cancelled
    // file dialog, or a good save), FALSE when a save under the chosen name failed.
    BOOL OfferSaveAs(const CString& path, BOOL& bSaved, BOOL bLeft);
    // Asks for each changed side whether to save it; FALSE after a Cancel or a failed save.
    BOOL AskSaveModified();
    // After a side was saved: the open folder compare window re-reads the pair's times and,
    // with no difference left, marks the pair identical.
    void UpdateFolderItem() const;

    // ---- Work copies ----
    BOOL CreateWorkCopies(const CString& leftFile, const CString& rightFile);
    BOOL WorkCopiesExist() const;
    void DeleteWorkCopies();

    // The first and second pane of the document (null before they exist).
    CView* GetPane(int nPane) const;
    void UpdateAllPanes();

    // ---- Framework ----
    BOOL OnNewDocument() override;
    void DeleteContents() override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    BOOL SaveModified() override { return TRUE; }
    void Serialize(CArchive& ar) override;

    afx_msg void OnFileSave();
    afx_msg void OnUpdateDiffStatus(CCmdUI* pCmdUI);

protected:
    CMergeDoc();

    // Saves the buffer to the path, and tells the user where the text is when only the rename
    // over the target failed.
    BOOL WriteSide(CMergeTextBuffer& buffer, const CString& path, BOOL bClearModified);

    DECLARE_MESSAGE_MAP()
};
