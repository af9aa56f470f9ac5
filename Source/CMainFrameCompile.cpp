// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's batch compile of Oracle stored code (32856 Compile and 1182
// Compile with dependencies): the selected nodes confirmed in AOracleCompileConfirmDlg, each node
// expanded into the stored objects it stands for, the objects depending on them added in
// dependents mode, and the list compiled from its last line to its first, with a summary line.
#include "CMainFrame.h"

#include "Tree/ATreeElement.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilKinds.h"
#include "Dialogs/AMessage.h"
#include "Tree/AOracleCompileConfirmDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"

#include "core/CCmdUI.h"

namespace
{
constexpr UINT kOperationText = 557;   // "Compile object"
constexpr UINT kPrepareLine = 1476;    // "Prepare dependent objects for compiling ...."
constexpr UINT kFault = 1478;          // "There is a mistake in compiling multiple objects. ..."
constexpr UINT kCaption = 1479;        // "Compile all selected objects"
constexpr UINT kReading = 1480;        // "Read selected objects for compiling"
constexpr UINT kCancelQuestion = 1482; // "Are you sure, you want to interrupt the compiling process ?"
constexpr UINT kSummary = 1503;        // "%i objects compiled, %i objects contains errors ..."
constexpr UINT kProgressIcon = 5200;
constexpr UINT kInCompile = 61312; // "A running compile uses this connection. ..."
constexpr int kColumnBuffer = 4096;

// The object types of the dictionary and the object kinds they compile as.
struct TypeKind
{
    const char* pszType;
    int nKind;
};
constexpr TypeKind kTypeKinds[] = {
    {"VIEW", AOracleUtil::kView},
    {"PROCEDURE", AOracleUtil::kProcedure},
    {"FUNCTION", AOracleUtil::kFunction},
    {"PACKAGE", AOracleUtil::kPackage},
    {"PACKAGE BODY", AOracleUtil::kPackageBody},
    {"TYPE", AOracleUtil::kType},
    {"TYPE BODY", AOracleUtil::kTypeBody},
    {"TRIGGER", AOracleUtil::kTrigger},
};

// The objects of one type of the owner; views and types have statements of their own.
const char* const kObjectsOfType = "SELECT owner, \t    object_name, \t\tstatus,         object_type FROM   "
                                   "sys.all_objects a WHERE  owner = '%s' AND    object_type = '%s' ORDER BY "
                                   "object_name";
const char* const kViewsOfOwner =
    "SELECT owner, \t    object_name, \t    status,         object_type FROM   "
    "sys.all_objects a WHERE  owner = '%s' AND    object_type = 'VIEW' ORDER BY "
    "object_name";
const char* const kTypesOfOwner = "SELECT owner,        object_name,        status,        object_type FROM  "
                                  " sys.all_objects o WHERE  owner = "
                                  "'%s' AND    object_type = '%s' AND    NOT EXISTS (  SELECT 1 FROM "
                                  "sys.all_coll_types WHERE owner = o.owner "
                                  "AND type_name = o.object_name ) ORDER BY object_name";
// all_triggers has no object type, and its status says enabled or disabled: the trigger's
// object row gives both.
const char* const kDatabaseTriggers =
    "SELECT at.owner, \t    at.trigger_name,        ao.status,        ao.object_type FROM   sys.all_triggers "
    "at, "
    "all_objects ao WHERE  at.owner = ao.owner AND    at.trigger_name = ao.object_name AND    ao.object_type "
    "= "
    "'TRIGGER' AND    RTRIM(at.base_object_type) = 'DATABASE' ORDER BY at.trigger_name";
const char* const kObjectsOfSchema = "SELECT owner, \t    object_name, \t\tstatus,        object_type FROM   "
                                     "sys.all_objects a WHERE  owner = '%s' ORDER BY object_name";
const char* const kObjectsOfDatabase = "SELECT owner, \t    object_name, \t\tstatus,        object_type FROM "
                                       "  sys.all_objects a ORDER BY object_name";
const char* const kDependents =
    "SELECT  d.owner,         d.name,         d.type,         a.status FROM    sys.all_dependencies d,       "
    "  "
    "sys.all_objects a WHERE   d.referenced_owner = '%s' AND     d.referenced_name  = '%s' AND     "
    "d.referenced_type  = '%s' AND     d.referenced_name != 'NULLE' AND     d.referenced_type != "
    "'NON-EXISTENT' "
    "AND     d.owner = a.OWNER AND     d.name  = a.OBJECT_NAME AND     d.type = a.OBJECT_TYPE ORDER BY "
    "owner, name";

// The element types of the nodes that stand for stored objects: an object node and its folder
// share their query and kind.
struct NodeQuery
{
    int nObjectType;
    int nFolderType;
    const char* pszObjectType; // null: a statement of its own
    int nKind;
};
constexpr NodeQuery kNodeQueries[] = {
    {105, 106, "FUNCTION", AOracleUtil::kFunction},
    {114, 117, "PACKAGE", AOracleUtil::kPackage},
    {115, 116, "PACKAGE BODY", AOracleUtil::kPackageBody},
    {118, 119, "PROCEDURE", AOracleUtil::kProcedure},
    {130, 131, "TRIGGER", AOracleUtil::kTrigger},
    {135, 136, nullptr, AOracleUtil::kView},
    {132, 134, "TYPE", AOracleUtil::kType},
    {133, 166, "TYPE BODY", AOracleUtil::kTypeBody},
};
constexpr int kSchemaNode = 121;
constexpr int kDatabaseRoot = 120;
constexpr int kAllSchemas = 122;
constexpr int kSystemTriggers = 202;

// The kind's compile of one stored object (its kinds-table row); null: the kind compiles none.
auto CompileStep(AConnection* pConnection)
{
    const AUtilKinds::Kind* pKind = AUtilKinds::Find(pConnection->GetKind());
    return pKind ? pKind->pCompileStoredUnit : nullptr;
}

BOOL IsSystemOwner(const CString& owner)
{
    return owner == "SYS" || owner == "SYSTEM";
}

// Runs a query of four columns on the connection, each row to onRow; FALSE after the cursor's
// error was shown (bShowError) or traced.
template <class F> BOOL ReadRows(AOracleConnection* pConnection, CString statement, BOOL bShowError, F onRow)
{
    AOracleCursor cursor(pConnection, &statement, bShowError);
    CString columns[4];
    for (CString& column : columns)
    {
        column = CString(' ', kColumnBuffer);
        cursor.describeSelect(pConnection, &column);
    }
    if (cursor.execute(0) != 0)
    {
        cursor.display_error();
        cursor.close();
        return FALSE;
    }
    while (cursor.fetch() == 0)
    {
        CString values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = CString(columns[i]).Trim();
        onRow(values);
    }
    cursor.close();
    return TRUE;
}
} // namespace

