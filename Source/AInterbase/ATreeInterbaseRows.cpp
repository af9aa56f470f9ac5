// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRows — the system-object tests and the work of the rows' reads.
#include "AInterbase/ATreeInterbaseRows.h"

#include "Tree/AWorkTree.h"
#include "DBUtilities/AInterbaseUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Kernel/AInterbaseConnection.h"

#include <cstdlib>

namespace
{
// The text of a catalogue flag as a number: "NULL", blanks and text without digits are 0 (read
// in place: every node a listing makes asks it).
long FlagNumber(const CString& flag)
{
    // Padding does no harm: strtol skips leading blanks and stops at the first character after the
    // digits, so " 1 " gives 1.
    return std::strtol(flag, nullptr, 10);
}
} // namespace

BOOL ATreeInterbaseRows::IsSystemObject(ATreeElement& node)
{
    const CStringArray& values = node.GetStoredParameters();
    // The size is tested first because the flag is optional: with only schema and name stored
    // there is no values[2], and the node counts as a user object.
    return values.GetSize() > 2 && FlagNumber(values[2]) != 0;
}

BOOL ATreeInterbaseRows::IsSystemDomain(ATreeElement& node)
{
    // The prefix decides even when the flag is 0 or absent, so "RDB$12" is a system domain; the
    // comparison is case-sensitive.
    return IsSystemObject(node) || node.StoredValue(1).Left(4) == "RDB$";
}

// Returns steps that run later, around the list statement, so they capture values and not the
// node. pszFormat is captured as a bare pointer: its text must outlive the work, as the string
// literals in the rows do.
ATreeInterbaseRows::ListingWork ATreeInterbaseRows::IndexColumnsWork(const char* pszFormat,
                                                                     std::shared_ptr<CString> pIndex,
                                                                     const CString& constraint, BOOL bColumns)
{
    // Shared by both steps: the first fills in the table once the index is known, the second reads
    // it for each row. Captured by value, it would still be empty in the second.
    auto pRelation = std::make_shared<CString>();
    ListingWork work;
    work.fnBeforeList =
        [pszFormat, pIndex, pRelation, constraint, bColumns](AConnection* pConnection, CString& statement)
    {
        AInterbaseUtil util;
        // An index already present wins over the constraint. One found here stays in *pIndex, so
        // running the same work again skips the look-up. The statement can be formatted only after
        // this.
        if (pIndex->IsEmpty() && !constraint.IsEmpty())
            *pIndex = util.GetConstraintIndex(pConnection, constraint);
        statement.Format(pszFormat, AInterbaseUtil::Literal(*pIndex).GetString());
        // One index belongs to one table: looked up once, not once per column.
        if (bColumns && !pIndex->IsEmpty())
            *pRelation = util.GetIndexTable(pConnection, *pIndex);
    };
    // The list statement must select the column name first, since row[0] is looked up. The
    // declaration goes on the end: {"ID"} becomes {"ID", its declaration}.
    if (bColumns)
        work.fnEachRow = [pRelation](AConnection* pConnection, ATreeElement::CatalogueRow& row)
        { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, *pRelation, row[0])); };
    return work;
}

ATreeInterbaseRows::ListingWork ATreeInterbaseRows::StoredIndexWork(ATreeElement& node, BOOL bCount,
                                                                    BOOL bByConstraint)
{
    const ATreeNodeRow* pRow = node.GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
        return {};
    // A count returns a number and no column names, so it asks for no declarations. The index is
    // copied into a string of its own: one found through the constraint serves this work and is
    // not written back to the node.
    return IndexColumnsWork(bCount ? pRow->expansion.pszCount : pRow->expansion.pszList,
                            std::make_shared<CString>(node.StoredValue(2)),
                            bByConstraint ? node.StoredValue(1) : CString(), !bCount);
}

void ATreeInterbaseRows::SetIndexParameter(ATreeElement& node, const CString& index)
{
    // Trimming also turns an all-blank index into an empty one, which is what IndexColumnsWork
    // tests before it falls back on the constraint.
    CString trimmed = index;
    trimmed.TrimRight();
    node.SetStoredStringParameter(trimmed, 2);
}

