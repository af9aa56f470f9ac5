// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle tree's stored code, against the stand-in OCI in the started program,
// beyond the folders' blocks and the classes' facts: the validity the code folders give their
// units (red only under the procedure folder), the collection labels, a new unit through the
// stored-unit dialog (its kinds, its text, Cancel), a unit's source read into its editor (line
// ends, the first line named with the owner, the line count after the source, the status-bar
// progress, a unit without lines, a failed read), the call wizard, and the argument folder.
#include "OracleTreeHelpers.h"
#include "OracleStoredCodeTest.h"

#include "AOracle/ATreeOracleArgument.h"
#include "AOracle/ATreeOracleArgumentRoot.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "AOracle/ATreeOracleProcedureRoot.h"
#include "AOracle/ATreeOracleTypeBody.h"
#include "DBUtilities/AOracleUtil.h"
#include "Windows/AStatusBar.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Windows/AClassRegistrar.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "Wizard/WizardDlg.h"
#include "support/TestSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/WinControls.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

// ---- The folders ----

TEST_F(OracleStoredCodeTest, CodeFoldersTakeValidityFromTheStatusAndOnlyTheProcedureFolderDrawsRed)
{
    // The two image indexes are what the tree must draw for a valid and for an invalid unit of the
    // folder. bRed says whether an invalid unit is also drawn in red.
    struct Case
    {
        const char* pszFolder;
        const char* pszKind;
        int nValidImage;
        int nInvalidImage;
        bool bRed;
    };
    // An invalid unit changes its image in all five folders, but its text colour only in the
    // first. A bad procedure therefore expects image 5 and red, a bad function image 6 and the
    // normal colour.
    const Case cases[] = {
        {"ATreeOracleProcedureRoot", "PROCEDURE", 1, 5, true},
        {"ATreeOracleFunctionRoot", "FUNCTION", 2, 6, false},
        {"ATreeOraclePackageRoot", "PACKAGE", 3, 7, false},
        {"ATreeOraclePackageBodyRoot", "PACKAGE BODY", 4, 8, false},
        {"ATreeOracleTypeBodyRoot", "TYPE BODY", 35, 59, false},
    };
    for (const Case& c : cases)
    {
        // Exactly "VALID" is valid; "valid" is not.
        Sql(CString(
                "DELETE FROM sys.all_objects; INSERT INTO sys.all_objects(owner, object_name, object_type, "
                "status) VALUES ('APP', 'BAD', '") +
            c.pszKind + "', 'INVALID'), ('APP', 'GOOD', '" + c.pszKind + "', 'VALID'), ('APP', 'LOW', '" +
            c.pszKind + "', 'valid')");
        // The DELETE before the insert matters: without it the rows of earlier kinds would pile up
        // in the table from round to round. With it, the folder can find only this kind's BAD,
        // GOOD and LOW.
        ATreeElement* pFolder = AddFolder(c.pszFolder);
        ASSERT_NE(pFolder, nullptr) << c.pszFolder;
        Expand(pFolder);
        const std::vector<ATreeElement*> units = Children(pFolder);
        ASSERT_EQ(units.size(), 3u) << c.pszFolder;
        for (ATreeElement* pUnit : units)
        {
            // The expected validity comes from the name because the rows were built that way: GOOD
            // alone has the status 'VALID'. LOW carries 'valid' and must be treated like BAD, so a
            // comparison that ignores case would fail here.
            const bool bValid = pUnit->GetObjectName() == "GOOD";
            EXPECT_EQ(pUnit->IsValidFlag() != 0, bValid) << c.pszFolder << " " << pUnit->GetObjectName();
            EXPECT_EQ(Image(pUnit), bValid ? c.nValidImage : c.nInvalidImage) << c.pszFolder;
            // Two booleans are compared, so the check works both ways: a valid unit drawn red
            // fails, and so does an invalid function drawn red or an invalid procedure left in the
            // normal colour.
            EXPECT_EQ(Tree()->GetItemColor(pUnit->GetTreeItem()) == RGB(255, 0, 0), c.bRed && !bValid)
                << c.pszFolder << " " << pUnit->GetObjectName();
            // The cast succeeds only for type bodies, so units of the other folders skip this
            // check. A type body must also carry its validity among its stored parameters, not
            // just in the flag read above.
            if (auto* pBody = dynamic_cast<ATreeOracleTypeBody*>(pUnit))
            {
                EXPECT_EQ(pBody->GetStoredBoolParameter(2) != 0, bValid) << "kept as its parameter 2";
            }
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleStoredCodeTest, CollectionLabelsFollowTheirSizeRulesAndOtherKindsAreCountedOnly)
{
    struct Case
    {
        std::vector<CString> row; // type, kind, element owner, element type, length, precision, scale, bound
        const char* pszLabel;
    };
    // A length wins over precision and scale, so "22", "10", "2" gives NUMBER(22). Without a
    // length the precision and scale are used, and a scale of 0 is left out: 10 and 0 give
    // NUMBER(10). A varray shows its bound, 10, and not its element length of 30. The kind is
    // matched by exact case, so "table" gives an empty label.
    const Case cases[] = {
        {{"AMOUNTS", "TABLE", "", "NUMBER", "22", "10", "2", ""}, "AMOUNTS TABLE OF NUMBER(22)"},
        {{"AMOUNTS", "TABLE", "", "NUMBER", "", "10", "2", ""}, "AMOUNTS TABLE OF NUMBER(10,2)"},
        {{"AMOUNTS", "TABLE", "", "NUMBER", "", "10", "0", ""}, "AMOUNTS TABLE OF NUMBER(10)"},
        {{"AMOUNTS", "TABLE", "", "NUMBER", "", "", "", ""}, "AMOUNTS TABLE OF NUMBER"},
        {{"LIST", "VARYING ARRAY", "", "VARCHAR2", "30", "", "", "10"}, "LIST VARRAY(10) OF VARCHAR2"},
        {{"ODD", "table", "", "NUMBER", "", "", "", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATreeOracleCollectionTypeRoot::CollectionLabel(c.row), c.pszLabel) << c.pszLabel;

    // A kind neither TABLE nor VARYING ARRAY is counted but not listed; NULL columns arrive empty.
    Sql("INSERT INTO sys.all_coll_types(owner, type_name, coll_type, elem_type_owner, elem_type_name, "
        "length, "
        "precision, scale, upper_bound) VALUES ('APP', 'AMOUNTS', 'TABLE', NULL, 'NUMBER', NULL, 10, 2, "
        "NULL),"
        " ('APP', 'LIST', 'VARYING ARRAY', NULL, 'VARCHAR2', 30, NULL, NULL, 10),"
        " ('APP', 'PEOPLE', 'TABLE', 'APP', 'PERSON', NULL, NULL, NULL, NULL),"
        " ('APP', 'ODD', 'OTHER', NULL, 'NUMBER', NULL, NULL, NULL, NULL)");
    ATreeElement* pFolder = AddFolder("ATreeOracleCollectionTypeRoot");
    ASSERT_NE(pFolder, nullptr);
    // The count covers all four rows, while the expanded folder lists three. The difference is the
    // row of kind OTHER, so the number in the label may exceed the number of children.
    EXPECT_EQ(Label(pFolder), "Collection Types [4]");
    Expand(pFolder);
    const std::vector<ATreeElement*> types = Children(pFolder);
    // This must stop the test on a mismatch, because the lines below index the vector up to 2.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(Label(types[0]), "AMOUNTS TABLE OF NUMBER(10,2)");
    EXPECT_EQ(Label(types[1]), "LIST VARRAY(10) OF VARCHAR2");
    EXPECT_EQ(types[1]->GetClassName(), "ATreeOracleCollectionTypeVArray");
    // The element's owner, APP, is not part of the label. It is kept as parameter 2, next to the
    // type name in parameter 3, so it can still be had from the node.
    EXPECT_EQ(Label(types[2]), "PEOPLE TABLE OF PERSON");
    EXPECT_EQ(types[2]->GetClassName(), "ATreeOracleCollectionTypeTable");
    EXPECT_EQ(types[2]->GetStoredStringParameter(2), "APP");
    EXPECT_EQ(types[2]->GetStoredStringParameter(3), "PERSON");
    EXPECT_EQ(types[0]->GetStoredStringParameter(2), "");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleStoredCodeTest, TheObjectTableFolderOffersExtractOnlyAndKeepsAddObjectDisabled)
{
    ATreeElement* pFolder = AddFolder("ATreeOracleObjectTableRoot");
    ASSERT_NE(pFolder, nullptr);
    // Each menu line is the command id, a blank and the text, and a separator is a lone "-". The
    // search below therefore looks for the prefix "32854 ", whose trailing blank keeps a longer id
    // from matching.
    const std::vector<std::string> menu = RightClickMenu(pFolder);
    ASSERT_GE(menu.size(), 2u);
    // The Oracle entries, a separator, Extract objects, then the connect commands.
    auto it = std::find_if(menu.begin(), menu.end(),
                           [](const std::string& l) { return l.rfind("32854 ", 0) == 0; });
    ASSERT_NE(it, menu.end());
    // Three entries after the found one are read below, so at least four must remain from it to
    // the end. Otherwise the iterators would run past the vector.
    ASSERT_GE(menu.end() - it, 4);
    EXPECT_EQ(*(it + 1), "-");
    EXPECT_EQ(*(it + 2), "32846 E&xtract objects");
    EXPECT_EQ(*(it + 3), "-");
    // The folder is focused first so that the command state asked for next is the one that applies
    // to this folder.
    Focus(pFolder);
    EXPECT_FALSE(Main()->IsCommandEnabled(32843));
    ObservedForms forms;
    // Calling the method directly goes round the disabled command. Even then no form may open.
    pFolder->OnNewObject();
    EXPECT_TRUE(forms.Openings().empty());
}

TEST_F(OracleStoredCodeTest, ProceduresAndFunctionsDropWithTheirNamesQuotedAndExtractTheirGenerators)
{
    struct Case
    {
        bool bProcedure;
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
        int nKind;
    };
    // An all-capitals name goes into the statement as it is, while MyProc needs quotes to keep its
    // case, since Oracle folds unquoted names to capitals. The message shows the name without
    // quotes in both cases.
    const Case cases[] = {
        {true, "P1", "DROP PROCEDURE APP.P1", "Procedure APP.P1 has been dropped", 118},
        {true, "MyProc", "DROP PROCEDURE APP.\"MyProc\"", "Procedure APP.MyProc has been dropped", 118},
        {false, "F1", "DROP FUNCTION APP.F1", "Function APP.F1 has been dropped", 105},
    };
    for (const Case& c : cases)
    {
        // Both branches are cast to the common base because the conditional operator needs one
        // type for its result, and the two node classes are unrelated pointers to it.
        ATreeOracleElement* pUnit =
            c.bProcedure ? static_cast<ATreeOracleElement*>(AddNode<ATreeOracleProcedure>(c.pszName))
                         : static_cast<ATreeOracleElement*>(AddNode<ATreeOracleFunction>(c.pszName));
        ASSERT_NE(pUnit, nullptr);
        ExpectExtractAndDrop(pUnit, c.nKind, c.pszStatement, c.pszMessage);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- A new unit ----

TEST_F(OracleStoredCodeTest, NewGivesTheDialogItsKindAndOpensTheKindsEditorOnTheTemplateText)
{
    // The headers in the table below end in "\r\n", so this setting must be in place before the
    // first dialog builds its text.
    LineEnds(true);
    struct Case
    {
        const char* pszFolder;
        int nKind;
        UINT nButton;
        int nTemplate;
        const char* pszHeader;
    };
    // Each folder must hand the dialog its own kind, which shows as one checked radio button, one
    // editor template and one keyword at the start of the text. A mix-up between a package and its
    // body, 114 and 115, would show in all three.
    const Case cases[] = {
        {"ATreeOracleProcedureRoot", 118, AOracleSourceDlg::kProcedureId, 2, "PROCEDURE APP.NEW1\r\n"},
        {"ATreeOracleFunctionRoot", 105, AOracleSourceDlg::kFunctionId, 3, "FUNCTION APP.NEW1\r\n"},
        {"ATreeOraclePackageRoot", 114, AOracleSourceDlg::kPackageId, 4, "PACKAGE APP.NEW1\r\n"},
        {"ATreeOraclePackageBodyRoot", 115, AOracleSourceDlg::kPackageBodyId, 5, "PACKAGE BODY APP.NEW1\r\n"},
        {"ATreeOracleTypeRoot", 132, AOracleSourceDlg::kTypeId, 6, "TYPE APP.NEW1\r\n"},
        {"ATreeOracleTypeBodyRoot", 166, AOracleSourceDlg::kTypeBodyId, 7, "TYPE BODY APP.NEW1\r\n"},
    };
    for (const Case& c : cases)
    {
        ATreeElement* pFolder = AddFolder(c.pszFolder);
        ASSERT_NE(pFolder, nullptr);
        Tree()->SelectItem(pFolder->GetTreeItem());
        int nKind = 0;
        std::vector<UINT> checked;
        // The handler has to be installed before OnNewObject, because that call runs the modal
        // dialog and comes back only when it has closed. What the handler sees is kept in the
        // locals above and checked afterwards.
        Drive(
            [&](CWnd* pWnd)
            {
                // The hook can be handed windows other than the dialog, so anything that is not
                // the source dialog is left alone.
                auto* pDialog = dynamic_cast<AOracleSourceDlg*>(pWnd);
                if (pDialog == nullptr)
                    return;
                nKind = pDialog->GetUnitType();
                for (UINT nButton : {330u, 331u, 332u, 333u, 334u, 335u})
                    if (pDialog->IsDlgButtonChecked(static_cast<int>(nButton)) == BST_CHECKED)
                        checked.push_back(nButton);
                pDialog->SetDlgItemText(AOracleSourceDlg::kNameId, "NEW1");
                Click(pDialog, IDOK);
            });
        // The value starts at -1 so that finding 2 afterwards proves that OnNewObject set it, and
        // that it is not left from the previous folder.
        m_pApp->SetNewViewSyntax(-1);
        m_pApp->SetAlterMode(TRUE);
        ObservedForms forms;
        pFolder->OnNewObject();
        // The handler holds references to locals of this loop round. It is removed before they go
        // out of scope, or a later modal loop would write to dead variables.
        AfxSetModalLoopHook({});
        EXPECT_EQ(nKind, c.nKind) << c.pszFolder;
        // Comparing whole vectors demands exactly one checked button: none, two or the wrong one
        // all fail.
        EXPECT_EQ(checked, std::vector<UINT>{c.nButton}) << c.pszFolder;
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{c.nTemplate, pFolder, FALSE, FALSE}}))
            << c.pszFolder;
        EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
        const CString text = pFolder->GetSourceText();
        EXPECT_EQ(text.Find(c.pszHeader), 0) << text;
        EXPECT_GT(text.GetLength(), CString(c.pszHeader).GetLength()) << "the template follows";
        EXPECT_EQ(text.Right(2), "\r\n");

        // A later Cancel keeps the text and opens nothing.
        Drive([](CWnd*) {});
        // A fresh recorder is used here, so the opening recorded for the accepted dialog does not
        // count. The handler just installed clicks nothing, which ends the dialog as cancelled.
        ObservedForms cancelled;
        pFolder->OnNewObject();
        AfxSetModalLoopHook({});
        EXPECT_TRUE(cancelled.Openings().empty());
        // The text saved in the local is the one from the accepted dialog. A cancelled dialog must
        // not replace it with an empty or half-built one.
        EXPECT_EQ(pFolder->GetSourceText(), text);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleStoredCodeTest, TheDialogBuildsTheHeaderAndTheTemplateLinesWithTheLineEnd)
{
    const std::string folder = tarvik::test::MakeTempFolder("unit-templates");
    // 119 leads to the same keyword as the procedure folder's 118, so more than one kind number
    // can stand for a procedure. An unknown number such as 130 gives null, which a caller has to
    // check before using the result.
    const AOracleSourceDlg::UnitKind* pKind = AOracleSourceDlg::FindUnitKind(119);
    ASSERT_NE(pKind, nullptr);
    EXPECT_STREQ(pKind->pszKeyword, "PROCEDURE");
    EXPECT_EQ(AOracleSourceDlg::FindUnitKind(130), nullptr);
    struct Case
    {
        const char* pszFile; // null: no file
        const char* pszLineEnd;
        const char* pszText;
    };
    // Line breaks in the template are replaced by the requested ones, whatever the file uses:
    // "IS\r\nEND;" with "\n" becomes "IS\nEND;\n". An empty file and a missing one differ: the
    // empty one still gives the header line, the missing one gives a line end without any header.
    const Case cases[] = {
        {"IS\nBEGIN NULL; END;\n", "\r\n", "PROCEDURE APP.P1\r\nIS\r\nBEGIN NULL; END;\r\n"},
        // The last line without its break is kept whole.
        {"IS\r\nEND;", "\n", "PROCEDURE APP.P1\nIS\nEND;\n"},
        {"", "\n", "PROCEDURE APP.P1\n"},
        // A template that cannot be read leaves one line end.
        {nullptr, "\r\n", "\r\n"},
    };
    for (const Case& c : cases)
    {
        const std::string path = folder + "/oracleproc.txt";
        // The previous round may have left its file behind, and the last case needs it gone to
        // reach the path for an unreadable template.
        std::remove(path.c_str());
        if (c.pszFile)
            std::ofstream(path, std::ios::binary) << c.pszFile;
        // The file was written in binary mode, so the "\r\n" and "\n" in the table reach the
        // reader unchanged on every platform.
        EXPECT_EQ(AOracleSourceDlg::BuildSourceText(*pKind, "APP", "P1", folder.c_str(), c.pszLineEnd),
                  c.pszText);
    }

    // Another kind: the dialog says so when it starts, and OK says so again and keeps it open.
    AOracleSourceDlg dialog(nullptr);
    // The kind has to be set before the dialog runs, since it is already looked up while the
    // dialog starts. That lookup gives the first of the two boxes expected below.
    dialog.SetUnitType(130);
    bool bOpenAfterOk = false;
    Run(dialog,
        [&](AOracleSourceDlg& d)
        {
            // SendMessage returns only after the OK handler has finished, so the next line sees
            // the state that OK left behind.
            d.SendMessage(WM_COMMAND, IDOK);
            // Both conditions are needed: the window must still exist, and its modal loop must not
            // have been told to end.
            bOpenAfterOk = d.GetSafeHwnd() && d.ContinueModal();
            // OK did not close the dialog, so the test has to end it, or Run would not return.
            d.EndDialog(IDCANCEL);
        });
    EXPECT_TRUE(bOpenAfterOk);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Fatal Error in OnInitDialog (AOracleSourceDlg)",
                                               "Fatal Error in OnOK (AOracleSourceDlg)"}));
    for (UINT nButton : {330u, 331u, 332u, 333u, 334u, 335u})
        EXPECT_NE(dialog.IsDlgButtonChecked(static_cast<int>(nButton)), BST_CHECKED);
    // The refused OK must leave no text, not even a header with an empty keyword.
    EXPECT_TRUE(dialog.GetText().IsEmpty());
}

TEST_F(OracleStoredCodeTest, TheNewUnitsNameGoesToTheNextEditorWhateverRadioButtonIsChecked)
{
    LineEnds(false);
    ATreeElement* pFolder = AddFolder("ATreeOracleFunctionRoot");
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    AOracleSourceDlg dialog(nullptr);
    // 106 is not the number the function folder passes, which is 105, yet it also produces the
    // FUNCTION header checked below.
    dialog.SetUnitType(106);
    // The answer is emptied first, so NET_PAY at the end can only have come from this dialog.
    m_pApp->SetSaveAnswer(CString());
    Run(dialog,
        [](AOracleSourceDlg& d)
        {
            // Another radio button changes nothing: the caller's kind makes the text.
            d.CheckDlgButton(AOracleSourceDlg::kFunctionId, BST_UNCHECKED);
            // CheckDlgButton changes a single button and does not clear the others of its group,
            // which is why the function button was unchecked by hand just before.
            d.CheckDlgButton(AOracleSourceDlg::kProcedureId, BST_CHECKED);
            d.SetDlgItemText(AOracleSourceDlg::kNameId, "NET_PAY");
            d.SendMessage(WM_COMMAND, IDOK);
        });
    // The procedure button was the checked one when OK came, but the header still says FUNCTION,
    // following the kind set with SetUnitType.
    EXPECT_EQ(dialog.GetText().Find("FUNCTION APP.NET_PAY\n"), 0) << dialog.GetText();
    EXPECT_EQ(m_pApp->GetSaveAnswer(), "NET_PAY") << "the next editor view's object name";
}

// ---- Loading a unit's source ----

TEST_F(OracleStoredCodeTest, AUnitsSourceOpensWithItsLinesInOrderTheOwnerOnTheFirstAndTheLineEnds)
{
    // The first two lines end in a line feed and the last does not. The statement's DECODE strips
    // a trailing character 10, so all three arrive without a break and the loader adds the same
    // line end to each.
    AddSource("NET_PRICE", "FUNCTION",
              {"function    net_price(p NUMBER) RETURN NUMBER\n", "IS\n", "BEGIN RETURN p; END;"});
    ATreeOracleFunction* pFunction = AddNode<ATreeOracleFunction>("NET_PRICE");
    ASSERT_NE(pFunction, nullptr);
    // One node is loaded twice with different line ends. The second load must replace the first
    // text entirely, not append to it or keep its "\r\n".
    for (const bool bDos : {true, false})
    {
        LineEnds(bDos);
        const CString end = bDos ? "\r\n" : "\n";
        // Without this, the second round would find the first round's statements in the record as
        // well, and the exact comparison would fail.
        standIn.ClearRecord();
        ObservedForms forms;
        pFunction->OnAlterObject();
        // The line count runs once the source statement has executed.
        EXPECT_EQ(
            standIn.Statements(),
            (std::vector<CString>{
                "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), "
                "text) as plsqltext FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'NET_PRICE' AND "
                "   type = 'FUNCTION' ORDER BY line",
                "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'NET_PRICE' AND    "
                "type = 'FUNCTION'"}));
        // The four blanks after "function" shrink to one, the owner goes in front of the name, and
        // the line keeps its own lower case: "function    net_price(" becomes "function
        // APP.net_price(". The last line also gets a line end, although its source has none.
        EXPECT_EQ(pFunction->GetSourceText(), "function APP.net_price(p NUMBER) RETURN NUMBER" + end + "IS" +
                                                  end + "BEGIN RETURN p; END;" + end);
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{3, pFunction, FALSE, FALSE}}));
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleStoredCodeTest, TheFirstLineIsQualifiedOnlyWhereTheNameFollowsABlankInsideTheLine)
{
    LineEnds(false);
    struct Case
    {
        const char* pszName;
        const char* pszLine;
        const char* pszLoaded;
    };
    // The name is searched for as given in a capitalised copy of the line. GET_RATE is found in
    // its line and gets "HR." in front, while "Mixed" cannot match "MIXED" and the line comes back
    // unchanged, blanks included.
    const Case cases[] = {
        {"GET_RATE", "FUNCTION    GET_RATE RETURN NUMBER", "FUNCTION HR.GET_RATE RETURN NUMBER"},
        // A quoted mixed-case name never appears in the upper-cased line.
        {"MyProc", "PROCEDURE \"MyProc\" IS", "PROCEDURE \"MyProc\" IS"},
        {"Mixed", "PROCEDURE Mixed IS", "PROCEDURE Mixed IS"},
        // The name right at the start, after a leading blank.
        {"P0", " P0 IS", " P0 IS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AOracleUtil::InsertOwner(c.pszLine, "HR", c.pszName), c.pszLoaded) << c.pszLine;
    // Through the node: the procedure editor.
    AddSource("P1", "PROCEDURE", {"procedure  p1 IS", "BEGIN NULL; END;"});
    // The node is called P1 and the source says p1. The match still succeeds because the line is
    // capitalised for the search only, and the loaded text keeps the small p.
    ATreeOracleProcedure* pProcedure = AddNode<ATreeOracleProcedure>("P1");
    ASSERT_NE(pProcedure, nullptr);
    ObservedForms forms;
    pProcedure->OnAlterObject();
    EXPECT_EQ(pProcedure->GetSourceText(), "procedure APP.p1 IS\nBEGIN NULL; END;\n");
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{2, pProcedure, FALSE, FALSE}}));
}

