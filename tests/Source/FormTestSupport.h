// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the property-form tests: the started program with the test form's template, the
// cursor factory handing out scripted fake cursors, a tree node for the form, and the opening of
// the test form in its tabbed frame in create or alter mode. Output lines are kept without time
// stamps so that tests compare them exactly.
#pragma once

#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "ATestForm.h"
#include "Tree/ATreeElement.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "DockableWindow/AOutputBar.h"
#include "Source/MainFrameTestSupport.h"

#include "ui/CCreateContext.h"

#include <memory>
#include <string>
#include <vector>

// The node a form is opened for.
class AFormTestNode : public ATreeElement
{
public:
    AFormTestNode() = default;
};

class FormTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        WritePreferences({{"ShowTimeInOutput", "0"}});
        m_messages.clear();
        s_pMessages = &m_messages;
        AfxSetMessageBoxHook(
            [](LPCTSTR text, LPCTSTR, UINT)
            {
                s_pMessages->emplace_back(text);
                return IDOK;
            });
        AddTestFormTemplate();
        m_previousFactory = AUtilSetCursorFactoryForTest(&FormTest::fakeCursor);
        m_app = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_app->InitInstance());
        m_pMain = m_app->GetMainFrame();
        m_node.SetSchema("HR");
        m_node.SetObjectName("EMP");
        m_node.SetElementType(140);
        newConnection();
    }
    // A fresh scripted connection for the node (the old one's rules and record go), with the
    // lookups scripted.
    void newConnection()
    {
        m_connectionOwner = std::make_unique<AFakeConnection>(DBKIND_ORACLE, "Oracle");
        const CString user = "SCOTT";
        const CString server = "ORCL";
        m_node.SetConnection(m_connectionOwner.get(), &user, nullptr, &server);
        scriptLookups();
    }
    AFakeConnection& connection() { return *m_connectionOwner; }
    const AFakeConnection& connection() const { return *m_connectionOwner; }
    void TearDown() override
    {
        if (m_pMain && m_pMain->GetSafeHwnd())
            m_pMain->DestroyWindow();
        m_app.reset();
        m_connectionOwner.reset();
        AUtilSetCursorFactoryForTest(m_previousFactory);
        StartedProgramTest::TearDown();
    }

    static ACursor* fakeCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
    {
        if (!dynamic_cast<AFakeConnection*>(pConnection))
            return nullptr;
        return new AFakeCursor(pConnection, pStatement, bShowErrors);
    }

    // Lookups every form load runs.
    void scriptLookups()
    {
        connection().AddResult(ATestForm::kUserLookup,
                               AFakeResult::Rows({"USERNAME"}, {{"HR"}, {"SCOTT"}, {"SYS"}}));
        connection().AddResult("SELECT tablespace_name FROM all_tablespaces*",
                               AFakeResult::Rows({"TABLESPACE_NAME"}, {{"USERS"}, {"DATA"}}));
        connection().AddResult(ATestForm::kRoleLookup, AFakeResult::Rows({"ROLE"}, {{"CONNECT"}, {"DBA"}}));
        connection().AddResult(
            ATestForm::kColumnLookup,
            AFakeResult::Rows({"COLUMN_NAME"}, {{"EMPLOYEES"}, {"ID"}, {"NAME"}, {"SALARY"}}));
        connection().AddResult(ATestForm::kIndexedLookup,
                               AFakeResult::Rows({"COLUMN_NAME"}, {{"EMP"}, {"ID"}}));
    }
    // The catalogue SELECT answers with these rows (ten columns).
    void scriptObjectRows(std::vector<std::vector<CString>> rows)
    {
        connection().AddResult(
            "SELECT owner, table_name*",
            AFakeResult::Rows({"OWNER", "TABLE_NAME", "TABLESPACE_NAME", "COMMENTS", "LOGGING", "ENABLED",
                               "PCT_FREE", "COMPRESSION", "ROW_KIND", "PARTITION_NAME"},
                              std::move(rows)));
    }

    // Opens the test form's frame for the node in the mode; the form of tab 0.
    ATestForm* openForm(BOOL bAlter)
    {
        m_app->SetAlterMode(bAlter);
        m_app->SetFormElement(&m_node, FALSE);
        auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        m_pFrame = new ATestFormFrame;
        CCreateContext context;
        context.m_pCurrentDoc = pDoc;
        if (!m_pFrame->Create(nullptr, "Table", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                              CRect(0, 0, 700, 560), m_pMain, &context))
            return nullptr;
        // As the document template does: the new document starts after its frame and views
        // exist (it uses up the form element the views took).
        pDoc->OnNewDocument();
        // As the document template does: the views of the new frame get their initial update.
        m_pFrame->InitialUpdateFrame(pDoc, TRUE);
        m_app->SetFormElement(nullptr, FALSE);
        return dynamic_cast<ATestForm*>(m_pFrame->GetTabView(0));
    }

    // The output bar's lines since the start (no time stamps).
    std::vector<std::string> outputLines() const
    {
        std::vector<std::string> lines;
        const std::string text = static_cast<LPCTSTR>(m_pMain->GetOutputBar()->GetMessageText());
        size_t start = 0;
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
        {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    std::vector<std::string> executedTexts() const
    {
        std::vector<std::string> texts;
        for (const CString& text : connection().ExecutedTexts())
            texts.emplace_back(static_cast<LPCTSTR>(text));
        return texts;
    }

    std::unique_ptr<AFakeConnection> m_connectionOwner;
    AFormTestNode m_node;
    std::unique_ptr<CTarvikApp> m_app;
    CMainFrame* m_pMain = nullptr;
    ATestFormFrame* m_pFrame = nullptr;
    std::vector<std::string> m_messages;
    AUTIL_CURSOR_FACTORY m_previousFactory = nullptr;
    static inline std::vector<std::string>* s_pMessages = nullptr;
};
