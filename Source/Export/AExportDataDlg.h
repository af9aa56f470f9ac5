// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AExportDataDlg (template 30032 "Export datas to file ..."), the export dialog the
// result view's Export command opens. The user picks the format (comma, tab or other delimited
// text, HTML table, INSERT script, Excel workbook), the file, the delimiter, the table name and
// whether the file goes into a zip archive beside it. OK checks the input, settles the file and
// archive names, runs the matching export writer with a progress window and reports the count
// in the output bar; the dialog stays open when the export failed. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"

class AConnection;
class AExport;
class CMyGridView;
class CSampleView;

class AExportDataDlg : public ADialog
{
    DECLARE_DYNAMIC(AExportDataDlg)
public:
    enum : UINT
    {
        IDD = 30032,
        kAsciiId = 1090,
        kTabId = 1696,
        kFixedId = 1698,
        kOtherId = 1092,
        kHtmlId = 1691,
        kInsertId = 1692,
        kExcelId = 1693,
        kDelimiterId = 1694,
        kZipId = 1398,
        kTableId = 1697,
        kFileId = 1006,
        kFileButtonId = 1695,
    };

    explicit AExportDataDlg(CWnd* pParent = nullptr);
    ~AExportDataDlg() override;

    // The connection the export may run the grid's statement again on (may be null).
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    // The result view to export and the SQL editor of the same window.
    void SetViews(CMyGridView* pView, CSampleView* pEditorView)
    {
        m_pView = pView;
        m_pEditorView = pEditorView;
    }
    // Checks one format radio and clears the others; updates the controls.
    void SelectFormat(UINT nId);
    // The file name with the format's extension appended when it has none.
    CString AppendDefaultExtension(const CString& fileName) const;
    // The records the last export wrote.
    int GetExportedCount() const { return m_nExported; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateControls();
    void OnBrowseFile();
    // The writer of the checked format, or null with "Unsupported export type.".
    AExport* CreateWriter();
    UINT CheckedFormat() const;

    AConnection* m_pConnection = nullptr;
    CMyGridView* m_pView = nullptr;
    CSampleView* m_pEditorView = nullptr;
    int m_nExported = 0;
};