TEST_F(OracleStoredCodeTest, TheProgressIsTheLoadsOwnOnlyWhenNoOtherIsShown)
{
    AddSource("P1", "PROCEDURE", {"PROCEDURE P1 IS", "BEGIN NULL; END;"});
    ATreeOracleProcedure* pProcedure = AddNode<ATreeOracleProcedure>("P1");
    ASSERT_NE(pProcedure, nullptr);
    AStatusBar* pStatus = m_pApp->GetStatusBar();
    ASSERT_NE(pStatus, nullptr);
    {
        // The inner scope ends this recorder before the next load starts, so the later check for
        // no openings uses one that has seen the failing load alone.
        ObservedForms forms;
        pProcedure->OnAlterObject();
        EXPECT_FALSE(pStatus->IsProgressActive()) << "begun and ended by the load";
    }
    // Another operation's progress stays as it is.
    pStatus->BeginProgress(0, 100);
    // From here a progress is already running when the load starts. The load may end only a
    // progress it began itself, or it would take away the display of the operation around it.
    pStatus->SetProgressPos(42);
    {
        ObservedForms forms;
        pProcedure->OnAlterObject();
    }
    EXPECT_TRUE(pStatus->IsProgressActive()) << "not ended by the load";
    // The test ends the progress it began. If it stayed active, the check after the failing load
    // could not tell whether that load had cleaned up.
    pStatus->EndProgress();

    // A failing source statement: no progress afterwards, no window, nothing in a box.
    Script("query SELECT DECODE*\nerror 942 ORA-00942: table or view does not exist\n");
    ObservedForms forms;
    pProcedure->OnAlterObject();
    EXPECT_FALSE(pStatus->IsProgressActive());
    EXPECT_TRUE(forms.Openings().empty());
    // The node still held the text of the two earlier loads, so an empty text shows that a failed
    // load clears the old source and does not leave it looking current.
    EXPECT_TRUE(pProcedure->GetSourceText().IsEmpty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleStoredCodeTest, AUnitWithoutLinesSaysSoAndOpensNoWindow)
{
    struct Case
    {
        bool bProcedure;
        const char* pszBox;
    };
    // No source rows are added for GONE, so the statement succeeds and returns nothing. That is a
    // different path from a failed statement, which shows no box; here there is one, and it names
    // the kind of unit.
    for (const Case& c : {Case{true, "Unable to retrieve source for Procedure : [APP.GONE]"},
                          Case{false, "Unable to retrieve source for Function : [APP.GONE]"}})
    {
        ATreeOracleElement* pUnit =
            c.bProcedure ? static_cast<ATreeOracleElement*>(AddNode<ATreeOracleProcedure>("GONE"))
                         : static_cast<ATreeOracleElement*>(AddNode<ATreeOracleFunction>("GONE"));
        ASSERT_NE(pUnit, nullptr);
        // The boxes are emptied in each round, since the procedure's message would otherwise make
        // the function's count two.
        boxes.clear();
        // The active window is remembered because a window that opened would become the active
        // one. The same pointer afterwards means that none was left open.
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        ObservedForms forms(true);
        pUnit->OnAlterObject();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.pszBox);
        EXPECT_EQ(Main()->MDIGetActive(), pBefore);
    }
}

