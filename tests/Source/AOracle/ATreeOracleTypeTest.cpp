// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle tree's object types, against the stand-in OCI in the started program,
// beyond the classes' facts: the type's status read once on its own connection (and not without
// one, nor hidden wrongly by the tree filter), the source of a type and of a type body in its
// editor (line order, the first line qualified, no rows), New with their kinds, the double click,
// drops and extracts; the type's six and the body's four folders and the blocks of the type's
// body, header, method and attribute folders; the methods (pictures, count, parameters
// with the result first, overloads told apart, a failed count); the collection types (form,
// quiet drop, the nested table's element type) and the object table with its snapshot logs.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleCollectionTypeTable.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleObjectTable.h"
#include "AOracle/ATreeOracleCodeFolders.h"
#include "AOracle/ATreeOracleType.h"
#include "AOracle/ATreeOracleTypeArgument.h"
#include "AOracle/ATreeOracleTypeBody.h"
#include "AOracle/ATreeOracleTypeMethod.h"
#include "Services/AAllElements.h"
#include "Windows/AClassRegistrar.h"
#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "DockableWindow/AOutputBar.h"
#include "Tree/ATreeFilterElementClass.h"

#include "ui/CMDIChildWnd.h"

#include <string>
#include <vector>

namespace
{
class OracleTypeTest : public OracleSchemaNodeTest
{
protected:
    // A filter filled by a test outlives its local ATreeFilterClass object, so a fresh object is
    // enough here to empty it and switch it off. Left active, it would decide which nodes later
    // tests can insert. The base class is torn down last.
    void TearDown() override
    {
        ATreeFilterClass filter;
        filter.RemoveAllElements();
        filter.SetFilterActive(FALSE);
        OracleSchemaNodeTest::TearDown();
    }
    // A type of APP in the dictionary with its status.
    void AddType(const char* pszName, const char* pszStatus, const char* pszKind = "TYPE")
    {
        // The three values are pasted into the statement as they stand, so a caller must not pass
        // one that holds an apostrophe. The kind defaults to TYPE; with "TYPE BODY" the same name
        // can be added a second time as the body's row.
        Sql(CString("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', '") +
            pszName + "', '" + pszKind + "', '" + pszStatus + "')");
    }
    // The folder of class pszClass made with (APP, name) under pParent.
    ATreeElement* AddFolder(const char* pszClass, const CString& name, ATreeElement* pParent)
    {
        // Creates the folder by its registered class name, so a test can loop over class names in
        // a table. Owner and object name go into stored parameters 0 and 1 before InitializeClass,
        // which gets no parameter array here. An unknown class name gives nullptr, which the
        // callers assert on.
        CRuntimeClass* pClass = nullptr;
        if (!AClassRegistrar::LookupNodeClass(pszClass, pClass))
            return nullptr;
        auto* pFolder = dynamic_cast<ATreeElement*>(pClass->CreateObject());
        pFolder->SetStoredStringParameter(CString("APP"), 0);
        pFolder->SetStoredStringParameter(name, 1);
        pFolder->InitializeClass(nullptr);
        return Insert(pFolder, pParent);
    }
    void UnixLineEnds()
    {
        // Exactly one of the four line end settings is "1". The expected editor texts are written
        // with a bare \n, so the test that compares source text calls this first.
        Settings().m_sEndOfLineAuto = "0";
        Settings().m_sEndOfLineDOS = "0";
        Settings().m_sEndOfLineUNIX = "1";
        Settings().m_sEndOfLineMAC = "0";
    }
    // The methods of PERSON_T: GET_NAME returns VARCHAR2; SET_NAME takes P_NAME; TOUCH takes only
    // SELF; SET_AGE is overloaded (2: P_AGE NUMBER; 3: P_AGE VARCHAR2, P_BY OUT VARCHAR2, result).
    void AddMethods()
    {
        // The rows go in as method numbers 3, 1, 2, 4, 5, so a folder that lists them as 1 to 5
        // must have sorted them by method_no. The results column is 1 for the two methods that
        // return something, and that decides between picture 2 and picture 1.
        Sql("INSERT INTO sys.all_type_methods(owner, type_name, method_name, method_no, method_type, "
            "results) "
            "VALUES ('APP', 'PERSON_T', 'SET_AGE', 3, 'PUBLIC', 1), ('APP', 'PERSON_T', 'GET_NAME', 1, "
            "'PUBLIC', 1), ('APP', 'PERSON_T', 'SET_AGE', 2, 'PUBLIC', 0), ('APP', 'PERSON_T', 'SET_NAME', "
            "4, "
            "'PUBLIC', 0), ('APP', 'PERSON_T', 'TOUCH', 5, 'PUBLIC', 0)");
        // SELF rows are there to be left out: the method statements exclude them, so TOUCH ends
        // with no parameters at all. The P_AGE rows of overloads 2 and 3 differ in type, which
        // shows whether a node picked up the other overload's parameter.
        Sql("INSERT INTO sys.all_method_params(owner, type_name, method_name, method_no, param_name, "
            "param_no, "
            "param_mode, param_type_name) VALUES ('APP', 'PERSON_T', 'GET_NAME', 1, 'SELF', 1, 'IN', "
            "'PERSON_T'),"
            " ('APP', 'PERSON_T', 'SET_NAME', 4, 'SELF', 1, 'IN OUT', 'PERSON_T'), ('APP', 'PERSON_T', "
            "'SET_NAME', 4, 'P_NAME', 2, 'IN', 'VARCHAR2'), ('APP', 'PERSON_T', 'TOUCH', 5, 'SELF', 1, 'IN "
            "OUT', "
            "'PERSON_T'), ('APP', 'PERSON_T', 'SET_AGE', 2, 'P_AGE', 2, 'IN', 'NUMBER'), ('APP', 'PERSON_T', "
            "'SET_AGE', 3, 'P_AGE', 2, 'IN', 'VARCHAR2'), ('APP', 'PERSON_T', 'SET_AGE', 3, 'P_BY', 3, "
            "'OUT', "
            "'VARCHAR2')");
        // Results exist for numbers 1 and 3, the same methods that carry results = 1 above. Each
        // row becomes one extra child, labelled ReturnValue, and adds one to the method's count.
        Sql("INSERT INTO sys.all_method_results(owner, type_name, method_name, method_no, result_type_name) "
            "VALUES ('APP', 'PERSON_T', 'GET_NAME', 1, 'VARCHAR2'), ('APP', 'PERSON_T', 'SET_AGE', 3, "
            "'NUMBER')");
    }
    // A method of APP.PERSON_T as its folder makes it, under the schema node.
    ATreeOracleTypeMethod* AddMethod(const CString& method, const CString& results, const CString& number)
    {
        // The label gets "(public)" before the insert, as the Methods folder labels its own
        // children. Inserting the node already runs the count of its parameters, so a test that
        // checks this statement clears the record before calling here.
        const CString owner = "APP", type = "PERSON_T";
        auto* pMethod = new ATreeOracleTypeMethod(&owner, &type, &method, &results, &number);
        pMethod->SetName(method + "(public)");
        return Insert(pMethod, pSchema);
    }
    // The labels and images of the node's children.
    std::vector<std::pair<std::string, int>> Pictures(ATreeElement* pNode)
    {
        // Label and image are kept as pairs in tree order, so one comparison covers the texts, the
        // pictures and the sequence of the children.
        std::vector<std::pair<std::string, int>> pictures;
        for (ATreeElement* pChild : Children(pNode))
            pictures.emplace_back(Label(pChild).GetString(), Image(pChild));
        return pictures;
    }
};
} // namespace

