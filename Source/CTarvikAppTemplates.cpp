// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp's document templates, their table and the window openers (one
// opener per window kind, called by the main frame's commands and the object-tree nodes).
#include "CTarvikApp.h"
#include "CTarvikAppTestHooks.h"

#include "Windows/CDocManagerEx.h"

#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "ui/CMultiDocTemplate.h"

#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainChildFrame.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserChildFrame.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"
#include "ResultView/ABrowseDoc.h"
#include "SqlEditor/AChildStoredUnitFrame.h"
#include "DBAToolBox/ADBAToolBoxDoc.h"
#include "Frames/ADocument.h"
#include "Dialogs/OracleDialogs/AEditExplainPlanDoc.h"
#include "SqlEditor/AFileView.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Lists/AListGridDoc.h"
#include "Lists/AListGridView.h"
#include "Lockmanagement/ALockView.h"
#include "DBAToolBox/AMSSQLDBAToolBoxChildFrame.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseChildFrame.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDlg.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseDoc.h"
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureChildFrm.h"
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureDoc.h"
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureView.h"
#include "Sessionmanagement/AMSSQLSessionChildFrame.h"
#include "Sessionmanagement/AMSSQLSessionDoc.h"
#include "Sessionmanagement/AMSSQLSessionView.h"
#include "AModulVisualizing/AModuleChildFrame.h"
#include "AModulVisualizing/AModuleView.h"
#include "AModulVisualizing/AModuleVisualizingDoc.h"
#include "DBAToolBox/AMySQLDBAToolBoxChildFrame.h"
#include "AMySql/AMySqlAnalyzeTableDoc.h"
#include "AMySql/AMySqlCheckTableDoc.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexDlg.h"
#include "AMySql/AMySqlOptimizeTableDoc.h"
#include "AMySql/AMySqlRepairTableDoc.h"
#include "Sessionmanagement/AMySqlSessionDoc.h"
#include "Sessionmanagement/AMySqlSessionView.h"
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlUserChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlUserDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerChildFrm.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerDoc.h"
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerView.h"
#include "Sessionmanagement/CMySqlSessionChildFrame.h"
#include "Dialogs/NORQDialogs/ANORQSynonymChildFrame.h"
#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"
#include "Dialogs/NORQDialogs/ANORQViewChildFrame.h"
#include "Dialogs/NORQDialogs/ANORQViewDlg.h"
#include "Frames/ANormalChildFrm.h"
#include "ObjectFinder/AObjectFinderChildFrame.h"
#include "ObjectFinder/AObjectFinderDoc.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "Dialogs/OracleDialogs/AOracleCheckKeyChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleCollectionChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "DBAToolBox/AOracleDBAToolBoxChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorBasicDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorDoc.h"
#include "Dialogs/OracleDialogs/AOracleDatafileChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatafileDlg.h"
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Dialogs/OracleDialogs/AOracleForeignKeyChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceBasicDlg.h"
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleInstanceDoc.h"
#include "Dialogs/OracleDialogs/AOracleJobChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Lockmanagement/AOracleLockDoc.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyChildFrame.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "Dialogs/OracleDialogs/AOracleRollbackChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"
#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Sessionmanagement/AOracleSessionDoc.h"
#include "SqlEditor/AOracleStoredUnitView.h"
#include "Dialogs/OracleDialogs/AOracleSynonymChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceDlg.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceSizeDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlgDoc.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/AOracleUniqueKeyChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleUserChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Sessionmanagement/ASessionView.h"
#include "Dialogs/VelocisDialogs/AVelocisUserChildFrame.h"
#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"
#include "ResultView/CBrowseChildFrame.h"
#include "Frames/CChildFrame.h"
#include "CMainFrame.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirFrame.h"
#include "Merge/CDirView.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpWandererChildFrame.h"
#include "Ftp/CFtpWandererDoc.h"
#include "ImgViewer/CImgViewerDoc.h"
#include "ImgViewer/CImgViewerView.h"
#include "Lockmanagement/CLockChildFrame.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleDoc.h"
#include "Sessionmanagement/CSessionChildFrame.h"