// ---- Statements and the work list ----

int CMainFrame::CompileKindOfType(const CString& objectType)
{
    for (const TypeKind& entry : kTypeKinds)
        if (objectType == entry.pszType)
            return entry.nKind;
    return 0;
}

CString CMainFrame::CompileTypeOfKind(int nKind)
{
    for (const TypeKind& entry : kTypeKinds)
        if (entry.nKind == nKind)
            return entry.pszType;
    return CString();
}

CString CMainFrame::CompileListQuery(int nElementType, const CString& schema, int* pKind)
{
    const CString owner = AOracleUtil::QuoteLiteral(schema);
    CString statement;
    int nKind = 0; // from each row's object type
    for (const NodeQuery& query : kNodeQueries)
    {
        if (query.nObjectType != nElementType && query.nFolderType != nElementType)
            continue;
        nKind = query.nKind;
        if (query.nKind == AOracleUtil::kView)
            statement.Format(kViewsOfOwner, owner.GetString());
        else if (query.nKind == AOracleUtil::kType || query.nKind == AOracleUtil::kTypeBody)
            statement.Format(kTypesOfOwner, owner.GetString(), query.pszObjectType);
        else
            statement.Format(kObjectsOfType, owner.GetString(), query.pszObjectType);
    }
    if (nElementType == kSystemTriggers)
    {
        statement = kDatabaseTriggers;
        nKind = AOracleUtil::kTrigger;
    }
    else if (nElementType == kSchemaNode)
        statement.Format(kObjectsOfSchema, owner.GetString());
    else if (nElementType == kDatabaseRoot || nElementType == kAllSchemas)
        statement = kObjectsOfDatabase;
    if (pKind)
        *pKind = nKind;
    return statement;
}

CString CMainFrame::CompileDependentsQuery(const CString& owner, const CString& name,
                                           const CString& objectType)
{
    CString statement;
    statement.Format(kDependents, AOracleUtil::QuoteLiteral(owner).GetString(),
                     AOracleUtil::QuoteLiteral(name).GetString(),
                     AOracleUtil::QuoteLiteral(objectType).GetString());
    return statement;
}