// ---- The call wizard ----

TEST_F(OracleStoredCodeTest, TheCallWizardHasTheValuesPageOnlyForNamedInArgumentsAndHandsOverItsChoices)
{
    // ONLY_OUT has no argument whose direction contains IN, so its values page is dropped.
    // GET_RATE gets the page through P_X, since 'IN/OUT' counts as input; its unnamed row at
    // position 0 is the result and needs no value.
    Sql("INSERT INTO sys.all_arguments(owner, object_name, argument_name, position, in_out, data_type) "
        "VALUES "
        "('APP', 'WITH_IN', 'P_ID', 1, 'IN', 'NUMBER'), ('APP', 'ONLY_OUT', 'P_OUT', 1, 'OUT', 'NUMBER'),"
        " ('APP', 'GET_RATE', NULL, 0, 'OUT', 'NUMBER'), ('APP', 'GET_RATE', 'P_X', 1, 'IN/OUT', 'NUMBER')");
    struct Case
    {
        bool bProcedure;
        const char* pszName;
        const char* pszTitle;
        std::vector<std::string> captions;
    };
    // The step numbers follow the pages that are really there: without the values page, "Specify
    // parameters" moves from step 2 to step 1.
    const Case cases[] = {
        {true,
         "WITH_IN",
         "Procedure Wizard for APP.WITH_IN",
         {"Step 1\tDefine values", "Step 2\tSpecify parameters", "Step 3\tEditor options"}},
        {true,
         "ONLY_OUT",
         "Procedure Wizard for APP.ONLY_OUT",
         {"Step 1\tSpecify parameters", "Step 2\tEditor options"}},
        {false,
         "GET_RATE",
         "Function Wizard for APP.GET_RATE",
         {"Step 1\tDefine values", "Step 2\tSpecify parameters", "Step 3\tEditor options"}},
    };
    for (const Case& c : cases)
    {
        ATreeOracleElement* pUnit =
            c.bProcedure ? static_cast<ATreeOracleElement*>(AddNode<ATreeOracleProcedure>(c.pszName))
                         : static_cast<ATreeOracleElement*>(AddNode<ATreeOracleFunction>(c.pszName));
        ASSERT_NE(pUnit, nullptr);
        Tree()->SelectItem(pUnit->GetTreeItem());
        // Each unit goes through the whole wizard twice, once for the editor and once for running
        // at once, so the second round also starts from the watchdog flag the first one left in
        // the application.
        for (const bool bOpen : {true, false})
        {
            std::string title;
            std::vector<std::string> captions;
            std::vector<std::string> buttons;
            BOOL bWatchDog = FALSE;
            Drive(
                [&](CWnd* pWnd)
                {
                    auto* pWizard = dynamic_cast<WizardDlg*>(pWnd);
                    if (pWizard == nullptr)
                        return;
                    ReadWizard(pWizard, title, captions);
                    // Next through the pages to End; on the editor page the choice.
                    while (true)
                    {
                        // The text of the button is recorded on each page before it is clicked, so
                        // the first entry belongs to the first page and the last entry to the
                        // final one. They are checked as Next and End below.
                        buttons.emplace_back(Text(pWizard, IDOK).GetString());
                        CDialog* pPage = pWizard->GetPage(pWizard->GetCurrentPage());
                        // The page's position differs between units, 2 or 1 counted from 0, so the
                        // editor page is recognised by its class and not by its index.
                        if (auto* pEditor = dynamic_cast<AOracleProcWizard2*>(pPage))
                        {
                            EXPECT_TRUE(pEditor->IsRunNow()) << "preset";
                            Click(pPage, bOpen ? AOracleProcWizard2::kOpenInEditorId
                                               : AOracleProcWizard2::kExecuteNowId);
                            // The watchdog flag follows the check box.
                            const BOOL bBefore = pEditor->GetWatchDog();
                            // The flag is compared with its value before the click, not with a
                            // fixed one, because its starting state depends on earlier rounds. The
                            // click must reach the page, the application and the check box alike.
                            Click(pPage, AOracleProcWizard2::kWatchDogId);
                            EXPECT_NE(pEditor->GetWatchDog(), bBefore);
                            EXPECT_EQ(m_pApp->GetWatchDog(), pEditor->GetWatchDog());
                            EXPECT_EQ(pPage->IsDlgButtonChecked(AOracleProcWizard2::kWatchDogId) ==
                                          BST_CHECKED,
                                      pEditor->GetWatchDog() != 0);
                            bWatchDog = pEditor->GetWatchDog();
                        }
                        // This has to be worked out before the click: on the last page the click
                        // ends the wizard, and its current page can no longer be relied on
                        // afterwards.
                        const bool bLast = pWizard->GetCurrentPage() == pWizard->GetPageCount() - 1;
                        Click(pWizard, IDOK);
                        if (bLast)
                            break;
                    }
                });
            // The active window is read just before the call, so the comparison below shows
            // whether this one run opened an editor.
            CMDIChildWnd* pBefore = Main()->MDIGetActive();
            const std::vector<std::string> shown = Boxes([&] { pUnit->OnExecute(); });
            AfxSetModalLoopHook({});
            EXPECT_EQ(title, c.pszTitle);
            EXPECT_EQ(captions, c.captions) << c.pszName;
            ASSERT_FALSE(buttons.empty());
            EXPECT_EQ(buttons.back(), "&End");
            EXPECT_EQ(buttons.front(), "&Next >>");
            // The flag was already stored while the page was open. Closing the wizard must not set
            // it back.
            EXPECT_EQ(m_pApp->GetWatchDog(), bWatchDog) << "as the page left it";
            // The block of the unit opens in a new editor; "No, execute now" opens none.
            CMDIChildWnd* pAfter = Main()->MDIGetActive();
            EXPECT_EQ(pAfter != pBefore, bOpen) << c.pszName;
            if (bOpen && pAfter != pBefore)
            {
                std::string text;
                for (const std::string& line : EditorLines(pAfter))
                    text += line + "\n";
                // The block writes owner and unit in small letters, and a function's result is
                // assigned: GET_RATE gives "   retValue := app.get_rate", WITH_IN gives "
                // app.with_in".
                CString call = c.bProcedure ? "   app." : "   retValue := app.";
                call += CString(c.pszName).MakeLower();
                EXPECT_NE(text.find(call.GetString()), std::string::npos) << text;
            }
            EXPECT_EQ(
                shown,
                bOpen ? std::vector<std::string>{}
                      : std::vector<std::string>{"tarvik: Direct running not implemented yet ... Sorry !"})
                << c.pszName;
        }
    }
    // Cancel: no block.
    ATreeOracleProcedure* pProcedure = AddNode<ATreeOracleProcedure>("ONLY_OUT");
    // The handler does nothing, so the wizard ends as cancelled and OnExecute must not go on to
    // build and open a block.
    Drive([](CWnd*) {});
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    pProcedure->OnExecute();
    AfxSetModalLoopHook({});
    EXPECT_EQ(Main()->MDIGetActive(), pBefore);
}

