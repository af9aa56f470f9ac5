// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's row filter, used by the browse grid's auto filter (row 1 is the filter
// row) and by the export writers: the plain and "<empty>" filter texts, the user-defined filters
// with two conditions combined by AND or OR, and the optional filter script (see CGridCtrl.h and
// GridFilterScript.h).
#include "GridCtrl/CGridCtrl.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "GridCtrl/GridFilterScript.h"
#include "Registry/TraceLog.h"

#include "ui/CWinApp.h"

#include <string>
#include <thread>

namespace
{
enum : UINT
{
    kFilterNone = 309,        // "<none>"
    kFilterEmpty = 1357,      // "<empty>"
    kFilterRowMark = 1358,    // "Autofilter"
    kFilterUserDefined = 1631 // "<User defined>"
};

// Operators of a user-defined filter condition, in the order the filter dialog lists them.
enum : int
{
    kIsEqual = 0,
    kIsNotEqual = 1,
    kIsGreater = 2,
    kIsGreaterOrEqual = 3,
    kIsLess = 4,
    kIsLessOrEqual = 5,
    kStartsWith = 6,
    kStartsNotWith = 7,
    kEndsWith = 8,
    kEndsNotWith = 9,
    kContains = 10,
    kContainsNot = 11,
};

AGridFilterScriptStarter& Starter()
{
    static AGridFilterScriptStarter starter;
    return starter;
}

AGridFilterScriptStarter& BuiltInStarter()
{
    static AGridFilterScriptStarter starter;
    return starter;
}

BOOL StartFilterScript(const CString& strScript)
{
    if (Starter())
        return Starter()(strScript);
    if (BuiltInStarter())
        return BuiltInStarter()(strScript);
    return FALSE;
}

// A filter script that cannot run lets the row pass; the trace says so once per filter pass (at
// the first data row) and whenever another script is asked for.
void TraceScriptNotRun(const CString& strScript, int nRow, int nCol)
{
    static std::string lastScript;
    if (nRow > 2 && lastScript == strScript.GetString())
        return;
    lastScript = strScript.GetString();
    CString line;
    line.Format("CGridCtrl::MatchFilterConditions -> filter script %s of column %i cannot be run; "
                "the column lets every row pass",
                strScript.GetString(), nCol);
    TraceLog(line);
}

CString LoadText(UINT nId)
{
    CString str;
    str.LoadString(nId);
    return str;
}

// The test of one condition; FALSE for an operator that is no condition is never asked for.
bool Holds(const CString& strValue, BOOL bNumeric, int nOperator, const CString& strCondition)
{
    if (bNumeric && nOperator <= kIsLessOrEqual)
    {
        const double value = CGridCtrl::ReadNumber(strValue);
        const double condition = CGridCtrl::ReadNumber(strCondition);
        switch (nOperator)
        {
        case kIsEqual:
            return value == condition;
        case kIsNotEqual:
            return value != condition;
        case kIsGreater:
            return value > condition;
        case kIsGreaterOrEqual:
            return value >= condition;
        case kIsLess:
            return value < condition;
        default:
            return value <= condition;
        }
    }
    const int cmp = strValue.Compare(strCondition);
    const int nLength = strCondition.GetLength();
    switch (nOperator)
    {
    case kIsEqual:
        return cmp == 0;
    case kIsNotEqual:
        return cmp != 0;
    case kIsGreater:
        return cmp > 0;
    case kIsGreaterOrEqual:
        return cmp >= 0;
    case kIsLess:
        return cmp < 0;
    case kIsLessOrEqual:
        return cmp <= 0;
    case kStartsWith:
        return strValue.Find(strCondition) == 0;
    case kStartsNotWith:
        return strValue.Find(strCondition) != 0;
    case kEndsWith:
        return strValue.Right(nLength) == strCondition;
    case kEndsNotWith:
        return strValue.Right(nLength) != strCondition;
    case kContains:
        return strValue.Find(strCondition) >= 0;
    default:
        return strValue.Find(strCondition) < 0;
    }
}
} // namespace

void AfxSetBuiltInGridFilterScriptStarter(AGridFilterScriptStarter starter)
{
    BuiltInStarter() = std::move(starter);
}