namespace
{
struct TemplateClasses
{
    UINT nID;
    CRuntimeClass* pDocClass;
    CRuntimeClass* pFrameClass;
    CRuntimeClass* pViewClass;
};

// In creation order: the resource id (string, icon, and for 129 the menu) and the classes.
const TemplateClasses kTemplates[CTarvikApp::kTemplateCount] = {
    {129, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(AFileView)}, // 1
    {130, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleStoredUnitView)}, // 2
    {136, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleStoredUnitView)}, // 3
    {132, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleStoredUnitView)}, // 4
    {133, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleStoredUnitView)}, // 5
    {135, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleStoredUnitView)}, // 6
    {134, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleStoredUnitView)},                                                         // 7
    {260, RUNTIME_CLASS(AOracleLockDoc), RUNTIME_CLASS(CLockChildFrame), RUNTIME_CLASS(ALockView)}, // 8
    {137, RUNTIME_CLASS(ABrowseDoc), RUNTIME_CLASS(CBrowseChildFrame), RUNTIME_CLASS(CMyGridView)}, // 9
    {138, RUNTIME_CLASS(AObjectFinderDoc), RUNTIME_CLASS(AObjectFinderChildFrame),
     RUNTIME_CLASS(AObjectFinderTabView)}, // 10
    {277, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleSequenceChildFrame),
     RUNTIME_CLASS(AOracleSequenceDlg)}, // 11
    {278, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleSynonymChildFrame),
     RUNTIME_CLASS(AOracleSynonymDlg)}, // 12
    {279, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleIndexChildFrame),
     RUNTIME_CLASS(AOracleIndexDlg)}, // 13
    {280, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleClusterChildFrame),
     RUNTIME_CLASS(AOracleClusterDlg)}, // 14
    {281, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleDatabaseLinkChildFrame),
     RUNTIME_CLASS(AOracleDatabaseLinkDlg)}, // 15
    {311, RUNTIME_CLASS(AEditExplainPlanDoc), RUNTIME_CLASS(AOracleExplainPlanChildFrame),
     RUNTIME_CLASS(AOracleExplainPlanDlg)}, // 16
    {398, RUNTIME_CLASS(AMySqlRepairTableDoc), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(CMyGridView)}, // 17
    {314, RUNTIME_CLASS(AMySqlCheckTableDoc), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(CMyGridView)}, // 18
    {315, RUNTIME_CLASS(AMySqlAnalyzeTableDoc), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(CMyGridView)}, // 19
    {399, RUNTIME_CLASS(AMySqlOptimizeTableDoc), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(CMyGridView)}, // 20
    {291, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleLibraryChildFrame),
     RUNTIME_CLASS(AOracleLibraryDlg)}, // 21
    {139, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(AOracleDirectoryDlg)}, // 22
    {400, RUNTIME_CLASS(AOracleTriggerDlgDoc), RUNTIME_CLASS(AOracleTriggerChildFrame),
     RUNTIME_CLASS(AOracleTriggerDlg)}, // 23
    {221, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleTableChildFrame),
     RUNTIME_CLASS(AOracleTableDlg)},                                                                    // 24
    {401, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleViewDlgFrame), RUNTIME_CLASS(AOracleViewDlg)}, // 25
    {142, RUNTIME_CLASS(CImgViewerDoc), RUNTIME_CLASS(ANormalChildFrm), RUNTIME_CLASS(CImgViewerView)},  // 26
    {825, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(AOracleTableSpaceChecker)}, // 27
    {326, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleProfileChildFrame),
     RUNTIME_CLASS(AOracleProfileDlg)}, // 28
    {328, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleCollectionChildFrame),
     RUNTIME_CLASS(AOracleCollectionDlg)}, // 29
    {263, RUNTIME_CLASS(AOracleSessionDoc), RUNTIME_CLASS(CSessionChildFrame),
     RUNTIME_CLASS(ASessionView)}, // 30
    {263, RUNTIME_CLASS(AMySqlSessionDoc), RUNTIME_CLASS(CMySqlSessionChildFrame),
     RUNTIME_CLASS(AMySqlSessionView)}, // 31
    {400, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AChildStoredUnitFrame),
     RUNTIME_CLASS(AOracleTriggerView)}, // 32
    {222, RUNTIME_CLASS(AMySqlUsermanagerDoc), RUNTIME_CLASS(AMySqlUsermanagerChildFrm),
     RUNTIME_CLASS(AMySqlUsermanagerView)}, // 33
    {852, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleUserChildFrame),
     RUNTIME_CLASS(AOracleUserDlg)}, // 34
    {853, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AVelocisUserChildFrame),
     RUNTIME_CLASS(AVelocisUserDlg)},                                                                    // 35
    {854, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AMySqlUserChildFrame), RUNTIME_CLASS(AMySqlUserDlg)}, // 36
    {169, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AForumChildFrame), RUNTIME_CLASS(AForumThreadList)},  // 37
    {147, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AForumThreadChildFrame),
     RUNTIME_CLASS(AForumThreadDlg)}, // 38
    {170, RUNTIME_CLASS(AOracleInstanceDoc), RUNTIME_CLASS(AOracleInstanceChildFrame),
     RUNTIME_CLASS(AOracleInstanceBasicDlg)}, // 39
    {199, RUNTIME_CLASS(AOracleDatabaseMonitorDoc), RUNTIME_CLASS(AOracleDatabaseMonitorChildFrame),
     RUNTIME_CLASS(AOracleDatabaseMonitorBasicDlg)}, // 40
    {148, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AForumEditThreadChildFrame),
     RUNTIME_CLASS(AForumEditThreadView)}, // 41
    {141, RUNTIME_CLASS(ADocument), RUNTIME_CLASS(ANormalChildFrm),
     RUNTIME_CLASS(AOracleTablespaceSizeDlg)}, // 42
    {1533, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleTablespaceChildFrame),
     RUNTIME_CLASS(AOracleTablespaceDlg)}, // 43
    {223, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleDatafileChildFrame),
     RUNTIME_CLASS(AOracleDatafileDlg)}, // 44
    {1564, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleRollbackChildFrame),
     RUNTIME_CLASS(AOracleRollbackDlg)}, // 45
    {1578, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOraclePrimaryKeyChildFrame),
     RUNTIME_CLASS(AOraclePrimaryKeyDlg)}, // 46
    {1601, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleJobChildFrame),
     RUNTIME_CLASS(AOracleJobDlg)}, // 47
    {1579, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleUniqueKeyChildFrame),
     RUNTIME_CLASS(AOracleUniqueKeyDlg)}, // 48
    {1580, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleForeignKeyChildFrame),
     RUNTIME_CLASS(AOracleForeignKeyDlg)}, // 49
    {1581, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AOracleCheckKeyChildFrame),
     RUNTIME_CLASS(AOracleCheckKeyDlg)}, // 50
    {1620, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AMySqlTableChildFrame),
     RUNTIME_CLASS(AMySqlTableDataDlg)}, // 51
    {1621, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AMySqlIndexChildFrame),
     RUNTIME_CLASS(AMySqlIndexDlg)}, // 52
    {263, RUNTIME_CLASS(AMSSQLSessionDoc), RUNTIME_CLASS(AMSSQLSessionChildFrame),
     RUNTIME_CLASS(AMSSQLSessionView)}, // 53
    {131, RUNTIME_CLASS(AMSSQLProcedureDoc), RUNTIME_CLASS(AMSSQLProcedureChildFrm),
     RUNTIME_CLASS(AMSSQLProcedureView)}, // 54
    {1644, RUNTIME_CLASS(ADBAToolBoxDoc), RUNTIME_CLASS(AMSSQLDBAToolBoxChildFrame),
     RUNTIME_CLASS(AListGridView)},                                                                   // 55
    {263, RUNTIME_CLASS(AListGridDoc), RUNTIME_CLASS(ANormalChildFrm), RUNTIME_CLASS(AListGridView)}, // 56
    {1644, RUNTIME_CLASS(ADBAToolBoxDoc), RUNTIME_CLASS(AOracleDBAToolBoxChildFrame),
     RUNTIME_CLASS(AListGridView)}, // 57
    {1645, RUNTIME_CLASS(AModuleVisualizingDoc), RUNTIME_CLASS(AModuleChildFrame),
     RUNTIME_CLASS(AModuleView)}, // 58
    {1646, RUNTIME_CLASS(AMSSQLDatabaseDoc), RUNTIME_CLASS(AMSSQLDatabaseChildFrame),
     RUNTIME_CLASS(AMSSQLDatabaseDlg)}, // 59
    {5292, RUNTIME_CLASS(CFtpWandererDoc), RUNTIME_CLASS(CFtpWandererChildFrame),
     RUNTIME_CLASS(CFtpListView)},                                                                  // 60
    {1948, RUNTIME_CLASS(CDirDoc), RUNTIME_CLASS(CDirFrame), RUNTIME_CLASS(CDirView)},              // 61
    {1955, RUNTIME_CLASS(CMergeDoc), RUNTIME_CLASS(CMergeChildFrm), RUNTIME_CLASS(CMergeEditView)}, // 62
    {5356, RUNTIME_CLASS(ADBAToolBoxDoc), RUNTIME_CLASS(AMySQLDBAToolBoxChildFrame),
     RUNTIME_CLASS(AListGridView)}, // 63
    {1939, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AAnalyticDomainChildFrame),
     RUNTIME_CLASS(AAnalyticDomainDlg)}, // 64
    {5403, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(AAnalyticUserChildFrame),
     RUNTIME_CLASS(AAnalyticUserDlg)},                                                                  // 65
    {2055, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(ANORQViewChildFrame), RUNTIME_CLASS(ANORQViewDlg)}, // 66
    {2056, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(ANORQSynonymChildFrame),
     RUNTIME_CLASS(ANORQSynonymDlg)}, // 67
};
} // namespace

