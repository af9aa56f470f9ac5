// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CSampleView, the SQL editor view, in the started program: the language of a file that
// matches a syntax definition, the language commands, the completion-tip keys, the context menu's
// re-entry guard, the drop of a work-tree node and loading a file into the editor.
#include "SqlEditorTestSupport.h"

#include "Tree/ATreeFile.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Parsers/AEditorLanguage.h"
#include "Registry/ARegistry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using tarvik::test::ReadFile;
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

// Exercises the editor view through its message handlers and commands, and checks text, colours,
// cursor and flags afterwards. Much of the input reaches a view through the application object: a
// pending connection, schema, language or quoted-identifier flag is set first, and opening the
// editor takes it over. A drop works in a similar way, with the node selected in the work tree, a
// flag set in the application and the next mouse move carrying it out. Connections are local
// objects of a test, so they must exist before an editor is opened on them.
class CSampleViewTest : public SqlEditorTest
{
};

TEST_F(CSampleViewTest, AFileMatchingASyntaxEntryIsColouredByItsDefinitionUntilALanguageCommand)
{
    const std::string folder = tarvik::test::MakeTempFolder("syntax");
    // Maps the pattern *.kw to the definition kw.xml, which is written to the same folder.
    ASSERT_TRUE(WriteFile(folder + "/SYNTAX.XML",
                          SyntaxFileHead() +
                              "  <Version>1.20</Version>\n  <SyntaxEntries>\n    <SyntaxEntry><Filter>*.kw"
                              "</Filter><SyntaxFile>kw.xml</SyntaxFile><SyntaxDescription>KW"
                              "</SyntaxDescription><Enable>1</Enable></SyntaxEntry>\n  </SyntaxEntries>\n"
                              "</SyntaxHighlightingDefinition>\n"));
    ASSERT_TRUE(WriteFile(folder + "/kw.xml", KeywordDefinition()));
    {
        // The folder has to be registered before the file is opened, because opening is what
        // selects the definition here; no language command is sent first.
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Syntax", folder.c_str()));
    }
    // The extension alone would choose C++ (".cpp" is not matched by the entry, ".kw" is).
    const std::string path = folder + "/query.kw";
    ASSERT_TRUE(WriteFile(path, "frobnicate the table %% a note\nselect 1\n"));
    CSampleView* pView = OpenEditor(path.c_str());
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetSyntax(), nullptr);
    EXPECT_TRUE(HasColour(pView, 0, CCrystalTextView::COLORINDEX_KEYWORD));
    EXPECT_TRUE(HasColour(pView, 0, CCrystalTextView::COLORINDEX_COMMENT)) << "the definition's line comment";
    EXPECT_EQ(pView->GetSourceType(), -1);
    EXPECT_FALSE(HasColour(pView, 1, CCrystalTextView::COLORINDEX_KEYWORD)) << "SELECT is no keyword here";

    // Oracle SQL drops the definition: its parser colours SELECT and not the definition's word.
    pView->SendMessage(WM_COMMAND, 32893);
    EXPECT_EQ(pView->GetSyntax(), nullptr);
    EXPECT_EQ(pView->GetSourceType(), 2);
    EXPECT_TRUE(HasColour(pView, 1, CCrystalTextView::COLORINDEX_KEYWORD));
    EXPECT_FALSE(HasColour(pView, 0, CCrystalTextView::COLORINDEX_COMMENT));
}

TEST_F(CSampleViewTest, EveryLanguageCommandSelectsItsParser)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    // Offers a word, a number and a comment, so a parser left active by the previous command would
    // show up as colours in a type that has none.
    pView->InsertText("select 1 -- note");
    int nCount = 0;
    // Walks the program's own language table, whose length comes back through nCount, so a
    // language added there is covered without a change here.
    const AEditorLanguage* pTable = AEditorLanguage::GetTable(nCount);
    for (int i = 0; i < nCount; ++i)
    {
        // An entry without a menu command cannot be chosen by this route.
        if (pTable[i].nMenuCommand == 0)
            continue;
        pView->SendMessage(WM_COMMAND, pTable[i].nMenuCommand);
        EXPECT_EQ(pView->GetSourceType(), pTable[i].nType) << pTable[i].nMenuCommand;
        // A type without a parser leaves the line plain.
        if (pTable[i].pszParser == nullptr)
            EXPECT_TRUE(Colours(pView, 0).empty()) << pTable[i].nType;
    }
}

