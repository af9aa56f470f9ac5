// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTableSpaceChecker, the block map of a data file (see
// AOracleTableSpaceChecker.h).
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"

#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Windows/ViewContainer.h"

#include "core/CStringArray.h"
#include "ui/CDocument.h"

#include <algorithm>
#include <climits>

namespace
{
// Draws an Oracle data file as a map of blocks coloured by segment type. Choosing a tablespace
// refills the data file combo, and the chosen file then drives a chain of queries: status, block
// count, file id, extent count and finally the extents. Single values come through ReadFirstValue,
// while the extents arrive in blocks of rows that are painted as they are read. The statements
// share the connection taken from the tree node in OnInitialUpdate; when it is null, no file is
// listed and nothing is painted. The map has to be sized before painting, because painting is
// clipped to its cells.
constexpr int kTablespaceImage = 64;
constexpr int kDatafileImage = 65;

// The first column of a row, trimmed; empty for a row without columns.
CString FirstColumn(const AStatementRunner::Row& row)
{
    CString value = row.empty() ? CString() : row[0];
    value.Trim();
    return value;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleTableSpaceChecker, AFormView)

BEGIN_MESSAGE_MAP(AOracleTableSpaceChecker, AFormView)
ON_CBN_SELCHANGE(AOracleTableSpaceChecker::IDC_TABLESPACE, OnTablespaceChanged)
ON_CBN_SELCHANGE(AOracleTableSpaceChecker::IDC_DATAFILE, OnDatafileChanged)
END_MESSAGE_MAP()

const AOracleTableSpaceChecker::Legend AOracleTableSpaceChecker::kLegend[kLegendCount] = {
    {1335, "TABLE", RGB(255, 128, 128), FALSE},
    {1336, "INDEX", RGB(128, 255, 255), FALSE},
    {1337, "CLUSTER", RGB(0, 255, 128), FALSE},
    {1338, "TEMPORARY", RGB(128, 128, 128), FALSE},
    {1339, "ROLLBACK", RGB(0, 0, 255), TRUE},
    {1340, "CACHE", RGB(255, 255, 128), FALSE},
    {1341, "FREE", kFreeColour, TRUE},
    {1342, nullptr, kUnknownColour, FALSE},
    {1343, "LOBSEGMENT", RGB(255, 0, 128), TRUE},
    {1344, "LOBINDEX", RGB(255, 0, 255), TRUE},
};

AOracleTableSpaceChecker::AOracleTableSpaceChecker() : AFormView(IDD) {}

// The whole text must match, case included: "TABLE" gives RGB(255, 128, 128), but "TABLE
// PARTITION" falls through to kUnknownColour. The legend entry with a null type is skipped here;
// it only labels that fallback colour.
COLORREF AOracleTableSpaceChecker::ColourOfSegment(const CString& type)
{
    for (const Legend& legend : kLegend)
        if (legend.pszSegmentType && type == legend.pszSegmentType)
            return legend.colour;
    return kUnknownColour;
}

// Reads digits up to the first other character, so "128.5" gives 128, and "-5" or an empty text
// gives 0.
long AOracleTableSpaceChecker::LeadingNumber(const CString& text)
{
    long nValue = 0;
    // The limit is tested before multiplying, so the value cannot overflow. Once it reaches
    // LONG_MAX it stays there, whatever digits follow.
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
        nValue = nValue > (LONG_MAX - 9) / 10 ? LONG_MAX : nValue * 10 + (text[i] - '0');
    return nValue;
}

void AOracleTableSpaceChecker::PaintExtent(CheckerCtrl& map, long nFirst, long nCount, COLORREF colour)
{
    // Only the cells of the map: an extent the dictionary places past the file's block count
    // colours nothing there.
    const long long nStart = map.GetStartNumber();
    // The sums are made in long long because LeadingNumber can return LONG_MAX, and adding a count
    // to that would overflow a long.
    const long long nEnd = nStart + map.GetTotalBlocks();
    const long long nFrom = std::max<long long>(nFirst, nStart);
    const long long nTo = std::min<long long>(static_cast<long long>(nFirst) + nCount, nEnd);
    // The range excludes its end. With a map of cells 0 to 100, an extent at 97 with 8 blocks
    // colours 97 to 100 and drops 101 to 104. A count of 0 colours nothing.
    for (long long n = nFrom; n < nTo; ++n)
        map.SetBlock(static_cast<UINT>(n), colour);
}

void AOracleTableSpaceChecker::OnInitialUpdate()
{
    AFormView::OnInitialUpdate();
    m_pNode = GetTreeElement();
    m_pCheckerConnection = m_pNode ? m_pNode->GetConnection() : nullptr;
    const CString server = m_pNode ? m_pNode->GetConnectionInfo3() : CString();
    const CString user = m_pNode ? m_pNode->GetConnectionInfo1() : CString();
    CString title;
    title.Format(827, server.GetString(), user.GetString()); // "Oracle Tablespacechecker Database : %s - %s"
    if (CDocument* pDoc = GetDocument())
        pDoc->SetTitle(title);
    CString containerTitle;
    containerTitle.LoadString(826); // "Oracle Tablespacechecker"
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(containerTitle);

    // The labels take their colours from the same table ColourOfSegment searches, so a legend
    // entry and its cells on the map cannot drift apart.
    for (int i = 0; i < kLegendCount; ++i)
    {
        CLabel& label = m_legend[i];
        if (label.GetSafeHwnd() == nullptr)
            label.SubclassDlgItem(kLegend[i].nLabelId, this);
        label.SetBkColor(kLegend[i].colour).SetBorder(TRUE).SetSunken(TRUE);
        if (kLegend[i].bWhiteText)
            label.SetTextColor(RGB(255, 255, 255));
    }
    if (m_tablespaces.GetSafeHwnd() == nullptr)
        m_tablespaces.SubclassDlgItem(IDC_TABLESPACE, this);
    if (m_datafiles.GetSafeHwnd() == nullptr)
        m_datafiles.SubclassDlgItem(IDC_DATAFILE, this);

    // The names are read on a worker; the combo is filled here.
    CStringArray names;
    auto* pOracle = dynamic_cast<AOracleConnection*>(m_pCheckerConnection);
    // The lambda fills names and reads user by reference, so this relies on RunInWorker returning
    // only when the work is done; the loop below uses names at once. Without an Oracle connection
    // names stays empty, and the combo is disabled with just its "none" entry.
    if (pOracle)
        AUtil().RunInWorker([&] { names = AOracleUtil().GetTablespaces(pOracle, &user, nullptr); });
    m_tablespaces.AddItem(kTablespaceImage, OracleIconListBox::GetNoneText());
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_tablespaces.AddItem(kTablespaceImage, names[i]);
    if (names.GetSize() == 0)
        m_tablespaces.EnableWindow(FALSE);
    // The selection must precede FillDatafiles, which builds its statement from the tablespace
    // chosen in this combo.
    m_tablespaces.SelectItem(m_pNode ? m_pNode->GetObjectName() : CString());
    FillDatafiles();

    if (m_map.GetSafeHwnd() == nullptr)
    {
        // The map takes the place of the dialog's placeholder control, whose screen rectangle is
        // converted to client coordinates for Create. It must exist before ShowDatafile, which
        // sizes and paints it.
        CRect rect;
        if (CWnd* pPlace = GetDlgItem(IDC_MAP))
        {
            pPlace->GetWindowRect(&rect);
            ScreenToClient(&rect);
        }
        m_map.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, rect, this, IDC_MAP);
    }
    ShowDatafile();
}