AGridFilterScriptStarter AfxSetGridFilterScriptStarter(AGridFilterScriptStarter starter)
{
    AGridFilterScriptStarter before = std::move(Starter());
    Starter() = std::move(starter);
    return before;
}

void CGridCtrl::GetColumnFilter(int, int& nOperator1, int& nOperator2, CString& strValue1, CString& strValue2,
                                bool& bAnd, CString& strScript, CString& strFurther)
{
    nOperator1 = -1;
    nOperator2 = -1;
    strValue1.Empty();
    strValue2.Empty();
    bAnd = true;
    strScript.Empty();
    strFurther.Empty();
}

BOOL CGridCtrl::RowPassesFilter(int nRow)
{
    if (GetItemText(1, 0) != LoadText(kFilterRowMark))
        return TRUE;
    if (nRow == 0 || nRow == 1)
        return TRUE;
    const CString strNone = LoadText(kFilterNone);
    const CString strUserDefined = LoadText(kFilterUserDefined);
    const CString strEmpty = LoadText(kFilterEmpty);
    for (int col = 1; col < m_nCols; ++col)
    {
        const CString strFilter = GetItemText(1, col);
        if (strFilter == strNone)
            continue;
        BOOL bPasses = TRUE;
        if (strFilter == strUserDefined)
        {
            int nOperator1 = -1, nOperator2 = -1;
            CString strValue1, strValue2, strScript, strFurther;
            bool bAnd = true;
            GetColumnFilter(col, nOperator1, nOperator2, strValue1, strValue2, bAnd, strScript, strFurther);
            AGridItem item;
            item.row = nRow;
            item.col = col;
            item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_NUMERIC;
            if (!GetItem(&item))
                return FALSE;
            const BOOL bNumeric = (item.nFormat & DT_RIGHT) != 0;
            bPasses = MatchFilterConditions(item.szText, bNumeric, nOperator1, nOperator2, strValue1,
                                            strValue2, bAnd ? TRUE : FALSE, strScript, nRow, col);
        }
        else
        {
            const CString strWanted = strFilter == strEmpty ? CString() : strFilter;
            bPasses = strWanted == GetItemText(nRow, col);
        }
        if (!bPasses)
        {
            SetRowHeight(nRow, 0);
            if (GetSafeHwnd() != nullptr)
                UpdateWindow();
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CGridCtrl::MatchFilterConditions(const CString& strValue, BOOL bNumeric, int nOperator1, int nOperator2,
                                      const CString& strValue1, const CString& strValue2, BOOL bAnd,
                                      const CString& strScript, int nRow, int nCol)
{
    int nFailed = 0;
    const int operators[2] = {nOperator1, nOperator2};
    const CString* conditions[2] = {&strValue1, &strValue2};
    for (int k = 0; k < 2; ++k)
    {
        const int nOperator = operators[k];
        if (nOperator < kIsEqual || nOperator > kContainsNot)
            continue; // no condition
        if (!Holds(strValue, bNumeric, nOperator, *conditions[k]))
            nFailed |= 1 << k;
    }

    if (!strScript.IsEmpty())
    {
        auto* pApp = TarvikApp();
        if (pApp != nullptr)
        {
            pApp->SetAutofilterCell(nRow, nCol);
            // A script that ends without an answer keeps the row, whatever the row before got.
            pApp->SetAutofilterResult(1);
        }
        if (pApp == nullptr || !StartFilterScript(strScript))
        {
            TraceScriptNotRun(strScript, nRow, nCol);
            return TRUE;
        }
        // The script runs on the script engine's thread; the window stays responsive.
        AMainFrameServices* pFrame = pApp->GetMainFrame();
        while (pFrame != nullptr && pFrame->IsAdaptorScriptRunning())
        {
            AUtilBase().PumpMessages();
            std::this_thread::yield();
        }
        if (pApp->GetAutofilterResult() == 0)
            return FALSE;
    }

    if (bAnd)
        return nFailed == 0 ? TRUE : FALSE;
    return nFailed == 3 ? FALSE : TRUE;
}
