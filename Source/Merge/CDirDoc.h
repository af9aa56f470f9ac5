// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirDoc, the document of the folder compare window (template 61). It owns
// the DiffContext of the comparison shown, runs it and fills the list of the window's CDirView with
// the items the main window's display flags let through. There is at most one; the main window
// keeps it in FolderCompareState().m_pFolderDoc, which the destructor clears.
#pragma once

#include "Merge/CompareItem.h"
#include "Merge/FolderDisplayFlags.h"

#include "core/Position.h"
#include "ui/CDocument.h"

#include <cstdint>

class CDirView;
class DiffContext;

class CDirDoc : public CDocument
{
    DECLARE_DYNCREATE(CDirDoc)

public:
    ~CDirDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    // Deletes the current context and takes ownership of this one.
    void SetContext(DiffContext* context);
    DiffContext* GetContext() const { return m_context; }
    // Empties the list, compares the roots, writes "Results for %1 and %2" to the frame's status
    // bar and refills the rows (FillList); the context must be set. Returns what ComparePair
    // returned.
    int RunCompare();
    // Rebuilds every row from the context in the order of its list, for the items the main
    // window's display flags let through; nothing without a context or a view.
    void FillList();
    // Re-reads the times of the row's item from the files and shows them; the context keeps the
    // times it had.
    void RefreshRow(int row);
    // Writes the result text, picture and both date columns of the row from the item.
    void ShowItemResult(int row, const CompareItem& item);
    // The item of the file pair (same folders and name, case counting) gets the result, or its
    // times re-read from the files; its row, when it has one, is rewritten. FALSE when the two
    // names differ or no item matches.
    BOOL SetResultByPaths(const char* leftPath, const char* rightPath, int result);
    BOOL RefreshTimesByPaths(const char* leftPath, const char* rightPath);
    // The first view that is a CDirView, else the first view.
    CView* GetListView() const;
    // The previous view.
    CDirView* SetView(CDirView* view);
    CDirView* GetView() const { return m_view; }

protected:
    CDirDoc() = default;

private:
    // The position of the pair's item (same folders and name), or null.
    POSITION FindItemByPaths(const char* leftPath, const char* rightPath) const;

    DiffContext* m_context = nullptr; // owned
    CDirView* m_view = nullptr;       // not owned
};

// The text of the "Directory" column after its ".", or null when the item gets no row under the
// display flags.
const char* GetVisibleSubfolder(const CompareItem& item, int leftRootLength, int rightRootLength,
                                const FolderDisplayFlags& flags);
// True when the flags hide backups and the name ends in ".bak", case ignored.
BOOL IsHiddenBackup(const CompareItem& item, const FolderDisplayFlags& flags);
// A time in the platform's local date-and-time format (no time at midnight); "---" for null.
CString FormatItemTime(const int64_t* time);
// Re-reads both times from the files (0 for a missing file).
void ReadItemTimes(CompareItem& item);
