// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the application object's compile-error lister. After stored code was
// compiled on an Oracle server, the unit's rows of SYS.ALL_ERRORS become output lines from which
// the user jumps to the position (see CTarvikApp.h).
#include "CTarvikApp.h"

#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AConnection.h"
#include "Kernel/ACursor.h"

#include <memory>

namespace
{
constexpr int kErrorColumns = 7; // OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT
constexpr int kSequence = 3, kLine = 4, kPosition = 5, kText = 6;
constexpr int kBufferSize = 4096;
} // namespace

BOOL CTarvikApp::ListCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection, void* pData)
{
    if (!pConnection)
        return FALSE;
    if (pConnection->GetKind() != DBKIND_ORACLE)
        return TRUE;
    return ListOracleCompileErrors(owner, name, nTag, pConnection, pData);
}

BOOL CTarvikApp::ListOracleCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection,
                                         void* pData)
{
    AUtil util;
    CString sql = "SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
                  "WHERE OWNER = :1 AND NAME = :2";
    std::unique_ptr<ACursor> cursor(util.CreateCursor(pConnection, &sql, 0));
    if (!cursor)
        return FALSE;
    cursor->bindPlaceHolder(pConnection, &owner);
    cursor->bindPlaceHolder(pConnection, &name);
    CString buffers[kErrorColumns];
    for (CString& buffer : buffers)
    {
        buffer = CString(' ', kBufferSize);
        cursor->describeSelect(pConnection, &buffer);
    }
    if (cursor->execute(0) != 0)
    {
        cursor->display_error();
        cursor->close();
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    BOOL bResult = TRUE;
    CMainFrame* pMain = GetMainFrame();
    CStringArray lines;
    while (cursor->fetch() == 0)
    {
        bResult = FALSE;
        lines.RemoveAll();
        SplitCompileErrorText(buffers[kText], buffers[kSequence], buffers[kLine], buffers[kPosition], lines);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            if (pMain)
                pMain->ShowOutput(&lines[i], &buffers[kLine], &buffers[kPosition], &owner, &name, nTag, pConnection,
                                  pData);
        }
    }
    cursor->close();
    util.SetCursor(IDC_ARROW);
    return bResult;
}

void CTarvikApp::SplitCompileErrorText(CString text, CString sequence, CString line, CString position,
                                       CStringArray& out)
{
    int nStart = 0;
    const int nLength = text.GetLength();
    do
    {
        int nEnd = text.Find('\n', nStart);
        if (nEnd < 0)
            nEnd = nLength;
        CString entry;
        entry.Format("%s - Line %s Pos %s : %s", static_cast<LPCTSTR>(sequence), static_cast<LPCTSTR>(line),
                     static_cast<LPCTSTR>(position), static_cast<LPCTSTR>(text.Mid(nStart, nEnd - nStart)));
        out.Add(entry);
        nStart = nEnd + 1;
    } while (nStart < nLength);
}
