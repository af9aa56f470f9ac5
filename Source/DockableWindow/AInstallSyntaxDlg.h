// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInstallSyntaxDlg (template 30047), "Install syntax highlighting files", opened by
// the main frame's command 8874. It lists the entries of SYNTAX.XML in the application's
// ASyntaxClass (keyword file, filter, description, enable mark) and adds, applies, enables,
// disables and deletes them, each change written to SYNTAX.XML at once; a new entry gets its
// keyword file from a skeleton completed by the store. Edit opens the entry's keywords in
// AInstallSyntaxDefDlg. "Load from" imports the syntax file of another editor (EditPlus ".stx",
// TextPad ".syn", UltraEdit ".txt"; CSV reads nothing) into a new entry (AInstallSyntaxDlgImport.cpp).
// Entry file names are plain names inside the syntax folder. Modal; user-interface thread only.
//
// The skeleton of a new keyword file (every line ended by a line feed; <TAB> a tab):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <!-- edited with TarvikSQL 1.20 -->
//   <!DOCTYPE SyntaxHighlightingDefinition SYSTEM "definition.dtd">
//   <SyntaxHighlightingDefinition>
//   <TAB><Version>1.20</Version>
//      <KeywordEntries/>                                      (three blanks)
//   <TAB><CaseSensitive> </CaseSensitive>   ... <LineComment>, <BlockCommentOn>,
//                                               <BlockCommentOff>, <ExtendedSyntax>, one blank each
//   </SyntaxHighlightingDefinition>
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

#include "core/CStringArray.h"

#include <initializer_list>

class ASyntaxClass;

class AInstallSyntaxDlg : public ADialog
{
    DECLARE_DYNAMIC(AInstallSyntaxDlg)
public:
    enum : UINT
    {
        IDD = 30047,
        kHelpId = 38000,
        kListId = 1978,
        kNewId = 1632,
        kEnableId = 1631,
        kDisableId = 1633,
        kEditId = 1395,
        kDeleteId = 1976,
        kLoadFromId = 1979,
        kSyntaxFileId = 1491,
        kExtensionsId = 1489,
        kDescriptionId = 1490,
        kApplyId = 1977,
        kEnabledImage = 56,
        kDisabledImage = 79,
    };
    // The file types of the import's file dialog, in the order of its filter (string 1855).
    enum ForeignType : int
    {
        kCsvType = 1,
        kEditPlusType = 2,
        kTextPadType = 3,
        kUltraEditType = 4,
    };

    // What a reader found in a foreign syntax file.
    struct ImportedSyntax
    {
        CString strTitle;           // the language's name; becomes the description
        CString strExtensions;      // becomes the filter
        CString strLineComment;     // LineComment
        CString strBlockCommentOn;  // BlockCommentOn
        CString strBlockCommentOff; // BlockCommentOff
        BOOL bCaseSensitive = TRUE; // CaseSensitive "1" / "0"
        CStringArray keywords;      // in file order, duplicates kept
    };

    explicit AInstallSyntaxDlg(CWnd* pParent = nullptr);

    // Adds an entry from the three fields (question 1850, a unique name); writes SYNTAX.XML and
    // the new keyword file. After a name clash baseName is the changed name without extension.
    BOOL AddSyntaxEntry(CString& baseName);
    // Writes the keyword file of a new entry: baseName upper-cased with ".XML" in the syntax
    // folder, the skeleton completed from the keyword definition in memory. strPath is the
    // entry's path in the folder (its file name is shown in question 1654).
    void CreateKeywordFile(const CString& strPath, const CString& baseName);
    // Reads the file whole (CR LF read as LF; NUL and the other control characters but tab and
    // line ends left out), empties the keyword definition in memory and runs the reader of the
    // type (never chosen by the file's extension).
    BOOL ImportForeignSyntaxFile(int nFileType, const CString& strPath);
    // The readers: fill the import record from the text and install it as a new entry.
    BOOL ImportCsv(const CString& strPath, const CString& text);
    BOOL ImportEditPlus(const CString& strPath, const CString& text);
    BOOL ImportTextPad(const CString& strPath, const CString& text);
    BOOL ImportUltraEdit(const CString& strPath, const CString& text);
    // Puts the import record into the keyword definition in memory and adds its entry named
    // after the file ("C.XML" for c.stx); baseName as AddSyntaxEntry gives it.
    BOOL InstallImportedDefinition(const CString& strPath, CString& baseName);
    ImportedSyntax& GetImported() { return m_imported; }

    // The parsing of each format alone, for the readers and their tests. FALSE where the reader
    // installs nothing (an empty EditPlus or TextPad text, a TextPad text without "[Syntax]").
    static BOOL ReadEditPlus(const CString& text, ImportedSyntax& out);
    static BOOL ReadTextPad(const CString& text, ImportedSyntax& out);
    static BOOL ReadUltraEdit(const CString& text, ImportedSyntax& out);

    // The import's file dialog (title 1854, filter 1855, first type selected). The chosen type
    // (1 to 4), 0 on Cancel.
    static int ChooseForeignSyntaxFile(CWnd* pParent, CString& strPath);
    // An entry's keyword file name: not empty, no "/", "\\", "..", nor control characters.
    static BOOL IsPlainFileName(const CString& strName);
    // Writes the skeleton (above) to the path; FALSE when the file cannot be written.
    static BOOL WriteKeywordSkeleton(const CString& strPath);

    // The steps of the dialog, public for its tests as well as its handlers.
    void FillSyntaxList();
    void ShowSelectedSyntax();
    void SelectRow(int nRow);
    void OnApply();
    void OnEnable();
    void OnDisable();
    void OnNew();
    void OnDelete();
    void OnEdit();
    void OnLoadFrom();

    AListCtrl& GetList() { return m_list; }
    const DWORD* GetHelpIDs() override;

    // ---- Shared with the definition dialog ----
    // The application's syntax store; null without one.
    static ASyntaxClass* GetAppSyntax();
    // Anchors each control of the dialog that exists.
    static void AnchorControls(ResizableDialog& dlg, std::initializer_list<int> ids, CSize topLeft,
                               CSize bottomRight);
    static void EnableControl(CWnd& dlg, int nId, BOOL bEnable);
    // Full-row selection, tool tips, the work bar's images and four columns, the last stretched.
    static void SetUpList(AListCtrl& list, const CString (&titles)[4], const int (&widths)[4]);
    // Selects the row (when it exists) and scrolls it into view.
    static void SelectListRow(AListCtrl& list, int nRow);
    // The application's file-dialog folder; empty without one.
    static CString FileDialogFolder();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    static ASyntaxClass* Syntax() { return GetAppSyntax(); }
    // Sets the entry's enable flag, saves and shows the row again.
    void SetEntryFlag(const char* pszFlag);
    void SaveAndSelect(int nRow);
    // Installs the import record; when it was installed, shows the reminder (0: none).
    BOOL InstallWithReminder(const CString& strPath, UINT nReminder);
    void EnableButton(int nId, BOOL bEnable) { EnableControl(*this, nId, bEnable); }
    CString FieldText(int nId)
    {
        CString text;
        GetItemText(nId, text);
        return text;
    }

    AListCtrl m_list;
    BOOL m_bFilling = FALSE; // selection notifications are ignored while set
    ImportedSyntax m_imported;
};