CString CMainFrame::CompileEntry::Line() const
{
    CString line;
    line.Format("%s - %s - %i - %s", owner.GetString(), name.GetString(), nKind, status.GetString());
    return line;
}

// ---- The commands ----

void CMainFrame::OnCompile()
{
    RunCompileCommand(FALSE);
}

void CMainFrame::OnCompileWithDependents()
{
    RunCompileCommand(TRUE);
}

void CMainFrame::OnUpdateCompile(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsCommandEnabled(kIdCompile) && !m_bCompileRunning);
}

void CMainFrame::OnUpdateCompileWithDependents(CCmdUI* pCmdUI)
{
    // No node sets a flag for it: it is offered where it can act.
    pCmdUI->Enable(!m_bCompileRunning && ActiveOracleConnection() != nullptr);
}

AOracleConnection* CMainFrame::ActiveOracleConnection()
{
    ATreeElement* pNode = ActiveWorkNode();
    AConnection* pConnection = pNode ? pNode->GetConnection() : nullptr;
    // The run compiles through the kind's step; it reads the objects from Oracle's dictionary.
    if (pConnection == nullptr || CompileStep(pConnection) == nullptr)
        return nullptr;
    return dynamic_cast<AOracleConnection*>(pConnection);
}

void CMainFrame::RunCompileCommand(BOOL bDependents)
{
    // One run at a time, and only on an Oracle connection.
    if (m_bCompileRunning || ActiveOracleConnection() == nullptr)
        return;
    AOracleCompileConfirmDlg dialog(this);
    dialog.SetOperationText(AfxLoadText(kOperationText));
    dialog.SetCompileDependent(bDependents);
    if (dialog.DoModal() == IDOK)
        CompileSelectedObjects(&dialog);
}

void CMainFrame::CompileSelectedObjects(AOracleCompileConfirmDlg* pDialog)
{
    AOracleConnection* pConnection = ActiveOracleConnection();
    CTarvikApp* pApp = TarvikGetApp();
    if (pDialog == nullptr || pConnection == nullptr || pApp == nullptr)
        return;
    m_bCompileRunning = TRUE;
    m_pCompileConnection = pConnection;
    // "Compile with debug info" compiles this run's objects with DEBUG, whatever the switch says.
    const BOOL bDebugMode = m_bDebugMode;
    if (pDialog->m_bDebugInfo)
        m_bDebugMode = TRUE;
    CompileRun(pApp, pConnection, *pDialog);
    m_bDebugMode = bDebugMode;
    m_pCompileConnection = nullptr;
    m_bCompileRunning = FALSE;
}

BOOL CMainFrame::IsConnectionInCompile(const AConnection* pConnection) const
{
    return m_bCompileRunning && pConnection != nullptr && pConnection == m_pCompileConnection;
}

BOOL CMainFrame::RefuseWhileCompiling(ATreeElement* pNode)
{
    // The run works on the root's connection between its cancel checks, which serve the user's
    // commands: the connection stays until the run has ended.
    if (pNode == nullptr || !AUtil::IsRootNodeType(pNode->GetElementType()) ||
        !IsConnectionInCompile(pNode->GetConnection()))
        return FALSE;
    AUtil().ShowInformationById(kInCompile);
    return TRUE;
}

BOOL CMainFrame::ReadCompileList(CTarvikApp* pApp, AOracleConnection* pConnection,
                                 const AOracleCompileConfirmDlg& dialog, std::vector<CompileEntry>& list)
{
    AUtil util;
    for (int i = 0; i < dialog.GetCount(); ++i)
    {
        ATreeElement* pNode = dialog.GetObject(i);
        if (pNode == nullptr)
            continue; // removed in the dialog
        util.SetCursor(IDC_APPSTARTING);
        if (pApp->IsCancelRequested())
            return FALSE;
        int nKind = 0;
        const CString statement = CompileListQuery(pNode->GetElementType(), pNode->GetSchema(), &nKind);
        if (statement.IsEmpty())
            continue; // a node of another kind adds nothing
        const BOOL bRead = ReadRows(pConnection, statement, TRUE,
                                    [&](const CString* pValues)
                                    {
                                        CompileEntry entry{pValues[0], pValues[1],
                                                           nKind ? nKind : CompileKindOfType(pValues[3]),
                                                           pValues[2], pValues[3]};
                                        if (dialog.m_bOnlyInvalid && entry.status == "VALID")
                                            return;
                                        if (!dialog.m_bSystemObjects && IsSystemOwner(entry.owner))
                                            return;
                                        if (entry.nKind == 0)
                                            return;
                                        list.push_back(entry);
                                    });
        if (!bRead)
            return FALSE;
    }
    return TRUE;
}