TEST_F(CSampleViewTest, EnterTakesTheOfferedWordAndEscapeDropsIt)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("SELE");
    // The tip shows the whole word, but the pending text is just the part still to be typed:
    // "SELE" plus "CT" gives "SELECT", with the cursor at column 6.
    pView->SetPendingInsertText("CT");
    pView->ShowCompletionTip("SELECT", CPoint(10, 10));
    ASSERT_TRUE(pView->IsCompletionTipShown());
    EXPECT_TRUE(pView->GetCompletionTip().IsHighlight());
    // Cleared so that the check below can show that taking the word marks the document as modified
    // by itself.
    pView->GetDocument()->SetModifiedFlag(FALSE);
    // Calls the key handler directly. The tip uses up the Enter key, so the text must not gain a
    // line break.
    pView->OnChar(VK_RETURN, 1, 0);
    EXPECT_EQ(Text(pView), "SELECT") << "no line break";
    EXPECT_EQ(pView->GetCursorPos(), CPoint(6, 0));
    EXPECT_FALSE(pView->IsCompletionTipShown());
    EXPECT_FALSE(pView->GetCompletionTip().IsShowing());
    EXPECT_TRUE(pView->GetPendingInsertText().IsEmpty());
    EXPECT_TRUE(pView->GetDocument()->IsModified());

    // Enter emptied the pending text, so a new one is needed; Escape has to discard it together
    // with the tip and insert nothing.
    pView->SetPendingInsertText(" FROM");
    pView->ShowCompletionTip("FROM", CPoint(10, 10));
    pView->OnChar(VK_ESCAPE, 1, 0);
    EXPECT_TRUE(pView->GetPendingInsertText().IsEmpty());
    EXPECT_FALSE(pView->IsCompletionTipShown());
    EXPECT_EQ(Text(pView), "SELECT");

    // Without a shown tip Enter breaks the line.
    pView->OnChar(VK_RETURN, 1, 0);
    EXPECT_EQ(Text(pView), "SELECT\n");
}

TEST_F(CSampleViewTest, ASecondRightClickWhileTheMenuIsOpenDoesNothing)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    int nMenus = 0;
    // Stands in for the real menu, which would wait for the user. The inner call arrives while the
    // outer one has not returned; without the guard the hook and the handler would call each other
    // without end. Returning 0 chooses no command.
    AfxSetTrackPopupMenuHook(
        [&](HMENU, UINT, int, int, HWND) -> UINT
        {
            ++nMenus;
            pView->OnContextMenu(pView, CPoint(30, 30)); // the second click, while this one is open
            return 0;
        });
    pView->OnContextMenu(pView, CPoint(20, 20));
    EXPECT_EQ(nMenus, 1);
    // The hook is still installed, so this click also tries a nested one; the count rises by one
    // only, from 1 to 2.
    pView->OnContextMenu(pView, CPoint(20, 20));
    EXPECT_EQ(nMenus, 2) << "the guard is down again once the menu closed";
}

TEST_F(CSampleViewTest, QuotedIdentifierIsOfferedOnlyOnSqlServer)
{
    ANamedConnection server(6, "MSSQL Server");
    ATestNode* pNode = SelectNode("db", 700);
    pNode->SetConnection(&server);
    // The flag is handed over once: the view takes it when it opens and sets the application's
    // copy back to 0, so the next editor does not inherit it.
    m_app.SetQuotedIdentifierUsed(1);
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(m_app.GetQuotedIdentifierUsed(), 0) << "the view took it";
    UINT nState = 0;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            // Has to be read inside the hook, while the menu exists.
            nState = ::GetMenuState(hMenu, CSampleView::kQuotedIdentifierCommand, MF_BYCOMMAND);
            return 0;
        });
    pView->OnContextMenu(pView, CPoint(20, 20));
    // GetMenuState returns all bits set for an item that is not in the menu, so this check fails
    // for a missing item too, while the one for MF_CHECKED alone would pass.
    EXPECT_EQ(nState & (MF_GRAYED | MF_DISABLED), 0u);
    EXPECT_NE(nState & MF_CHECKED, 0u);
    // The connection is a local object, so the view opened on it goes first.
    pView->GetParentFrame()->DestroyWindow();
}