void CTarvikApp::CreateDocumentTemplates()
{
    for (int n = 0; n < kTemplateCount; ++n)
    {
        const TemplateClasses& t = kTemplates[n];
        m_pTemplates[n] = new CMultiDocTemplate(t.nID, t.pDocClass, t.pFrameClass, t.pViewClass);
        // Templates made at run time read their document strings at once, as the window tabs
        // and the editor document ask every template of the table for its names.
        m_pTemplates[n]->LoadTemplate();
    }
    m_pSqlEditorTemplate = m_pTemplates[0];
    // Only the editor takes part in File New, File Open, the recent files and the file types,
    // through the program's own document manager and its file prompt.
    if (m_pDocManager == nullptr)
        m_pDocManager = new CDocManagerEx;
    AddDocTemplate(m_pSqlEditorTemplate);
    for (int n = 0; n < kTemplateCount; ++n)
        RegisterTemplate(m_pTemplates[n]);
}

void CTarvikApp::DeleteDocumentTemplates()
{
    // Template 1 belongs to the document manager.
    for (int n = 1; n < kTemplateCount; ++n)
    {
        delete m_pTemplates[n];
        m_pTemplates[n] = nullptr;
    }
}

void CTarvikApp::RegisterTemplate(CMultiDocTemplate* pTemplate)
{
    const int nNext = m_nLastTemplate + 1;
    if (nNext > kTemplateTableSize - 1)
    {
        ShowMessage("More than 1024 templates registered !!!");
        return;
    }
    m_pTemplateTable[nNext] = pTemplate;
    m_nLastTemplate = nNext;
}

