// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// AUtil: the SELECT builder of the browse command (the star statement, or an explicit column
// list from the selected column nodes or from one describe of the table), written as the kind's
// row of the kinds table (AUtilKinds) says; the statement titles of result windows and the browse
// windows' titles.
#include "DBUtilities/AUtil.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AUtilKinds.h"
#include "Base/QuoteIdentifier.h"
#include "Services/ATreeHost.h"
#include "Registry/APreferenceStore.h"
#include "Windows/ViewContainer.h"

#include "ui/CDocument.h"
#include "ui/CView.h"

#include <memory>

namespace
{
constexpr UINT kUnknownKind = 5019;  // "Can not locate correct Elementtype for browsing."
constexpr UINT kBrowseCaption = 914; // "%s Database %s - %s browser statement %s"
constexpr int kTitleLength = 20;     // characters of a statement title before " ..."
constexpr const char* kNextColumn = ",\n       ";

// The name a selected column node gives the list, by the element type whose family registered
// its own (AUtil::RegisterColumnName); the node's object name for any other.
struct ColumnNameEntry
{
    int nElementType;
    AUtil::ColumnNameOf pName;
};
ColumnNameEntry g_columnNames[8];

CString SelectedColumnName(const ATreeNodeValues& node)
{
    for (const ColumnNameEntry& entry : g_columnNames)
        if (entry.pName && entry.nElementType == node.nElementType)
            return entry.pName(node.pNode);
    return node.strObjectName;
}

// The explicit list: "SELECT a,\n       b\nFROM   table\n".
CString ColumnList(const std::vector<CString>& columns, const CString& table)
{
    CString text("SELECT ");
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i > 0 ? kNextColumn : "") + columns[i];
    return text + "\nFROM   " + table + "\n";
}

// The column names of the statement as one describe gives them, in order; FALSE when it failed
// (the cursor has reported it) or gave no column.
BOOL DescribeColumns(AConnection* pConnection, const AUtilKinds::Kind& kind, const CString& star,
                     std::vector<CString>& names)
{
    AUtil util;
    CString statement(star);
    std::unique_ptr<ACursor> cursor(util.CreateCursor(pConnection, &statement, 0));
    if (!cursor)
        return FALSE;
    if (kind.pPrepareDescribe)
        kind.pPrepareDescribe(cursor.get());
    // Some kinds describe as far as countFields needs; the others run the statement first.
    if (!kind.bDescribesUnrun && cursor->execute(0) != 0)
    {
        if (kind.bDescribeErrorToOutput)
        {
            const CString* pText = cursor->GetErrorText();
            const CString text = pText ? *pText : CString();
            if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetMainFrame())
                pApp->GetMainFrame()->ShowOutput(&text);
        }
        else
            cursor->display_error();
        cursor->close();
        return FALSE;
    }
    const int nCount = cursor->countFields(pConnection);
    for (int i = 0; i < nCount; ++i)
    {
        CString name;
        int nType = 0, nSize = 0;
        cursor->getFieldInfo(i + kind.nFirstField, &name, &nType, &nSize);
        names.push_back(name);
    }
    cursor->close();
    return !names.empty();
}

// Cuts a text to at most nBytes bytes without splitting a UTF-8 character.
CString LeftWhole(const CString& text, int nBytes)
{
    if (text.GetLength() <= nBytes)
        return text;
    int nCut = nBytes;
    while (nCut > 0 && (static_cast<unsigned char>(text[nCut]) & 0xC0) == 0x80)
        --nCut;
    return text.Left(nCut);
}
// The statement of a known kind (see AUtil::BuildSelect), as its row writes the names.
CString BuildSelectOfKind(AConnection* pConnection, const AUtilKinds::Kind& kind, const CString& schema,
                          const CString& table, const AUtil::SelectSource& source)
{
    if (kind.pOwnSelect)
        return kind.pOwnSelect(pConnection, schema, table,
                               source.bAllFieldsOff || source.bMultipleSelection || source.bColumnNode);
    const BOOL bByColumns = kind.bListsSelection;
    const BOOL bColumnMode = bByColumns && source.bColumnNode;
    const BOOL bList =
        source.bAllFieldsOff || (bByColumns && (source.bMultipleSelection || source.bColumnNode));
    AUtilKinds::BrowseNames names{
        .pConnection = pConnection, .pKind = &kind, .schema = schema, .table = table, .bList = bList};
    const CString star = kind.pStar(names);
    if (!bList)
        return star;

    std::vector<CString> columns;
    const auto describe = [&kind, &star, &columns](AConnection* pOn)
    { return DescribeColumns(pOn, kind, star, columns); };
    if (bColumnMode)
    {
        if (source.bUnregisteredItem || source.columns.empty())
            return star;
        columns = source.columns;
    }
    else if (kind.pOnDescribeSession ? !kind.pOnDescribeSession(pConnection, describe)
                                     : !describe(pConnection))
        return star;

    const CString reference = kind.pReference(names, bColumnMode ? source.parentName : table, bColumnMode);
    for (CString& column : columns)
        column = kind.pColumn(names, column);
    return ColumnList(columns, reference);
}

} // namespace

