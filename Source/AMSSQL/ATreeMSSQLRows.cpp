// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the labels the folders of the SQL Server tree make of their catalogue rows and
// the hooks of the rows that read otherwise (see ATreeMSSQLRows.h).
#include "AMSSQL/ATreeMSSQLRows.h"

#include "Connection/AConnection.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"

#include <cctype>
#include <cstdlib>

namespace
{
// An object id as the lookup gives it: digits only (a leading minus allowed).
BOOL IsId(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    for (const char* p = text; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)) && !(p == text.GetString() && *p == '-'))
            return FALSE;
    return TRUE;
}

// The references of a primary key and of a foreign key: two columns, the table and its constraint.
constexpr const char* kReferencedBy =
    "SELECT s2.name, s3.name FROM   sysobjects s1, \t    sysforeignkeys f1, \t    sysobjects s2, \t    "
    "sysobjects s3 WHERE  s1.name = '%s' AND    s1.parent_obj = f1.rkeyid AND    f1.fkeyid = s2.id AND    "
    "s2.id = s3.parent_obj AND    s3.xtype = 'F'";
constexpr const char* kReferences =
    "SELECT s2.name, s3.name FROM   sysobjects s1, \t   sysforeignkeys f1, \t   sysobjects s2, \t   "
    "sysobjects s3 WHERE  s1.name = '%s' AND    s1.type = 'F' AND    s1.parent_obj = f1.fkeyid AND    "
    "f1.rkeyid = s2.id AND    s3.parent_obj = s2.id AND    s3.xtype = 'PK'";

// The reader of a folder whose statements take its table's object id (ExpandByTableId).
ATreeElement::CatalogueReader ByTableId(ATreeElement& node, ATreeRead eRead)
{
    const CString table = node.GetTableName().IsEmpty() ? node.GetObjectName() : node.GetTableName();
    const CString owner = static_cast<ATreeMSSQLElement&>(node).GetOwner();
    return [&node, eRead, table, owner](AConnection*, const CString& statement, int nColumns,
                                        const ATreeElement::CatalogueCancelCheck& cancelRequested,
                                        const ATreeElement::CatalogueRowSink& sink, CString& error)
    {
        // The id is the table's in the folder's own database: looked up after the switch.
        CString id;
        const int nLookup = node.ReadCatalogue(
            ATreeRead::Lookup, AMSSqlUtil::ObjectIdStatement(table, owner), 1, cancelRequested,
            [&id](const ATreeElement::CatalogueRow& row)
            {
                if (!row.empty())
                    id = row[0];
                return false; // the first row is the id
            },
            error);
        if (nLookup != ATreeElement::kReadDone)
            return nLookup;
        id.Trim();
        if (!IsId(id))
            return static_cast<int>(ATreeElement::kReadDone); // no such table: nothing to list
        CString filled = statement;
        filled.Replace("%s", id);
        return node.ReadCatalogue(eRead, filled, nColumns, cancelRequested, sink, error);
    };
}

// The expansion of a node whose list names its table (stored parameter 2): the row's list while
// the table is known, else pszUnrestricted (filled as the row's statements are).
void ExpandForTable(ATreeElement& node, const char* pszUnrestricted)
{
    const CString unrestricted =
        node.StoredValue(2).IsEmpty() ? node.CatalogueStatement(pszUnrestricted) : CString();
    node.ExpandWithErrorBox(
        [&node, &unrestricted](AConnection*, const CString& statement, int nColumns,
                               const ATreeElement::CatalogueCancelCheck& cancelRequested,
                               const ATreeElement::CatalogueRowSink& sink, CString& error)
        {
            return node.ReadCatalogue(ATreeRead::List, unrestricted.IsEmpty() ? statement : unrestricted,
                                      nColumns, cancelRequested, sink, error);
        });
}

// A key's expansion: its columns, then its references (bFirstOnly: their first row alone).
void ExpandKey(ATreeElement& node, const char* pszReferences, BOOL bFirstOnly)
{
    const CString references = node.CatalogueStatement(pszReferences);
    node.ExpandWithErrorBox(
        [&node, &references, bFirstOnly](AConnection*, const CString& statement, int nColumns,
                                         const ATreeElement::CatalogueCancelCheck& cancelRequested,
                                         const ATreeElement::CatalogueRowSink& sink, CString& error)
        {
            const int nColumnsRead =
                node.ReadCatalogue(ATreeRead::List, statement, nColumns, cancelRequested, sink, error);
            if (nColumnsRead != ATreeElement::kReadDone)
                return nColumnsRead;
            return node.ReadCatalogue(
                ATreeRead::Lookup, references, 2, cancelRequested,
                [&sink, bFirstOnly](const ATreeElement::CatalogueRow& row)
                { return sink(row) && !bFirstOnly; },
                error);
        });
}
} // namespace

