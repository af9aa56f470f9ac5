// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the family's descriptor and what only its rows need — numbers, key lists,
// labels of several columns and the index's two reads.
#include "APostgreSQL/ATreePostgreSQLElement.h"

#include "Kernel/APostgreSQLConnection.h"

#include <cctype>

// clang-format off
const ATreeFamily kPostgreSQLFamily = {
    .menu = {{32848}},    // Refresh current node
    .focusOn = {32848},   // Refresh
    .focusOff = {32847},  // Object finder
    .reading = {.bErrorBox = TRUE},
    .refresh = {.eExpandAgain = ATreeFamily::kAlways},
    .eNumberRule = ATreeFamily::kDigitsOnly};
// clang-format on

CString ATreePostgreSQLElement::FillLiteral(AConnection*, const CString& value)
{
    return APostgreSQLConnection::EscapedLiteralInside(value);
}

CString ATreePostgreSQLElement::Number(const CString& text)
{
    CString number = text;
    number.Trim();
    for (const char* p = number; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return CString();
    return number;
}

CString ATreePostgreSQLElement::KeyList(const CString& key)
{
    CString list;
    CString part;
    const CString text = key + " ";
    for (const char* p = text; *p; ++p)
    {
        if (*p != ' ')
        {
            part += *p;
            continue;
        }
        if (part.IsEmpty())
            continue;
        if (Number(part).IsEmpty())
            return CString();
        if (!list.IsEmpty())
            list += ",";
        list += part;
        part.Empty();
    }
    return list;
}

void ATreePostgreSQLElement::NameWithBlank(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() > 1)
        child.SetName(row[0] + " " + row[1]);
}

void ATreePostgreSQLElement::NameWithDash(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() > 1)
        child.SetName(row[0] + " - " + row[1]);
}

void ATreePostgreSQLElement::NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 5)
        return;
    CString label = row[0] + " " + row[2];
    if (row[4] == "t")
        label += " not null";
    child.SetName(label);
}

void ATreePostgreSQLElement::NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 2)
        return;
    child.SetName(row[1] == "t" ? row[0] + " (Unique)" : row[0]);
}

void ATreePostgreSQLElement::NameIndexOnTable(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    label.Format("%s on %s", row[0].GetString(), row[2].GetString());
    if (row[3] == "t")
        label += " (Unique)";
    child.SetName(label);
}

void ATreePostgreSQLElement::TakeAcceptsConnections(ATreeElement& child, const std::vector<CString>& row)
{
    child.SetStoredBoolParameter(!(row.size() > 1 && row[1] == "f"), 2);
}

BOOL ATreePostgreSQLElement::RefusesConnections(ATreeElement& node)
{
    return node.StoredValue(2) == "FALSE";
}

void ATreePostgreSQLElement::ExpandIndexColumns(ATreeElement& node)
{
    const CString owner = Number(node.StoredValue(2));
    const CString name = node.StoredValue(1);
    node.ExpandWithErrorBox(
        [&](AConnection* pConnection, const CString&, int nColumns,
            const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
        {
            CString keyQuery;
            keyQuery.Format(kIndexKeyQuery, owner.GetString(), pConnection->LiteralInside(name).GetString());
            CatalogueRow key;
            const int nKey = node.ReadCatalogue(
                ATreeRead::Lookup, keyQuery, 2, cancelRequested,
                [&key](const CatalogueRow& row)
                {
                    key = row;
                    return false; // one row is all the lookup reads
                },
                error);
            if (nKey != kReadDone)
                return nKey;
            // No such index (any more), or a key that is not a list of numbers: nothing to list.
            const CString keyList = key.size() > 1 ? KeyList(key[0]) : CString();
            const CString table = key.size() > 1 ? Number(key[1]) : CString();
            if (keyList.IsEmpty() || table.IsEmpty())
                return static_cast<int>(kReadFailed);
            CString columnsQuery;
            columnsQuery.Format(kIndexColumnsQuery, table.GetString(), keyList.GetString());
            return node.ReadCatalogue(ATreeRead::List, columnsQuery, nColumns, cancelRequested, sink, error);
        });
}