// ---- The type's status ----

TEST_F(OracleTypeTest, TheStatusIsReadOnceOnTheNodesOwnConnectionAndPicksThePicture)
{
    // One valid and one invalid row, while GONE_T gets none. The three cases together show that
    // picture 34 needs a row that says VALID and that anything else ends at 58.
    AddType("PERSON_T", "VALID");
    AddType("BROKEN_T", "INVALID");
    struct Case
    {
        const char* pszName;
        int nImage;
    };
    // A type the dictionary does not know (a dropped one, a built-in element type) counts as invalid.
    for (const Case& c : {Case{"PERSON_T", 34}, Case{"BROKEN_T", 58}, Case{"GONE_T", 58}})
    {
        // Cleared before each node so that the record holds just what creating this node sent. The
        // comparison below takes the whole list, so a second read of the status would fail it.
        standIn.ClearRecord();
        ATreeOracleType* pType = AddNode<ATreeOracleType>(c.pszName);
        ASSERT_NE(pType, nullptr);
        // The runs of spaces belong to the expected text, since the statement is compared
        // character by character.
        const CString status =
            CString("SELECT status FROM   sys.all_objects WHERE  owner      = 'APP' AND    "
                    "object_name = '") +
            c.pszName + "' AND    object_type = 'TYPE'";
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{status}) << c.pszName;
        EXPECT_EQ(Image(pType), c.nImage) << c.pszName;
        // The flag must agree with the picture. IsValidKnown is true for GONE_T as well: the
        // question was asked, and finding no row is an answer, unlike the case of a node without a
        // connection.
        EXPECT_EQ(pType->IsValidFlag() != 0, c.nImage == 34);
        EXPECT_TRUE(pType->IsValidKnown());
    }

    // A refused statement (the server's error) counts as invalid too, and shows no box.
    Script("query SELECT status FROM*\nerror 942 ORA-00942: table or view does not exist\n");
    // PERSON_T is VALID in the dictionary, so picture 58 can come only from the refused read and
    // not from the row.
    ATreeOracleType* pRefused = AddNode<ATreeOracleType>("PERSON_T");
    ASSERT_NE(pRefused, nullptr);
    EXPECT_EQ(Image(pRefused), 58);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// The row says INVALID on purpose. Had the node read it, the picture would be 58; picture 34
// together with an empty record shows that nothing was asked.
TEST_F(OracleTypeTest, WithoutAConnectionNoStatementRunsAndTheValidStateStaysUnknown)
{
    // Under the project (no connection), as a project read re-creates a type or a clone lands.
    AddType("PERSON_T", "INVALID");
    // Both states of the loading flag are tried, because the missing connection alone must be
    // enough to keep the node from asking.
    for (const BOOL bLoading : {TRUE, FALSE})
    {
        WorkBar()->SetLoadingProject(bLoading);
        standIn.ClearRecord();
        const CString owner = "APP", name = "PERSON_T";
        auto* pType = new ATreeOracleType(&owner, &name);
        pType->SetName(name);
        pType = Insert(pType, WorkBar()->GetProjectElement());
        // The flag is reset before the first assertion. A failing ASSERT leaves the test at once
        // and would otherwise leave the work bar in its loading state.
        WorkBar()->SetLoadingProject(FALSE);
        ASSERT_NE(pType, nullptr);
        EXPECT_TRUE(standIn.Statements().empty());
        EXPECT_EQ(Image(pType), 34);
        // Picture 34 is just the starting picture here. Code that needs the real state has to look
        // at IsValidKnown, which tells this case apart from a type that was read and found valid.
        EXPECT_FALSE(pType->IsValidKnown());
    }
}

// The filter shows only invalid types, so its answer depends on the status. Judged before the
// read, both nodes would still look alike; the test expects one to be refused and the other to be
// let in, which requires the read to come first.
TEST_F(OracleTypeTest, AFilterOnValidityJudgesTheTypeOnceItsStatusIsRead)
{
    AddType("PERSON_T", "VALID");
    AddType("BROKEN_T", "INVALID");
    // Checked first, so that a missing kind 34 is reported as such and does not turn up later as a
    // puzzling result of the filter.
    ASSERT_NE(AUtil().FindObjectKind(34), nullptr) << "the filter knows the kind of the type's picture";
    ATreeFilterClass filter;
    // The entry is allocated here and handed to the filter's list, and the test does not delete
    // it; TearDown empties the list. It is keyed by 34, yet it must also cover BROKEN_T, whose
    // picture becomes 58.
    auto* pEntry = new ATreeFilterElementClass(FALSE);
    pEntry->SetElementID("34");
    pEntry->SetHideNode(FALSE);
    pEntry->SetValidInvalid(ATreeFilterElementClass::kInvalidOnly);
    filter.GetElements()->AddTail(pEntry);
    filter.SetFilterActive(TRUE);
    // Counted before both inserts. The valid type must leave nothing behind and the invalid one
    // adds a single item, so the final count is this number plus one.
    const int nBefore = static_cast<int>(Children(pSchema).size());
    // AddNode hands back nullptr when the filter turns the node away, so nullptr is the expected
    // result here and not a failure to create the node.
    EXPECT_EQ(AddNode<ATreeOracleType>("PERSON_T"), nullptr) << "valid, hidden";
    ATreeOracleType* pBroken = AddNode<ATreeOracleType>("BROKEN_T");
    ASSERT_NE(pBroken, nullptr);
    EXPECT_EQ(Image(pBroken), 58);
    EXPECT_EQ(static_cast<int>(Children(pSchema).size()), nBefore + 1) << "no item left behind";
}

// ---- Source, New, double click ----