CMultiDocTemplate* CTarvikApp::GetTemplate(int nIndex) const
{
    if (nIndex < 0 || nIndex > m_nLastTemplate)
        return nullptr;
    return m_pTemplateTable[nIndex];
}

CDocTemplate* CTarvikApp::GetLastEditorTemplate() const
{
    CSampleDoc* pDoc = GetLastEditorDocument();
    return pDoc ? pDoc->GetDocTemplate() : nullptr;
}

CMultiDocTemplate* CTarvikApp::GetTemplateMember(int n) const
{
    return n >= 1 && n <= kTemplateCount ? m_pTemplates[n - 1] : nullptr;
}

BOOL CTarvikApp::OpenTemplate(int n, LPCTSTR lpszPath, BOOL bHandOver)
{
    AUtil util;
    if (!util.HasEnoughFreeResources(10))
    {
        util.ShowErrorById(5021);
        return FALSE;
    }
    CMultiDocTemplate* pTemplate = GetTemplateMember(n);
    if (!pTemplate)
        return FALSE;
    if (bHandOver)
        m_bEditorHandOver = TRUE;
    return pTemplate->OpenDocumentFile(lpszPath, TRUE) != nullptr;
}

BOOL CTarvikApp::OpenStoredUnitTemplate(int n, BOOL bHandOver)
{
    CString unit;
    AMainFrameServices::ActiveNode node;
    if (m_pMainFrame && m_pMainFrame->GetActiveNode(node))
        unit = FormatProfileUnit(node.strSchema, node.strObjectName, node.nElementType);
    SetStoredUnitWindowPending(TRUE, unit);
    const BOOL bOpened = OpenTemplate(n, nullptr, bHandOver);
    // A window that did not come up leaves nothing for a later view.
    SetStoredUnitWindowPending(FALSE);
    return bOpened;
}

