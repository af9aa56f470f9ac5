// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AExportDataDlg, the export dialog (see AExportDataDlg.h).
#include "Export/AExportDataDlg.h"
#include "core/FileNames.h"

#include "Services/AMainFrameServices.h"
#include "ResultView/CMyGridView.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/AMessage.h"
#include "Excel/AExcel.h"
#include "Export/ADelimitedCSVExport.h"
#include "Export/AExcelExport.h"
#include "Export/AHTMLExport.h"
#include "Export/AInsertExport.h"

#include "core/StringTable.h"
#include "ui/CFileDialog.h"

#include <memory>
#include <unistd.h>

namespace
{
constexpr UINT kHelpId = 20000;
constexpr UINT kProgressIcon = 5289;
constexpr UINT kProgressCaption = 1647; // "Exporting records"
constexpr UINT kProgressMessage = 1648; // "Exporting the listed records"
constexpr UINT kCancelQuestion = 1649;  // "Cancel export operation ?"
constexpr UINT kInvalidFileName = 1650; // "Please enter a valid filename."
constexpr UINT kNoDelimiter = 1651;     // "Please enter a character for the delimiter."
constexpr UINT kExported = 1653;        // "%i record(s) exported ..."
constexpr UINT kNoTableName = 1655;     // "Please enter a valid tablename for the insert script."
// The placeholder takes the archive path through Format in OnOK, so a changed text must keep
// exactly one %s, just as kExported must keep its single %i for the int count.
constexpr UINT kZipExists = 1656;       // "Zip file %s already exists. ..."
constexpr UINT kZipNotDeleted = 1657;   // "Could not delete ZIP file."

// SelectFormat, CheckedFormat and the click test in OnCommand all walk this table. A format left
// out of it would get no click handling here, would not be cleared when another is picked and
// would never be reported as checked.
const UINT kFormats[] = {AExportDataDlg::kAsciiId, AExportDataDlg::kTabId,  AExportDataDlg::kFixedId,
                         AExportDataDlg::kOtherId, AExportDataDlg::kHtmlId, AExportDataDlg::kInsertId,
                         AExportDataDlg::kExcelId};

// May return null; the callers test the result before they use it.
ATarvikAppServices* tarvikApp()
{
    return TarvikApp();
}
// The result view's Export data to ... opens this dialog on the view and the editor of its window.
[[maybe_unused]] const bool kExportDialogInstalled = []
{
    // Runs while static objects are initialised, which registers the dialog without any explicit
    // call; the bool only gives the lambda a place to run. The dialog lives on the stack and
    // DoModal blocks, so the view pointers it holds are used only during this call.
    CMyGridView::SetExportDialog(
        [](CMyGridView& view, CSampleView& editorView)
        {
            AExportDataDlg dialog;
            dialog.SetConnection(view.GetOwnConnection());
            dialog.SetViews(&view, &editorView);
            dialog.DoModal();
        });
    return true;
}();
} // namespace

IMPLEMENT_DYNAMIC(AExportDataDlg, ADialog)

AExportDataDlg::AExportDataDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

AExportDataDlg::~AExportDataDlg() = default;

BOOL AExportDataDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    SelectFormat(kAsciiId);
    if (CWnd* pFixed = GetDlgItem(kFixedId))
        pFixed->EnableWindow(FALSE); // there is no writer for fixed-size text
    // The limit keeps typed input to one character, so OnOK only has to test the delimiter for
    // empty.
    if (auto* pDelimiter = dynamic_cast<CEdit*>(GetDlgItem(kDelimiterId)))
        pDelimiter->SetLimitText(1);
    UpdateControls();
    return TRUE;
}

// Clicks on the format radios and the browse button end here with TRUE; every other command goes
// on to the base class.
BOOL AExportDataDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED)
    {
        for (UINT nFormat : kFormats)
        {
            if (nId == nFormat)
            {
                SelectFormat(nId);
                return TRUE;
            }
        }
        if (nId == kFileButtonId)
        {
            OnBrowseFile();
            return TRUE;
        }
    }
    return ADialog::OnCommand(wParam, lParam);
}

// Sets every radio itself, so that only one is checked does not depend on how the template groups
// them. An id outside kFormats clears them all, and CheckedFormat then returns 0.
void AExportDataDlg::SelectFormat(UINT nId)
{
    for (UINT nFormat : kFormats)
        CheckDlgButton(static_cast<int>(nFormat), nFormat == nId ? BST_CHECKED : BST_UNCHECKED);
    UpdateControls();
}

