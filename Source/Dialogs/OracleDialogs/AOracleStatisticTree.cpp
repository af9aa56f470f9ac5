// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleStatisticTree — the statistic classes filled on first expansion
// (see AOracleStatisticTree.h).
#include "Dialogs/OracleDialogs/AOracleStatisticTree.h"

#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"

#include "ui/WindowMessageMacros.h"

#include <vector>

namespace
{
// Fills a class of the statistics tree with names from the server when the user first opens it.
// OnItemExpanding passes the item and its label to FillClass, which builds the query with
// ClassStatement and swaps the placeholder child for the rows. The label must match a DECODE
// string below exactly; a class number that is a sum, such as 40 for 8 + 32, equals none of the
// listed values and counts as 'Other'. SetSession has to supply the connection before the first
// expansion.
const char* const kClassStatement =
    "SELECT name FROM   gv_$statname WHERE  DECODE(class, 1, 'User', \t                  2, 'Redo', \t\t    "
    "\t      4, 'Enqueue', \t\t\t\t      8, 'Cache', \t\t\t\t     16, 'Operating System', \t\t\t\t     32, "
    "'Parallel Server', \t\t\t\t     64, 'SQL', \t\t\t\t         'Other') = '%s' ORDER BY statistic#";
} // namespace

BEGIN_MESSAGE_MAP(AOracleStatisticTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
END_MESSAGE_MAP()

CString AOracleStatisticTree::ClassStatement(const CString& label)
{
    // Only the chooser's own class labels come here; a quote would still stay inside the literal.
    CString value = label;
    value.Replace("'", "''");
    CString statement;
    statement.Format(kClassStatement, value.GetString());
    return statement;
}

void AOracleStatisticTree::SetSession(const CString& sid, AConnection* pConnection)
{
    m_sid = sid;
    m_pConnection = pConnection;
}

void AOracleStatisticTree::FillClass(HTREEITEM hItem, const CString& label)
{
    HTREEITEM hChild = GetChildItem(hItem);
    // The text of the first child is the only record of whether the class was filled. An item with
    // no child at all is read as well.
    if (hChild != nullptr && GetItemText(hChild) != kPlaceholder)
        return;
    if (hChild != nullptr)
        DeleteItem(hChild);
    AUtil util;
    util.SetCursor(IDC_WAIT);
    std::vector<CString> names;
    AStatementRunner runner(m_pConnection, ClassStatement(label), 1);
    // The result of the run is not looked at: names gathered before a failure are still inserted,
    // and without any the class is left childless.
    runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                names.push_back(row[0]);
            return true;
        });
    for (const CString& name : names)
        InsertItem(name, hItem, TVI_LAST);
    util.SetCursor(IDC_ARROW);
}

void AOracleStatisticTree::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pView = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    // A bit test, so TVE_TOGGLE, which contains TVE_EXPAND, counts too. The notice comes before
    // the item opens, so the names are in place by then.
    if (pView->action & TVE_EXPAND)
        FillClass(pView->itemNew.hItem, GetItemText(pView->itemNew.hItem));
    *pResult = 0;
}