BOOL CTarvikApp::OpenSqlFile(CString strPath)
{
    // A project file (a recent project, for one) is read into the work bar.
    CString strEnd = strPath.Right(4);
    strEnd.MakeUpper();
    if (strEnd == ".ALL" && GetWorkBarDlg())
        return GetWorkBarDlg()->OpenProject(strPath) != 0;
    return OpenTemplate(1, strPath, TRUE);
}

BOOL CTarvikApp::OpenProcedureTemplate()
{
    return OpenStoredUnitTemplate(2, TRUE);
}

BOOL CTarvikApp::OpenFunctionTemplate()
{
    return OpenStoredUnitTemplate(3, TRUE);
}

BOOL CTarvikApp::OpenPackageTemplate()
{
    return OpenStoredUnitTemplate(4, TRUE);
}

BOOL CTarvikApp::OpenPackageBodyTemplate()
{
    return OpenStoredUnitTemplate(5, TRUE);
}

BOOL CTarvikApp::OpenTypeTemplate()
{
    return OpenTemplate(6, nullptr, FALSE);
}

BOOL CTarvikApp::OpenTypeBodyTemplate()
{
    return OpenTemplate(7, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleLockTemplate()
{
    return OpenTemplate(8, nullptr, FALSE);
}

BOOL CTarvikApp::OpenBrowseTemplate()
{
    return OpenTemplate(9, nullptr, FALSE);
}

BOOL CTarvikApp::OpenObjectFinderTemplate()
{
    return OpenTemplate(10, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleSequenceTemplate()
{
    return OpenTemplate(11, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleSynonymTemplate()
{
    return OpenTemplate(12, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleIndexTemplate()
{
    return OpenTemplate(13, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleClusterTemplate()
{
    return OpenTemplate(14, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleDatabaseLinkTemplate()
{
    return OpenTemplate(15, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleExplainPlanTemplate()
{
    return OpenTemplate(16, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleLibraryTemplate()
{
    return OpenTemplate(21, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleDirectoryTemplate()
{
    return OpenTemplate(22, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleTriggerTemplate()
{
    return OpenTemplate(23, nullptr, TRUE);
}

BOOL CTarvikApp::OpenOracleTableTemplate()
{
    return OpenTemplate(24, nullptr, FALSE);
}

namespace
{
std::function<BOOL(int)>& FormOpenHook()
{
    static std::function<BOOL(int)> hook;
    return hook;
}
} // namespace

void SetFormOpenHookForTest(std::function<BOOL(int nTemplate)> hook)
{
    FormOpenHook() = std::move(hook);
}

BOOL CTarvikApp::OpenForm(int nTemplate)
{
    struct FormOpener
    {
        int nTemplate;
        BOOL (CTarvikApp::*pfnOpen)();
    };
    static constexpr FormOpener kFormOpeners[] = {
        {2, &CTarvikApp::OpenProcedureTemplate},
        {3, &CTarvikApp::OpenFunctionTemplate},
        {4, &CTarvikApp::OpenPackageTemplate},
        {5, &CTarvikApp::OpenPackageBodyTemplate},
        {6, &CTarvikApp::OpenTypeTemplate},
        {7, &CTarvikApp::OpenTypeBodyTemplate},
        {29, &CTarvikApp::OpenOracleCollectionTemplate},
        {11, &CTarvikApp::OpenOracleSequenceTemplate},
        {12, &CTarvikApp::OpenOracleSynonymTemplate},
        {13, &CTarvikApp::OpenOracleIndexTemplate},
        {14, &CTarvikApp::OpenOracleClusterTemplate},
        {15, &CTarvikApp::OpenOracleDatabaseLinkTemplate},
        {21, &CTarvikApp::OpenOracleLibraryTemplate},
        {22, &CTarvikApp::OpenOracleDirectoryTemplate},
        {23, &CTarvikApp::OpenOracleTriggerTemplate},
        {24, &CTarvikApp::OpenOracleTableTemplate},
        {25, &CTarvikApp::OpenOracleViewTemplate},
        {28, &CTarvikApp::OpenOracleProfileTemplate},
        {34, &CTarvikApp::OpenOracleUserTemplate},
        {35, &CTarvikApp::OpenVelocisUserTemplate},
        {36, &CTarvikApp::OpenMySqlUserTemplate},
        {43, &CTarvikApp::OpenOracleTablespaceTemplate},
        {44, &CTarvikApp::OpenOracleDatafileTemplate},
        {45, &CTarvikApp::OpenOracleRollbackTemplate},
        {47, &CTarvikApp::OpenOracleJobTemplate},
        {46, &CTarvikApp::OpenOraclePrimaryKeyTemplate},
        {48, &CTarvikApp::OpenOracleUniqueKeyTemplate},
        {49, &CTarvikApp::OpenOracleForeignKeyTemplate},
        {50, &CTarvikApp::OpenOracleCheckKeyTemplate},
        {51, &CTarvikApp::OpenMySqlTableTemplate},
        {52, &CTarvikApp::OpenMySqlIndexTemplate},
        {54, &CTarvikApp::OpenMSSQLProcedureTemplate},
        {59, &CTarvikApp::OpenMSSQLDatabaseTemplate},
        {64, &CTarvikApp::OpenAnalyticDomainTemplate},
        {65, &CTarvikApp::OpenAnalyticUserTemplate},
        {66, &CTarvikApp::OpenNORQViewTemplate},
        {67, &CTarvikApp::OpenNORQSynonymTemplate},
    };
    if (FormOpenHook() && !FormOpenHook()(nTemplate))
        return FALSE;
    for (const FormOpener& opener : kFormOpeners)
        if (opener.nTemplate == nTemplate)
            return (this->*opener.pfnOpen)();
    return FALSE;
}

BOOL CTarvikApp::OpenOracleViewTemplate()
{
    return OpenTemplate(25, nullptr, FALSE);
}

BOOL CTarvikApp::OpenImageTemplate(CString* pPath)
{
    return OpenTemplate(26, pPath ? static_cast<LPCTSTR>(*pPath) : nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleTablespaceCheckerTemplate()
{
    return OpenTemplate(27, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleProfileTemplate()
{
    return OpenTemplate(28, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleCollectionTemplate()
{
    return OpenTemplate(29, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleSessionTemplate()
{
    return OpenTemplate(30, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMySqlSessionTemplate()
{
    return OpenTemplate(31, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleTriggerSourceTemplate()
{
    return OpenStoredUnitTemplate(32, FALSE);
}

BOOL CTarvikApp::OpenMySqlUserManagerTemplate()
{
    return OpenTemplate(33, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleUserTemplate()
{
    return OpenTemplate(34, nullptr, FALSE);
}

BOOL CTarvikApp::OpenVelocisUserTemplate()
{
    return OpenTemplate(35, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMySqlUserTemplate()
{
    return OpenTemplate(36, nullptr, FALSE);
}

BOOL CTarvikApp::OpenForumThreadListTemplate()
{
    return OpenTemplate(37, nullptr, FALSE);
}

BOOL CTarvikApp::OpenForumThreadTemplate()
{
    return OpenTemplate(38, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleInstanceTemplate()
{
    return OpenTemplate(39, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleDatabaseMonitorTemplate()
{
    return OpenTemplate(40, nullptr, FALSE);
}

BOOL CTarvikApp::OpenForumEditThreadTemplate()
{
    return OpenTemplate(41, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleTablespaceTemplate()
{
    return OpenTemplate(43, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleDatafileTemplate()
{
    return OpenTemplate(44, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleRollbackTemplate()
{
    return OpenTemplate(45, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOraclePrimaryKeyTemplate()
{
    return OpenTemplate(46, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleJobTemplate()
{
    return OpenTemplate(47, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleUniqueKeyTemplate()
{
    return OpenTemplate(48, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleForeignKeyTemplate()
{
    return OpenTemplate(49, nullptr, FALSE);
}

BOOL CTarvikApp::OpenOracleCheckKeyTemplate()
{
    return OpenTemplate(50, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMySqlTableTemplate()
{
    return OpenTemplate(51, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMySqlIndexTemplate()
{
    return OpenTemplate(52, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMSSQLSessionTemplate()
{
    return OpenTemplate(53, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMSSQLProcedureTemplate()
{
    return OpenTemplate(54, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMSSQLDBAToolBoxTemplate()
{
    return OpenTemplate(55, nullptr, FALSE);
}

BOOL CTarvikApp::OpenListWindow()
{
    const BOOL bOpened = OpenTemplate(56, nullptr, FALSE);
    // The document took the pane data when it was titled; a window that did not come about
    // leaves nothing behind for the next one.
    SetPaneData(nullptr);
    return bOpened;
}

BOOL CTarvikApp::OpenOracleDBAToolBoxTemplate()
{
    return OpenTemplate(57, nullptr, FALSE);
}

BOOL CTarvikApp::OpenModuleGraphTemplate()
{
    return OpenTemplate(58, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMSSQLDatabaseTemplate()
{
    return OpenTemplate(59, nullptr, FALSE);
}

BOOL CTarvikApp::OpenFtpTemplate()
{
    return OpenTemplate(60, nullptr, FALSE);
}

BOOL CTarvikApp::OpenDirCompareTemplate()
{
    return OpenTemplate(61, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMergeTemplate()
{
    return OpenTemplate(62, nullptr, FALSE);
}

BOOL CTarvikApp::OpenMySqlDBAToolBoxTemplate()
{
    return OpenTemplate(63, nullptr, FALSE);
}

BOOL CTarvikApp::OpenAnalyticDomainTemplate()
{
    return OpenTemplate(64, nullptr, FALSE);
}

BOOL CTarvikApp::OpenAnalyticUserTemplate()
{
    return OpenTemplate(65, nullptr, FALSE);
}

BOOL CTarvikApp::OpenNORQViewTemplate()
{
    return OpenTemplate(66, nullptr, FALSE);
}

BOOL CTarvikApp::OpenNORQSynonymTemplate()
{
    return OpenTemplate(67, nullptr, FALSE);
}
