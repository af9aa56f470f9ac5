// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLElement — the family's menu, focus, refresh, owner id,
// literals and catalogue reads.
#include "APostgreSQL/ATreePostgreSQLElement.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AStatementRunner.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/APostgreSQLConnection.h"

#include "core/Diagnostics.h"

#include <cctype>

namespace
{
constexpr UINT kRefresh = 32848;
constexpr UINT kObjectFinder = 32847;
} // namespace

ATreePostgreSQLElement::ATreePostgreSQLElement(int nOwnerParameter) : m_nOwnerParameter(nOwnerParameter) {}

void ATreePostgreSQLElement::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreePostgreSQLElement::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableCommand(kObjectFinder, FALSE);
    EnableRowCommands();
}

void ATreePostgreSQLElement::OnExpanding()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
        ATreeElement::OnExpanding();
    else if (pRow->expansion.pfnExpand)
        pRow->expansion.pfnExpand(*this);
    else
        ExpandWithErrorBox(ReadCatalogue);
}

int ATreePostgreSQLElement::checkChild()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || !pRow->IsListingFolder())
        return ATreeElement::checkChild();
    return CountFromCatalogue(ReadCatalogue);
}

void ATreePostgreSQLElement::RefreshNode()
{
    ATreeElement::RefreshNode();
    OnExpanding();
}

void ATreePostgreSQLElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    // A project file may hold anything here; only a number goes into a statement.
    if (m_nOwnerParameter != ATreeNodeRow::kNone && m_nOwnerParameter < GetStoredParameters().GetSize())
        SetStoredStringParameter(Number(StoredValue(m_nOwnerParameter)), m_nOwnerParameter);
}

CString ATreePostgreSQLElement::GetOwnerId() const
{
    return m_nOwnerParameter == ATreeNodeRow::kNone ? CString() : StoredValue(m_nOwnerParameter);
}

CString ATreePostgreSQLElement::FillLiteral(AConnection*, const CString& value)
{
    CString text = value;
    text.Replace("'", "''");
    text.Replace("\\", "'||chr(92)||'");
    return text;
}

CString ATreePostgreSQLElement::Number(const CString& text)
{
    CString number = text;
    number.Trim();
    if (number.IsEmpty())
        return number;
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

int ATreePostgreSQLElement::ReadCatalogue(AConnection* pConnection, const CString& statement, int nColumns,
                                          const CatalogueCancelCheck& cancelRequested,
                                          const CatalogueRowSink& sink, CString& error)
{
    if (pConnection == nullptr)
        return kReadFailed;
    AStatementRunner runner(pConnection, statement, nColumns > 0 ? nColumns : 1);
    runner.SetCancelCheck(cancelRequested);
    runner.SetWorkerSteps(
        AStatementRunner::HoldingBusy(dynamic_cast<APostgreSQLConnection*>(pConnection), {}));
    return ReadWithRunner(runner, sink, error);
}

void ATreePostgreSQLElement::ExpandIndexColumnsOf(ATreeElement& node)
{
    static_cast<ATreePostgreSQLElement&>(node).ExpandIndexColumns();
}

void ATreePostgreSQLElement::ExpandIndexColumns()
{
    const CString owner = Number(StoredValue(2));
    const CString name = StoredValue(1);
    ExpandWithErrorBox(
        [&](AConnection* pConnection, const CString&, int nColumns,
            const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
        {
            CString keyQuery;
            keyQuery.Format(kIndexKeyQuery, owner.GetString(), FillLiteral(pConnection, name).GetString());
            CatalogueRow key;
            const int nKey = ReadCatalogue(
                pConnection, keyQuery, 2, cancelRequested,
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
            return ReadCatalogue(pConnection, columnsQuery, nColumns, cancelRequested, sink, error);
        });
}