UINT AExportDataDlg::CheckedFormat() const
{
    for (UINT nFormat : kFormats)
        if (IsDlgButtonChecked(static_cast<int>(nFormat)))
            return nFormat;
    return 0;
}

// Runs after each format change: the delimiter field is open only for kOtherId and the table name
// only for kInsertId. The Excel radio also needs an application object whose EnsureStarted
// succeeds, and that is asked again on each call.
void AExportDataDlg::UpdateControls()
{
    const UINT nFormat = CheckedFormat();
    if (CWnd* pDelimiter = GetDlgItem(kDelimiterId))
        pDelimiter->EnableWindow(nFormat == kOtherId);
    if (CWnd* pTable = GetDlgItem(kTableId))
        pTable->EnableWindow(nFormat == kInsertId);
    ATarvikAppServices* pApp = tarvikApp();
    if (CWnd* pExcel = GetDlgItem(kExcelId))
        pExcel->EnableWindow(pApp && pApp->GetExcel()->EnsureStarted());
}

void AExportDataDlg::OnBrowseFile()
{
    const UINT nFormat = CheckedFormat();
    CString filter;
    CString extension;
    if (nFormat == kHtmlId)
        filter = "HTML (*.html)|*.html|", extension = "html";
    else if (nFormat == kInsertId)
        filter = "SQL (*.sql)|*.sql|", extension = "sql";
    else if (nFormat == kExcelId)
        filter = "XLSX (Excel) (*.xlsx)|*.xlsx|", extension = "xlsx";
    else
        filter = "CSV (*.csv)|*.csv|", extension = "csv";
    // The filter is a list of label and pattern pairs split by bars, and the double bar ends it.
    // This shared tail must therefore come last, after the format's own pair.
    filter += "All Files (*.*)|*.*||";
    // FALSE makes this a save dialog. No overwrite prompt is requested, because AExport::Open asks
    // before it replaces a file.
    CFileDialog dialog(FALSE, extension, nullptr, OFN_HIDEREADONLY, filter, this);
    dialog.m_ofn.lpstrTitle = "Select export filename";
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(kFileId, dialog.GetPathName());
}

CString AExportDataDlg::AppendDefaultExtension(const CString& fileName) const
{
    // Only a dot inside the file name counts as an extension. In "/tmp/v1.2/data" the last dot is
    // at 7 and the name starts at 10, so ".csv" is added for a text format; "data.txt" stays as
    // typed. Without any dot ReverseFind gives -1, which is below every start.
    if (fileName.ReverseFind('.') >= AfxFileNameStart(fileName))
        return fileName;
    switch (CheckedFormat())
    {
    case kHtmlId:
        return fileName + ".html";
    case kInsertId:
        return fileName + ".sql";
    case kExcelId:
        return fileName + ".xlsx";
    default:
        return fileName + ".csv";
    }
}

// The caller owns the returned writer. Null comes back for kFixedId and for no checked format, and
// OnOK shows the message for it.
AExport* AExportDataDlg::CreateWriter()
{
    CString text;
    switch (CheckedFormat())
    {
    case kAsciiId:
    {
        auto* pWriter = new ADelimitedCSVExport(m_pView, m_pEditorView);
        pWriter->SetSeparator(",");
        return pWriter;
    }
    case kOtherId:
    {
        auto* pWriter = new ADelimitedCSVExport(m_pView, m_pEditorView);
        GetDlgItemText(kDelimiterId, text);
        // Passed on untrimmed, so a single blank works as a delimiter.
        pWriter->SetSeparator(text);
        return pWriter;
    }
    case kHtmlId:
        return new AHTMLExport(m_pView, m_pEditorView);
    case kInsertId:
    {
        auto* pWriter = new AInsertExport(m_pView, m_pEditorView);
        GetDlgItemText(kTableId, text);
        pWriter->SetTableName(text);
        return pWriter;
    }
    case kExcelId:
    {
        auto* pWriter = new AExcelExport(m_pView, m_pEditorView);
        pWriter->SetTableName(CString());
        return pWriter;
    }
    case kTabId:
    {
        auto* pWriter = new ADelimitedCSVExport(m_pView, m_pEditorView);
        pWriter->SetSeparator("\t");
        return pWriter;
    }
    default:
        return nullptr;
    }
}