BOOL CMainFrame::AddCompileDependents(CTarvikApp* pApp, AOracleConnection* pConnection,
                                      const AOracleCompileConfirmDlg& dialog, std::vector<CompileEntry>& list,
                                      BOOL& bFailed)
{
    AUtil util;
    // The walk reaches the lines it appends too, so dependents of dependents are found.
    for (size_t i = 0; i < list.size(); ++i)
    {
        util.SetCursor(IDC_APPSTARTING);
        if (pApp->IsCancelRequested())
            return FALSE;
        const CompileEntry current = list[i];
        if (!dialog.m_bDependentSystemObjects && IsSystemOwner(current.owner))
            continue;
        // An object of a kind that does not compile keeps its own type for the search.
        const CString type = current.nKind ? CompileTypeOfKind(current.nKind) : current.type;
        const BOOL bRead =
            ReadRows(pConnection, CompileDependentsQuery(current.owner, current.name, type), FALSE,
                     [&](const CString* pValues)
                     {
                         CompileEntry entry{pValues[0], pValues[1], CompileKindOfType(pValues[2]), pValues[3],
                                            pValues[2]};
                         if (dialog.m_bOnlyInvalidDependent && entry.status != "INVALID")
                             return;
                         if (!dialog.m_bDependentSystemObjects && IsSystemOwner(entry.owner))
                             return;
                         const CString line = entry.Line();
                         for (const CompileEntry& listed : list)
                             if (listed.Line() == line)
                                 return;
                         list.push_back(entry);
                     });
        if (!bRead)
        {
            bFailed = TRUE;
            return FALSE;
        }
    }
    return TRUE;
}

void CMainFrame::CompileRun(CTarvikApp* pApp, AOracleConnection* pConnection,
                            const AOracleCompileConfirmDlg& dialog)
{
    AUtil util;
    const CString prepare = AfxLoadText(kPrepareLine);
    ShowOutputText(prepare);

    AMessage progress(this);
    if (progress.Create(kProgressIcon))
    {
        progress.SetCaption(AfxLoadText(kCaption));
        progress.SetCancelQuestion(AfxLoadText(kCancelQuestion));
        progress.SetMessage(AfxLoadText(kReading));
    }
    auto closeProgress = [&progress]
    {
        if (progress.GetSafeHwnd())
            progress.DestroyWindow();
    };

    std::vector<CompileEntry> list;
    if (!ReadCompileList(pApp, pConnection, dialog, list))
    {
        util.SetCursor(IDC_ARROW);
        closeProgress();
        return;
    }
    if (dialog.m_bCompileDependent)
    {
        BOOL bFailed = FALSE;
        if (!AddCompileDependents(pApp, pConnection, dialog, list, bFailed))
        {
            closeProgress();
            util.SetCursor(IDC_ARROW);
            if (bFailed)
                util.ShowErrorById(kFault);
            return;
        }
    }
    closeProgress();

    AStatusBar* pBar = GetStatusBarPointer();
    const int nLines = static_cast<int>(list.size());
    const BOOL bProgressStarted = pBar && !pBar->IsProgressActive() && nLines > 0;
    if (bProgressStarted)
        pBar->BeginProgress(1, nLines);
    auto endProgress = [&]
    {
        if (bProgressStarted)
            pBar->EndProgress();
    };
    int nCompiled = 0;
    int nErrors = 0;
    const auto compile = CompileStep(pConnection);
    for (int i = nLines - 1; i >= 0; --i)
    {
        if (pApp->IsCancelRequested())
        {
            endProgress();
            util.SetCursor(IDC_ARROW);
            return;
        }
        if (bProgressStarted)
            pBar->SetProgressPos(nLines - 1 - i);
        const CompileEntry& entry = list[static_cast<size_t>(i)];
        // The compile routine writes the names into its statement as the server needs them.
        if (!compile(pConnection, entry.owner, entry.name, entry.nKind))
            ++nErrors;
        ++nCompiled;
    }
    CString summary;
    summary.Format(AfxLoadText(kSummary), nCompiled, nErrors);
    WriteOutput(&summary);
    endProgress();
    util.SetCursor(IDC_ARROW);
    if (ATreeElement* pActive = ActiveWorkNode())
        pActive->RefreshNode();
}
