// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRows — the labels the family's folders make of their rows.
#include "APostgreSQL/ATreePostgreSQLRows.h"

// Turns catalogue rows, already read as text columns, into the labels of tree nodes, and keeps a
// database's connection flag on its node for a later check. A labelling method that gets too few
// columns returns without touching the child's name.
void ATreePostgreSQLRows::NameWithBlank(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() > 1)
        child.SetName(row[0] + " " + row[1]);
}

void ATreePostgreSQLRows::NameWithDash(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() > 1)
        child.SetName(row[0] + " - " + row[1]);
}

void ATreePostgreSQLRows::NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 5)
        return;
    // Columns 1 and 3, the type id and the length, are passed over: a row of id, 23, int4, 4, t
    // becomes "id int4 not null".
    CString label = row[0] + " " + row[2];
    if (row[4] == "t")
        label += " not null";
    child.SetName(label);
}

void ATreePostgreSQLRows::NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 2)
        return;
    child.SetName(row[1] == "t" ? row[0] + " (Unique)" : row[0]);
}

void ATreePostgreSQLRows::NameIndexOnTable(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    label.Format("%s on %s", row[0].GetString(), row[2].GetString());
    if (row[3] == "t")
        label += " (Unique)";
    child.SetName(label);
}

void ATreePostgreSQLRows::TakeAcceptsConnections(ATreeElement& child, const std::vector<CString>& row)
{
    // Only an explicit "f" stores FALSE; a row without column 1 counts as accepting, so
    // RefusesConnections answers FALSE for it.
    child.SetStoredBoolParameter(!(row.size() > 1 && row[1] == "f"), 2);
}

BOOL ATreePostgreSQLRows::RefusesConnections(ATreeElement& node)
{
    return node.StoredValue(2) == "FALSE";
}