TEST_F(OracleStoredCodeTest, TheWizardStepsWithNextAndBackAndEndsWithEndOrCancel)
{
    // Three pages: Back disabled on the first, End on the last, Back relabels Next.
    AOracleProcWizard1 first(nullptr), third(nullptr);
    AOracleProcWizard2 second(nullptr);
    WizardDlg wizard(nullptr);
    const CString title = "Steps";
    wizard.SetTitle(&title);
    wizard.AddPage("Step 1\tOne", &first, AOracleProcWizard1::IDD);
    wizard.AddPage("Step 2\tTwo", &second, AOracleProcWizard2::IDD);
    wizard.AddPage("Step 3\tThree", &third, AOracleProcWizard1::IDD);
    std::vector<std::string> seen;
    // Each snapshot holds the page index, the text of the OK button, "back" or "-" for the state
    // of Back, and the caption. One string therefore shows whether all four moved together.
    auto look = [&](WizardDlg& w)
    {
        seen.push_back(std::to_string(w.GetCurrentPage()) + " " + Text(&w, IDOK).GetString() + " " +
                       (Enabled(&w, WizardDlg::kBackId) ? "back" : "-") + " " +
                       Text(&w, WizardDlg::kCaptionBarId).GetString());
    };
    // The path goes forward to the last page and back to the first: 0, 1, 2, 1, 0. On the way back
    // the button must change from End to Next again, or a click on page 1 would look like the end
    // of the wizard.
    EXPECT_EQ(Run(wizard,
                  [&](WizardDlg& w)
                  {
                      look(w);
                      Click(&w, IDOK);
                      look(w);
                      Click(&w, IDOK);
                      look(w);
                      Click(&w, WizardDlg::kBackId);
                      look(w);
                      Click(&w, WizardDlg::kBackId);
                      look(w);
                      Click(&w, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 &Next >> - Step 1\tOne", "1 &Next >> back Step 2\tTwo",
                                              "2 &End back Step 3\tThree", "1 &Next >> back Step 2\tTwo",
                                              "0 &Next >> - Step 1\tOne"}));
    EXPECT_EQ(first.GetSafeHwnd(), nullptr) << "the pages go with the wizard";

    // One page: End from the start; End closes with OK.
    AOracleProcWizard1 only(nullptr);
    // No title is set here, so the window keeps the default "Wizard", which is checked at the end.
    WizardDlg single(nullptr);
    single.AddPage("Step 1\tOnly", &only, AOracleProcWizard1::IDD);
    std::string button, window;
    EXPECT_EQ(Run(single,
                  [&](WizardDlg& w)
                  {
                      button = Text(&w, IDOK).GetString();
                      CString text;
                      w.GetWindowText(text);
                      window = text.GetString();
                      Click(&w, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(button, "&End");
    EXPECT_EQ(window, "Wizard");
}

TEST_F(OracleStoredCodeTest, TheParametersPageKeepsOneEndingOfTheBlock)
{
    AOracleProcWizard1 page(nullptr);
    Run(page,
        [](AOracleProcWizard1& p)
        {
            EXPECT_EQ(p.m_nOutToOutput, 0);
            EXPECT_EQ(p.IsDlgButtonChecked(AOracleProcWizard1::kNeitherId), static_cast<UINT>(BST_CHECKED));
            // Commit and rollback are check boxes that exclude each other. After both clicks only
            // rollback is on, and clicking commit again turns the pair round. A block must not end
            // with both.
            Click(&p, AOracleProcWizard1::kCommitId);
            Click(&p, AOracleProcWizard1::kRollbackId);
            EXPECT_EQ(p.m_nCommit, 0);
            EXPECT_EQ(p.m_nRollback, 1);
            EXPECT_EQ(p.IsDlgButtonChecked(AOracleProcWizard1::kCommitId), static_cast<UINT>(BST_UNCHECKED));
            Click(&p, AOracleProcWizard1::kCommitId);
            EXPECT_EQ(p.m_nCommit, 1);
            EXPECT_EQ(p.m_nRollback, 0);
            Click(&p, AOracleProcWizard1::kOutToOutputId);
            EXPECT_EQ(p.m_nOutToOutput, 1);
            p.EndDialog(IDCANCEL);
        });
    // The apostrophe in O'NEIL is doubled inside the literal, or the literal would end after the O
    // and break the statement. The LIKE pattern '%IN%' takes in IN/OUT arguments too, which is
    // what gives GET_RATE its values page.
    EXPECT_EQ(AOracleProcWizard3::InArgumentsStatement("O'NEIL", "P", FALSE),
              "SELECT 1 FROM   sys.all_arguments WHERE  owner = 'O''NEIL' AND object_name = 'P' AND "
              "argument_name IS "
              "NOT NULL AND    package_name IS NULL AND    in_out LIKE '%IN%' ORDER BY position");
}

// ---- The argument folder ----

TEST_F(OracleStoredCodeTest, TheArgumentFolderListsItsRoutinesArgumentsByteForByte)
{
    // GET_RATE stands alone, so its package name is NULL. CALC belongs to PKG in two overloads;
    // overload 2 has an unnamed result, a named argument and an unnamed IN argument, so the
    // filters for name, direction and overload each have a row to work on.
    Sql("INSERT INTO sys.all_arguments(owner, object_name, package_name, overload, argument_name, position, "
        "in_out, data_type) VALUES"
        " ('APP', 'GET_RATE', NULL, NULL, NULL, 0, 'OUT', 'NUMBER'),"
        " ('APP', 'GET_RATE', NULL, NULL, 'P_ID', 1, 'IN', 'NUMBER'),"
        " ('APP', 'CALC', 'PKG', '2', NULL, 0, 'OUT', 'NUMBER'),"
        " ('APP', 'CALC', 'PKG', '2', 'P_A', 1, 'IN', 'VARCHAR2'),"
        " ('APP', 'CALC', 'PKG', '2', NULL, 2, 'IN', 'NUMBER'),"
        " ('APP', 'CALC', 'PKG', '1', 'P_B', 1, 'IN', 'DATE')");
    ATreeOracleFunction* pFunction = AddNode<ATreeOracleFunction>("GET_RATE");
    ASSERT_NE(pFunction, nullptr);
    // Expanding the function inserts its four folders, and the count statement checked below runs
    // then, so the record is emptied just before.
    standIn.ClearRecord();
    Expand(pFunction);
    std::vector<std::string> classes;
    for (ATreeElement* pChild : Children(pFunction))
        classes.emplace_back(pChild->GetClassName().GetString());
    EXPECT_EQ(classes,
              (std::vector<std::string>{"ATreeOracleArgumentRoot", "ATreeOracleGrantMadeRoot",
                                        "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"}));
    auto* pArguments = dynamic_cast<ATreeOracleArgumentRoot*>(Children(pFunction)[0]);
    ASSERT_NE(pArguments, nullptr);
    EXPECT_EQ(pArguments->GetStoredParameters().GetSize(), 3) << "the overload stored, empty";
    EXPECT_EQ(Label(pArguments), "Arguments [2]");
    // Oracle treats '' as NULL, and DECODE takes two NULLs as equal. With an empty overload the
    // right side therefore becomes '-1', as does the left side for rows without an overload. A
    // plain comparison with '' would match no row.
    EXPECT_EQ(
        OwnStatements(),
        (std::vector<CString>{"SELECT COUNT(1) FROM   sys.all_arguments WHERE  owner       = 'APP' AND    "
                              "object_name = 'GET_RATE' AND    package_name IS NULL AND    DECODE(overload, "
                              "NULL, '-1', overload) = DECODE('', NULL, '-1', '')"}));
    standIn.ClearRecord();
    Expand(pArguments);
    // The list uses the same conditions as the count, so the number in the label agrees with the
    // children shown. ORDER BY position puts the result, at position 0, first.
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{
                  "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments "
                  "WHERE  owner       = 'APP' AND    object_name = 'GET_RATE' AND    package_name IS "
                  "NULL AND    DECODE(overload, NULL, '-1', overload) = DECODE('', NULL, '-1', '') "
                  "ORDER BY position"}));
    std::vector<ATreeElement*> arguments = Children(pArguments);
    ASSERT_EQ(arguments.size(), 2u);
    // An argument without a name is shown as "ReturnValue ", whose own trailing blank accounts for
    // the two blanks before OUT.
    EXPECT_EQ(Label(arguments[0]), "ReturnValue  OUT NUMBER");
    EXPECT_EQ(arguments[0]->GetIconId(), 233);
    EXPECT_EQ(Image(arguments[0]), 52);
    EXPECT_TRUE(dynamic_cast<ATreeOracleArgument*>(arguments[0])->IsReturnValue());
    EXPECT_EQ(Label(arguments[1]), "P_ID IN NUMBER");
    EXPECT_EQ(arguments[1]->GetIconId(), 232);
    EXPECT_EQ(Image(arguments[1]), 51);
    // A clone of the return value is not labelled twice.
    ATreeElement* pClone = arguments[0]->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(Label(pClone), "ReturnValue  OUT NUMBER");

    // A package member with an overload: named arguments and the result, only of its overload.
    const CString owner = "APP", name = "CALC", overload = "2";
    auto* pMember = new ATreeOracleArgumentRoot(&owner, &name, &overload);
    // The package name has to be set before the node is inserted, because the count for its label
    // already needs it. It also selects the other form of both statements, the one for package
    // members.
    pMember->SetPackageName("PKG");
    standIn.ClearRecord();
    ASSERT_NE(Insert(pMember, pSchema), nullptr);
    Expand(pMember);
    EXPECT_EQ(
        standIn.Statements(),
        (std::vector<CString>{
            "SELECT COUNT(1) FROM   sys.all_arguments WHERE  owner       =  'APP' AND    object_name =  "
            "'CALC' AND    package_name = 'PKG' AND    (argument_name IS NOT NULL OR IN_OUT = 'OUT') AND    "
            "DECODE(overload, NULL, '-1', overload) = DECODE('2', NULL, '-1', '2')",
            "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner     "
            " "
            "  = 'APP' AND    object_name  = 'CALC' AND    package_name = 'PKG' AND    (argument_name IS NOT "
            "NULL OR IN_OUT = 'OUT') AND    DECODE(overload, NULL, '-1', overload) = DECODE('2', NULL, '-1', "
            "'2') ORDER BY position"}));
    // Overload 2 has three rows. The unnamed IN argument at position 2 is filtered out, since it
    // has neither a name nor the direction OUT, and P_B belongs to overload 1, so two remain.
    EXPECT_EQ(ChildTexts(pMember), (std::vector<std::string>{"ReturnValue  OUT NUMBER", "P_A IN VARCHAR2"}));

    // The package name is kept with the stored parameters: a folder read from a project lists the
    // member's arguments.
    CRuntimeClass* pClass = nullptr;
    ASSERT_TRUE(AClassRegistrar::LookupNodeClass("ATreeOracleArgumentRoot", pClass));
    // The object is created through its runtime class and so starts without owner, name, overload
    // or package. Whatever it reports after InitializeClass must come from the saved array.
    auto* pRead = dynamic_cast<ATreeOracleArgumentRoot*>(pClass->CreateObject());
    CStringArray saved;
    // A copy is passed on, so reading the parameters back cannot disturb those of the folder they
    // came from.
    saved.Copy(pMember->GetStoredParameters());
    pRead->InitializeClass(&saved);
    EXPECT_EQ(pRead->GetPackageName(), "PKG");
    EXPECT_EQ(pRead->GetOverload(), "2");
    // This object was not put into the tree, so no folder disposes of it and the test does so
    // itself.
    pRead->DeleteElement();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleStoredCodeTest, AFailingArgumentListIsShownInABox)
{
    ATreeOracleProcedure* pProcedure = AddNode<ATreeOracleProcedure>("P1");
    ASSERT_NE(pProcedure, nullptr);
    Expand(pProcedure);
    ATreeElement* pArguments = Children(pProcedure).at(0);
    // The script is set only after the procedure has been expanded, so its folders are already in
    // place and the failure hits the argument list alone.
    Script("query SELECT argument_name*\nerror 942 ORA-00942: table or view does not exist\n");
    boxes.clear();
    pArguments->OnExpanding(); // counted 0: no expand button
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].find("ORA-00942"), std::string::npos) << boxes[0];
    // A failed list must not mark the folder as loaded, or it would look like one that was read
    // and found empty.
    EXPECT_FALSE(pArguments->GetChildrenLoaded());
}