// No selection gives an empty text, which the callers pass on to the statement builders as it is.
CString AOracleTableSpaceChecker::ChosenText(OracleIconListBox& combo)
{
    return combo.GetCurSel() < 0 ? CString() : CString(combo.GetSelectedText(TRUE));
}

// TRUE only for kDone. An end that is neither kDone nor kFailed returns FALSE without a message,
// so callers stop quietly.
BOOL AOracleTableSpaceChecker::ShowFailure(const AStatementRunner& runner, int nEnd)
{
    // The runner's cursor only traces; the server's text is shown here, once.
    if (nEnd == AStatementRunner::kFailed)
        AUtil().ShowError(runner.GetError());
    return nEnd == AStatementRunner::kDone;
}

// Leaves value untouched when it returns FALSE. TRUE does not promise a text: a row without
// columns gives an empty value.
BOOL AOracleTableSpaceChecker::ReadFirstValue(const CString& statement, CString& value)
{
    if (m_pCheckerConnection == nullptr)
        return FALSE;
    AStatementRunner runner(m_pCheckerConnection, statement, 1);
    AStatementRunner::Row row;
    if (!ShowFailure(runner, runner.ReadFirstRow(row)))
        return FALSE;
    value = FirstColumn(row);
    return TRUE;
}

void AOracleTableSpaceChecker::FillDatafiles()
{
    m_datafiles.ResetContent();
    if (m_pCheckerConnection == nullptr)
        return;
    AStatementRunner runner(m_pCheckerConnection,
                            AOracleTableSpaceCheckerSql::BuildDatafileSelect(ChosenText(m_tablespaces)), 1);
    CString first;
    // A flag rather than a test for an empty text, so a first row with an empty name still differs
    // from no rows at all.
    BOOL bFirst = TRUE;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                const CString file = FirstColumn(row);
                m_datafiles.AddItem(kDatafileImage, file);
                if (bFirst)
                    first = file;
                bFirst = FALSE;
            }
            return true;
        });
    // Files listed before a failure stay in the combo, and the first of them is still selected
    // below.
    ShowFailure(runner, end);
    // The first row's file, wherever the combo placed it.
    if (!bFirst)
        m_datafiles.SelectItem(first);
}