TEST_F(OracleTypeTest, TypeAndBodySourcesOpenInLineOrderWithTheOwnerBeforeTheName)
{
    // Set before any source is opened, because the line ends of the editor text come from these
    // settings and the expected texts below use \n.
    UnixLineEnds();
    // Stored out of line order: a read without ORDER BY would scramble them.
    Sql("INSERT INTO sys.all_source(owner, name, type, line, text) VALUES ('APP', 'PERSON_T', 'TYPE', 2, "
        "'  name VARCHAR2(30)\n'), ('APP', 'PERSON_T', 'TYPE', 1, 'TYPE   PERSON_T AS OBJECT (\n'), ('APP', "
        "'PERSON_T', 'TYPE', 3, ');'), ('APP', 'PERSON_T', 'TYPE BODY', 2, 'END;'), ('APP', 'PERSON_T', "
        "'TYPE BODY', 1, 'type body   person_t IS\n'), ('APP', 'Mixed_t', 'TYPE', 1, 'TYPE   Mixed_t AS "
        "OBJECT (x NUMBER);')");
    // Null queries mean that the statements are not compared for that case. nTemplate is the
    // number of the form that opens: 6 for a type and 7 for a body.
    struct Case
    {
        bool bBody;
        const char* pszName;
        const char* pszQueries[2];
        const char* pszText;
        int nTemplate;
    };
    // The select cuts a trailing character 10 from each row, and the editor text then ends every
    // line itself: ");" is stored without a line end and still comes out as ");\n". In the first
    // line "TYPE   PERSON_T" becomes "TYPE APP.PERSON_T": the blanks shrink to one and the owner
    // goes in front. "person_t" is found in lower case too and keeps its spelling, while the
    // Mixed_t line stays as stored, three blanks included.
    const Case cases[] = {
        {false,
         "PERSON_T",
         {"SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
          "plsqltext FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'PERSON_T' AND    type = "
          "'TYPE' "
          "ORDER BY line",
          "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'PERSON_T' AND    type = "
          "'TYPE'"},
         "TYPE APP.PERSON_T AS OBJECT (\n  name VARCHAR2(30)\n);\n",
         6},
        {true,
         "PERSON_T",
         {"SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) as "
          "plsqltext FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'PERSON_T' AND    type = 'TYPE "
          "BODY' ORDER BY line",
          "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = 'APP' AND    name = 'PERSON_T' AND    type = "
          "'TYPE BODY'"},
         "type body APP.person_t IS\nEND;\n",
         7},
        // Created with quotes: the upper-cased line never holds the name.
        {false, "Mixed_t", {nullptr, nullptr}, "TYPE   Mixed_t AS OBJECT (x NUMBER);\n", 6},
    };
    for (const Case& c : cases)
    {
        // Both branches are cast to the common base, since the conditional operator cannot join
        // pointers to two unrelated derived classes by itself.
        ATreeOracleElement* pUnit =
            c.bBody ? static_cast<ATreeOracleElement*>(AddNode<ATreeOracleTypeBody>(c.pszName))
                    : static_cast<ATreeOracleElement*>(AddNode<ATreeOracleType>(c.pszName));
        ASSERT_NE(pUnit, nullptr);
        // Creating a type node reads its status. Clearing after that leaves just the statements of
        // OnAlterObject: first the text, then the count of its rows.
        standIn.ClearRecord();
        ObservedForms forms;
        pUnit->OnAlterObject();
        if (c.pszQueries[0])
        {
            EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszQueries[0], c.pszQueries[1]}));
        }
        EXPECT_EQ(pUnit->GetSourceText(), c.pszText) << c.pszName;
        // One form with this template, opened for this node. The last flag is FALSE when Alter
        // opens it and TRUE when a double click does, which the double click test relies on.
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{c.nTemplate, pUnit, FALSE, FALSE}}));
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// No rows are seeded in all_source, so the read succeeds and returns nothing. The user must get
// one message naming the kind and the object, and no empty editor.
TEST_F(OracleTypeTest, ASourceWithoutRowsSaysSoAndOpensNoWindow)
{
    struct Case
    {
        bool bBody;
        const char* pszBox;
    };
    for (const Case& c : {Case{false, "Unable to retrieve source for Type : [APP.GONE_T]"},
                          Case{true, "Unable to retrieve source for Type body : [APP.GONE_T]"}})
    {
        ATreeOracleElement* pUnit =
            c.bBody ? static_cast<ATreeOracleElement*>(AddNode<ATreeOracleTypeBody>("GONE_T"))
                    : static_cast<ATreeOracleElement*>(AddNode<ATreeOracleType>("GONE_T"));
        ASSERT_NE(pUnit, nullptr);
        boxes.clear();
        // The active child window is remembered before the call and compared afterwards, which
        // shows that no window was opened or brought to the front.
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        ObservedForms forms(true);
        pUnit->OnAlterObject();
        // The size is asserted before boxes[0] is read, because with no box at all the index would
        // be out of range.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.pszBox);
        EXPECT_EQ(Main()->MDIGetActive(), pBefore);
    }
}

TEST_F(OracleTypeTest, NewPreselectsTheKindAndOpensItsEditorOnTheTemplateText)
{
    struct Case
    {
        bool bBody;
        int nKind;
        int nTemplate;
        const char* pszHeader;
    };
    // The same dialog serves both nodes; what differs is the kind it starts with, 132 for a type
    // and 166 for a body. That kind then decides the form and the first words of the template
    // text.
    for (const Case& c : {Case{false, 132, 6, "TYPE APP.NEW_T"}, Case{true, 166, 7, "TYPE BODY APP.NEW_T"}})
    {
        ATreeOracleElement* pUnit =
            c.bBody ? static_cast<ATreeOracleElement*>(AddNode<ATreeOracleTypeBody>("PERSON_T"))
                    : static_cast<ATreeOracleElement*>(AddNode<ATreeOracleType>("PERSON_T"));
        ASSERT_NE(pUnit, nullptr);
        Tree()->SelectItem(pUnit->GetTreeItem()); // the dialog names the unit with its schema
        int nKind = 0;
        // The handler has to be in place before OnNewObject, which runs the dialog modally and
        // returns only after it is closed. Windows other than the source dialog are ignored, so
        // the handler can be called for any of them.
        Drive(
            [&](CWnd* pWnd)
            {
                auto* pDialog = dynamic_cast<AOracleSourceDlg*>(pWnd);
                if (pDialog == nullptr)
                    return;
                // The kind is read before OK is clicked, while the dialog still exists. If the
                // dialog never appears, nKind stays 0 and the comparison with 132 or 166 fails.
                nKind = pDialog->GetUnitType();
                pDialog->SetDlgItemText(AOracleSourceDlg::kNameId, "NEW_T");
                Click(pDialog, IDOK);
            });
        m_pApp->SetAlterMode(TRUE);
        ObservedForms forms;
        pUnit->OnNewObject();
        // The handler captured nKind by reference, and nKind ends with this round of the loop.
        // Taking the hook away here keeps a later dialog from writing to a variable that is gone.
        AfxSetModalLoopHook({});
        EXPECT_EQ(nKind, c.nKind);
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{c.nTemplate, pUnit, FALSE, FALSE}}));
        EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
        // Find must return 0, so the text has to begin with the header and not merely contain it.
        // The new text is held by the node New was called on, although that node is PERSON_T and
        // the text is about NEW_T.
        EXPECT_EQ(pUnit->GetSourceText().Find(c.pszHeader), 0) << pUnit->GetSourceText();
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// Walks through three situations: the setting asks for expansion, a project is being loaded, and
// the setting is off. Only the first leaves the double click without a form.
TEST_F(OracleTypeTest, ADoubleClickOpensTheTypesSourceUnlessItExpands)
{
    AddType("PERSON_T", "VALID");
    Sql("INSERT INTO sys.all_source(owner, name, type, line, text) VALUES ('APP', 'PERSON_T', 'TYPE', 1, "
        "'TYPE PERSON_T AS OBJECT (x NUMBER);')");
    ATreeOracleType* pType = AddNode<ATreeOracleType>("PERSON_T");
    ASSERT_NE(pType, nullptr);
    Tree()->SelectItem(pType->GetTreeItem());
    {
        Settings().m_sExpandOnDoubleClick = "1";
        ObservedForms forms;
        pType->OnDblclk();
        EXPECT_TRUE(forms.Openings().empty());
        // The six children show that the double click was used for expanding. Without this check,
        // an event that did nothing at all would also pass the empty list of forms.
        EXPECT_EQ(Children(pType).size(), 6u) << "expanded";
        // Alter opens the source whatever the setting.
        pType->OnAlterObject();
        EXPECT_EQ(forms.Openings().size(), 1u);
    }
    // In the first round the setting still asks for expansion, but the loading flag is on and the
    // source opens all the same. In the second round nothing is loading and the setting is "0".
    // Both must give the same single opening, with the last flag TRUE.
    for (const bool bLoading : {true, false})
    {
        Settings().m_sExpandOnDoubleClick = bLoading ? "1" : "0";
        WorkBar()->SetLoadingProject(bLoading);
        ObservedForms forms;
        pType->OnDblclk();
        // Switched off before the assertions, so the loading state does not reach the next round
        // or the following test.
        WorkBar()->SetLoadingProject(FALSE);
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{6, pType, FALSE, TRUE}})) << bLoading;
        // The mark is still set after the form has opened. It is reset by hand, so that the second
        // round proves a mark of its own and does not see the first one's.
        EXPECT_TRUE(pType->IsDoubleClicked());
        pType->SetDoubleClicked(FALSE);
    }
}