TEST_F(CSampleViewTest, DroppedNodesReplaceTheTextLoadTheirFileOrAreRefused)
{
    ANamedConnection mysql(2, "MySQL");
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("old text");

    // An unsupported node: message 1558, the text stays.
    SelectNode("Users", 310);
    // Marks a drop as waiting; the mouse move that follows carries it out with the node selected
    // in the work tree.
    m_app.SetTreeItemDropped(TRUE);
    pView->OnMouseMove(0, CPoint(5, 5));
    // The flag is taken down even when the node is refused, or each further mouse move would
    // repeat the message.
    EXPECT_FALSE(m_app.IsTreeItemDropped());
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"You can only drop files/tables, views or table columns into the "
                                       "browser editor.\nPlease select a valid object out of the "
                                       "project tree and drag it into the browser."});
    EXPECT_EQ(Text(pView), "old text");

    // A MySQL table: its SELECT as one undoable change, even over a read-only text.
    ATestNode* pTable = SelectNode("emp", 303);
    pTable->SetConnection(&mysql);
    // Set on purpose: the drop must lift the protection before it replaces the text, and the
    // buffer must stay writable afterwards.
    pView->GetDocument()->m_xTextBuffer.SetReadOnly(TRUE);
    m_app.SetTreeItemDropped(TRUE);
    pView->OnMouseMove(0, CPoint(5, 5));
    EXPECT_EQ(Text(pView), "SELECT * FROM SCOTT.emp");
    EXPECT_FALSE(pView->GetDocument()->m_xTextBuffer.IsReadOnly());
    CPoint ptCursor;
    // Deleting the old text and inserting the SELECT count as one step, so one Undo brings "old
    // text" back.
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Undo(ptCursor));
    EXPECT_EQ(Text(pView), "old text");

    // A file of the project: its text.
    const std::string path = SettingsFolder() + "/dropped.sql";
    ASSERT_TRUE(WriteFile(path, "select 2 from dual\n"));
    auto* pFile = new ATreeFile(CString(path.c_str()));
    // Create comes before the next two calls, because both use the tree item it makes.
    ASSERT_TRUE(pFile->Create(m_pWorkBar->GetWorkTree(), "dropped.sql", 0, 0, nullptr));
    m_pWorkBar->AddElement(pFile, pFile->GetTreeItem());
    m_pWorkBar->GetWorkTree()->SelectItem(pFile->GetTreeItem());
    // A modified text would raise the question whether to save before loading. The cleared flag
    // avoids that and lets the last check show that the drop sets it.
    pView->GetDocument()->SetModifiedFlag(FALSE);
    m_app.SetTreeItemDropped(TRUE);
    pView->OnMouseMove(0, CPoint(5, 5));
    EXPECT_EQ(Text(pView), "select 2 from dual\n");
    EXPECT_TRUE(pView->GetDocument()->IsModified());
}

TEST_F(CSampleViewTest, LoadingAMissingOrEmptyFileLeavesTheTextAlone)
{
    // The text was deleted before the file was looked at.
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("keep me");
    CSampleDoc* pDoc = pView->GetDocument();
    pDoc->SetModifiedFlag(FALSE);
    const std::string empty = SettingsFolder() + "/empty.sql";
    ASSERT_TRUE(WriteFile(empty, ""));
    // Both paths have nothing to load, one for want of a file and the other for want of content.
    // The view has to find this out before it touches the text or the modified flag.
    for (const std::string& path : {SettingsFolder() + "/missing.sql", empty})
    {
        pView->LoadFileIntoEditor(path.c_str());
        EXPECT_EQ(Text(pView), "keep me") << path;
        EXPECT_FALSE(pDoc->IsModified()) << path;
    }
    // Neither case is reported to the user, and as the document was unmodified there was no
    // question about saving either.
    EXPECT_TRUE(BoxTexts().empty());

    // A modified text asks first; Cancel keeps it.
    const std::string other = SettingsFolder() + "/other.sql";
    ASSERT_TRUE(WriteFile(other, "select 3"));
    pDoc->SetModifiedFlag(TRUE);
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDCANCEL; });
    pView->LoadFileIntoEditor(other.c_str());
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Would you like to save the browser text before loading the "
                                       "new file ?"});
    EXPECT_EQ(Text(pView), "keep me");
    // Cancel left the document modified, so the second load asks again. No goes on without saving
    // and replaces "keep me" by the file's text.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
    pView->LoadFileIntoEditor(other.c_str());
    EXPECT_EQ(Text(pView), "select 3");
}

