// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the open and save dialog's run behind GetOpenFileName/GetSaveFileName —
// the filters turned into Qt name filters, the checks a choice must pass (the same for a user's
// choice in the Qt dialog and for a test's answer), the result written into OPENFILENAME, and
// FileDialogWidget, the Qt dialog. Used by CFileDialogRun.cpp and the white-box tests.
#pragma once

#include "core/CString.h"
#include "ui/CommDlg.h"

#include <QFileDialog>

#include <utility>
#include <vector>

namespace tarvik::ui
{
// (control id, text) pairs that rename the dialog's buttons and labels (IDOK, IDCANCEL, stc2,
// stc3, stc4 of CFileDialog.h); other ids are ignored.
using FileDialogTexts = std::vector<std::pair<int, CString>>;

// GetOpenFileName (bOpen) or GetSaveFileName with the controls renamed. Any thread.
BOOL RunFileDialog(LPOPENFILENAME lpofn, bool bOpen, const FileDialogTexts& texts);

// One filter of the list: what the user reads and the patterns it stands for ("*.*" is "*").
struct FileFilter
{
    CString strDescription;
    std::vector<CString> patterns;
};

// The filters of a '\0'-separated filter list (see CommDlg.h); an empty list for null. A
// description without patterns gets "*".
std::vector<FileFilter> ParseFileFilters(LPCTSTR lpstrFilter);
// The Qt name filter of a filter: the description with its patterns in the trailing parentheses
// (a trailing group of patterns in the description is replaced, so the patterns shown are the
// ones that apply): "Text (*.txt)", "All Files (*)".
CString ToNameFilter(const FileFilter& filter);

// Everything the dialog runs with, taken from OPENFILENAME.
struct FileDialogSetup
{
    bool bOpen = true;
    DWORD dwFlags = 0;
    HWND hWndOwner = nullptr;
    CString strTitle;      // "Open" / "Save As" when the record has none
    CString strInitialDir; // absolute: lpstrInitialDir, else the initial name's folder, else the
                           // current folder
    CString strFileName;   // the initial name without folder
    CString strDefExt;     // without a leading dot
    std::vector<FileFilter> filters;
    int nFilterIndex = 1; // 1-based, within the filters (1 without filters)
    FileDialogTexts controlTexts;
};
FileDialogSetup MakeFileDialogSetup(const OPENFILENAME& ofn, bool bOpen);

// Makes the chosen names absolute (against strInitialDir), adds the default extension to a name
// without one (open dialogs: only when the name as given does not exist) and checks them as the
// dialog does: the folder must exist (OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST), the file must exist
// (OFN_FILEMUSTEXIST), an existing file may be replaced (OFN_OVERWRITEPROMPT asks). On a failed
// check the user is told in a message box and the result is false (the dialog stays open).
// A name that is a folder, or several names without OFN_ALLOWMULTISELECT or from different
// folders, fail without a box.
bool CheckChosenFiles(const FileDialogSetup& setup, std::vector<CString>& files);

// Writes the checked choice into the record (layout in CommDlg.h) with the chosen filter; false
// with FNERR_BUFFERTOOSMALL (and the size needed in the first two bytes of lpstrFile) when it
// does not fit.
bool WriteChosenFiles(OPENFILENAME& ofn, const std::vector<CString>& files, int nFilterIndex);

// The Qt dialog: configured from the setup; its Open/Save button runs CheckChosenFiles and
// keeps the dialog open when it fails.
class FileDialogWidget : public QFileDialog
{
public:
    FileDialogWidget(QWidget* pParent, const FileDialogSetup& setup);

    // After Accepted: the checked files and the chosen filter (1-based).
    const std::vector<CString>& ChosenFiles() const { return m_chosen; }
    int ChosenFilterIndex() const;

    void accept() override;

private:
    FileDialogSetup m_setup;
    std::vector<CString> m_chosen;
};
} // namespace tarvik::ui