void ATreeMSSQLRows::NameWithDefinition(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 6)
        return;
    child.SetName(AMSSqlUtil::FormatColumnType(child.GetConnection(), row[0], row[1], row[2], row[3], row[4],
                                               row[5], TRUE));
}

CString ATreeMSSQLRows::IndexLabel(const CString& name, const CString& status)
{
    CString trimmed = status;
    trimmed.Trim();
    const long nStatus = std::strtol(trimmed, nullptr, 10);
    return (nStatus & (0x2 | 0x800 | 0x1000)) != 0 ? name + " (Unique)" : name;
}

void ATreeMSSQLRows::NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 2)
        child.SetName(IndexLabel(row[0], row[1]));
}

void ATreeMSSQLRows::NameIndexOnTable(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 3)
        child.SetName(IndexLabel(row[0], row[1]) + " on " + row[2]);
}

CString ATreeMSSQLRows::FiringWords(const std::vector<CString>& row, size_t nFirst)
{
    static const char* const apszWords[] = {"Delete", "Insert", "Update", "Select"};
    CString words;
    // Whether the column's number (as atoi reads it: leading blanks, a sign, the digits up to
    // the first other character) is not 0, without the conversion.
    auto nonZero = [](const char* p)
    {
        while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
            ++p;
        if (*p == '+' || *p == '-')
            ++p;
        for (; *p >= '0' && *p <= '9'; ++p)
            if (*p != '0')
                return true;
        return false;
    };
    for (size_t i = 0; i < 4 && nFirst + i < row.size(); ++i)
    {
        if (!nonZero(row[nFirst + i]))
            continue;
        if (!words.IsEmpty())
            words += ", ";
        words += apszWords[i];
    }
    return words;
}

void ATreeMSSQLRows::NameTrigger(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 5)
        child.SetName(row[0] + " (" + FiringWords(row, 1) + ")");
}

CString ATreeMSSQLRows::NameTriggerOnTable(const std::vector<CString>& row)
{
    if (row.size() < 6)
        return row.empty() ? CString() : row[0];
    // One text made at its length, not a temporary or a regrowth per part.
    const CString words = FiringWords(row, 1);
    static const char szOn[] = ") on Table ";
    CString label;
    label.Preallocate(row[0].GetLength() + 2 + words.GetLength() + int(sizeof szOn - 1) + row[5].GetLength());
    label += row[0];
    label += " (";
    label += words;
    label += szOn;
    label += row[5];
    return label;
}

void ATreeMSSQLRows::NameArgument(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    label.Format("%s %s %s", row[1].GetString(), row[3] == "NO" ? "IN" : "OUT", row[2].GetString());
    child.SetName(label);
}

void ATreeMSSQLRows::NameTrimmed(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.empty())
        return;
    CString name = row[0];
    name.TrimRight();
    child.SetName(name);
}

void ATreeMSSQLRows::NameJob(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 2)
        child.SetName(row[0] + " " + row[1]);
}

void ATreeMSSQLRows::ExpandByTableId(ATreeElement& node)
{
    node.ExpandWithErrorBox(ByTableId(node, ATreeRead::List));
}

int ATreeMSSQLRows::CountByTableId(ATreeElement& node)
{
    return node.CountFromCatalogue(ByTableId(node, ATreeRead::Count));
}

void ATreeMSSQLRows::ReadAfterLookupWhereItIs(ATreeElement&, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead == ATreeRead::Lookup)
        return;
    runner.TakeWorkerSteps();
    runner.SetReadAhead(FALSE);
}

void ATreeMSSQLRows::ExpandIndexColumns(ATreeElement& node)
{
    ExpandForTable(node, ATreeMSSQLRows::kIndexColumnsOfAnyTable);
}

void ATreeMSSQLRows::ExpandReferenceColumns(ATreeElement& node)
{
    ExpandForTable(node, ATreeMSSQLRows::kConstraintColumnsOfAnyTable);
}

void ATreeMSSQLRows::ExpandReferencedBy(ATreeElement& node)
{
    ExpandKey(node, kReferencedBy, FALSE);
}

void ATreeMSSQLRows::ExpandReferences(ATreeElement& node)
{
    ExpandKey(node, kReferences, TRUE);
}

void ATreeMSSQLRows::ReadReferencesWhereItIs(ATreeElement&, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead == ATreeRead::Lookup)
        runner.TakeWorkerSteps();
}

void ATreeMSSQLRows::LeaveAsItIs(ATreeElement&) {}

void ATreeMSSQLRows::SortOwnWhenFree(ATreeElement& node)
{
    AConnection* pConnection = node.GetConnection();
    if (AUtil().IsConnected() && pConnection && !pConnection->CheckBusy())
        node.SortChildren(&node, TRUE);
}
