// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// AUtil: the SELECT builder of the browse command (the star statement, or an explicit column
// list from the selected column nodes or from one describe of the table), the statement titles
// of result windows and the browse windows' titles.
#include "DBUtilities/AUtil.h"

#include "AAnalytic/ATreeAnalyticObjectFolders.h"
#include "AGridEditSql.h"
#include "AMainFrameServices.h"
#include "ATarvikAppServices.h"
#include "ATreeElement.h"
#include "AWorkTree.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/AIngresUtil.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AVelocisUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMSSQLConnection.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "QuoteIdentifier.h"
#include "Registry/APreferenceStore.h"
#include "ViewContainer.h"

#include "ui/CDocument.h"
#include "ui/CView.h"

#include <memory>

namespace
{
constexpr UINT kUnknownKind = 5019;  // "Can not locate correct Elementtype for browsing."
constexpr UINT kBrowseCaption = 914; // "%s Database %s - %s browser statement %s"
constexpr int kTitleLength = 20;     // characters of a statement title before " ..."
constexpr const char* kNextColumn = ",\n       ";

// The column node's element type of each server kind; 0 where the kind has none here.
int ColumnType(int nKind)
{
    switch (nKind)
    {
    case DBKIND_ORACLE:
        return 140;
    case DBKIND_MYSQL:
        return 304;
    case DBKIND_VELOCIS:
        return 414;
    case DBKIND_INTERBASE:
        return 517;
    case DBKIND_MSSQL:
        return 716;
    case DBKIND_DB2:
        return 830;
    case DBKIND_INGRES:
        return 914;
    case DBKIND_ANALYTIC:
        return 1013;
    case DBKIND_NORQ:
        return 1204;
    default:
        return 0;
    }
}

// The editor language type that the next view of the kind takes over; 0 for an unknown kind.
int EditorType(int nKind)
{
    static const int kTypes[] = {0, 2, 4, 6, 5, 7, 8, 27, 28, 29, 30, 31};
    return nKind >= DBKIND_ORACLE && nKind <= DBKIND_NORQ ? kTypes[nKind] : 0;
}

// A name as the kind's browse statement writes it: an ordinary name as it stands, any other in
// the dialect's quotes with the quote character doubled inside.
CString QuoteName(AConnection* pConnection, int nKind, const CString& name)
{
    switch (nKind)
    {
    case DBKIND_ORACLE:
    case DBKIND_MYSQL:
    case DBKIND_POSTGRESQL:
        return AGridEditSql::QuoteName(pConnection, nKind, name);
    case DBKIND_VELOCIS:
        return AVelocisUtil::QuoteName(name);
    case DBKIND_INTERBASE:
        return QuoteUnlessOrdinary(name, 'A', 'Z');
    case DBKIND_DB2:
        return ADB2Util::QuoteName(name);
    case DBKIND_INGRES:
        return AIngresUtil::QuoteName(name);
    case DBKIND_ANALYTIC:
        return AAnalyticUtil::QuoteName(name);
    case DBKIND_ARCHIVER:
        return QuoteUpperCaseName(name);
    case DBKIND_NORQ:
        return QuoteUnlessOrdinary(name, 'A', 'Z', true);
    default:
        return name;
    }
}

// "a.b" with both parts quoted; the name alone when the first is empty.
CString Qualified(AConnection* pConnection, int nKind, const CString& schema, const CString& name)
{
    const CString quoted = QuoteName(pConnection, nKind, name);
    return schema.IsEmpty() ? quoted : QuoteName(pConnection, nKind, schema) + "." + quoted;
}

// SQL Server's quoted identifier: double quotes, an inner double quote doubled.
CString DoubleQuoted(const CString& name)
{
    CString inner(name);
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

// A SQL Server name outside the quoted-identifier mode: as it stands when plain, else in brackets.
CString MSSqlName(const CString& name)
{
    return name.IsEmpty() || IsPlainDialectName(QUOTE_MSSQL, name) ? name : AMSSqlUtil::QuoteName(name);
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
BOOL DescribeColumns(AConnection* pConnection, int nKind, const CString& star, std::vector<CString>& names)
{
    AUtil util;
    CString statement(star);
    std::unique_ptr<ACursor> cursor(util.CreateCursor(pConnection, &statement, 0));
    if (!cursor)
        return FALSE;
    if (auto* pMySql = dynamic_cast<AMySqlCursor*>(cursor.get()))
        pMySql->SetUseResult(TRUE);
    // Oracle and MySQL describe as far as countFields needs; the others run the statement first.
    if (nKind != DBKIND_ORACLE && nKind != DBKIND_MYSQL && cursor->execute(0) != 0)
    {
        if (nKind == DBKIND_MSSQL)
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
    const int nFirst = nKind == DBKIND_ORACLE ? 1 : 0;
    for (int i = 0; i < nCount; ++i)
    {
        CString name;
        int nType = 0, nSize = 0;
        cursor->getFieldInfo(i + nFirst, &name, &nType, &nSize);
        names.push_back(name);
    }
    cursor->close();
    return !names.empty();
}

// MySQL describes on a second session with the user's login, so that a result the user's
// session still reads is not disturbed. FALSE when that session cannot be had.
BOOL DescribeMySqlColumns(AConnection* pConnection, const CString& star, std::vector<CString>& names)
{
    auto* pUser = dynamic_cast<AMySqlConnection*>(pConnection);
    if (pUser == nullptr)
        return FALSE;
    auto second = std::make_unique<AMySqlConnection>(pUser->GetLibraryPath());
    BOOL bDone = FALSE;
    if (second->connect(pUser->GetHost(), pUser->GetUser(), pUser->GetPassword(), pUser->GetPort()) == 0)
        bDone = DescribeColumns(second.get(), DBKIND_MYSQL, star, names);
    if (second->isConnected())
        second->disconnect();
    return bDone;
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
// The statement of a known kind (see AUtil::BuildSelect).
CString BuildSelectOfKind(AConnection* pConnection, int nKind, const CString& schema, const CString& table,
                          const AUtil::SelectSource& source)
{
    if (nKind == DBKIND_DB2)
    {
        // DB2 builds its own list (the selected column nodes, or its describe).
        if (!source.bAllFieldsOff && !source.bMultipleSelection && !source.bColumnNode)
            return "SELECT * FROM " + Qualified(pConnection, nKind, schema, table);
        return ADB2Util().BuildSelectStatement(pConnection, schema, table);
    }
    const BOOL bByColumns = nKind != DBKIND_POSTGRESQL && nKind != DBKIND_ARCHIVER;
    const BOOL bColumnMode = bByColumns && source.bColumnNode;
    const BOOL bList =
        source.bAllFieldsOff || (bByColumns && (source.bMultipleSelection || source.bColumnNode));
    const BOOL bQuoted = nKind == DBKIND_MSSQL && table.FindOneOf(" \"[]") >= 0;
    CString owner, star;
    switch (nKind)
    {
    case DBKIND_ORACLE:
    case DBKIND_MYSQL:
        star = "SELECT * FROM " + Qualified(pConnection, nKind, schema, table);
        break;
    case DBKIND_VELOCIS:
    case DBKIND_INTERBASE:
    case DBKIND_POSTGRESQL:
    case DBKIND_INGRES:
        star = "SELECT * FROM " + QuoteName(pConnection, nKind, table);
        break;
    case DBKIND_MSSQL:
        // The owner is asked for with the name as a literal; a name that holds a blank (or a
        // quote or bracket) goes in double quotes under the quoted-identifier mode, with no owner.
        // Both explicit modes first switch to the database the schema names.
        if (auto* pMSSql = dynamic_cast<AMSSQLConnection*>(pConnection); pMSSql && bList)
            pMSSql->UseDatabase(schema);
        owner = AMSSqlUtil().GetObjectOwner(pConnection, table);
        if (bQuoted)
        {
            AMSSqlUtil().SetQuotedIdentifier(pConnection, TRUE);
            if (ATarvikAppServices* pApp = TarvikApp())
                pApp->SetQuotedIdentifierUsed(1);
            star = "SELECT * FROM " + DoubleQuoted(table);
        }
        else if (owner.IsEmpty())
            star.Format("SELECT * FROM %s..%s", MSSqlName(schema).GetString(), MSSqlName(table).GetString());
        else
            star.Format("SELECT * FROM %s.%s.%s", MSSqlName(schema).GetString(), MSSqlName(owner).GetString(),
                        MSSqlName(table).GetString());
        star = AMSSqlUtil::BuildExecStatement(pConnection, star, 1);
        break;
    default: // the SAND kinds and NORQ
        star = "SELECT * FROM " + QuoteName(pConnection, nKind, schema) + "." +
               QuoteName(pConnection, nKind, table);
        break;
    }
    if (!bList)
        return star;

    std::vector<CString> names;
    if (bColumnMode)
    {
        if (source.bUnregisteredItem || source.columns.empty())
            return star;
        names = source.columns;
    }
    else if (nKind == DBKIND_MYSQL ? !DescribeMySqlColumns(pConnection, star, names)
                                   : !DescribeColumns(pConnection, nKind, star, names))
        return star;

    const CString& object = bColumnMode ? source.parentName : table;
    CString reference;
    switch (nKind)
    {
    case DBKIND_ORACLE:
    case DBKIND_MYSQL:
    case DBKIND_ANALYTIC:
    case DBKIND_NORQ:
        reference = Qualified(pConnection, nKind, schema, object);
        break;
    case DBKIND_VELOCIS:
        reference = Qualified(pConnection, nKind, bColumnMode ? schema : CString(), object);
        break;
    case DBKIND_ARCHIVER:
        reference = Qualified(pConnection, nKind, schema, object);
        break;
    case DBKIND_MSSQL:
        if (bQuoted)
            reference = DoubleQuoted(object);
        else
            reference = owner.IsEmpty() ? MSSqlName(object) : MSSqlName(owner) + "." + MSSqlName(object);
        break;
    default: // InterBase, PostgreSQL, Ingres
        reference = QuoteName(pConnection, nKind, object);
        break;
    }
    for (CString& name : names)
    {
        if (nKind == DBKIND_MSSQL)
            name = bQuoted ? DoubleQuoted(name) : MSSqlName(name);
        else
            name = QuoteName(pConnection, nKind, name);
    }
    return ColumnList(names, reference);
}

} // namespace

CString AUtil::GetSelectStatement(AConnection* pConnection, const CString& schema, const CString& table)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
    SelectSource source;
    if (pFrame && pFrame->GetPreferenceStore())
        source.bAllFieldsOff = pFrame->GetPreferenceStore()->GetSettings().m_sGetAllFields == "0";
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    AWorkTree* pTree = pWorkBar ? pWorkBar->GetWorkTree() : nullptr;
    source.bMultipleSelection = pTree && pTree->HasMultipleSelection();
    const int nKind = pConnection ? pConnection->GetKind() : DBKIND_NONE;
    const int nColumnType = ColumnType(nKind);
    source.bColumnNode = pActive && nColumnType != 0 && pActive->GetElementType() == nColumnType;
    if (source.bColumnNode)
    {
        ATreeElement* pParent = pActive->GetParentElement();
        source.parentName = pParent ? pParent->GetObjectName() : CString();
        for (HTREEITEM hItem = pTree ? pTree->GetFirstSelectedItem() : nullptr; hItem;
             hItem = pTree->GetNextSelectedItem(hItem))
        {
            ATreeElement* pNode = pWorkBar->GetElement(hItem);
            if (pNode == nullptr)
            {
                source.bUnregisteredItem = TRUE;
                break;
            }
            if (pNode->GetElementType() != nColumnType)
                continue;
            auto* pSand = dynamic_cast<ATreeAnalyticTableColumn*>(pNode);
            source.columns.push_back(pSand ? pSand->GetColumnName() : pNode->GetObjectName());
        }
    }
    return BuildSelect(pConnection, schema, table, source);
}

CString AUtil::BuildSelect(AConnection* pConnection, const CString& schema, const CString& table,
                           const SelectSource& source)
{
    const int nKind = pConnection ? pConnection->GetKind() : DBKIND_NONE;
    if (nKind < DBKIND_ORACLE || nKind > DBKIND_NORQ)
    {
        ShowErrorById(kUnknownKind);
        const CString object = QuoteIdentifier(pConnection, table);
        return "SELECT * FROM " +
               (schema.IsEmpty() ? object : QuoteIdentifier(pConnection, schema) + "." + object);
    }
    const CString result = BuildSelectOfKind(pConnection, nKind, schema, table, source);
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        pApp->SetNewViewServerKind(nKind);
        pApp->SetNewViewEditorType(EditorType(nKind));
    }
    return result;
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