void ATreeInterbaseRows::LabelKeysWithIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead != ATreeRead::List)
        return;
    ListingWork work;
    work.fnEachRow = [](AConnection*, ATreeElement::CatalogueRow& row)
    {
        if (row.size() < 2)
            return;
        // Trimmed in place before the label is built, so the index column and the label both lose
        // the padding: "PK_A" and "IDX1  " give "PK_A - IDX1".
        row[1].TrimRight();
        CString label;
        label.Format("%s - %s", row[0].GetString(), row[1].GetString());
        row.push_back(label);
    };
    ATreeInterbaseElement::AddWork(runner, node.GetConnection(), std::move(work));
}

void ATreeInterbaseRows::ReadConstraintIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    // The kind of read also picks the statement: a count formats pszCount, a listing pszList with
    // declarations added. Other reads leave the runner as it is.
    if (eRead == ATreeRead::List || eRead == ATreeRead::Count)
        ATreeInterbaseElement::AddWork(runner, node.GetConnection(),
                                       StoredIndexWork(node, eRead == ATreeRead::Count, TRUE));
}

void ATreeInterbaseRows::CountConstraintIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead == ATreeRead::Count)
        ATreeInterbaseElement::AddWork(runner, node.GetConnection(), StoredIndexWork(node, TRUE, TRUE));
}

void ATreeInterbaseRows::ReadStoredIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    // No look-up by constraint here: parameter 1 of a referring key is the referenced table, not a
    // constraint name.
    if (eRead == ATreeRead::List)
        ATreeInterbaseElement::AddWork(runner, node.GetConnection(), StoredIndexWork(node, FALSE, FALSE));
}

void ATreeInterbaseRows::ReadReferencedIndex(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    const ATreeNodeRow* pRow = node.GetNodeRow();
    // Starts from an empty index so that IndexColumnsWork finds it through the constraint.
    // StoredIndexWork would not fit, as it reads parameter 2 and a referenced key stores only
    // schema and constraint.
    if (eRead == ATreeRead::List && pRow)
        ATreeInterbaseElement::AddWork(runner, node.GetConnection(),
                                       IndexColumnsWork(pRow->expansion.pszList, std::make_shared<CString>(),
                                                        node.StoredValue(1), TRUE));
}

void ATreeInterbaseRows::LabelColumnsOfTable(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead != ATreeRead::List)
        return;
    ListingWork work;
    // The table name is read now and captured by value, so the step does not reach into the node
    // while the worker runs.
    work.fnEachRow = [table = node.StoredValue(1)](AConnection* pConnection, ATreeElement::CatalogueRow& row)
    { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, table, row[0])); };
    ATreeInterbaseElement::AddWork(runner, node.GetConnection(), std::move(work));
}

BOOL ATreeInterbaseRows::ReadOneRow(AConnection* pConnection, const CString& statement, int nColumns,
                                    ATreeElement::CatalogueRow& row)
{
    // Cleared before anything can fail, so a caller that reuses its row never sees an earlier
    // look-up's columns when the connection is null.
    row.clear();
    if (pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetShowErrors(TRUE);
    runner.SetWorkerSteps(AStatementRunner::HoldingConnection(pConnection, AStatementRunner::WorkerSteps{}));
    // A statement that finds no row still counts as done: the result is TRUE with an empty row, so
    // callers must check its size before using row[0].
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
        return FALSE;
    for (CString& value : row)
        value.TrimRight();
    return TRUE;
}

ATreeElement* ATreeInterbaseLabelledClone::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    auto* pInterbase = dynamic_cast<AInterbaseConnection*>(pConnection);
    // In these cases the plain copy is returned unlabelled. The cast gives null for a null
    // connection as well as for one of another kind.
    if (pCopy == nullptr || pInterbase == nullptr || pCopy->GetTreeCtrl() == nullptr ||
        pCopy->GetTreeItem() == nullptr)
        return pCopy;
    // Upper-cased before it is joined to the name, which keeps its own case: "Orders", "c:\a.gdb"
    // and "sysdba" give "Orders - C:\A.GDB - SYSDBA".
    CString where;
    where.Format("%s - %s", pInterbase->GetDatabase()->GetString(), pInterbase->GetUser()->GetString());
    where.MakeUpper();
    CString label;
    label.Format("%s - %s", pCopy->GetName().GetString(), where.GetString());
    pCopy->SetName(label);
    pCopy->GetTreeCtrl()->SetItemText(pCopy->GetTreeItem(), label);
    return pCopy;
}
