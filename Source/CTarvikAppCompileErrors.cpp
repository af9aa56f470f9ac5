// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the application object's compile-error lister. After stored code was
// compiled, the unit's compile errors (the kind's reader in its kinds-table row: Oracle's rows of
// SYS.ALL_ERRORS) become output lines from which the user jumps to the position (see CTarvikApp.h).
#include "CTarvikApp.h"

#include "CMainFrame.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilKinds.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"

BOOL CTarvikApp::ListCompileErrors(CString owner, CString name, int nTag, AConnection* pConnection,
                                   void* pData)
{
    if (!pConnection)
        return FALSE;
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(pConnection->GetKind());
    if (pKind == nullptr || pKind->pReadCompileErrors == nullptr)
        return TRUE;
    CMainFrame* pMain = GetMainFrame();
    const int nRows = pKind->pReadCompileErrors(
        pConnection, owner, name, nTag,
        [&](const CString* pColumns)
        {
            CString line = pColumns[AOracleUtil::kErrorLine],
                    position = pColumns[AOracleUtil::kErrorPosition];
            CStringArray lines;
            SplitCompileErrorText(pColumns[AOracleUtil::kErrorText], pColumns[AOracleUtil::kErrorSequence],
                                  line, position, lines);
            for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            {
                if (pMain)
                    pMain->ShowOutput(&lines[i], &line, &position, &owner, &name, nTag, pConnection, pData);
            }
        },
        [](ACursor& cursor) { cursor.display_error(); });
    AUtil().SetCursor(IDC_ARROW);
    return nRows == 0;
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