TEST_F(CSampleViewTest, AnEditorTakesThePendingValuesOfItsOpener)
{
    ANamedConnection handed(2, "MySQL");
    ATestNode* pNode = SelectNode("pkg", 115, "PACKAGE BODY pkg IS END;");
    // Conflicts on purpose with the type of the selected node: language 4 is pending, but node
    // type 115 leads to source type 2.
    m_app.SetNewViewSyntax(4);
    m_app.SetPendingConnection(&handed);
    m_app.SetPendingSchema("HR");
    m_app.SetSaveAnswer("OTHER");
    m_app.SetPendingWatchdog(1);
    // Takes over everything set above, so all pending values must be in place before this call.
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetConnection(), &handed);
    EXPECT_EQ(pView->GetHandedConnection(), &handed);
    EXPECT_STREQ(pView->GetSchema(), "HR");
    EXPECT_STREQ(pView->GetObjectName(), "OTHER");
    EXPECT_EQ(pView->GetWatchdog(), 1);
    EXPECT_STREQ(pView->GetDebugUnitKind(), "2");
    EXPECT_EQ(pView->GetElementType(), 115);
    EXPECT_EQ(pView->GetSourceType(), 2) << "the node's type wins over the pending language";
    EXPECT_EQ(pView->GetServerKind(), 1);
    // The pending values are used up by one editor: the language is back at -1, and taking the
    // connection and schema again yields null and an empty string. An editor opened later starts
    // without them.
    EXPECT_EQ(m_app.GetNewViewSyntax(), -1);
    EXPECT_EQ(m_app.TakePendingConnection(), nullptr);
    EXPECT_STREQ(m_app.TakePendingSchema(), "");
    (void)pNode;
}
} // namespace

namespace
{
TEST_F(CSampleViewTest, TheBrowseStatementOfADroppedTableQuotesForItsServer)
{
    ANamedConnection oracle(1, "Oracle");
    ANamedConnection server(6, "MSSQL Server");
    // For Oracle a plain name stays bare, a name with lower-case letters and a space is put in
    // double quotes, and an empty schema drops the dot as well. For SQL Server two dots follow the
    // first name, the owner between them being left out.
    struct Case
    {
        AConnection* pConnection;
        const char* pszSchema;
        const char* pszObject;
        const char* pszStatement;
    } cases[] = {
        {&oracle, "SCOTT", "EMP", "SELECT * FROM SCOTT.EMP"},
        {&oracle, "SCOTT", "Mixed Case", "SELECT * FROM SCOTT.\"Mixed Case\""},
        {&oracle, "", "EMP", "SELECT * FROM EMP"},
        {&server, "pubs", "authors", "SELECT * FROM pubs..authors"},
    };
    // The temporary AUtil lives until the end of the whole statement, so the returned text can
    // still be compared here; a pointer kept for later might outlive it.
    for (const Case& c : cases)
        EXPECT_STREQ(AUtil().BuildBrowseSelect(c.pConnection, c.pszSchema, c.pszObject), c.pszStatement)
            << c.pszStatement;
    // Building the SQL Server statement has a side effect: it leaves this flag set in the
    // application, where the next editor to open can take it.
    EXPECT_EQ(m_app.GetQuotedIdentifierUsed(), 1) << "a SQL Server editor takes the flag";
}
} // namespace

namespace
{
TEST_F(CSampleViewTest, AutoSaveSavesOnlyAModifiedDocumentBoundToAFile)
{
    const std::string path = SettingsFolder() + "/auto.sql";
    ASSERT_TRUE(WriteFile(path, "select 1\n"));
    CSampleView* pFileView = OpenEditor(path.c_str());
    CSampleView* pNewView = OpenEditor();
    ASSERT_NE(pFileView, nullptr);
    ASSERT_NE(pNewView, nullptr);
    pFileView->SetCursorPos(CPoint(0, 0));
    pFileView->InsertText("-- ");
    pNewView->InsertText("select 2");
    // Calls the timer handler directly, so no interval has to pass and the result does not depend
    // on the auto-save preferences.
    pFileView->OnTimer(CSampleView::kAutoSaveTimer);
    pNewView->OnTimer(CSampleView::kAutoSaveTimer);
    // The inserted "-- " has reached the disk, and the saved document counts as unmodified again.
    EXPECT_EQ(ReadFile(path), "-- select 1\n");
    EXPECT_FALSE(pFileView->GetDocument()->IsModified());
    EXPECT_TRUE(pNewView->GetDocument()->IsModified())
        << "a new document is not saved behind the user's back";
    // Saving the new document would need a file name; an empty record shows that the timer did not
    // open a dialog to ask for one.
    EXPECT_TRUE(AfxGetCommonDialogRecords().empty()) << "no save prompt";
}
} // namespace
