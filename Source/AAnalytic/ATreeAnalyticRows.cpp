// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRows — the labels of the column rows and the worker steps of
// the listings that look something up per row.
#include "AAnalytic/ATreeAnalyticRows.h"

#include "AAnalytic/ATreeAnalyticObjectFolders.h"
#include "Tree/AWorkTree.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/AStatementRunner.h"

#include <cstdlib>

void ATreeAnalyticRows::NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    AAnalyticUtil().FormatColumnType(label, row[0], row[1], row[2], row[3], TRUE);
    child.SetName(label);
}

CString ATreeAnalyticRows::ColumnLabel(ATreeElement& column, const CString& domain)
{
    CString suffix;
    suffix.Format(" (%s)", domain.GetString());
    // A clone and a node read from a project are named with the item text, which carries it.
    const CString& name = column.GetName();
    if (domain.IsEmpty() ||
        (name.GetLength() >= suffix.GetLength() && name.Right(suffix.GetLength()) == suffix))
        return name;
    return name + suffix;
}

BOOL ATreeAnalyticRows::HasDomain(ATreeElement& node)
{
    return !node.StoredValue(3).IsEmpty();
}

void ATreeAnalyticRows::AddRowStep(
    AStatementRunner& runner,
    std::function<void(AConnection* pConnection, std::vector<CString>& row)> fnEachRow,
    AConnection* pConnection)
{
    // The step runs on the worker, on the same connection, while the listing stays open.
    ATreeElement::AddRowStep(runner, [pConnection, fnEachRow = std::move(fnEachRow)](
                                         std::vector<CString>& row) { fnEachRow(pConnection, row); });
}

void ATreeAnalyticRows::ReadWithDomainNames(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead != ATreeRead::List)
        return;
    AddRowStep(
        runner,
        [](AConnection* pOn, std::vector<CString>& row)
        {
            CString domain;
            if (row.size() >= 5)
            {
                CString id = row[4];
                id.Trim();
                AAnalyticUtil().GetDomainName(domain, pOn, std::atoi(id));
                domain.Trim();
            }
            row.push_back(domain);
        },
        node.GetConnection());
}

void ATreeAnalyticRows::ReadWithObjectsResolved(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead == ATreeRead::List)
        AddRowStep(runner, ATreeAnalyticDependentObjRoot::AppendObject, node.GetConnection());
}

void ATreeAnalyticRows::SelectItemOnly(ATreeElement& node)
{
    if (node.GetTreeCtrl() && node.GetTreeItem())
        node.GetTreeCtrl()->SelectItem(node.GetTreeItem());
}