// ---- Drops and extracts ----

TEST_F(OracleTypeTest, DropsSendTheirStatementsAndReportAsTheKindDoes)
{
    struct Case
    {
        const char* pszClass;
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
        bool bBarShown; // the success message brings the output bar into view
    };
    // Collection types are dropped with plain DROP TYPE, like object types, but their success does
    // not bring up the output bar. The name Names is in mixed case and must be quoted in the
    // statement, or the server would read it as NAMES; the message shows it without quotes.
    const Case cases[] = {
        {"ATreeOracleType", "PERSON_T", "DROP TYPE APP.PERSON_T", "Type APP.PERSON_T has been dropped", true},
        {"ATreeOracleTypeBody", "PERSON_T", "DROP TYPE BODY APP.PERSON_T",
         "Type body APP.PERSON_T has been dropped", true},
        {"ATreeOracleCollectionTypeVArray", "NAMES_T", "DROP TYPE APP.NAMES_T",
         "Type APP.NAMES_T has been dropped", false},
        {"ATreeOracleCollectionTypeTable", "Names", "DROP TYPE APP.\"Names\"",
         "Type APP.Names has been dropped", false},
    };
    auto* pFrame = dynamic_cast<CMainFrame*>(Main());
    ASSERT_NE(pFrame, nullptr);
    for (const Case& c : cases)
    {
        // Every class is dropped once with success and once refused. A refusal must show the
        // output bar with the server's error for all of them, including the two kinds that are
        // quiet on success.
        for (const bool bFails : {false, true})
        {
            // The empty script takes away the refusal that the previous class left in place, so
            // the successful round starts clean.
            Script(
                bFails
                    ? "statement DROP TYPE*\nerror 2303 ORA-02303: cannot drop or replace a type with type "
                      "or table dependents\n"
                    : "");
            CRuntimeClass* pClass = nullptr;
            ASSERT_TRUE(AClassRegistrar::LookupNodeClass(c.pszClass, pClass));
            auto* pNode = dynamic_cast<ATreeOracleElement*>(pClass->CreateObject());
            CStringArray parameters;
            parameters.Add("APP");
            parameters.Add(c.pszName);
            // Owner and name are passed as an array in the order 0 and 1. This lets one loop build
            // four classes whose constructors take different arguments.
            pNode->InitializeClass(&parameters);
            pNode->SetName(c.pszName);
            pNode = Insert(pNode, pSchema);
            ASSERT_NE(pNode, nullptr);
            pFrame->ClearOutput();
            // The bar is emptied and hidden just before the drop, so that a visible bar or a text
            // in it can only come from this drop.
            pFrame->ShowOutputBar(FALSE);
            standIn.ClearRecord();
            EXPECT_EQ(pNode->OnDropObject() != 0, !bFails) << c.pszClass;
            EXPECT_EQ(standIn.Statements(), std::vector<CString>{c.pszStatement});
            EXPECT_EQ(pFrame->IsOutputBarVisible() != 0, bFails || c.bBarShown)
                << c.pszClass << " " << bFails;
            // For a quiet success there is no text to look for, hence nullptr; the message itself
            // is checked by the second drop below.
            const char* pszShown = bFails ? "ORA-02303" : c.bBarShown ? c.pszMessage : nullptr;
            if (pszShown)
            {
                EXPECT_NE(Output().Find(pszShown), -1) << Output();
            }
            // Written to the hidden bar, the message waits for nobody; a visible bar shows it.
            if (!bFails && !c.bBarShown)
            {
                pFrame->ShowOutputBar(TRUE);
                EXPECT_TRUE(pNode->OnDropObject());
                EXPECT_TRUE(pFrame->IsOutputBarVisible());
                EXPECT_NE(Output().Find(c.pszMessage), -1) << Output();
            }
            // The node has outlived its own drop, so the test removes it, and each round begins
            // without the nodes of the earlier ones.
            WorkBar()->RemoveElement(pNode, TRUE, FALSE);
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTypeTest, ExtractAddsTheKindsGenerator)
{
    struct Case
    {
        const char* pszClass;
        int nKind;
    };
    // The two collection classes share kind 169, although they are separate node classes. The
    // object table has a kind of its own, 137.
    const Case cases[] = {{"ATreeOracleType", 132},
                          {"ATreeOracleTypeBody", 166},
                          {"ATreeOracleCollectionTypeVArray", 169},
                          {"ATreeOracleCollectionTypeTable", 169},
                          {"ATreeOracleObjectTable", 137}};
    AExtractList* pList = m_pApp->GetExtractList();
    for (const Case& c : cases)
    {
        CRuntimeClass* pClass = nullptr;
        ASSERT_TRUE(AClassRegistrar::LookupNodeClass(c.pszClass, pClass));
        auto* pNode = dynamic_cast<ATreeOracleElement*>(pClass->CreateObject());
        CStringArray parameters;
        parameters.Add("APP");
        parameters.Add("X_T");
        pNode->InitializeClass(&parameters);
        pNode->SetName("X_T");
        pNode = Insert(pNode, pSchema);
        ASSERT_NE(pNode, nullptr);
        pList->RemoveAll();
        // Inserting an ATreeOracleType already reads its status, so the record is cleared after
        // the insert. What follows must stay empty: extracting adds a generator to the list and
        // sends nothing to the server yet.
        standIn.ClearRecord();
        EXPECT_TRUE(pNode->OnExtractObject());
        EXPECT_TRUE(standIn.Statements().empty());
        ASSERT_EQ(pList->GetCount(), 1) << c.pszClass;
        EXPECT_EQ(pList->GetAt(0)->GetObjectKind(), c.nKind) << c.pszClass;
        // The generator carries the connection of the tree the node belongs to, so it can do its
        // reading later without the node's help.
        EXPECT_EQ(pList->GetAt(0)->GetConnection(), pRoot->GetConnection());
    }
    // The list belongs to the application and not to this test, so the last generator is taken out
    // before the test ends.
    pList->RemoveAll();
}

// ---- The folders of a type and of a body ----

TEST_F(OracleTypeTest, TheTypeExpandsIntoItsSixFoldersAndTheBodyIntoItsFour)
{
    // PERSON_T has no row in the dictionary here. The folders appear all the same, so neither a
    // missing object nor an invalid one may stop the expansion.
    ATreeOracleType* pType = AddNode<ATreeOracleType>("PERSON_T");
    ASSERT_NE(pType, nullptr);
    standIn.ClearRecord();
    Expand(pType);
    EXPECT_EQ(Classes(pType),
              (std::vector<std::string>{"ATreeOracleTypeAttributeRoot", "ATreeOracleTypeMethodRoot",
                                        "ATreeOracleTypeTypeBodyRoot", "ATreeOracleGrantMadeRoot",
                                        "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"}));
    for (ATreeElement* pFolder : Children(pType))
    {
        // Each folder carries the owner and the name of its type. Its own count and list
        // statements are built from these two values, so a folder without them would ask about
        // nothing.
        EXPECT_EQ(pFolder->GetSchema(), "APP");
        EXPECT_EQ(pFolder->GetObjectName(), "PERSON_T");
    }
    ATreeOracleTypeBody* pBody = AddNode<ATreeOracleTypeBody>("PERSON_T");
    ASSERT_NE(pBody, nullptr);
    Expand(pBody);
    EXPECT_EQ(Classes(pBody),
              (std::vector<std::string>{"ATreeOracleTypeBodyTypeRoot", "ATreeOracleGrantMadeRoot",
                                        "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"}));
    // Refreshed, the folders are made again, once.
    pType->RefreshNode();
    // Still six and not twelve: a refresh has to remove the old folders before it adds the new
    // ones.
    EXPECT_EQ(Children(pType).size(), 6u);
}

TEST_F(OracleTypeTest, TheTypeFoldersShowTheirBlocks)
{
    // The type is valid and its body is not, so the two rows of the same name give different
    // pictures. A folder that ignored object_type would show the wrong one, or both.
    AddType("PERSON_T", "VALID");
    AddType("PERSON_T", "INVALID", "TYPE BODY");
    AddMethods();
    Sql("INSERT INTO sys.all_type_attrs(owner, type_name, attr_name, attr_type_name, length, precision, "
        "scale) "
        "VALUES ('APP', 'PERSON_T', 'NAME', 'VARCHAR2', 30, NULL, NULL), ('APP', 'PERSON_T', 'BORN', 'DATE', "
        "NULL, NULL, NULL)");
    ATreeOracleType* pType = AddNode<ATreeOracleType>("PERSON_T");
    ASSERT_NE(pType, nullptr);
    // pszCount is what inserting the folder sends and pszList is what expanding it sends first.
    // nImage is the picture of the folder itself, which can differ from its children's: the Body
    // folder has 35, while its invalid body shows 59.
    struct Block
    {
        const char* pszClass;
        const char* pszLabel; // counted
        int nImage;
        int nType;
        const char* pszCount;
        const char* pszList;
        std::vector<std::pair<std::string, int>> children;
    };
    // The Spec folder normally belongs to a body but is hung under the type here like the others,
    // since its statements need just the owner and the name. The Methods block follows the rows of
    // AddMethods: numbers 1 to 5 with results 1, 0, 1, 0, 0 give the pictures 2, 1, 2, 1, 1.
    const Block blocks[] = {
        {"ATreeOracleTypeTypeBodyRoot",
         "Body [1]",
         35,
         162,
         "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'APP' AND    object_name = 'PERSON_T' AND    "
         "object_type = 'TYPE BODY'",
         "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = 'APP' AND    object_name = "
         "'PERSON_T' AND    object_type = 'TYPE BODY'",
         {{"PERSON_T", 59}}},
        {"ATreeOracleTypeBodyTypeRoot",
         "Spec [1]",
         34,
         167,
         "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = 'APP' AND    object_name = 'PERSON_T' AND    "
         "object_type = 'TYPE'",
         "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = 'APP' AND    object_name = "
         "'PERSON_T' AND    object_type = 'TYPE'",
         {{"PERSON_T", 34}}},
        {"ATreeOracleTypeMethodRoot",
         "Methods [5]",
         57,
         161,
         "SELECT COUNT(1) FROM   sys.all_type_methods WHERE  owner     = 'APP' AND    type_name = 'PERSON_T'",
         "SELECT method_name,        method_type,        results,        method_no  FROM   "
         "sys.all_type_methods "
         "WHERE  owner     = 'APP' AND    type_name = 'PERSON_T' ORDER BY method_no",
         {{"GET_NAME(public)", 2},
          {"SET_AGE(public)", 1},
          {"SET_AGE(public)", 2},
          {"SET_NAME(public)", 1},
          {"TOUCH(public)", 1}}},
        // In the server's order (the stand-in hands rows without ORDER BY out last first).
        {"ATreeOracleTypeAttributeRoot",
         "Attributes [2]",
         18,
         160,
         "SELECT COUNT(1) FROM   sys.all_type_attrs WHERE  owner = 'APP' AND    type_name = 'PERSON_T'",
         "SELECT attr_name,        attr_type_name,        length,        precision,        scale FROM   "
         "sys.all_type_attrs WHERE  owner = 'APP' AND    type_name = 'PERSON_T'",
         {{"BORN date", 18}, {"NAME varchar2(30)", 18}}},
    };
    for (const Block& b : blocks)
    {
        standIn.ClearRecord();
        ATreeElement* pFolder = AddFolder(b.pszClass, "PERSON_T", pType);
        ASSERT_NE(pFolder, nullptr) << b.pszClass;
        EXPECT_EQ(Label(pFolder), b.pszLabel);
        EXPECT_EQ(Image(pFolder), b.nImage);
        EXPECT_EQ(pFolder->GetElementType(), b.nType);
        EXPECT_EQ(pFolder->GetMultiSelectCommands(), 1024);
        // Inserting the folder sends the count and nothing else; the list waits for the expansion.
        // The number in brackets in the label comes from this count.
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{b.pszCount}) << b.pszClass;
        standIn.ClearRecord();
        Expand(pFolder);
        ASSERT_FALSE(standIn.Statements().empty());
        // Only the first statement is compared, because the new children may send statements of
        // their own. Each method, for example, counts its parameters as it is inserted.
        EXPECT_EQ(standIn.Statements()[0], b.pszList);
        EXPECT_EQ(Pictures(pFolder), b.children) << b.pszClass;
        EXPECT_EQ(RowEntries(RightClickMenu(pFolder)), std::vector<std::string>{}) << b.pszClass;
        Focus(pFolder);
        EXPECT_TRUE(Main()->IsCommandEnabled(32910));
        EXPECT_FALSE(Main()->IsCommandEnabled(32843));
        EXPECT_FALSE(Main()->IsCommandEnabled(32846));
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// A body gets its flag from whoever makes it, through the constructor or the stored parameters.
// The test follows that flag along three ways: a new node, a clone and a node read back from saved
// parameters.
TEST_F(OracleTypeTest, TheBodyKeepsTheFlagItWasMadeWithThroughAProjectAndAClone)
{
    for (const BOOL bValid : {TRUE, FALSE})
    {
        const CString owner = "APP", name = "PERSON_T";
        auto* pBody = new ATreeOracleTypeBody(&owner, &name, bValid);
        pBody->SetName(name);
        pBody = Insert(pBody, pSchema);
        ASSERT_NE(pBody, nullptr);
        EXPECT_EQ(Image(pBody), bValid ? 35 : 59);
        EXPECT_TRUE(pBody->IsValidKnown());
        // What the picture shows later does not change what the clone starts with.
        pBody->SetValidImage(!bValid);
        // By now the picture shows the opposite of bValid. With bValid TRUE the original shows
        // invalid, yet the clone must come out with TRUE and picture 35, so it is the original
        // flag that is copied and not the current picture.
        ATreeElement* pClone = pBody->Clone(WorkBar()->GetProjectElement(), pBody->GetConnection());
        ASSERT_NE(pClone, nullptr);
        WorkBar()->AddElement(pClone, pClone->GetTreeItem());
        EXPECT_EQ(pClone->IsValidFlag(), bValid);
        EXPECT_EQ(Image(pClone), bValid ? 35 : 59);
        // Read from a project: the saved flag.
        CRuntimeClass* pClass = nullptr;
        ASSERT_TRUE(AClassRegistrar::LookupNodeClass("ATreeOracleTypeBody", pClass));
        auto* pRead = dynamic_cast<ATreeElement*>(pClass->CreateObject());
        CStringArray parameters;
        parameters.Add("APP");
        parameters.Add("PERSON_T");
        // The flag is the third saved parameter and is stored as the word TRUE or FALSE, after the
        // owner and the name.
        parameters.Add(bValid ? "TRUE" : "FALSE");
        pRead->InitializeClass(&parameters);
        EXPECT_EQ(pRead->IsValidFlag(), bValid);
        // This node was never inserted into the tree, so nothing else will free it and the test
        // has to do it.
        pRead->DeleteElement();
    }
}

// ---- Methods, attributes and their arguments ----

TEST_F(OracleTypeTest, AMethodCountsAndListsItsOwnOverloadsParametersWithTheResultFirst)
{
    AddMethods();
    struct Case
    {
        const char* pszMethod;
        const char* pszResults;
        const char* pszNumber;
        int nChildCheck;
        std::vector<std::pair<std::string, int>> arguments;
    };
    // nChildCheck is the number of parameters other than SELF plus the number of results. SET_AGE
    // number 3 has P_AGE, P_BY and a result, which makes 3. Without a number the overloads are
    // added up: one parameter from number 2, two from number 3 and one result make 4.
    const Case cases[] = {
        {"GET_NAME", "1", "1", 1, {{"ReturnValue OUT VARCHAR2", 52}}},
        {"SET_NAME", "0", "4", 1, {{"P_NAME IN VARCHAR2", 51}}},
        {"TOUCH", "0", "5", 0, {}}, // only SELF: no button
        // The overloads of SET_AGE, each with its own parameters; the result, then OUT before IN.
        {"SET_AGE", "0", "2", 1, {{"P_AGE IN NUMBER", 51}}},
        {"SET_AGE",
         "1",
         "3",
         3,
         {{"ReturnValue OUT NUMBER", 52}, {"P_BY OUT VARCHAR2", 51}, {"P_AGE IN VARCHAR2", 51}}},
        // Without a number (a project of an older program): every method of the name.
        {"SET_AGE", "1", "", 4, {}},
    };
    for (const Case& c : cases)
    {
        const CString owner = "APP", type = "PERSON_T", method = c.pszMethod, number = c.pszNumber;
        standIn.ClearRecord();
        ATreeOracleTypeMethod* pMethod = AddMethod(method, c.pszResults, number);
        ASSERT_NE(pMethod, nullptr);
        EXPECT_EQ(pMethod->GetIconId(), c.pszResults[0] == '0' ? 1527 : 141) << c.pszMethod;
        EXPECT_EQ(Image(pMethod), c.pszResults[0] == '0' ? 1 : 2) << c.pszMethod;
        // One count is sent while the node is inserted, and the picture comes from the results
        // value without a question to the server. The expected text is built by the same function
        // the node uses, so this shows that it is sent with the right arguments; the wording
        // itself is pinned by the next test.
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{ATreeOracleTypeMethod::ParameterStatement(
                                            owner, type, method, number, TRUE)});
        EXPECT_EQ(pMethod->checkChild(), c.nChildCheck) << c.pszMethod << " " << c.pszNumber;
        // The expand button is a placeholder child. A count of 0 leaves it out, so TOUCH cannot be
        // expanded in vain.
        EXPECT_EQ(pMethod->HasDummyElement(), c.nChildCheck != 0);
        // Without a number the list would mix the overloads, and with a count of 0 there is
        // nothing to expand, so both cases end here.
        if (number.IsEmpty() || c.nChildCheck == 0)
            continue;
        standIn.ClearRecord();
        Expand(pMethod);
        EXPECT_EQ(standIn.Statements(), std::vector<CString>{ATreeOracleTypeMethod::ParameterStatement(
                                            owner, type, method, number, FALSE)});
        EXPECT_EQ(Pictures(pMethod), c.arguments) << c.pszMethod << " " << c.pszNumber;
        for (ATreeElement* pArgument : Children(pMethod))
        {
            EXPECT_EQ(pArgument->GetClassName(), "ATreeOracleTypeArgument");
            EXPECT_EQ(pArgument->GetElementType(), 165);
            EXPECT_EQ(pArgument->GetSchema(), "APP");
            auto* pTypeArgument = dynamic_cast<ATreeOracleTypeArgument*>(pArgument);
            ASSERT_NE(pTypeArgument, nullptr);
            // The result has no row among the parameters. It is recognised by the name ReturnValue
            // that the list statement gives it, and this also selects its icon.
            EXPECT_EQ(pTypeArgument->IsReturnValue(), pArgument->GetObjectName() == "ReturnValue");
            EXPECT_EQ(pArgument->GetIconId(), pTypeArgument->IsReturnValue() ? 233 : 232);
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTypeTest, TheMethodsStatementsAreTheOnesTheServerIsSent)
{
    // The result's mode is NULL, and Oracle puts NULL first in a descending order; OUT and IN
    // follow. This is what places ReturnValue at the top, and the NULL is then shown as OUT in the
    // label.
    EXPECT_EQ(ATreeOracleTypeMethod::ParameterStatement("APP", "PERSON_T", "SET_AGE", "3", FALSE),
              "SELECT param_name,        param_mode,        param_type_name FROM   sys.all_method_params "
              "WHERE  owner "
              "      = 'APP' AND    type_name   = 'PERSON_T' AND    method_name = 'SET_AGE' AND    method_no "
              "= 3 AND    "
              "param_name <> 'SELF' UNION SELECT 'ReturnValue',        NULL,        result_type_name FROM   "
              "sys.all_method_results WHERE  owner = 'APP' AND    type_name = 'PERSON_T' AND    method_name "
              "= 'SET_AGE' "
              "AND    method_no = 3 ORDER BY param_mode DESC");
    // The two halves must be joined with UNION ALL. A method with one parameter and a result gives
    // 1 and 1; plain UNION would merge the equal rows and the sum would be 1 instead of 2.
    EXPECT_EQ(
        ATreeOracleTypeMethod::ParameterStatement("APP", "PERSON_T", "SET_AGE", "3", TRUE),
        "SELECT SUM(allsum) FROM ( SELECT COUNT(1) AS allsum FROM   sys.all_method_params WHERE  owner       "
        "= "
        "'APP' AND    type_name   = 'PERSON_T' AND    method_name = 'SET_AGE' AND    method_no = 3 AND    "
        "param_name <> 'SELF' UNION ALL SELECT COUNT(1) AS allsum FROM   sys.all_method_results WHERE  owner "
        "= "
        "'APP' AND    type_name = 'PERSON_T' AND    method_name = 'SET_AGE' AND    method_no = 3 )");
    // Names as literals; a number that is none (from a file) selects no overload.
    EXPECT_EQ(
        ATreeOracleTypeMethod::ParameterStatement("O'NEIL", "T", "M", "1 OR 1=1", TRUE),
        "SELECT SUM(allsum) FROM ( SELECT COUNT(1) AS allsum FROM   sys.all_method_params WHERE  owner       "
        "= 'O''NEIL' AND    type_name   = 'T' AND    method_name = 'M' AND    param_name <> 'SELF' UNION ALL "
        "SELECT COUNT(1) AS allsum FROM   sys.all_method_results WHERE  owner = 'O''NEIL' AND    type_name "
        "= 'T' AND    method_name = 'M' )");
}

TEST_F(OracleTypeTest, AMethodWhoseCountFailsStaysExpandableAndAFailedListTriesAgain)
{
    AddMethods();
    // A failed count is no count: a placeholder, not the "no parameters" of a 0.
    Script("query SELECT SUM(allsum)*\nerror 942 ORA-00942: table or view does not exist\n");
    // TOUCH really has no parameters, so a working count would give 0 and no button. The value -1
    // and the placeholder can therefore come only from the failed count.
    ATreeOracleTypeMethod* pMethod = AddMethod("TOUCH", "0", "5");
    ASSERT_NE(pMethod, nullptr);
    EXPECT_EQ(pMethod->checkChild(), -1);
    EXPECT_TRUE(pMethod->HasDummyElement());
    // A failed list leaves the node unloaded; the next expansion lists again.
    Script("query SELECT param_name*\nerror 942 ORA-00942: table or view does not exist\n");
    Expand(pMethod);
    // An unloaded node is what allows another try. Marked as loaded, it would stay empty after a
    // passing server error until someone refreshed it.
    EXPECT_FALSE(pMethod->GetChildrenLoaded());
    Script("");
    // With the refusal lifted, the list runs and finds nothing besides SELF. The node now counts
    // as loaded although it has no children, which sets an empty result apart from a failed one.
    pMethod->OnExpanding();
    EXPECT_TRUE(pMethod->GetChildrenLoaded());
    EXPECT_TRUE(Children(pMethod).empty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    // With CheckChild "0" every method shows a button, which its first expansion takes away.
    Settings().m_sCheckChild = "0";
    ATreeOracleTypeMethod* pUnchecked = AddMethod("TOUCH", "0", "5");
    ASSERT_NE(pUnchecked, nullptr);
    // With the check switched off, the button appears although TOUCH has nothing below it.
    // Expanding it finds the empty list and removes the placeholder.
    EXPECT_TRUE(pUnchecked->HasDummyElement());
    Expand(pUnchecked);
    EXPECT_FALSE(pUnchecked->HasDummyElement());
}

TEST_F(OracleTypeTest, AttributeLabelsFollowTheSizeRules)
{
    struct Case
    {
        std::vector<CString> row; // name, type, length, precision, scale
        const char* pszLabel;
    };
    // The type is written in lower case and the attribute name stays as it is. A scale of 0 is
    // dropped, giving number(10), while a missing scale next to a precision leaves the comma,
    // giving number(10,). Other types show their length when they have one. The comparison with
    // NUMBER is case sensitive, so "number" loses both figures.
    const Case cases[] = {
        {{"AMOUNT", "NUMBER", "", "10", "2"}, "AMOUNT number(10,2)"},
        {{"AMOUNT", "NUMBER", "", "10", "0"}, "AMOUNT number(10)"},
        {{"AMOUNT", "NUMBER", "", "", ""}, "AMOUNT number"},
        {{"AMOUNT", "NUMBER", "", "10", ""}, "AMOUNT number(10,)"},
        {{"NAME", "VARCHAR2", "30", "", ""}, "NAME varchar2(30)"},
        {{"BORN", "DATE", "", "", ""}, "BORN date"},
        // Only exactly NUMBER takes the precision.
        {{"X", "number", "", "10", "2"}, "X number"},
        {{"HOME", "ADDRESS_T", "", "", ""}, "HOME address_t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ATreeOracleTypeAttributeRoot::AttributeLabel(c.row), c.pszLabel) << c.pszLabel;

    // An attribute is a leaf that never asks the server.
    const CString owner = "APP", name = "NAME";
    ATreeElement* pFolder = AddFolder("ATreeOracleTypeAttributeRoot", "PERSON_T", pSchema);
    ASSERT_NE(pFolder, nullptr);
    standIn.ClearRecord();
    // The node's name is the finished label. Everything it shows was put together by the folder,
    // which is why expanding it needs no statement.
    ATreeElement* pAttribute = AddNode<ATreeOracleTypeAttribute>("NAME varchar2(30)", "APP", pFolder);
    ASSERT_NE(pAttribute, nullptr);
    Expand(pAttribute);
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_TRUE(Children(pAttribute).empty());
    EXPECT_FALSE(pAttribute->HasDummyElement());
}

// ---- Collection types ----

TEST_F(OracleTypeTest, CollectionTypesOpenTheCollectionFormForDoubleClickNewAndAlter)
{
    // With the setting at "0" the double click opens the form; at "1" it could expand the node
    // instead and the first opening would be missing.
    Settings().m_sExpandOnDoubleClick = "0";
    const CString owner = "APP", name = "NAMES_T", element = "VARCHAR2", none;
    // The second node is made with an empty owner for its element type, as a built-in type has
    // none. Either pointer can be null if the insert fails, so each is asserted inside the loop
    // before use.
    ATreeOracleElement* nodes[] = {
        AddNode<ATreeOracleCollectionTypeVArray>("NAMES_T VARRAY(10) OF VARCHAR2"),
        Insert(new ATreeOracleCollectionTypeTable(&owner, &name, &none, &element), pSchema)};
    for (ATreeOracleElement* pNode : nodes)
    {
        ASSERT_NE(pNode, nullptr);
        ObservedForms forms;
        pNode->OnDblclk();
        pNode->OnNewObject();
        pNode->OnAlterObject();
        // All three commands lead to form 29. The last flag is FALSE only for New; double click
        // and Alter both pass TRUE, unlike the Alter of an object type, which passes FALSE.
        EXPECT_EQ(forms.Openings(),
                  (std::vector<FormOpening>{
                      {29, pNode, FALSE, TRUE}, {29, pNode, FALSE, FALSE}, {29, pNode, FALSE, TRUE}}))
            << pNode->GetClassName();
    }
}

TEST_F(OracleTypeTest, ANestedTableExpandsIntoItsElementTypeAndAVArrayIsALeaf)
{
    AddType("PERSON_T", "VALID");
    struct Case
    {
        const char* pszElementOwner;
        const char* pszElement;
        int nImage;
    };
    // A built-in element type has no owner; the dictionary knows no such type: invalid.
    for (const Case& c : {Case{"APP", "PERSON_T", 34}, Case{"", "NUMBER", 58}})
    {
        const CString owner = "APP", name = "LIST_T", elementOwner = c.pszElementOwner,
                      element = c.pszElement;
        // The element's owner and name are handed over when the node is made, so expanding it
        // needs no question about what the element type is.
        auto* pTable = new ATreeOracleCollectionTypeTable(&owner, &name, &elementOwner, &element);
        pTable->SetName("LIST_T TABLE OF " + element);
        pTable = Insert(pTable, pSchema);
        ASSERT_NE(pTable, nullptr);
        EXPECT_TRUE(pTable->HasDummyElement());
        standIn.ClearRecord();
        Expand(pTable);
        const std::vector<ATreeElement*> children = Children(pTable);
        ASSERT_EQ(children.size(), 1u);
        EXPECT_EQ(children[0]->GetClassName(), "ATreeOracleType");
        EXPECT_EQ(Label(children[0]), element);
        EXPECT_EQ(children[0]->GetSchema(), elementOwner);
        EXPECT_EQ(Image(children[0]), c.nImage);
        // The type's status is the only statement.
        EXPECT_EQ(standIn.Statements().size(), 1u);
    }

    ATreeOracleCollectionTypeVArray* pArray = AddNode<ATreeOracleCollectionTypeVArray>("NAMES_T");
    ASSERT_NE(pArray, nullptr);
    EXPECT_FALSE(pArray->HasDummyElement()) << "no expand button while CheckChild is 1";
    EXPECT_EQ(Image(pArray), 61);
}

// ---- The object table ----

TEST_F(OracleTypeTest, AnObjectTableShowsItsTypeAndThenItsEightSubFolders)
{
    AddType("EMP_T", "VALID");
    Sql("INSERT INTO sys.all_object_tables(owner, table_name, table_type_owner, table_type) VALUES ('APP', "
        "'EMP_OT', 'APP', 'EMP_T')");
    // The order matters, since the classes are compared as a sequence. When the type is known, its
    // node goes in front and moves every folder down by one.
    const std::vector<std::string> folders = {
        "ATreeOracleObjectTableColumnRoot",   "ATreeOracleTableConstraintRoot",
        "ATreeOracleTableTriggerRoot",        "ATreeOracleTableIndexRoot",
        "ATreeOracleObjectTableSnapshotLogs", "ATreeOracleGrantMadeRoot",
        "ATreeOracleDependentOnRoot",         "ATreeOracleDependentObjectsRoot"};
    struct Case
    {
        const char* pszTable;
        bool bType; // its type node first
    };
    // A table dropped since its folder listed it: no type, the sub-folders all the same.
    for (const Case& c : {Case{"EMP_OT", true}, Case{"GONE_OT", false}})
    {
        ATreeOracleObjectTable* pTable = AddNode<ATreeOracleObjectTable>(c.pszTable);
        ASSERT_NE(pTable, nullptr);
        EXPECT_TRUE(pTable->HasDummyElement());
        standIn.ClearRecord();
        Expand(pTable);
        ASSERT_FALSE(standIn.Statements().empty());
        // The type is looked up before any child is made. Only the first statement is compared,
        // because the type node and the folders may ask questions of their own afterwards.
        EXPECT_EQ(
            standIn.Statements()[0],
            CString("SELECT table_type_owner, table_type FROM   sys.all_object_tables WHERE  owner      = "
                    "'APP' AND    table_name = '") +
                c.pszTable + "'");
        std::vector<std::string> expected = folders;
        if (c.bType)
            expected.insert(expected.begin(), "ATreeOracleType");
        EXPECT_EQ(Classes(pTable), expected) << c.pszTable;
        const std::vector<ATreeElement*> children = Children(pTable);
        // Asserted before the children are indexed, so that a wrong number of children ends the
        // test and does not lead to a read past the end.
        ASSERT_EQ(children.size(), expected.size());
        if (c.bType)
        {
            // The type's label includes its owner, because an object table may be built on a type
            // from another schema.
            EXPECT_EQ(Label(children[0]), "APP.EMP_T");
            EXPECT_EQ(Image(children[0]), 34);
        }
        // The snapshot logs are fifth in the list of folders, at index 4, or at index 5 when the
        // type node stands in front.
        ATreeElement* pLogs = children[c.bType ? 5 : 4];
        EXPECT_EQ(Label(pLogs), "Snapshot Logs");
        EXPECT_EQ(Image(pLogs), 53);
        EXPECT_EQ(pLogs->GetSchema(), "APP");
        EXPECT_EQ(pLogs->GetObjectName(), c.pszTable);
    }

    // A failed type statement: nothing is made and the table stays unloaded.
    Script("query SELECT table_type_owner*\nerror 942 ORA-00942: table or view does not exist\n");
    // EMP_OT has a row, so the empty node can only come from the refusal. This differs from
    // GONE_OT above: a read that finds no row still gives the folders, while a failed read gives
    // nothing and leaves the node open for another try.
    ATreeOracleObjectTable* pFailed = AddNode<ATreeOracleObjectTable>("EMP_OT");
    ASSERT_NE(pFailed, nullptr);
    Expand(pFailed);
    EXPECT_TRUE(Children(pFailed).empty());
    EXPECT_FALSE(pFailed->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTypeTest, SnapshotLogsAreAlwaysSoLabelledAndListNothing)
{
    const CString owner = "APP", name = "EMP_OT";
    auto* pLogs = new ATreeOracleObjectTableSnapshotLogs(&owner, &name);
    // The given name must have no effect. The label is fixed by the class, whatever a caller or a
    // saved project passes in.
    pLogs->SetName("ANYTHING");
    pLogs = Insert(pLogs, pSchema);
    ASSERT_NE(pLogs, nullptr);
    EXPECT_EQ(Label(pLogs), "Snapshot Logs");
    EXPECT_EQ(pLogs->GetElementType(), 159);
    EXPECT_EQ(pLogs->GetMultiSelectCommands(), 1024);
    EXPECT_FALSE(pLogs->HasDummyElement()) << "no expand button while CheckChild is 1";
    EXPECT_EQ(RowEntries(RightClickMenu(pLogs)), std::vector<std::string>{});
    standIn.ClearRecord();
    Expand(pLogs);
    // No count when inserted, no button, and no statement on expansion: the folder is a fixed leaf
    // of the object table.
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_TRUE(Children(pLogs).empty());
    ATreeElement* pClone = pLogs->Clone(WorkBar()->GetProjectElement(), pLogs->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    // The clone is checked with Find because its label may carry more than the fixed text once it
    // stands under the project.
    EXPECT_NE(Label(pClone).Find("Snapshot Logs"), -1) << Label(pClone);
}