CString AUtil::GetSelectStatement(AConnection* pConnection, const CString& schema, const CString& table)
{
    return BuildSelect(pConnection, schema, table, ReadSelectSource(pConnection));
}

AUtil::SelectSource AUtil::ReadSelectSource(AConnection* pConnection)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    ATreeHost* pWorkBar = pFrame ? pFrame->GetTreeHost() : nullptr;
    SelectSource source;
    if (pFrame && pFrame->GetPreferenceStore())
        source.bAllFieldsOff = pFrame->GetPreferenceStore()->GetSettings().m_sGetAllFields == "0";
    const ATreeNodeValues active =
        pWorkBar ? pWorkBar->GetNodeValues(pWorkBar->GetActiveElement()) : ATreeNodeValues();
    const std::vector<HTREEITEM> selected =
        pWorkBar ? pWorkBar->GetSelectedItems() : std::vector<HTREEITEM>();
    source.bMultipleSelection = selected.size() > 1;
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(pConnection ? pConnection->GetKind() : DBKIND_NONE);
    const int nColumnType = pKind ? pKind->nColumnType : 0;
    source.bColumnNode = active.pNode && nColumnType != 0 && active.nElementType == nColumnType;
    if (source.bColumnNode)
    {
        source.bHasParent = active.pParent != nullptr;
        source.parentName = active.strParentName;
        for (HTREEITEM hItem : selected)
        {
            const ATreeNodeValues node = pWorkBar->GetNodeValues(pWorkBar->GetElement(hItem));
            if (node.pNode == nullptr)
            {
                source.bUnregisteredItem = TRUE;
                break;
            }
            if (node.nElementType != nColumnType)
                continue;
            source.columns.push_back(SelectedColumnName(node));
        }
    }
    return source;
}

CString AUtil::BuildSelect(AConnection* pConnection, const CString& schema, const CString& table,
                           const SelectSource& source)
{
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(pConnection ? pConnection->GetKind() : DBKIND_NONE);
    if (pKind == nullptr)
    {
        ShowErrorById(kUnknownKind);
        const CString object = QuoteIdentifier(pConnection, table);
        return "SELECT * FROM " +
               (schema.IsEmpty() ? object : QuoteIdentifier(pConnection, schema) + "." + object);
    }
    const CString result = BuildSelectOfKind(pConnection, *pKind, schema, table, source);
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        pApp->SetNewViewServerKind(pKind->nKind);
        pApp->SetNewViewEditorType(pKind->nEditorType);
    }
    return result;
}

BOOL AUtil::RegisterColumnName(int nElementType, ColumnNameOf pName)
{
    for (ColumnNameEntry& entry : g_columnNames)
        if (entry.pName == nullptr || entry.nElementType == nElementType)
        {
            entry = {nElementType, pName};
            return TRUE;
        }
    return FALSE;
}

CString AUtil::GetStatementTitle(const CString& statement)
{
    CString normal;
    NormalizeStatement(normal, statement);
    const int nFrom = normal.Find("FROM");
    if (nFrom <= 0)
    {
        const int nBlank = normal.Find(' ');
        return (nBlank > 0 ? normal.Left(nBlank) : LeftWhole(normal, kTitleLength)) + " ...";
    }
    const int nBlank = normal.Find(' ', nFrom);
    const CString rest = nBlank < 0 ? CString() : normal.Mid(nBlank + 1);
    return rest.GetLength() <= kTitleLength ? rest : LeftWhole(rest, kTitleLength) + " ...";
}

void AUtil::SetBrowseWindowTitles(CView* pView, AConnection* pConnection, const CString& statement)
{
    CDocument* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc)
        return;
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pFirst = pos ? pDoc->GetNextView(pos) : nullptr;
    CView* pSecond = pos ? pDoc->GetNextView(pos) : nullptr;
    if (!pFirst || !pSecond)
        return;
    const CString title = GetStatementTitle(statement);
    for (CView* pPane : {pFirst, pSecond})
    {
        if (ViewContainer* pContainer = ViewContainer::Find(pPane))
            pContainer->SetTitle(title);
    }
    // A document saved to a file keeps the file's name as its title.
    if (pConnection && pDoc->GetPathName().IsEmpty())
    {
        CString format, caption;
        format.LoadString(kBrowseCaption);
        caption.Format(format, pConnection->GetEngineName()->GetString(),
                       pConnection->GetServerText()->GetString(), pConnection->GetUserText()->GetString(),
                       title.GetString());
        pDoc->SetTitle(caption);
    }
}
