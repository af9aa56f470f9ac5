// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlRows — the fill, the column label and the hooks the rows share.
#include "AMySql/ATreeMySqlRows.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"

namespace
{
// A focus step: the node's schema made the connection's current database.
BOOL SelectOnFocus(ATreeElement& node, BOOL bShowError)
{
    const CString database = node.GetSchema();
    // A node without a schema, or without a connection for focus, counts as success, so its row's
    // commands are not disabled for want of a database.
    if (database.IsEmpty() || !node.HasFocusConnection())
        return TRUE;
    CString error;
    if (ATreeMySqlElement::SelectDatabase(node.GetConnection(), database, error))
        return TRUE;
    AUtil().SetCursor(IDC_ARROW);
    // The box needs both a caller that wants it and a text from the server; the quiet variant
    // still returns FALSE, so the refusal reaches the caller either way.
    if (bShowError && !error.IsEmpty())
        node.GetConnection()->display_error();
    return FALSE;
}
} // namespace

CString ATreeMySqlRows::FillName(AConnection*, const CString& name)
{
    return AMySqlConnection::QuoteName(name);
}

CString ATreeMySqlRows::DescribeColumn(const std::vector<CString>& row)
{
    // A row shorter than expected yields empty texts instead of an access past its end; a missing
    // third value then reads as "not null".
    CString field = row.size() > 0 ? row[0] : CString(), type = row.size() > 1 ? row[1] : CString();
    CString nullable = row.size() > 2 ? row[2] : CString();
    nullable.Trim();
    CString label;
    // The blanks are fixed, so empty parts leave theirs behind: {"id", "int", "NO"} gives "id int
    // not null" plus one blank, {"note", "text", "YES"} gives "note text" plus two.
    label.Format("%s %s %s %s", field.GetString(), type.GetString(), nullable == "YES" ? "" : "not null", "");
    return label;
}

void ATreeMySqlRows::SelectDatabaseFirst(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    // Lookup and extract reads pass through untouched, so their statements must name the database
    // themselves.
    if (eRead == ATreeRead::List || eRead == ATreeRead::Count)
        ATreeElement::InDatabase(runner, node.GetConnection(), node.StoredValue(0));
}

void ATreeMySqlRows::NameUsers(ATreeElement&, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead != ATreeRead::List && eRead != ATreeRead::Count)
        return;
    AStatementRunner::WorkerSteps steps = runner.TakeWorkerSteps();
    // The label is loaded here and captured by value, so the worker needs no string table access.
    // Only this step is replaced; the other steps taken from the runner go back with it.
    steps.fnEachRow = [anonymous = AfxLoadText(712)](AStatementRunner::Row& row) // "(Anonymous)"
    {
        // Guarantees that column 1 exists and cuts off any further ones. Column 0 stays empty for
        // the anonymous user, so only the label carries the substitute text.
        row.resize(2);
        row[0].Trim();
        row[1] = row[0].IsEmpty() ? anonymous : row[0];
    };
    runner.SetWorkerSteps(std::move(steps));
}

BOOL ATreeMySqlRows::SelectDatabaseOnFocus(ATreeElement& node)
{
    return SelectOnFocus(node, TRUE);
}

BOOL ATreeMySqlRows::SelectDatabaseOnFocusQuietly(ATreeElement& node)
{
    return SelectOnFocus(node, FALSE);
}
