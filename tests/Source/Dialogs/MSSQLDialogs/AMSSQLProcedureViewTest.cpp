// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server procedure editor: the save statement (ALTER at the header's CREATE and
// WITH ENCRYPTION before the body's AS, both found outside comments, literals and names), the
// source statement and each row's slices counted whole; and in the started program against the
// stand-in DB-Library: a procedure double-clicked shows its source (several rows, white space
// kept, carriage returns gone) and a save alters it in the node's database and writes 765, a
// refused save writes the server's text and 1383 and keeps the document modified, a new procedure
// from the folder starts from the template, is created and then altered, a missing template gives
// one empty line, and a procedure without source opens no window and shows 485.
#include "MSSQLFormTest.h"

#include "AMSSQL/ATreeMSSQLProcedure.h"
#include "SqlEditor/CSampleDoc.h"
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureChildFrm.h"
#include "Dialogs/MSSQLDialogs/AMSSQLProcedureView.h"
#include "Dialogs/MSSQLDialogs/AMSSQLSourceDlg.h"
#include "Source/CStateCmdUI.h"

#include <cstdio>
#include <string>
#include <vector>

TEST(AMSSQLProcedureSaveTest, TheStatementAsSaved)
{
    const struct
    {
        const char* pszId;
        const char* pszText;
        BOOL bAlter, bEncrypt;
        const char* pszSent;
    } cases[] = {
        {"alter", "CREATE PROCEDURE P AS SELECT 1", TRUE, FALSE, "ALTER PROCEDURE P AS SELECT 1"},
        {"create stays", "CREATE PROCEDURE P AS SELECT 1", FALSE, FALSE, "CREATE PROCEDURE P AS SELECT 1"},
        {"proc, any case", "create proc P as select 1", TRUE, FALSE, "ALTER proc P as select 1"},
        {"encrypt", "CREATE PROCEDURE P AS SELECT 1", FALSE, TRUE,
         "CREATE PROCEDURE P WITH ENCRYPTION  AS SELECT 1"},
        {"alter and encrypt", "CREATE PROCEDURE P AS SELECT 1", TRUE, TRUE,
         "ALTER PROCEDURE P WITH ENCRYPTION  AS SELECT 1"},
        {"carriage returns go", "CREATE PROCEDURE P\r\nAS\r\nSELECT 1", FALSE, FALSE,
         "CREATE PROCEDURE P\nAS\nSELECT 1"},
        {"header comment CREATED", "-- CREATED BY ME\nCREATE PROCEDURE P AS SELECT 1", TRUE, FALSE,
         "-- CREATED BY ME\nALTER PROCEDURE P AS SELECT 1"},
        {"nested block comment", "/* create procedure x /* create */ as */\nCREATE PROCEDURE P AS SELECT 1",
         TRUE, TRUE,
         "/* create procedure x /* create */ as */\nALTER PROCEDURE P WITH ENCRYPTION  AS SELECT 1"},
        {"literal and bracketed name",
         "SELECT 'CREATE PROCEDURE Q AS' AS [create proc]\nCREATE PROCEDURE P AS SELECT 1", TRUE, FALSE,
         "SELECT 'CREATE PROCEDURE Q AS' AS [create proc]\nALTER PROCEDURE P AS SELECT 1"},
        {"body on the next line", "CREATE PROCEDURE P\nAS\nSELECT a AS b", FALSE, TRUE,
         "CREATE PROCEDURE P WITH ENCRYPTION \nAS\nSELECT a AS b"},
        {"a column alias first in the text", "CREATE PROCEDURE P @a int = 1\nAS SELECT @a AS x", FALSE, TRUE,
         "CREATE PROCEDURE P @a int = 1 WITH ENCRYPTION \nAS SELECT @a AS x"},
        {"parameter with AS", "CREATE PROCEDURE P @a AS int AS SELECT @a", FALSE, TRUE,
         "CREATE PROCEDURE P @a AS int WITH ENCRYPTION  AS SELECT @a"},
        {"an option list", "CREATE PROCEDURE P WITH RECOMPILE AS SELECT 1", FALSE, TRUE,
         "CREATE PROCEDURE P WITH RECOMPILE, ENCRYPTION AS SELECT 1"},
        {"execute as and replication", "CREATE PROCEDURE P WITH EXECUTE AS OWNER FOR REPLICATION AS SELECT 1",
         FALSE, TRUE, "CREATE PROCEDURE P WITH EXECUTE AS OWNER, ENCRYPTION FOR REPLICATION AS SELECT 1"},
        {"encrypted already", "CREATE PROCEDURE P WITH ENCRYPTION AS SELECT 1", FALSE, TRUE,
         "CREATE PROCEDURE P WITH ENCRYPTION AS SELECT 1"},
        {"no header", "SELECT 1", TRUE, TRUE, "SELECT 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AMSSQLProcedureView::BuildSaveStatement(c.pszText, c.bAlter, c.bEncrypt), c.pszSent)
            << c.pszId;
}

namespace
{
// The source statement of a procedure, as the server gets it.
std::string SourceStatement(const std::string& quotedName)
{
    std::string statement = "SELECT ";
    for (int i = 0; i < 16; ++i)
    {
        char slice[64];
        std::snprintf(slice, sizeof slice, "SUBSTRING(sc.text, %d, 250)", i * 250 + 1);
        const std::string text = slice;
        statement +=
            text + std::string(30 - text.size(), ' ') + "as text" + std::to_string(i + 1) + ",        ";
    }
    return statement +
           "LEN(sc.text + 'x') - 1 as textlength FROM sysobjects so, syscomments sc WHERE so.id = "
           "sc.id AND so.id = OBJECT_ID('" +
           quotedName + "') ORDER BY sc.number, sc.colid";
}

std::vector<CString> Row(std::initializer_list<const char*> slices, int nLength)
{
    std::vector<CString> row(17, CString("NULL"));
    int i = 0;
    for (const char* pszSlice : slices)
        row[static_cast<size_t>(i++)] = pszSlice;
    row[16].Format("%d", nLength);
    return row;
}
} // namespace

TEST(AMSSQLProcedureSourceTest, TheStatementReadsTheProceduresOwnObjectInOrder)
{
    EXPECT_EQ(std::string(ATreeMSSQLProcedure::SourceStatement("p_orders")), SourceStatement("[p_orders]"));
    // The name as a delimited identifier inside a literal.
    EXPECT_EQ(std::string(ATreeMSSQLProcedure::SourceStatement("o'p]x")), SourceStatement("[o''p]]x]"));
}

TEST(AMSSQLProcedureSourceTest, EverySliceCountsWholeByTheLengthOfItsRow)
{
    const std::string a250(250, 'a');
    const struct
    {
        const char* pszId;
        std::vector<CString> row;
        std::string text;
    } cases[] = {
        {"short", Row({"SELECT 1"}, 8), "SELECT 1"},
        {"an empty slice comes as NULL", Row({"x", "NULL"}, 1), "x"},
        {"trailing blanks the client dropped", Row({"AS"}, 5), "AS   "},
        {"a slice of blanks only", Row({a250.c_str(), "", "y"}, 501), a250 + std::string(250, ' ') + "y"},
        {"the text NULL itself", Row({"NULL"}, 4), "NULL"},
        {"characters, not bytes", Row({"\xC3\xA4\xC3\xB6"}, 3), "\xC3\xA4\xC3\xB6 "},
        {"a NULL text", Row({}, 0), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(ATreeMSSQLProcedure::SourceOfRow(c.row)), c.text) << c.pszId;
}

namespace
{
class AMSSQLProcedureEditorTest : public MSSQLFormTest
{
protected:
    // The sources of sales's procedures: p_orders in two rows (the first with a slice of blanks
    // only between two that end and begin with blanks, its empty slices as NULL), p_empty without
    // rows, p_broken refused; and the answers to the saves.
    std::string More() override
    {
        std::string columns;
        for (int i = 1; i <= 16; ++i)
            columns += "column text" + std::to_string(i) + " varchar\n";
        columns += "column textlength int\n";
        const std::string nulls13 = "|\\N|\\N|\\N|\\N|\\N|\\N|\\N|\\N|\\N|\\N|\\N|\\N|\\N";
        return "database sales\n"
               "batch " +
               SourceStatement("[p_orders]") + "\n" + columns +
               "row CREATE PROCEDURE p_orders\\r\\nAS\\r\\nSELECT id," + std::string(209, ' ') + "|" +
               std::string(250, ' ') + "|  total FROM orders\\r\\n" + nulls13 + "|521\n" +
               "row WHERE id > 0|\\N|\\N" + nulls13 + "|12\n" + "batch " + SourceStatement("[p_empty]") +
               "\n" + columns + "batch " + SourceStatement("[p_broken]") +
               "\nmessage 229 14 The SELECT permission was denied.\nfail\n"
               "batch ALTER PROCEDURE p_orders AS selec 1\nmessage 102 15 Incorrect syntax near "
               "'selec'.\nfail\n"
               "database *\n";
    }
    // The procedure's node under the expanded folder.
    ATreeElement* Procedure(const std::string& name)
    {
        ATreeElement* pProcedures = SalesFolder("Procedures");
        if (pProcedures == nullptr)
            return nullptr;
        Expand(pProcedures);
        return Find(pProcedures, name);
    }
    static AMSSQLProcedureView* EditorOf(CMDIChildWnd* pChild)
    {
        return pChild ? dynamic_cast<AMSSQLProcedureView*>(pChild->GetActiveView()) : nullptr;
    }
    // Save object, the worker waited for and the editor's poll run: the statements it sent.
    std::vector<std::string> Save(AMSSQLProcedureView* pView)
    {
        standIn.ClearRecord();
        Main()->SendMessage(WM_COMMAND, CSampleView::kSaveObjectCommand);
        Join(ThreadOf(pView->GetSaveThread()));
        pView->OnTimer(CSampleView::kSavePollTimer);
        pView->FlushCompileErrors();
        return SentStatements();
    }
    // A new procedure from the folder: the dialog answered with the name.
    CMDIChildWnd* NewFromFolder(const char* pszName)
    {
        ATreeElement* pProcedures = SalesFolder("Procedures");
        if (pProcedures == nullptr)
            return nullptr;
        Tree()->SelectItem(pProcedures->GetTreeItem());
        Drive(
            [pszName](CWnd* pWnd)
            {
                if (auto* pDialog = dynamic_cast<AMSSQLSourceDlg*>(pWnd))
                {
                    pDialog->SetDlgItemText(AMSSQLSourceDlg::kNameId, pszName);
                    Click(pDialog, IDOK);
                }
            });
        CMDIChildWnd* pChild = Opened([&] { Main()->SendMessage(WM_COMMAND, 32843); });
        AfxSetModalLoopHook({});
        return pChild;
    }
};
} // namespace

TEST_F(AMSSQLProcedureEditorTest, DoubleClickShowsTheSourceAndASaveAltersItInItsDatabase)
{
    ATreeElement* pProcedure = Procedure("p_orders");
    ASSERT_NE(pProcedure, nullptr) << FirstBox();
    Settings().m_sExpandOnDoubleClick = "0";
    standIn.ClearRecord();
    CMDIChildWnd* pChild = Opened([&] { DoubleClick(pProcedure); });
    ASSERT_NE(pChild, nullptr) << FirstBox();
    EXPECT_EQ(SentStatements(), (std::vector<std::string>{"USE [sales]", SourceStatement("[p_orders]")}));
    EXPECT_NE(dynamic_cast<AMSSQLProcedureChildFrm*>(pChild), nullptr);
    AMSSQLProcedureView* pView = EditorOf(pChild);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsAlter());
    EXPECT_EQ(pView->GetSourceType(), 8);
    // The slice of blanks and the dropped blanks are back, the carriage returns gone.
    const std::string third = "SELECT id," + std::string(500 - 41, ' ') + "  total FROM orders";
    EXPECT_EQ(EditorLines(pChild),
              (std::vector<std::string>{"CREATE PROCEDURE p_orders", "AS", third, "WHERE id > 0"}));
    EXPECT_EQ(std::string(pChild->GetActiveDocument()->GetTitle()),
              "Procedure : [sales.p_orders] / MSSQL Database MS1 - sa");
    EXPECT_FALSE(m_pApp->GetStatusBar()->IsProgressActive());
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    // The edit saved: ALTER in sales, on a session of its own, and 765.
    pView->ReplaceAllText("CREATE PROCEDURE p_orders\nAS\nSELECT 2");
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    const size_t nSessions = standIn.Calls("dbopen").size();
    EXPECT_EQ(Save(pView),
              (std::vector<std::string>{"USE [sales]", "ALTER PROCEDURE p_orders\\nAS\\nSELECT 2"}));
    EXPECT_EQ(standIn.Calls("dbopen").size(), nSessions + 1) << "the editor's session stays free";
    EXPECT_NE(OutputText().find("Stored Unit has been saved."), std::string::npos) << OutputText();
    EXPECT_FALSE(pView->GetDocument()->IsModified());
    EXPECT_FALSE(pView->IsRunning());

    // Encryption on: the check mark, and the next save encrypts.
    pView->SendMessage(WM_COMMAND, AMSSQLProcedureView::kEncryptCommand);
    CStateCmdUI encrypt(AMSSQLProcedureView::kEncryptCommand);
    encrypt.DoUpdate(pView, TRUE);
    EXPECT_EQ(encrypt.m_nCheck, 1);
    CStateCmdUI decrypt(AMSSQLProcedureView::kDecryptCommand);
    decrypt.DoUpdate(pView, TRUE);
    EXPECT_FALSE(decrypt.m_bEnabled);
    EXPECT_EQ(Save(pView), (std::vector<std::string>{
                               "USE [sales]", "ALTER PROCEDURE p_orders WITH ENCRYPTION \\nAS\\nSELECT 2"}));
}

TEST_F(AMSSQLProcedureEditorTest, ARefusedSaveWritesTheServersTextAndKeepsTheDocumentModified)
{
    ATreeElement* pProcedure = Procedure("p_orders");
    ASSERT_NE(pProcedure, nullptr) << FirstBox();
    Tree()->SelectItem(pProcedure->GetTreeItem());
    CMDIChildWnd* pChild = Opened([&] { Main()->SendMessage(WM_COMMAND, 32844); }); // Alter object
    AMSSQLProcedureView* pView = EditorOf(pChild);
    ASSERT_NE(pView, nullptr) << FirstBox();
    pView->ReplaceAllText("CREATE PROCEDURE p_orders AS selec 1");
    // Kept while the output bar is hidden, written when the editor's flush runs.
    Main()->ShowOutputBar(FALSE);
    EXPECT_EQ(Save(pView), (std::vector<std::string>{"USE [sales]", "ALTER PROCEDURE p_orders AS selec 1"}));
    Main()->ShowOutputBar(TRUE);
    const std::string output = OutputText();
    EXPECT_NE(output.find("Incorrect syntax near 'selec'."), std::string::npos) << output;
    EXPECT_NE(output.find("Stored Unit has not been saved."), std::string::npos) << output;
    EXPECT_TRUE(pView->GetDocument()->IsModified()) << "closing still asks";
    EXPECT_FALSE(pView->IsRunning());
    auto* pFrame = dynamic_cast<AChildFrm*>(pChild);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetCloseLockMessage(), 0u);
}

TEST_F(AMSSQLProcedureEditorTest, ANewProcedureStartsFromTheTemplateIsCreatedAndThenAltered)
{
    CMDIChildWnd* pChild = NewFromFolder("ORDERS_NEW");
    AMSSQLProcedureView* pView = EditorOf(pChild);
    ASSERT_NE(pView, nullptr) << FirstBox();
    EXPECT_EQ(EditorLines(pChild),
              (std::vector<std::string>{"CREATE PROCEDURE ORDERS_NEW", "AS", "SELECT 1"}));
    EXPECT_FALSE(pView->IsAlter());
    EXPECT_EQ(std::string(pChild->GetActiveDocument()->GetTitle()),
              "Procedure : [sales.ORDERS_NEW] / MSSQL Database MS1 - sa");
    EXPECT_EQ(Save(pView),
              (std::vector<std::string>{"USE [sales]", "CREATE PROCEDURE ORDERS_NEW\\nAS\\nSELECT 1"}));
    EXPECT_TRUE(pView->IsAlter());
    EXPECT_EQ(Save(pView),
              (std::vector<std::string>{"USE [sales]", "ALTER PROCEDURE ORDERS_NEW\\nAS\\nSELECT 1"}));
    EXPECT_NE(std::string(pChild->GetActiveDocument()->GetTitle()).find("ORDERS_NEW"), std::string::npos);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMSSQLProcedureEditorTest, AMissingTemplateGivesOneEmptyLine)
{
    ASSERT_EQ(std::remove((templates + "/mssqlproc.txt").c_str()), 0);
    CMDIChildWnd* pChild = NewFromFolder("ORDERS_NEW");
    ASSERT_NE(EditorOf(pChild), nullptr) << FirstBox();
    EXPECT_EQ(EditorLines(pChild), (std::vector<std::string>{""}));
    // No name was kept: the title names the node.
    EXPECT_EQ(std::string(pChild->GetActiveDocument()->GetTitle()).find("ORDERS_NEW"), std::string::npos);
}

TEST_F(AMSSQLProcedureEditorTest, WithoutSourceNoWindowOpens)
{
    Settings().m_sExpandOnDoubleClick = "0";
    // No row: message 485, and no window.
    ATreeElement* pEmpty = Procedure("p_empty");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(Opened([&] { DoubleClick(pEmpty); }), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Unable to retrieve source for Procedure : [sales.p_empty]");
    // A refused statement: the server's text, and no window.
    boxes.clear();
    ATreeElement* pBroken = Procedure("p_broken");
    ASSERT_NE(pBroken, nullptr);
    EXPECT_EQ(Opened([&] { DoubleClick(pBroken); }), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("The SELECT permission was denied."), std::string::npos) << boxes[0];
    EXPECT_FALSE(m_pApp->GetStatusBar()->IsProgressActive());
}
