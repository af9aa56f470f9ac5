// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's offline check (command 8863, "Check Oracle SQL"): the selection, or
// the whole text, goes to the offline PL/SQL checker, which writes its verdict to the output bar.
#include "SqlEditor/CSampleView.h"

#include "DBUtilities/AUtil.h"
#include "Grammars/PlSqlChecker.h"

CString CSampleView::GetCheckText()
{
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    if (ptStart == ptEnd)
    {
        const int nLast = GetLineCount() - 1;
        ptStart = CPoint(0, 0);
        ptEnd = CPoint(nLast >= 0 ? GetLineLength(nLast) : 0, nLast >= 0 ? nLast : 0);
    }
    CString text;
    GetTextRange(ptStart, ptEnd, text);
    AUtil util;
    util.NormalizeLineEnds(text);
    return text;
}

void CSampleView::OnCheckOffline()
{
    // The verdict is in the output bar; the result code is of no further use here.
    CheckPlSqlText(GetCheckText());
}
