// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle toolbox in the started program on the stand-in OCI: every Oracle report
// carries its statement (byte for byte as tests/data/dba-toolbox/oracle-report-statements.txt
// holds it), caption, icon, cursor, required objects, layout, sub-panes and key column; the Oracle
// toolbox window lists the reports in its folders, opens on the first item, switches items across
// folders (a layout-5 report over its edit pane, whose last statement follows the focused session, the
// layout-3 tablespace overview over its charts and object list), keeps an item's settings under the item's
// own folder and reopens on the same item with small icons.
#include "Source/AOracle/OracleLoginTest.h"
#include "Source/DBAToolBox/ToolBoxTestSupport.h"
#include "Source/Lists/ListWindowTestSupport.h"

#include "DBAReports/AOracleActiveUserReport.h"
#include "DBAReports/AOracleAuditConnectionsReport.h"
#include "DBAReports/AOracleAuditSessionIOReport.h"
#include "DBAReports/AOracleBlockingLocksReport.h"
#include "DBAReports/AOracleBufferPoolReport.h"
#include "DBAReports/AOracleColumnListReport.h"
#include "DBAReports/AOracleCurrentActivityReport.h"
#include "DBAReports/AOracleDeadLocksReport.h"
#include "DBAReports/AOracleDictionaryCacheReport.h"
#include "DBAReports/AOracleDictionaryOverviewReport.h"
#include "DBAReports/AOracleEnqueueLockReport.h"
#include "DBAReports/AOracleEventWaitsReport.h"
#include "DBAReports/AOracleFullTableScansReport.h"
#include "DBAReports/AOracleHeavyCpuReport.h"
#include "DBAReports/AOracleIOConsumptionReport.h"
#include "DBAReports/AOracleIOWeightsReport.h"
#include "DBAReports/AOracleIdleTimeReport.h"
#include "DBAReports/AOracleInternalLocksReport.h"
#include "DBAReports/AOracleLogicalReadsReport.h"
#include "DBAReports/AOracleObjectCacheReport.h"
#include "DBAReports/AOracleParseCallsReport.h"
#include "DBAReports/AOraclePhysicalReadsReport.h"
#include "DBAReports/AOraclePhysicalWritesReport.h"
#include "DBAReports/AOracleRunningQueriesReport.h"
#include "DBAReports/AOracleSessionObjectsReport.h"
#include "DBAReports/AOracleSessionOverviewReport.h"
#include "DBAReports/AOracleSgaStatisticsReport.h"
#include "DBAReports/AOracleSortAreaReport.h"
#include "DBAReports/AOracleSortEfficiencyReport.h"
#include "DBAReports/AOracleSpaceReport.h"
#include "DBAReports/AOracleSystemObjectsReport.h"
#include "DBAReports/AOracleTablespaceObjectsReport.h"
#include "DBAReports/AOracleTablespaceOverviewReport.h"
#include "DBAReports/AOracleUncommittedRecordsReport.h"
#include "DBAReports/AOracleReportCatalogue.h"
#include "DBAToolBox/AAddDBAStatisticDlg.h"
#include "DBAToolBox/ADBAToolBoxDoc.h"
#include "DBAToolBox/AOracleDBAToolBoxChildFrame.h"
#include "EditController/ADBAToolBoxEditView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "GraficController/AGraficControllerView.h"
#include "GraficController/AGraficPaneData.h"
#include "Kernel/AOracleCursor.h"
#include "Lists/APaneControllerListEdit.h"
#include "Lists/APaneControllerListGrafic.h"

#include "support/TestSupport.h"

#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "Chart/CDataSeries.h"
#include "Chart/CSeries.h"
#include "DockableWindow/AWorkBarDlg.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
// The three members that look up a toolbox frame, Open, Close and OpenFromOracleNode, pass this
// same value to ToolBoxes::OpenFrame, so the frame that Close ends is the one the tests opened.
constexpr int kOracleToolBox = 57;

// Gives constructors of two shapes one signature, so that a plain function pointer in
// ExpectedReport can create any report of the table. A type without a constructor from APaneData*
// is default-constructed and pParent is dropped. The caller owns the returned object.
template <typename T> ADBAReport* MakeReport(APaneData* pParent)
{
    // The choice has to be made at compile time: with an ordinary if, both branches would be
    // compiled for each T, and new T(pParent) fails to compile for a type that takes no parent.
    if constexpr (std::is_constructible_v<T, APaneData*>)
        return new T(pParent);
    else
        return new T();
}

