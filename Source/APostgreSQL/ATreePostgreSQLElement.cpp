// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the family's descriptor, its literal, number and key checks, and the index's
// two reads.
#include "APostgreSQL/ATreePostgreSQLElement.h"

#include "Kernel/APostgreSQLConnection.h"

#include <cctype>

// clang-format off
const ATreeFamily kPostgreSQLFamily = {
    .menu = {{32848}},    // Refresh current node
    .focusOn = {32848},   // Refresh
    .focusOff = {32847},  // Object finder
    .reading = {.bReadAhead = TRUE, .bErrorBox = TRUE},
    .bInsertsInBlocks = TRUE,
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