// All input checks come before the writer is made. A failed check moves the focus to its field and
// returns without calling the base OnOK, which leaves the dialog open for a correction.
void AExportDataDlg::OnOK()
{
    if (!m_pView || !m_pEditorView)
        return;
    AUtilBase util;
    CString fileName;
    GetDlgItemText(kFileId, fileName);
    fileName.Trim();
    // Tested after Trim, so a name made only of blanks is refused too.
    if (fileName.IsEmpty())
    {
        util.ShowInformationById(kInvalidFileName);
        GotoDlgCtrl(GetDlgItem(kFileId));
        return;
    }
    const UINT nFormat = CheckedFormat();
    CString text;
    GetDlgItemText(kDelimiterId, text);
    if (nFormat == kOtherId && text.IsEmpty())
    {
        util.ShowInformationById(kNoDelimiter);
        GotoDlgCtrl(GetDlgItem(kDelimiterId));
        return;
    }
    GetDlgItemText(kTableId, text);
    text.Trim();
    if (nFormat == kInsertId && text.IsEmpty())
    {
        util.ShowInformationById(kNoTableName);
        GotoDlgCtrl(GetDlgItem(kTableId));
        return;
    }
    // The archive sits beside the export file with its base name: data and data.csv give data.zip.
    const BOOL bZip = IsDlgButtonChecked(kZipId) == BST_CHECKED;
    BOOL bAddToZip = FALSE;
    CString zipFile;
    if (bZip)
    {
        CString folder, name, extension;
        util.SplitPath(fileName, &folder, &name, &extension);
        // For "/tmp/data.csv" this joins "/tmp", "/" and "data" into "/tmp/data.zip". With an
        // empty folder the slash is dropped, since "/data.zip" would point at the root instead of
        // the current folder.
        zipFile.Format("%s%s%s.zip", folder.GetString(), folder.IsEmpty() ? "" : "/", name.GetString());
        if (::access(zipFile, F_OK) == 0)
        {
            CString question;
            question.Format(AfxLoadText(kZipExists), zipFile.GetString());
            // Cancel returns to the open dialog, Yes keeps the archive and adds to it, and No
            // deletes it first so that the export starts a new one.
            const int answer = util.AskQuestion(question, TRUE);
            if (answer == IDCANCEL)
                return;
            if (answer == IDYES)
                bAddToZip = TRUE;
            else if (::unlink(zipFile) != 0)
            {
                util.ShowErrorById(kZipNotDeleted);
                return;
            }
        }
    }
    // Changes only the local copy; the file field keeps what the user typed.
    fileName = AppendDefaultExtension(fileName);

    util.SetCursor(IDC_APPSTARTING);
    AMessage progress(this);
    // A progress window that cannot be created does not stop the export. Its texts are skipped,
    // and GetSafeHwnd guards the later DestroyWindow.
    if (progress.Create(kProgressIcon))
    {
        progress.SetCaption(AfxLoadText(kProgressCaption));
        progress.SetCancelQuestion(AfxLoadText(kCancelQuestion));
        progress.SetMessage(AfxLoadText(kProgressMessage));
    }
    std::unique_ptr<AExport> pWriter(CreateWriter());
    if (!pWriter)
    {
        util.ShowError("Unsupported export type.");
        // From the busy cursor onwards each way out has to set the arrow again, this early return
        // included.
        util.SetCursor(IDC_ARROW);
        return;
    }
    if (bZip)
    {
        // The archive options have to be set before Export, which does the packing when it closes
        // the file.
        pWriter->EnableZip();
        pWriter->SetAddToZip(bAddToZip);
        pWriter->SetZipFile(zipFile);
    }
    pWriter->SetConnection(m_pConnection);
    pWriter->SetStatement(m_pView->GetLastSql());
    const BOOL bOk = pWriter->Export(&progress, AfxLoadText(kProgressMessage), fileName);
    // Read while the writer still exists, and before the result is tested, so GetExportedCount
    // also reflects a failed run.
    m_nExported = pWriter->GetExportedCount();
    // The writer was handed a pointer to the progress window, so it is destroyed first.
    pWriter.reset();
    util.SetCursor(IDC_ARROW);
    if (progress.GetSafeHwnd())
        progress.DestroyWindow();
    if (!bOk)
        return; // the writer has said why
    CString line;
    line.Format(AfxLoadText(kExported), m_nExported);
    // Without a main frame the count is not shown, but the dialog still closes as a success.
    if (AMainFrameServices* pMain = tarvikApp() ? tarvikApp()->GetMainFrame() : nullptr)
        pMain->ShowOutput(&line);
    ADialog::OnOK();
}
