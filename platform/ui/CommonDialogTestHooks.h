// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: answering the common dialogs (open and save file, folder chooser,
// colour, font, print) and reading what each was asked. Only tests use this header. No Qt.
//
// A dialog asks, in this order: the first answer queued for its kind, then the hook; an answer
// with nResult 0 lets it go on. Then, when a user can see windows, the real dialog; on a headless
// platform (offscreen) without an answer the dialog ends with Cancel at once, so no test ever
// waits on it. An answer goes through the checks a user's choice goes through (the default
// extension, OFN_FILEMUSTEXIST, OFN_PATHMUSTEXIST, OFN_OVERWRITEPROMPT through a message box):
// when the dialog refuses it, it asks again (nAttempt counts up) and ends with Cancel when no
// further answer comes. Every ask is recorded.
#pragma once

#include "core/CString.h"
#include "core/WinStyles.h"
#include "core/WinTypes.h"
#include "ui/WinGdi.h"

#include <functional>
#include <utility>
#include <vector>

// Dialog kinds.
#define AFX_DLG_OPEN 1         // CFileDialog / GetOpenFileName
#define AFX_DLG_SAVE 2         // CFileDialog / GetSaveFileName
#define AFX_DLG_FOLDER 3       // SHBrowseForFolder
#define AFX_DLG_COLOR 4        // CColorDialog / ChooseColor
#define AFX_DLG_FONT 5         // CFontDialog / ChooseFont
#define AFX_DLG_PRINT 6        // CPrintDialog / PrintDlg (DoModal; GetDefaults asks nobody)
#define AFX_DLG_PAGESETUP 7    // CPageSetupDialog
#define AFX_DLG_PRINTPREVIEW 8 // AfxPrintPreview (the view's print preview)

// What a dialog was asked, as it would show it.
struct AFX_COMMONDIALOG_REQUEST
{
    int nKind = 0;
    int nAttempt = 0;  // 0, then 1, 2 ... after answers the dialog refused
    CString strTitle;  // the title shown (defaults filled in)
    DWORD dwFlags = 0; // OFN_, BIF_, CC_, CF_ or PD_ flags as given

    // Files and folders
    CString strInitialDir;            // the folder it opens in; the folder chooser: the selection
                                      // its callback made at BFFM_INITIALIZED (empty without one)
    CString strFileName;              // the initial file name
    CString strDefExt;                // without the dot
    std::vector<CString> nameFilters; // the filters as Qt name filters: "Text (*.txt)"
    int nFilterIndex = 1;             // 1-based, the filter shown first
    std::vector<std::pair<int, CString>> controlTexts; // buttons and labels renamed: (id, text)

    // Colour and font
    COLORREF crColor = 0;               // the initial colour (the font's text colour)
    std::vector<COLORREF> customColors; // the 16 custom colours
    LOGFONT logFont{};                  // the initial font

    // Print
    int nFromPage = 0;
    int nToPage = 0;
    int nMinPage = 0;
    int nMaxPage = 0;
    int nCopies = 1;

    // Page set-up, in the dialog's units: the paper ({0, 0}: the printer's) and the margins
    RECT rcMargins = {0, 0, 0, 0};
    SIZE sizePaper = {0, 0};
};

// A test's answer. Fields that do not apply to the dialog's kind are ignored.
struct AFX_COMMONDIALOG_ANSWER
{
    int nResult = 0; // IDOK or IDCANCEL; 0: no answer, the dialog goes on as without one

    // Files: the chosen files (several for OFN_ALLOWMULTISELECT), absolute or relative to the
    // folder the dialog opened in; the folder chooser: the chosen folder (empty: an item that is
    // no file-system folder).
    std::vector<CString> paths;
    int nFilterIndex = 0; // the filter the user left selected (1-based); 0 keeps the first one

    COLORREF crColor = CLR_INVALID;     // the chosen colour (fonts: the text colour); CLR_INVALID
                                        // keeps the initial one
    std::vector<COLORREF> customColors; // when not empty, the custom colours the user left
    LOGFONT logFont{};                  // the chosen font; an empty face name keeps the initial

    // Print: PD_ALLPAGES, PD_SELECTION or PD_PAGENUMS (-1 keeps the dialog's); the range, copies
    // (0 keeps) and, for tests, a PDF file the printer DC writes to instead of a printer.
    int nPrintRange = -1;
    int nFromPage = 0;
    int nToPage = 0;
    int nCopies = 0;
    CString strOutputFile;

    // Page set-up: the margins and paper the user left (a zero paper size keeps the initial one)
    RECT rcMargins = {0, 0, 0, 0};
    SIZE sizePaper = {0, 0};
};

// The answer for a dialog: called on the user-interface thread.
typedef std::function<AFX_COMMONDIALOG_ANSWER(const AFX_COMMONDIALOG_REQUEST& request)> AFX_COMMONDIALOG_HOOK;
// Installs the hook (an empty function removes it); returns the one installed before.
AFX_COMMONDIALOG_HOOK AfxSetCommonDialogHook(AFX_COMMONDIALOG_HOOK hook);

// Queues an answer for the next dialog of that kind (first queued, first used). Thread-safe.
void AfxQueueCommonDialogAnswer(int nKind, const AFX_COMMONDIALOG_ANSWER& answer);
// Short forms: OK with these files or this folder; Cancel.
void AfxQueueCommonDialogOk(int nKind, const std::vector<CString>& paths = {});
void AfxQueueCommonDialogCancel(int nKind);
// Drops every queued answer.
void AfxClearCommonDialogAnswers();

struct AFX_COMMONDIALOG_RECORD
{
    AFX_COMMONDIALOG_REQUEST request;
    int nResult = 0;     // IDOK, IDCANCEL, or 0 when the dialog refused the answer and asked again
    BOOL bShown = FALSE; // the real dialog was shown
};
// Every ask since the last clear, oldest first. Thread-safe.
std::vector<AFX_COMMONDIALOG_RECORD> AfxGetCommonDialogRecords();
void AfxClearCommonDialogRecords();