void AOracleTableSpaceChecker::ShowDatafile()
{
    CString status;
    // ReadFirstValue also fails on a null connection, so PaintExtents is reached only with a
    // connection.
    if (!ReadFirstValue(AOracleTableSpaceCheckerSql::BuildStatusSelect(ChosenText(m_tablespaces)), status))
        return;
    if (CWnd* pStatus = GetDlgItem(IDC_STATUS))
        pStatus->SetWindowText(status);
    const CString file = ChosenText(m_datafiles);
    CString blocks;
    if (ReadFirstValue(AOracleTableSpaceCheckerSql::BuildBlocksSelect(file), blocks))
    {
        const long nBlocks = LeadingNumber(blocks);
        // One cell more than the block count, numbered from 0, so the block whose number equals
        // the count has a cell too: 100 blocks give cells 0 to 100. A count of 0 or an unreadable
        // one leaves the map's size as it was.
        if (nBlocks > 0 && m_map.GetSafeHwnd())
            m_map.SetTotalBlocks(static_cast<UINT>(nBlocks) + 1, 0);
    }
    PaintExtents(file);
}

void AOracleTableSpaceChecker::PaintExtents(const CString& file)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    CString fileId;
    if (!ReadFirstValue(AOracleTableSpaceCheckerSql::BuildFileIdSelect(file), fileId))
        fileId.Empty();
    CString count;
    // The count only sets the range of the progress display, yet a failure here ends the method
    // before any extent is read. This early exit has to restore the arrow cursor itself.
    if (!ReadFirstValue(AOracleTableSpaceCheckerSql::BuildExtentCountSelect(fileId), count))
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr;
    // Progress is shown only when none is running. Every later progress call tests this flag, so a
    // display started elsewhere is neither moved nor ended here.
    const BOOL bProgress = pStatus && !pStatus->IsProgressActive();
    if (bProgress)
        pStatus->BeginProgress(1, static_cast<int>(std::min<long>(LeadingNumber(count), INT_MAX)));
    AStatementRunner runner(m_pCheckerConnection, AOracleTableSpaceCheckerSql::BuildExtentSelect(fileId), 5);
    // The rows only colour the map: the worker reads on meanwhile.
    runner.SetReadAhead(TRUE);
    int nRows = 0;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                // The row is indexed up to row[4], so the extent statement must keep at least five
                // columns, with the segment type, first block and block count in the last three.
                CString type = row[2];
                type.Trim();
                PaintExtent(m_map, LeadingNumber(row[3]), LeadingNumber(row[4]), ColourOfSegment(type));
                ++nRows;
                if (bProgress)
                    pStatus->SetProgressPos(nRows);
            }
            return true;
        });
    ShowFailure(runner, end);
    // Counts the rows received, including extents clipped off the map. After a failed run it holds
    // the rows painted up to that point.
    m_nPaintedRows = nRows;
    // The map is refreshed once, after the run, and also after a failure, so that the extents
    // already coloured are shown.
    if (m_map.GetSafeHwnd())
        m_map.Refresh();
    if (bProgress)
        pStatus->EndProgress();
    util.SetCursor(IDC_ARROW);
}

void AOracleTableSpaceChecker::OnTablespaceChanged()
{
    // The file list comes first, since ShowDatafile reads the file that FillDatafiles has just
    // selected.
    FillDatafiles();
    ShowDatafile();
}

void AOracleTableSpaceChecker::OnDatafileChanged()
{
    // The tablespace is unchanged, so the file list is kept and only the status and the map are
    // read again.
    ShowDatafile();
}
