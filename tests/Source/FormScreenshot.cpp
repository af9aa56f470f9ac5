// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, opens the test property form in its
// tabbed frame for an existing object answered by the scripted fake connection, and renders the
// form page and the "Show DDL" page into docs/screenshots/property-form.png and
// docs/screenshots/property-form-ddl.png. Run from the source root: build/bin/form_screenshot.
#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "SqlEditor/AShowDDLView.h"
#include "ATestForm.h"
#include "Tree/ATreeElement.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "ScreenshotSupport.h"

#include "ui/CCreateContext.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

namespace
{
// Renders two pages of the property form without a database. The script function loads a fake
// connection with query answers, and the cursor factory makes the program's statements run against
// it. The main function then starts the program, creates document, frame and views in a fixed
// order, and saves one picture for each tab. It returns 0 only when both pictures were saved.
class FormNode : public ATreeElement
{
};

// Gives null for a connection that is not the fake one; the cast also yields null for a null
// pointer.
ACursor* fakeCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return dynamic_cast<AFakeConnection*>(pConnection) ? new AFakeCursor(pConnection, pStatement, bShowErrors)
                                                       : nullptr;
}

void script(AFakeConnection& connection)
{
    connection.AddResult(ATestForm::kUserLookup, AFakeResult::Rows({"U"}, {{"HR"}, {"SCOTT"}, {"SYS"}}));
    connection.AddResult("SELECT tablespace_name FROM all_tablespaces*",
                         AFakeResult::Rows({"T"}, {{"DATA"}, {"USERS"}}));
    connection.AddResult(ATestForm::kRoleLookup,
                         AFakeResult::Rows({"R"}, {{"CONNECT"}, {"DBA"}, {"RESOURCE"}}));
    connection.AddResult(
        ATestForm::kColumnLookup,
        AFakeResult::Rows({"C"}, {{"EMAIL"}, {"FIRST_NAME"}, {"HIRE_DATE"}, {"LAST_NAME"}, {"SALARY"}}));
    connection.AddResult(ATestForm::kIndexedLookup, AFakeResult::Rows({"C"}, {{"EMAIL"}, {"LAST_NAME"}}));
    // One table is answered as three rows that repeat its nine own values and differ only in the
    // last column, the partition. The values must keep the order of the ten column names below.
    std::vector<std::vector<CString>> rows;
    for (const char* partition : {"P2025", "P2026", "P2027"})
        rows.push_back(
            {"HR", "EMPLOYEES", "USERS", "Staff of the company", "Y", "1", "20", "BASIC", "P", partition});
    connection.AddResult(
        "SELECT owner, table_name*",
        AFakeResult::Rows({"OWNER", "TABLE_NAME", "TABLESPACE_NAME", "COMMENTS", "LOGGING", "ENABLED",
                           "PCT_FREE", "COMPRESSION", "ROW_KIND", "PARTITION_NAME"},
                          rows));
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    AddTestFormTemplate();
    // Installed before the program starts, so that no statement is run before the fake cursors are
    // in place.
    AUtilSetCursorFactoryForTest(&fakeCursor);
    // Starts as failure, so a path that stops early, such as a failed start or frame creation,
    // needs no code of its own.
    int nResult = 1;
    {
        // Answers message boxes at once, since nobody is there to close one in an offscreen run.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        // Declared before the node and the program, so it is destroyed after both of them; the
        // node is given its address.
        AFakeConnection connection(DBKIND_ORACLE, "Oracle");
        script(connection);
        FormNode node;
        const CString user = "SCOTT";
        const CString server = "ORCL";
        node.SetSchema("HR");
        node.SetObjectName("EMPLOYEES");
        node.SetConnection(&connection, &user, nullptr, &server);
        CTarvikApp app;
        CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pMain)
        {
            // Mode and element are set before the frame is created, because the views take the
            // element while they are being created.
            app.SetAlterMode(TRUE);
            app.SetFormElement(&node, FALSE);
            auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
            auto* pFrame = new ATestFormFrame;
            CCreateContext context;
            context.m_pCurrentDoc = pDoc;
            if (pFrame->Create(nullptr, "Table HR.EMPLOYEES", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 700, 560), pMain, &context))
            {
                // Must follow Create: the new document uses up the form element that the views
                // need.
                pDoc->OnNewDocument();
                pFrame->InitialUpdateFrame(pDoc, TRUE);
                // Lets waiting window messages run, so that the page is laid out and painted
                // before it is saved.
                AfxPumpTestEvents(200);
                const bool bForm = SaveScreenshot(pFrame, folder + "/property-form.png");
                pFrame->SelectTab(1);
                AfxPumpTestEvents(200);
                const bool bDdl = SaveScreenshot(pFrame, folder + "/property-form-ddl.png");
                // The second picture is tried even if the first failed, but success needs both.
                if (bForm && bDdl)
                    nResult = 0;
            }
            pMain->DestroyWindow();
        }
    }
    // Runs after the block has ended, when the program, node and connection are already gone.
    AUtilSetCursorFactoryForTest(nullptr);
    if (nResult != 0)
        std::fprintf(stderr, "the property form could not be rendered into %s\n", folder.c_str());
    return nResult;
}