// One row of expectations for a report. The row is compared with a freshly built object, so a
// change to a report's title, objects, layout or key column needs the same change here.
struct ExpectedReport
{
    // Set to an instance of MakeReport; the argument is the parent that a detail report is
    // expected to return from GetOwner.
    ADBAReport* (*make)(APaneData*);
    // Besides naming the row in failure output, this is the key into the map from
    // StoredStatements, so it must match the name in the data file exactly.
    const char* pszClass;
    const char* pszName;
    // Holds the report's own objects in their expected order. Names that come from sub-panes are
    // left out here and appended by the test according to nLayout.
    std::vector<std::string> requiredObjects;
    int nLayout;
    // View kinds of the sub-panes in tab order. The tablespace overview has {2, 2, 1}: two charts,
    // then a list. The layout-5 reports have {4}, their edit pane.
    std::vector<int> subPaneKinds;
    // Counted from zero: the session overview has 1, and SID is the second column of its list.
    int nKeyColumn; // -1: none
    // Sets two expectations at once: a detail report has a parameter and has the given parent as
    // owner, while the others have neither.
    bool bDetail;
};

// The table is built on the first call and then shared by reference. Its first 32 rows stand in
// the order of the window's folders, so a row's position equals the report index there: the
// tablespace overview is row 25. The two detail reports come last and have no item in the window.
const std::vector<ExpectedReport>& Catalogue()
{
    static const std::vector<ExpectedReport> reports = {
        {MakeReport<AOracleSessionOverviewReport>,
         "AOracleSessionOverviewReport",
         "Session overview",
         {"v$session"},
         5,
         {4},
         1,
         false},
        {MakeReport<AOracleActiveUserReport>,
         "AOracleActiveUserReport",
         "Active User list",
         {"v$database", "v$session", "v$process", "v$sess_io", "v$transaction", "audit_actions"},
         5,
         {4},
         3,
         false},
        {MakeReport<AOracleAuditConnectionsReport>,
         "AOracleAuditConnectionsReport",
         "Audit connections",
         {"dba_audit_trail", "v$database"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleAuditSessionIOReport>,
         "AOracleAuditSessionIOReport",
         "Audit session read and write",
         {"dba_audit_session"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleRunningQueriesReport>,
         "AOracleRunningQueriesReport",
         "Currently running queries",
         {"v$session", "v$process", "v$sqltext"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleHeavyCpuReport>,
         "AOracleHeavyCpuReport",
         "Heavy CPU usage",
         {"v$statname", "v$sesstat", "v$session"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleEventWaitsReport>,
         "AOracleEventWaitsReport",
         "Event waits per session",
         {"sys.v$session_wait"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleIdleTimeReport>,
         "AOracleIdleTimeReport",
         "Idle time per session",
         {"v$timer", "v$sesstat"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleSessionObjectsReport>,
         "AOracleSessionObjectsReport",
         "Object per session",
         {"v$session", "v$access"},
         5,
         {4},
         0,
         false},
        {MakeReport<AOracleLogicalReadsReport>,
         "AOracleLogicalReadsReport",
         "Top 10 logical reads",
         {"v$sesstat", "v$statname", "v$session"},
         5,
         {4},
         2,
         false},
        {MakeReport<AOraclePhysicalReadsReport>,
         "AOraclePhysicalReadsReport",
         "Top 10 physical reads",
         {"v$sesstat", "v$statname", "v$session"},
         5,
         {4},
         2,
         false},
        {MakeReport<AOraclePhysicalWritesReport>,
         "AOraclePhysicalWritesReport",
         "Top 10 physical writes",
         {"v$sesstat", "v$statname", "v$session"},
         5,
         {4},
         2,
         false},
        {MakeReport<AOracleDeadLocksReport>,
         "AOracleDeadLocksReport",
         "Dead locks",
         {"v$lock", "v$session", "sys.user$", "sys.obj$"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleBlockingLocksReport>,
         "AOracleBlockingLocksReport",
         "Blocking locks",
         {"sys.dba_lock"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleInternalLocksReport>,
         "AOracleInternalLocksReport",
         "Internal locks",
         {"sys.dba_lock_internal"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleBufferPoolReport>,
         "AOracleBufferPoolReport",
         "Bufferpool contention",
         {"v$latch_children", "v$buffer_pool"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleObjectCacheReport>,
         "AOracleObjectCacheReport",
         "Object cached",
         {"v$db_object_cache"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleDictionaryCacheReport>,
         "AOracleDictionaryCacheReport",
         "Dictionary cache",
         {"v$rowcache"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleEnqueueLockReport>,
         "AOracleEnqueueLockReport",
         "Enqueue lock",
         {"v$session", "v$enqueue_lock"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleFullTableScansReport>,
         "AOracleFullTableScansReport",
         "Full table scans",
         {"v$sesstat", "v$session", "v$statname"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleParseCallsReport>,
         "AOracleParseCallsReport",
         "Parse calls last SQL statements",
         {"v$sqlarea"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleSgaStatisticsReport>,
         "AOracleSgaStatisticsReport",
         "SGA statistics",
         {"sys.v_$sgastat"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleSortEfficiencyReport>,
         "AOracleSortEfficiencyReport",
         "Sort efficiency",
         {"v$sysstat"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleSortAreaReport>,
         "AOracleSortAreaReport",
         "Sort area executions",
         {"v$sqlarea", "sys.dba_users"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleIOWeightsReport>,
         "AOracleIOWeightsReport",
         "IO Weights",
         {"v$datafile", "file$", "v$filestat", "ts$"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleTablespaceOverviewReport>,
         "AOracleTablespaceOverviewReport",
         "Tablespace overview",
         {"sys.user_tablespaces"},
         3,
         {2, 2, 1},
         0,
         false},
        {MakeReport<AOracleSpaceReport>,
         "AOracleSpaceReport",
         "Space",
         {"sys.dba_free_space", "sys.dba_data_files"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleIOConsumptionReport>,
         "AOracleIOConsumptionReport",
         "IO Consumption",
         {"v$tablespace", "v$datafile", "v$filestat"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleSystemObjectsReport>,
         "AOracleSystemObjectsReport",
         "System objects not SYSTEM",
         {"sys.dba_segments"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleCurrentActivityReport>,
         "AOracleCurrentActivityReport",
         "Current activity list",
         {"v$rollname", "v$rollstat", "v$session", "v$transaction"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleUncommittedRecordsReport>,
         "AOracleUncommittedRecordsReport",
         "Uncommitted records",
         {"v$locked_object", "dba_objects", "dba_rollback_segs", "v$transaction", "v$session"},
         1,
         {},
         -1,
         false},
        {MakeReport<AOracleDictionaryOverviewReport>,
         "AOracleDictionaryOverviewReport",
         "Datadictionary overview",
         {"sys.all_views", "sys.all_tab_comments"},
         2,
         {1},
         0,
         false},
        {MakeReport<AOracleTablespaceObjectsReport>,
         "AOracleTablespaceObjectsReport",
         "Objects in tablespace",
         {"dba_segments"},
         1,
         {},
         -1,
         true},
        {MakeReport<AOracleColumnListReport>,
         "AOracleColumnListReport",
         "Column list",
         {"sys.all_tab_columns", "sys.all_col_comments"},
         1,
         {},
         -1,
         true},
    };
    return reports;
}

// Reads one statement per line, as class name, tab, statement. A name that occurs twice keeps its
// later statement, which makes the map smaller than the number of lines and shows up in the size
// check of the test.
std::map<std::string, std::string> StoredStatements()
{
    std::map<std::string, std::string> statements;
    std::istringstream in(
        tarvik::test::ReadFile(TARVIK_TEST_DATA_DIR "/dba-toolbox/oracle-report-statements.txt"));
    // The first tab splits the line, so later tabs stay part of the statement. For
    // "AOracleSpaceReport", a tab and a text, find gives 18: characters 0 to 17 become the key and
    // the text from 19 on the value. A line without a tab would become both key and value, because
    // npos + 1 wraps to 0. Blank lines and lines starting with # are skipped.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            statements[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    return statements;
}

// Copies the object names into standard strings, keeping order and duplicates, so that one
// comparison covers the whole list and a failure prints both sides.
std::vector<std::string> Names(const APaneData& data)
{
    std::vector<std::string> names;
    for (int i = 0; i < data.GetObjectNameCount(); ++i)
        names.emplace_back(data.GetObjectNames().GetAt(i).GetString());
    return names;
}

// Adds nothing to the login fixture but a suite name of its own: these tests build report objects
// directly and open no toolbox window.
class AOracleReportCatalogueTest : public OracleLoginTest
{
};

// Opens the toolbox in two ways: Open goes straight through the application and leaves the window
// without a connection, while OpenFromOracleNode goes through a tree node and gives the window
// that node's connection.
class AOracleDBAToolBoxTest : public OracleLoginTest
{
protected:
    void TearDown() override
    {
        // Must come before the base class's TearDown, because Close still needs the application to
        // find and close the frames. It also covers tests that stop early at a failed ASSERT.
        Close();
        OracleLoginTest::TearDown();
    }
    ADBAToolBoxChildFrame* Open()
    {
        m_pApp->OpenOracleDBAToolBoxTemplate();
        return ToolBoxes::OpenFrame(*m_pApp, kOracleToolBox);
    }
    // May be called with no window open, so a test can close the window itself halfway through and
    // TearDown can call this again.
    void Close()
    {
        // The condition is a null guard for a program that did not start; the loop itself ends at
        // the break, when no frame is found.
        while (m_pApp)
        {
            ADBAToolBoxChildFrame* pFrame = ToolBoxes::OpenFrame(*m_pApp, kOracleToolBox);
            if (pFrame == nullptr)
                break;
            // SendMessage returns after the close has been handled, so the next lookup no longer
            // finds this frame. With a posted message the loop would meet the same frame again.
            pFrame->SendMessage(WM_CLOSE);
        }
    }
    // "DBA ToolBox" on a new Oracle root of scott over the stand-in: the toolbox window's frame.
    ADBAToolBoxChildFrame* OpenFromOracleNode()
    {
        AWorkBarDlg& workBar = *m_pApp->GetWorkBarDlg();
        const CString user = "scott", password = "tiger", server, mode = "Normal", library;
        // The project element is selected first so that the new root is inserted from a known
        // place in the tree, whatever was selected before.
        workBar.GetWorkTree()->SelectItem(workBar.GetProjectElement()->GetTreeItem());
        // Kept in the fixture because a test later compares the root's connection with the
        // frame's. A null result ends the helper before the root is used.
        m_pRoot = workBar.InsertNewOracleRoot(&user, &password, &server, &mode, &library);
        if (m_pRoot == nullptr)
            return nullptr;
        // The menu command below carries nothing but its id, so the node it is meant for has to be
        // the selected one when it is sent.
        workBar.GetWorkTree()->SelectItem(m_pRoot->GetTreeItem());
        m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 8773);
        return ToolBoxes::OpenFrame(*m_pApp, kOracleToolBox);
    }
    // The lines of an edit pane's text.
    static std::vector<std::string> Lines(ADBAToolBoxEditView* pView)
    {
        // Without a buffer the result is an empty vector, which differs from the single empty line
        // of a pane that has a buffer but no text.
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        std::vector<std::string> lines;
        // Each line is copied by its stated length, so the copy does not depend on a terminating
        // zero after the line's text.
        for (int i = 0; pBuffer && i < pBuffer->GetLineCount(); ++i)
            lines.emplace_back(pBuffer->GetLineText(i), static_cast<size_t>(pBuffer->GetLineLength(i)));
        return lines;
    }
    // A click on item nItem of folder nFolder, as the outlook bar reports it.
    static void Click(ADBAToolBoxChildFrame* pFrame, int nFolder, int nItem)
    {
        // The folder has to be selected first, because the message carries just the item's
        // position inside a folder. Folder 3 with item 0 leads to report 12 + 3 + 10 + 0 = 25. The
        // message is sent, not posted, so the caller can look at the new report pane at once.
        pFrame->GetOutBar().SelectFolder(nFolder);
        pFrame->SendMessage(WM_OUTBAR_NOTIFY, OBE_ITEM_CLICKED, nItem);
    }

    // Set by OpenFromOracleNode and still null in tests that use Open. The fixture does not delete
    // it.
    ATreeElement* m_pRoot = nullptr;
};
} // namespace

TEST_F(AOracleReportCatalogueTest, EveryReportCarriesItsStatementTextsIconObjectsLayoutAndSubPanes)
{
    const std::map<std::string, std::string> stored = StoredStatements();
    // With equal sizes and distinct class names, the lookup of each row by name also proves that
    // no stored statement is left over. The 34 are the 32 reports of the window plus the two
    // detail reports.
    ASSERT_EQ(stored.size(), 34u);
    ASSERT_EQ(Catalogue().size(), 34u);
    // Declared outside the loop so that it outlives the detail reports, which refer to it as their
    // owner.
    ADBAReport parent;
    for (const ExpectedReport& expected : Catalogue())
    {
        // Adds the class name to the failures of this pass; without it, a failed line inside the
        // loop would not tell which report is meant.
        SCOPED_TRACE(expected.pszClass);
        // Takes over the raw pointer from MakeReport, so the report is deleted at the end of its
        // pass, also when an ASSERT leaves the test early.
        std::unique_ptr<ADBAReport> pReport(expected.make(&parent));
        // at() throws for a class name that the data file lacks, so a missing statement fails the
        // test instead of being compared as an empty text.
        EXPECT_EQ(pReport->GetStatement().GetString(), stored.at(expected.pszClass));
        // The expected name is wrapped in std::string because two char pointers would be compared
        // by address and not by content.
        EXPECT_EQ(pReport->GetTitle().GetString(), std::string(expected.pszName));
        EXPECT_EQ(pReport->GetDescription().GetString(), std::string(expected.pszName));
        EXPECT_EQ(pReport->GetIcon(), 5269);
        EXPECT_FALSE(pReport->IsOwnedByView());
        EXPECT_EQ(pReport->GetViewKind(), 1);
        // The cast yields null both for a missing cursor and for one of another class, so this one
        // check covers both.
        EXPECT_NE(dynamic_cast<AOracleCursor*>(pReport->GetCursor()), nullptr);
        EXPECT_EQ(pReport->GetConnection(), nullptr) << "the toolbox frame sets it";
        EXPECT_EQ(pReport->GetPaneKind(), expected.nLayout);
        EXPECT_EQ(pReport->HasParameter(), expected.bDetail);
        // The same parent is handed to MakeReport for all rows, yet a report that is not a detail
        // report must end up without an owner.
        EXPECT_EQ(pReport->GetOwner(), expected.bDetail ? &parent : nullptr);
        // The sub-panes' objects join the report's own list after them.
        std::vector<std::string> objects = expected.requiredObjects;
        // Duplicates are kept: the session overview's own {"v$session"} becomes {"v$session",
        // "v$session", "v$sqltext"}. Layout 2 also has a sub-pane but is expected to add no names.
        if (expected.nLayout == 5)
            objects.insert(objects.end(), {"v$session", "v$sqltext"});
        if (expected.nLayout == 3)
            objects.insert(objects.end(), {"sys.dba_free_space", "sys.dba_data_files", "dba_segments"});
        EXPECT_EQ(Names(*pReport), objects);
        std::vector<int> kinds;
        for (int i = 0; i < pReport->GetSubItemCount(); ++i)
        {
            auto* pSub = dynamic_cast<APaneData*>(pReport->GetSubItem(i));
            // A fatal check, since the next lines use the pointer.
            ASSERT_NE(pSub, nullptr);
            EXPECT_EQ(pSub->GetOwner(), pReport.get());
            kinds.push_back(pSub->GetViewKind());
        }
        EXPECT_EQ(kinds, expected.subPaneKinds);
        CString column;
        // GetColumn reports through its result whether there is a key column and fills in the
        // column number as text, for example "1". The conditional runs it before atoi reads the
        // text. The -1 stands for a false result, as in the table.
        EXPECT_EQ(pReport->GetColumn(0, column) ? std::atoi(column) : -1, expected.nKeyColumn);
    }
}

TEST_F(AOracleReportCatalogueTest, TheTablespaceChartsCarryTheirStatementsTypesAndTitles)
{
    AOracleTablespaceOverviewReport report;
    // Sub-items 0 and 1 are the two charts; the third, the list of objects, is not looked at here.
    // The pointers are used while the report on the stack is alive.
    auto* pSizes = dynamic_cast<AGraficPaneData*>(report.GetSubItem(0));
    auto* pSegments = dynamic_cast<AGraficPaneData*>(report.GetSubItem(1));
    ASSERT_NE(pSizes, nullptr);
    ASSERT_NE(pSegments, nullptr);
    EXPECT_EQ(pSizes->GetTitle(), "Tablespace sizes");
    EXPECT_EQ(pSizes->GetChartType(), 6);
    // The chart of sizes runs without a parameter, whereas the chart of object counts below needs
    // the tablespace name as its parameter.
    EXPECT_FALSE(pSizes->HasParameter());
    EXPECT_EQ(pSizes->GetStatement().Right(1), " ");
    EXPECT_EQ(pSegments->GetTitle(), "Objects counts in tablespace");
    EXPECT_EQ(pSegments->GetChartType(), 2);
    EXPECT_EQ(pSegments->GetXAxisTitle(), "Tablespace");
    EXPECT_EQ(pSegments->GetYAxisTitle(), "Count of objects");
    EXPECT_TRUE(pSegments->HasParameter());
    // The tablespace name is bound, never spliced into the text.
    EXPECT_EQ(pSegments->GetRunStatement(),
              "SELECT segment_type, COUNT(1) summe FROM dba_segments WHERE "
              "tablespace_name = :1 GROUP BY segment_type ORDER BY segment_type");
}

TEST_F(AOracleDBAToolBoxTest, OpensOnTheFirstItemSwitchesAcrossFoldersAndReopensOnTheSameItemWithSmallIcons)
{
    ADBAToolBoxChildFrame* pFrame = Open();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    ASSERT_NE(dynamic_cast<AOracleDBAToolBoxChildFrame*>(pFrame), nullptr);
    // Equals the sum of the folder counts checked below, 12 + 3 + 10 + 4 + 2 + 1 + 0. The two
    // detail reports are not among them.
    EXPECT_EQ(pFrame->GetReportCount(), 32);
    CGfxOutBarCtrl& bar = pFrame->GetOutBar();
    // The bar's icon strips 31000 (32 pixels) and 31001 (16 pixels): ten pictures each.
    for (const auto& [nKind, nSize] : {std::pair{2, 32}, std::pair{1, 16}})
    {
        CImageList* pImages = bar.GetImageList(nKind);
        ASSERT_NE(pImages, nullptr) << nKind;
        EXPECT_EQ(pImages->GetImageCount(), 10) << nKind;
        int cx = 0, cy = 0;
        EXPECT_TRUE(pImages->GetIconSize(&cx, &cy));
        EXPECT_EQ(std::pair(cx, cy), std::pair(nSize, nSize));
    }
    // Fatal, because the loop below uses the same seven positions for the bar and for the expected
    // table.
    ASSERT_EQ(bar.GetFolderCount(), 7);
    // The running sums of the counts give each folder's first report index: 0, 12, 15, 25, 29, 31.
    // Adding an item to an early folder therefore shifts the index 25 that is expected further
    // down.
    const std::vector<std::pair<std::string, int>> folders = {
        {"Sessionmanagement", 12}, {"Lockmanagement", 3}, {"Performance tuning", 10}, {"Tablespace", 4},
        {"Rollbacksegment", 2},    {"Datadictionary", 1}, {"Userdefined", 0}};
    for (int f = 0; f < 7; ++f)
    {
        // GetItemCount takes no folder and answers for the selected one, so the selection has to
        // come first.
        bar.SelectFolder(f);
        EXPECT_EQ(bar.GetFolderName(f).GetString(), folders[f].first);
        EXPECT_EQ(bar.GetItemCount(), folders[f].second) << folders[f].first;
    }
    // The first opening: the first item, in large icons, under an unknown server.
    bar.SelectFolder(0);
    Click(pFrame, 0, 0);
    EXPECT_EQ(pFrame->GetCurrentReportIndex(), 0);
    // A layout-5 report is shown by the controller that pairs a list with an edit pane.
    EXPECT_NE(dynamic_cast<APaneControllerListEdit*>(pFrame->GetReportPane()), nullptr);
    EXPECT_FALSE(bar.IsSmallIconMode());
    EXPECT_EQ(pFrame->GetToolBoxDocument()->GetTitle(),
              "Oracle Database :  -  [DBA Toolbox (Session overview)]");

    // The tablespace overview: its list over two charts and the list of the tablespace's objects.
    Click(pFrame, 3, 0);
    // The index counts through all folders: 25 items stand in the three folders before this one.
    EXPECT_EQ(pFrame->GetCurrentReportIndex(), 25);
    auto* pController = dynamic_cast<APaneControllerListGrafic*>(pFrame->GetReportPane());
    ASSERT_NE(pController, nullptr);
    ASSERT_NE(pController->GetTabWnd(), nullptr);
    // One tab for each sub-pane of the report, in the order of its sub-items: charts at 0 and 1,
    // the object list at 2.
    ASSERT_EQ(pController->GetTabWnd()->GetTabCount(), 3);
    EXPECT_NE(dynamic_cast<AGraficControllerView*>(pController->GetTabWnd()->GetTabWnd(0)), nullptr);
    EXPECT_NE(dynamic_cast<AListGridView*>(pController->GetTabWnd()->GetTabWnd(2)), nullptr);
    // Sets stop-refresh while the tablespace overview is current, which gives the settings below a
    // value that differs from that of the session overview.
    pFrame->SendMessage(WM_COMMAND, 8801);
    EXPECT_TRUE(pFrame->IsStopRefresh());

    // Another folder is open when the window closes: the item's settings still go under its own.
    bar.SelectFolder(0);
    // Changed after the first check for large icons, so the "1" stored on closing and the small
    // icons after reopening must come from this call.
    bar.SetSmallIconMode(TRUE);
    Close();
    // Selecting folder 0 without clicking an item left the current report alone, so 25 is stored
    // and not 0.
    EXPECT_EQ(ToolBoxes::Setting("Oracle", "StartView"), "25");
    EXPECT_EQ(ToolBoxes::Setting("Oracle", "SmallIcon"), "1");
    // The key ends in folder and report index. Report 25 is stored under its own folder 3, and the
    // key with the folder that was open, 0_25, must not exist. Report 0 has its own entry with
    // "0", because its refresh was not stopped.
    EXPECT_EQ(ToolBoxes::Setting("Oracle", "Folder_StopRefresh_3_25"), "1");
    EXPECT_EQ(ToolBoxes::Setting("Oracle", "Folder_StopRefresh_0_25"), "<none>");
    EXPECT_EQ(ToolBoxes::Setting("Oracle", "Folder_StopRefresh_0_0"), "0");

    // The old frame is gone, and the reference bar with it, so the checks from here on ask the new
    // frame for its bar.
    pFrame = Open();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetCurrentReportIndex(), 25);
    // Folder 0 was open on closing, so folder 3 shows that the selection follows the restored
    // item.
    EXPECT_EQ(pFrame->GetOutBar().GetSelectedFolder(), 3);
    EXPECT_TRUE(pFrame->GetOutBar().IsSmallIconMode());
    EXPECT_TRUE(pFrame->IsStopRefresh());
    EXPECT_NE(dynamic_cast<APaneControllerListGrafic*>(pFrame->GetReportPane()), nullptr);
}

TEST_F(AOracleDBAToolBoxTest, CreateNewDbaStatisticOpensTheDialogOnceAndShowsItAgain)
{
    ADBAToolBoxChildFrame* pFrame = Open();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    // The dialog does not exist until the command is first used.
    EXPECT_EQ(pFrame->GetStatisticDialog(), nullptr);
    pFrame->SendMessage(WM_COMMAND, ID_GFX_NEWSTATISTIC);
    AAddDBAStatisticDlg* pDialog = pFrame->GetStatisticDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_FALSE(pDialog->GetDlgItem(AAddDBAStatisticDlg::kValidateId)->IsWindowEnabled())
        << "no connection to validate on";
    pDialog->SetDlgItemText(AAddDBAStatisticDlg::kTitleId, "Mine");
    // Cancel hides the dialog without destroying it, which is why pDialog can still be used on the
    // following lines.
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(pDialog->IsWindowVisible());
    pFrame->SendMessage(WM_COMMAND, ID_GFX_NEWSTATISTIC);
    EXPECT_EQ(pFrame->GetStatisticDialog(), pDialog) << "kept for reuse, with its contents";
    CString title;
    pDialog->GetDlgItemText(AAddDBAStatisticDlg::kTitleId, title);
    EXPECT_EQ(title, "Mine");
    EXPECT_TRUE(pDialog->IsWindowVisible());
    // Load and Save stay without action, but enabled.
    pFrame->SendMessage(WM_COMMAND, ID_GFX_LOADSTATISTIC);
    pFrame->SendMessage(WM_COMMAND, ID_GFX_SAVESTATISTIC);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleDBAToolBoxTest, FromAnOracleNodeTheSegmentChartFollowsTheFocusedTablespace)
{
    CString error;
    // The rows must be in place before the toolbox opens and its list runs. USERS gets two tables
    // and an index, SYSTEM a single cluster, so the two charts differ in both labels and counts.
    ASSERT_TRUE(
        standIn.Sql("INSERT INTO sys.user_tablespaces(tablespace_name, block_size) VALUES ('SYSTEM', 8192), "
                    "('USERS', 8192);"
                    "INSERT INTO sys.dba_segments(tablespace_name, segment_type, segment_name) VALUES "
                    "('USERS', 'TABLE', 'EMP'), ('USERS', 'TABLE', 'DEPT'), ('USERS', 'INDEX', 'PK_EMP'), "
                    "('SYSTEM', 'CLUSTER', 'C_OBJ#')",
                    &error))
        << error;
    ADBAToolBoxChildFrame* pFrame = OpenFromOracleNode();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    // The window shares the connection of the node it was opened from and does not log on by
    // itself.
    EXPECT_EQ(pFrame->GetConnection(), m_pRoot->GetConnection());

    Click(pFrame, 3, 0);
    auto* pController = dynamic_cast<APaneControllerListGrafic*>(pFrame->GetReportPane());
    ASSERT_NE(pController, nullptr);
    AListGridView* pList = pController->GetListView();
    // Lets the list end its run first; otherwise the row count could be read too early.
    ListWindows::Finish(pList);
    // The header counts as a row: it is row 0, followed by the two tablespaces.
    ASSERT_EQ(ListWindows::Rows(pList).size(), 3u) << FirstBox();
    // Brings the chart of object counts to the front before a row is focused; tab 0 holds the
    // chart of sizes.
    ASSERT_TRUE(pController->GetTabWnd()->SwitchTab(1, TRUE, TRUE));
    auto* pChart = dynamic_cast<AGraficControllerView*>(pController->GetTabWnd()->GetTabWnd(1));
    ASSERT_NE(pChart, nullptr);
    // Reads the chart afresh on each call, so the same lambda serves before and after the focus
    // moves.
    const auto points = [pChart]
    {
        std::vector<std::pair<std::string, double>> result;
        CDataSeries& data = pChart->GetChart().GetPlotWnd().GetData();
        // The series count is tested first, so an empty chart gives an empty result and series 0
        // is not touched.
        for (int i = 0; data.GetSeriesCount() > 0 && i < data.GetPointCount(0); ++i)
            result.emplace_back(data.GetSeries(0)->GetPoint(i)->m_strLabel.GetString(),
                                data.GetSeries(0)->GetPoint(i)->m_y);
        return result;
    };
    // The rows come ordered by name: SYSTEM, then USERS.
    const int nUsersRow = ListWindows::Rows(pList)[1][0] == "USERS" ? 1 : 2;
    ListWindows::FocusRow(pList, nUsersRow);
    // EMP and DEPT make two of TABLE and PK_EMP one of INDEX; the statement orders by segment
    // type, so INDEX comes first.
    EXPECT_EQ(points(), (std::vector<std::pair<std::string, double>>{{"INDEX", 1}, {"TABLE", 2}}));
    // The data rows are 1 and 2, so 3 minus one of them is the other. The expected single point
    // also shows that the points of USERS were replaced and not added to.
    ListWindows::FocusRow(pList, 3 - nUsersRow);
    EXPECT_EQ(points(), (std::vector<std::pair<std::string, double>>{{"CLUSTER", 1}}));
}

TEST_F(AOracleDBAToolBoxTest, TheSessionOverviewShowsTheLastStatementOfTheFocusedSession)
{
    CString error;
    // Piece 1 is inserted before piece 0 on purpose for the check below: the right text can come
    // only from ordering by piece. ADAMS has no statement address, which gives the empty case.
    ASSERT_TRUE(
        standIn.Sql("INSERT INTO sys.v_$session (saddr, sid, \"serial#\", username, status, sql_address, "
                    "sql_hash_value, logon_time) VALUES "
                    "('0A', 12, 301, 'SCOTT', 'ACTIVE', 'A1', 101, '2026-12-01 08:00:00'), "
                    "('0B', 13, 302, 'ADAMS', 'INACTIVE', NULL, NULL, '2026-12-01 09:30:00');"
                    "INSERT INTO sys.v_$sqltext (address, hash_value, piece, sql_text) VALUES "
                    "('A1', 101, 1, 'WHERE deptno = 10'), ('A1', 101, 0, 'SELECT ename FROM emp ')",
                    &error))
        << error;
    ADBAToolBoxChildFrame* pFrame = OpenFromOracleNode();
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    Click(pFrame, 0, 0);
    EXPECT_EQ(pFrame->GetReport(pFrame->GetCurrentReportIndex())->GetDescription(), "Session overview");
    auto* pController = dynamic_cast<APaneControllerListEdit*>(pFrame->GetReportPane());
    ASSERT_NE(pController, nullptr);
    AListGridView* pList = pController->GetListView();
    ListWindows::Finish(pList);
    const std::vector<std::vector<std::string>> rows = ListWindows::Rows(pList);
    // The header row and the two sessions.
    ASSERT_EQ(rows.size(), 3u) << FirstBox();
    EXPECT_EQ(rows[0][1], "SID");
    ASSERT_NE(pController->GetTabWnd(), nullptr);
    auto* pEdit = dynamic_cast<ADBAToolBoxEditView*>(pController->GetTabWnd()->GetTabWnd(0));
    ASSERT_NE(pEdit, nullptr);
    // The key column is the session id: the focused session's pieces, joined in order, laid out.
    const int nScottRow = rows[1][1] == "12" ? 1 : 2;
    ListWindows::FocusRow(pList, nScottRow);
    // The two pieces join to "SELECT ename FROM emp WHERE deptno = 10". The layout then breaks
    // before FROM, in the middle of piece 0, and before WHERE, and keeps the blanks at the line
    // ends.
    EXPECT_EQ(Lines(pEdit), (std::vector<std::string>{"SELECT ename ", "FROM emp ", "WHERE deptno = 10"}));
    ListWindows::FocusRow(pList, 3 - nScottRow);
    // The pane must be cleared and not keep SCOTT's statement; an empty text still counts as one
    // line.
    EXPECT_EQ(Lines(pEdit), std::vector<std::string>{""}) << "a session without a last statement";
    // A session without a statement is a normal case and must not raise a message box.
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
