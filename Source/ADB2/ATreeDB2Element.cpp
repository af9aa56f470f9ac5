// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Element — the family's menu, focus, form element, refresh and drops.
#include "ADB2/ATreeDB2Element.h"

#include "ADB2/ATreeDB2TableColumn.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AStatementRunner.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT kRefresh = 32848;

// The node as the form element, in the mode given (no form opens: there is no DB2 form).
void RecordFormElement(ATreeElement* pNode, BOOL bAlter)
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        pApp->SetFormElement(pNode, FALSE);
        pApp->SetAlterMode(bAlter);
    }
}
} // namespace

void ATreeDB2Element::OnRClick()
{
    AppendRefreshMenu();
    AppendRowMenu();
}

void ATreeDB2Element::OnSetFocus()
{
    EnableNodeCommands();
    EnableCommand(kRefresh, TRUE);
    EnableRowCommands();
}

ATreeElement* ATreeDB2Element::NewKeyColumn(const CString& schema, const CString& column)
{
    ATreeElement* pColumn = new ATreeDB2TableColumn(&schema, &column);
    pColumn->SetName(column);
    return pColumn;
}

namespace
{
// The tags of a key's two statements.
const char* const kKeyColumn = "\x01C";
const char* const kKeyReference = "\x01R";
} // namespace

int ATreeDB2Element::ReadKeyListing(const CString& columns, const char* pszReferences,
                                    AConnection* pConnection, const CatalogueCancelCheck& cancelRequested,
                                    const CatalogueRowSink& sink, CString& error)
{
    return ReadTagged({{kKeyColumn, columns, 1}, {kKeyReference, CatalogueStatement(pszReferences), 3}},
                      pConnection, cancelRequested, sink, error);
}

void ATreeDB2Element::MakeKeyChildren(
    const std::vector<CString>* pRow, UINT nLabel,
    const std::function<ATreeElement*(const std::vector<CString>& reference)>& newReference,
    std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->size() < 2)
        return;
    const std::vector<CString>& row = *pRow;
    if (row[0] == kKeyColumn)
    {
        children.push_back(NewKeyColumn(GetSchema(), row[1]));
        return;
    }
    if (row.size() < 4)
        return;
    const std::vector<CString> reference(row.begin() + 1, row.end());
    ATreeElement* pReference = newReference(reference);
    CString label;
    label.Format(AfxLoadText(nLabel), reference[0].GetString(), reference[1].GetString(),
                 reference[2].GetString());
    pReference->SetName(label);
    children.push_back(pReference);
}

BOOL ATreeDB2Element::IsChildless() const
{
    const ATreeNodeRow* pRow = GetNodeRow();
    return pRow && !pRow->IsListingFolder() && !pRow->HasFolders() && !pRow->IsConnectionRoot();
}

int ATreeDB2Element::checkChild()
{
    if (IsChildless())
        return IsChildCheckOn() && !IsFilterActive() ? 0 : -1;
    return ATreeElement::checkChild();
}

void ATreeDB2Element::OnExpanding()
{
    if (IsChildless())
        DeleteDummyElement();
    ATreeElement::OnExpanding();
}

int ATreeDB2Element::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                                 const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                 CString& error)
{
    return ReadAheadThroughRunner(pConnection, statement, nColumns, cancelRequested, sink, error);
}

int ATreeDB2Element::ReadTagged(std::initializer_list<TaggedStatement> statements, AConnection* pConnection,
                                const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                                CString& error)
{
    for (const auto& [pszTag, statement, nColumns] : statements)
    {
        const int nRead = ReadThroughRunner(
            pConnection, statement, nColumns, cancelRequested,
            [&sink, pszTag = pszTag](const CatalogueRow& row)
            {
                CatalogueRow tagged;
                tagged.reserve(row.size() + 1);
                tagged.emplace_back(pszTag);
                tagged.insert(tagged.end(), row.begin(), row.end());
                return sink(tagged);
            },
            error);
        if (nRead != kReadDone)
            return nRead;
    }
    return kReadDone;
}

void ATreeDB2Element::RefreshNode()
{
    ATreeElement::RefreshNode();
    if (const ATreeNodeRow* pRow = GetNodeRow(); pRow && pRow->bFolder)
        OnExpanding();
}

void ATreeDB2Element::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    RecordFormElement(this, TRUE);
    MarkDoubleClicked();
}

void ATreeDB2Element::OnNewObject()
{
    RecordFormElement(this, FALSE);
}

void ATreeDB2Element::OnAlterObject()
{
    RecordFormElement(this, TRUE);
}

BOOL ATreeDB2Element::OnExtractObject()
{
    return TRUE;
}

CString ATreeDB2Element::Delimited(const CString& name)
{
    CString inner = name;
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

CString ATreeDB2Element::DropStatement()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || pRow->object.pszDropPrefix == nullptr)
        return CString();
    CString statement = pRow->object.pszDropPrefix + Delimited(GetSchema());
    if (pRow->nObjectNameParameter != ATreeNodeRow::kNone)
        statement += "." + Delimited(GetObjectName());
    return statement;
}

BOOL ATreeDB2Element::OnDropObject()
{
    // A clone leaves the project; the object stays on the server. A root is disconnected instead.
    if (IsClone() || IsConnectionRoot())
        return TRUE;
    const CString statement = DropStatement();
    if (statement.IsEmpty())
        return RefuseDrop();
    CString text;
    if (const UINT nMessage = GetNodeRow()->object.nDropMessage; nMessage != 0)
        text.Format(AfxLoadText(nMessage), GetSchema().GetString(), GetObjectName().GetString());
    // The session runs without autocommit: the confirmed drop is committed at once.
    return RunDropStatement(statement, text, TRUE);
}
