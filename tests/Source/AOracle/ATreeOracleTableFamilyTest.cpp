// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the table family's folders and nodes against the stand-in OCI in the started program,
// beyond their blocks and class facts: the index folder's choice between sys.dba_indexes and
// sys.all_indexes and its children's images; the trigger folder's labels, images and failing
// lookups; the view's image, its text handed to the view form whole, a view the dictionary does not
// list, Alter opening the form whatever a double click does, New; the synonym's target of each kind
// and its drops; the cluster's truncate and drop.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleCluster.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleIndex.h"
#include "AOracle/ATreeOracleIndexRoot.h"
#include "AOracle/ATreeOracleSynonym.h"
#include "AOracle/ATreeOracleTrigger.h"
#include "AOracle/ATreeOracleTriggerRoot.h"
#include "AOracle/ATreeOracleView.h"

#include "ui/MessageBoxTestHooks.h"

#include <string>
#include <vector>

namespace
{
// Folders and nodes are inserted below pSchema, and statements run against standIn, which records
// them. Tests therefore clear that record just before the step they measure, so that a statement
// comparison covers this step alone.
class OracleTableFamilyTest : public OracleSchemaNodeTest
{
protected:
    // T needs a constructor that takes the address of the owner's name. The result is whatever
    // Insert returns, so callers assert that it is not null before they use it.
    template <class T> T* AddFolder()
    {
        const CString owner = "APP";
        return Insert(new T(&owner), pSchema);
    }
    // The boxes shown while fn runs ("title: text"), a question answered Yes.
    template <class F> std::vector<std::string> Boxes(F fn)
    {
        std::vector<std::string> texts;
        // The hook does not pass boxes on to the one it replaces, so a box shown inside fn appears
        // in the returned list and nowhere else.
        const AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR lpszTitle, UINT nType)
            {
                texts.emplace_back(std::string(lpszTitle) + ": " + lpszText);
                // The low four bits of a message box type hold its button set, while icon and
                // default button flags lie above them. MB_YESNO | MB_ICONQUESTION is 0x24, for
                // instance, and the mask leaves 4, which is MB_YESNO. Without the mask a question
                // with an icon would be answered IDOK.
                const UINT nButtons = nType & 0x0F;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDYES : IDOK;
            });
        fn();
        // The hook refers to the local texts, so the previous one has to be back in place before
        // this function returns.
        AfxSetMessageBoxHook(previous);
        return texts;
    }
};
} // namespace

// ---- Indexes ----

TEST_F(OracleTableFamilyTest, IndexFolderReadsTheDbaViewOnlyAfterItsTestSucceeded)
{
    // One row for each index type the image check needs. I2 is also the one index that is not
    // unique, which gives it a different label.
    Sql("INSERT INTO sys.all_indexes(owner, index_name, uniqueness, table_owner, table_name, index_type) "
        "VALUES"
        " ('APP', 'I1', 'UNIQUE', 'APP', 'EMP', 'NORMAL'), ('APP', 'I2', 'NONUNIQUE', 'APP', 'EMP', "
        "'CLUSTER'),"
        " ('APP', 'I3', 'UNIQUE', 'APP', 'EMP', 'IOT - TOP')");
    // Both views now hold the same rows, so the count and the labels look alike whichever view was
    // read. Only the recorded statements can tell the two apart.
    Sql("INSERT INTO sys.dba_indexes SELECT * FROM sys.all_indexes");
    // The statements are compared character by character, so the double blanks and the blank at
    // the end belong to the expectation.
    const CString dbaCount = "SELECT COUNT(1) FROM   sys.dba_indexes WHERE  owner = 'APP' ";
    const CString allCount = "SELECT COUNT(1) FROM   sys.all_indexes WHERE  owner = 'APP' ";
    const CString allList =
        "SELECT index_name,        uniqueness,        table_owner,        table_name,      "
        "   index_type FROM   sys.all_indexes WHERE  owner = 'APP' ORDER BY index_name";

    // A login that may not read sys.dba_indexes counts and lists through sys.all_indexes.
    Script(
        "query SELECT COUNT(1) FROM sys.dba_indexes*\nerror 942 ORA-00942: table or view does not exist\n");
    // Cleared before the folder is inserted, not after, because the counts already run during the
    // insertion.
    standIn.ClearRecord();
    auto* pFolder = AddFolder<ATreeOracleIndexRoot>();
    ASSERT_NE(pFolder, nullptr);
    EXPECT_FALSE(pFolder->IsDbaMode());
    // The order counts too: the refused statement comes first, then its replacement. A folder that
    // went straight to sys.all_indexes would show the same label but fail here.
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{dbaCount, allCount}));
    EXPECT_EQ(Label(pFolder), "Indexes [3]");
    // With the counts out of the record, the next comparison also shows that expanding runs the
    // list alone and does not count again.
    standIn.ClearRecord();
    Expand(pFolder);
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{allList}));
    // A unique index adds "(Unique)" to its label. Any other adds nothing between the two blanks,
    // which is why I2 is followed by two of them.
    EXPECT_EQ(ChildTexts(pFolder), (std::vector<std::string>{"I1 (Unique) on APP.EMP", "I2  on APP.EMP",
                                                             "I3 (Unique) on APP.EMP"}));
    // The images follow the index type.
    std::vector<int> images;
    for (ATreeElement* pChild : Children(pFolder))
        images.push_back(Image(pChild));
    // In the order of the names: NORMAL gives 11, CLUSTER 80 and IOT - TOP 81. Uniqueness plays no
    // part, since I1 and I3 are both unique and still differ.
    EXPECT_EQ(images, (std::vector<int>{11, 80, 81}));
    EXPECT_EQ(dynamic_cast<ATreeOracleIndex*>(Children(pFolder)[1])->GetIndexType(), "CLUSTER");

    // With CheckChild "0" no count runs, so no test either: the list reads sys.all_indexes even
    // for a login that may read sys.dba_indexes.
    Script("");
    // The refusal scripted above has been replaced by an empty script, so what the folder reads
    // from here on cannot be put down to an error from sys.dba_indexes.
    Settings().m_sCheckChild = "0";
    standIn.ClearRecord();
    auto* pUncounted = AddFolder<ATreeOracleIndexRoot>();
    ASSERT_NE(pUncounted, nullptr);
    EXPECT_TRUE(standIn.Statements().empty());
    // Without a count the folder cannot know whether it has children, so it carries a placeholder
    // that lets it be expanded.
    EXPECT_TRUE(pUncounted->HasDummyElement());
    Expand(pUncounted);
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{allList}));
    EXPECT_EQ(Children(pUncounted).size(), 3u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Triggers ----

TEST_F(OracleTableFamilyTest, TriggerLabelsNameTheKindOfTheirTableAndImagesFollowStatusAndValidity)
{
    // The four rows pair each status with each validity: T1 enabled and valid, T2 enabled and
    // invalid, T3 disabled and valid, T4 disabled and invalid. T3 has no table name, as a trigger
    // on a schema's event has none.
    Sql("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
        "table_name,"
        " status) VALUES ('APP', 'T1', 'BEFORE EACH ROW', 'INSERT OR UPDATE', 'APP', 'EMP', 'ENABLED'),"
        " ('APP', 'T2', 'INSTEAD OF', 'DELETE', 'APP', 'EMP_V', 'ENABLED'),"
        " ('APP', 'T3', 'AFTER EVENT', 'LOGON', 'APP', NULL, 'DISABLED'),"
        " ('APP', 'T4', 'AFTER STATEMENT', 'UPDATE', 'APP', 'EMP', 'DISABLED')");
    // These rows serve two purposes. Those of type TRIGGER give the validity of the triggers
    // themselves, and those of EMP and EMP_V give the word Table or View in the labels.
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('APP', 'T1', 'TRIGGER', 'VALID'), ('APP', 'T2', 'TRIGGER', 'INVALID'), ('APP', 'T3', 'TRIGGER', "
        "'VALID'),"
        " ('APP', 'T4', 'TRIGGER', 'INVALID'), ('APP', 'EMP', 'TABLE', 'VALID'), ('APP', 'EMP_V', 'VIEW', "
        "'VALID')");
    auto* pFolder = AddFolder<ATreeOracleTriggerRoot>();
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Label(pFolder), "Triggers [4]");
    Expand(pFolder);
    // Type and event are shown in lower case. For T3 the missing table name turns the target into
    // "Schema" followed by the table owner, where the others show kind, owner and name.
    EXPECT_EQ(ChildTexts(pFolder),
              (std::vector<std::string>{"T1 (before each row - insert or update) on Table APP.EMP",
                                        "T2 (instead of - delete) on View APP.EMP_V",
                                        "T3 (after event - logon) on Schema APP",
                                        "T4 (after statement - update) on Table APP.EMP"}));
    std::vector<int> images;
    std::vector<std::string> texts;
    for (ATreeElement* pChild : Children(pFolder))
    {
        auto* pTrigger = dynamic_cast<ATreeOracleTrigger*>(pChild);
        ASSERT_NE(pTrigger, nullptr);
        images.push_back(Image(pTrigger));
        texts.emplace_back((pTrigger->GetStatus() + " " + pTrigger->GetValidText()).GetString());
        EXPECT_EQ(pTrigger->IsValidFlag(), pTrigger->GetValidText() == "VALID");
        EXPECT_EQ(pTrigger->GetExtraName(), "APP");
    }
    // Both properties count: from T1, losing validity changes 10 to 48 and losing the enabled
    // status changes it to 90, while T4, which lacks both, has 100.
    EXPECT_EQ(images, (std::vector<int>{10, 48, 90, 100}));
    EXPECT_EQ(texts, (std::vector<std::string>{"ENABLED VALID", "ENABLED INVALID", "DISABLED VALID",
                                               "DISABLED INVALID"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableFamilyTest, AFailingKindLookupIsShownOncePerExpansionAndTheKindStaysTable)
{
    // Three triggers on one view, so that a box for each failed lookup would show up as three
    // boxes instead of one.
    Sql("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
        "table_name,"
        " status) VALUES ('APP', 'T1', 'BEFORE EACH ROW', 'INSERT', 'APP', 'EMP_V', 'ENABLED'),"
        " ('APP', 'T2', 'BEFORE EACH ROW', 'INSERT', 'APP', 'EMP_V', 'ENABLED'),"
        " ('APP', 'T3', 'BEFORE EACH ROW', 'INSERT', 'APP', 'EMP_V', 'ENABLED')");
    // EMP_V is listed as a view. The "Table" in the labels below can therefore only come from the
    // fallback, not from a lookup that went through after all.
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('APP', 'T1', 'TRIGGER', 'VALID'), ('APP', 'T2', 'TRIGGER', 'VALID'), ('APP', 'T3', 'TRIGGER', "
        "'VALID'),"
        " ('APP', 'EMP_V', 'VIEW', 'VALID')");
    Script("query SELECT object_type FROM*\nerror 1031 ORA-01031: insufficient privileges\n");
    auto* pFolder = AddFolder<ATreeOracleTriggerRoot>();
    ASSERT_NE(pFolder, nullptr);
    const std::vector<std::string> shown = Boxes([&] { Expand(pFolder); });
    // The failure does not stop the expansion: the box appears once and all three triggers are
    // still listed.
    EXPECT_EQ(shown, (std::vector<std::string>{"TarvikSQL Error: ORA-01031: insufficient privileges"}));
    EXPECT_EQ(ChildTexts(pFolder),
              (std::vector<std::string>{"T1 (before each row - insert) on Table APP.EMP_V",
                                        "T2 (before each row - insert) on Table APP.EMP_V",
                                        "T3 (before each row - insert) on Table APP.EMP_V"}));
    // The next expansion shows its first failure again.
    const std::vector<std::string> again = Boxes([&] { pFolder->RefreshNode(); });
    // The scripted error is still in force during the refresh. One box, not none, shows that the
    // memory of a shown failure lasts for one expansion and not for the life of the folder.
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(Children(pFolder).size(), 3u);
}

TEST_F(OracleTableFamilyTest, NewViewAndNewTriggerSetTheOracleSyntaxBeforeTheirForms)
{
    auto* pViews = AddFolder<ATreeOracleViewRoot>();
    auto* pTriggers = AddFolder<ATreeOracleTriggerRoot>();
    ASSERT_NE(pViews, nullptr);
    ASSERT_NE(pTriggers, nullptr);
    struct Case
    {
        ATreeElement* pFolder;
        int nTemplate;
    };
    for (const Case& c : {Case{pViews, 25}, Case{pTriggers, 23}})
    {
        // Syntax and alter mode start with values the command must not leave behind, -1 and TRUE.
        // The checks below would otherwise pass if New set nothing, or if the second round merely
        // found what the first had set.
        m_pApp->SetNewViewSyntax(-1);
        m_pApp->SetAlterMode(TRUE);
        // Created anew in each round, so the openings compared below belong to this folder alone.
        ObservedForms forms;
        c.pFolder->OnNewObject();
        // The last value is FALSE for New. The openings through Alter object and a double click,
        // tested further down, have TRUE there.
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{c.nTemplate, c.pFolder, FALSE, FALSE}}));
        EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
        EXPECT_FALSE(m_pApp->GetAlterMode());
    }
}

// ---- Views ----

TEST_F(OracleTableFamilyTest, ViewsShowWhetherTheyAreValid)
{
    // The view rows carry no status. It comes from the rows of sys.all_objects inserted next,
    // matched by owner and name.
    Sql("INSERT INTO sys.all_views(owner, view_name) VALUES ('APP', 'V1'), ('APP', 'V2')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('APP', 'V1', 'VIEW', 'VALID'), ('APP', 'V2', 'VIEW', 'INVALID')");
    auto* pFolder = AddFolder<ATreeOracleViewRoot>();
    ASSERT_NE(pFolder, nullptr);
    Expand(pFolder);
    const std::vector<ATreeElement*> views = Children(pFolder);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(Image(views[0]), 13);
    EXPECT_EQ(Image(views[1]), 45);
    EXPECT_TRUE(views[0]->IsValidFlag());
    EXPECT_FALSE(views[1]->IsValidFlag());
    // A flag of FALSE could also mean that no status was ever read. This check makes sure that V2
    // counts as invalid because its row says so.
    EXPECT_TRUE(views[1]->IsValidKnown());
    // Setting the state on the node changes its image from 45 to 13 at once, although the
    // dictionary still lists V2 as INVALID.
    views[1]->SetValidImage(TRUE);
    EXPECT_EQ(Image(views[1]), 13);
}

TEST_F(OracleTableFamilyTest, DoubleClickHandsTheViewsWholeTextToTheViewForm)
{
    // Longer than a piece and than a column's buffer.
    std::string text = "SELECT ";
    // Both "SELECT " and "ename, " have 7 characters, so the loop stops at 7 * 1286 = 9002. The
    // ending adds 14, which makes 9016 characters in all.
    while (text.size() < 9000)
        text += "ename, ";
    text += "empno FROM emp";
    // The view is called V'1. Its apostrophe is doubled here for the literal, and the statement
    // expected below must double it as well, or the name would end the literal early.
    Sql(CString("INSERT INTO sys.all_views(owner, view_name, text) VALUES ('APP', 'V''1', '") + text.c_str() +
        "')");
    ATreeOracleView* pView = AddNode<ATreeOracleView>("V'1");
    ASSERT_NE(pView, nullptr);
    // With "0" a double click opens the form. With "1" it would expand the view and the first
    // round would find no opening.
    Settings().m_sExpandOnDoubleClick = "0";
    for (const bool bAlter : {false, true})
    {
        // Text, syntax and alter mode are reset in each round, so that the second cannot pass on
        // what the first one left behind.
        m_pApp->SetPendingSql("");
        m_pApp->SetNewViewSyntax(-1);
        m_pApp->SetAlterMode(FALSE);
        ObservedForms forms;
        standIn.ClearRecord();
        if (bAlter)
            pView->OnAlterObject();
        else
            pView->OnDblclk();
        // Double click and Alter object take the same path to the text: a single read, with the
        // owner and the name as conditions.
        EXPECT_EQ(standIn.Statements(),
                  (std::vector<CString>{
                      "SELECT text FROM   sys.all_views WHERE  owner = 'APP' AND    view_name = 'V''1'"}));
        EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{25, pView, FALSE, TRUE}})) << bAlter;
        // The whole string is compared, not its length or its beginning, so a piece that is lost,
        // repeated or cut off at the end is noticed.
        EXPECT_EQ(std::string(m_pApp->GetPendingSql(FALSE).GetString()), text) << bAlter;
        EXPECT_EQ(m_pApp->GetNewViewSyntax(), 2);
        EXPECT_TRUE(m_pApp->GetAlterMode());
    }

    // New opens the empty form: nothing pending.
    m_pApp->SetPendingSql("");
    ObservedForms forms;
    pView->OnNewObject();
    EXPECT_EQ(forms.Openings(), (std::vector<FormOpening>{{25, pView, FALSE, FALSE}}));
    EXPECT_TRUE(m_pApp->GetPendingSql(FALSE).IsEmpty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// With the delivered ExpandOnDoubleClick "1", Alter object on a view only expanded it: Alter
// opens the view's form whatever the preference says, while a double click follows it.
TEST_F(OracleTableFamilyTest, AlterObjectOpensTheViewsFormWhereADoubleClickFollowsThePreference)
{
    Sql("INSERT INTO sys.all_views(owner, view_name, text) VALUES ('APP', 'V1', 'SELECT 1 FROM dual')");
    ATreeOracleView* pView = AddNode<ATreeOracleView>("V1");
    ASSERT_NE(pView, nullptr);
    const FormOpening viewForm{25, pView, FALSE, TRUE};
    // Asks the tree control itself for the item's state, since what matters is whether the view is
    // open on the screen.
    const auto expanded = [&]
    { return (Tree()->GetItemState(pView->GetTreeItem(), TVIS_EXPANDED) & TVIS_EXPANDED) != 0; };
    for (const char* pszExpand : {"1", "0"})
    {
        const bool bExpands = std::string(pszExpand) == "1";
        Settings().m_sExpandOnDoubleClick = pszExpand;
        {
            // The command as the menu and the toolbar give it, on the focused view.
            ObservedForms forms;
            // Emptied in each round, because both rounds expect the same text and the second would
            // otherwise pass on the first one's.
            m_pApp->SetPendingSql("");
            Focus(pView);
            // Whether the command is enabled depends on the focused node, so the focus has to be
            // set first. Sending a command that is disabled would prove nothing about the menu or
            // the toolbar.
            ASSERT_TRUE(Main()->IsCommandEnabled(32844));
            Main()->SendMessage(WM_COMMAND, 32844);
            EXPECT_EQ(forms.Openings(), std::vector<FormOpening>{viewForm}) << pszExpand;
            EXPECT_EQ(m_pApp->GetPendingSql(FALSE), "SELECT 1 FROM dual") << pszExpand;
            EXPECT_FALSE(expanded()) << pszExpand;
            EXPECT_FALSE(pView->IsDoubleClicked()) << pszExpand << ": the next expansion is not refused";
        }
        {
            ObservedForms forms;
            DoubleClick(pView);
            // With "1" the list stays empty because the double click expands the view. With "0" it
            // holds the same opening that Alter object gave.
            EXPECT_EQ(forms.Openings(),
                      bExpands ? std::vector<FormOpening>{} : std::vector<FormOpening>{viewForm})
                << pszExpand;
            EXPECT_EQ(expanded(), bExpands) << pszExpand;
        }
        // The first round leaves the view expanded by its double click. Without collapsing it, the
        // second would find it open and its checks for a closed view would fail.
        Tree()->Expand(pView->GetTreeItem(), TVE_COLLAPSE);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableFamilyTest, AViewWhoseTextCannotBeReadOpensNoForm)
{
    // No row is inserted for this name, so the read itself succeeds and finds nothing. This is the
    // case that gets a box, unlike the refused read further down.
    ATreeOracleView* pGone = AddNode<ATreeOracleView>("GONE");
    ASSERT_NE(pGone, nullptr);
    Settings().m_sExpandOnDoubleClick = "0";
    {
        // Not listed: a box says so.
        ObservedForms forms;
        const std::vector<std::string> shown = Boxes([&] { pGone->OnDblclk(); });
        EXPECT_EQ(shown, (std::vector<std::string>{
                             "TarvikSQL Information: Unable to retrieve source for View : [APP.GONE]"}));
        EXPECT_TRUE(forms.Openings().empty());
    }
    {
        // Refused: the server's text goes to the trace only.
        Script("query SELECT text FROM*\nerror 942 ORA-00942: table or view does not exist\n");
        ObservedForms forms;
        const std::vector<std::string> shown = Boxes([&] { pGone->OnAlterObject(); });
        // An error from the server and an empty result are told apart: here there is no box at
        // all, not even the one about the missing source.
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(forms.Openings().empty());
    }
}

// ---- Synonyms ----

TEST_F(OracleTableFamilyTest, ASynonymExpandsIntoTheNodeOfItsTargetThenItsDependents)
{
    // One target type per case. bValidity says whether the target's node is expected to take over
    // the status of its row.
    struct Case
    {
        const char* pszType;
        const char* pszClass; // the target's node, as far as its class is part of the tree
        const char* pszStatus;
        bool bValidity;
    };
    // TABLE and SEQUENCE are INVALID on purpose: their nodes must still count as valid, which
    // shows that the status is ignored for them. FUNCTION is the valid counterpart among the types
    // that follow it. TYPE names no class and so always takes the branch with the error text.
    const Case cases[] = {
        {"TABLE", "ATreeOracleTable", "INVALID", false},
        {"SEQUENCE", "ATreeOracleSequence", "INVALID", false},
        {"PROCEDURE", "ATreeOracleProcedure", "INVALID", true},
        {"FUNCTION", "ATreeOracleFunction", "VALID", true},
        {"PACKAGE", "ATreeOraclePackage", "INVALID", true},
        {"VIEW", "ATreeOracleView", "INVALID", true},
        {"TYPE", nullptr, "VALID", false},
    };
    int nCase = 0;
    for (const Case& c : cases)
    {
        // Each case has names of its own, S1 with X1 up to S7 with X7. The targets belong to ZED
        // and the synonyms to APP, so a node that carries the wrong one of the two is noticed.
        const CString name = CString("S") + std::to_string(++nCase).c_str();
        const CString target = CString("X") + std::to_string(nCase).c_str();
        Sql("INSERT INTO sys.all_synonyms(owner, synonym_name, table_owner, table_name) VALUES ('APP', '" +
            name + "', 'ZED', '" + target + "')");
        Sql(CString("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('ZED', '") +
            target + "', '" + c.pszType + "', '" + c.pszStatus + "')");
        ATreeOracleSynonym* pSynonym = AddNode<ATreeOracleSynonym>(name);
        ASSERT_NE(pSynonym, nullptr);
        EXPECT_TRUE(pSynonym->HasDummyElement());
        Expand(pSynonym);
        CRuntimeClass* pClass = nullptr;
        // The lookup is skipped for a null class name. Otherwise its answer decides which of the
        // two outcomes below is expected, so the test follows the classes that are registered.
        const bool bNode = c.pszClass && AClassRegistrar::LookupNodeClass(c.pszClass, pClass);
        const std::vector<ATreeElement*> children = Children(pSynonym);
        if (bNode)
        {
            ASSERT_EQ(children.size(), 2u) << c.pszType;
            EXPECT_EQ(children[0]->GetClassName(), c.pszClass);
            EXPECT_EQ(Label(children[0]), "ZED." + target);
            EXPECT_EQ(children[0]->GetSchema(), "ZED");
            EXPECT_EQ(children[0]->GetObjectName(), target);
            // For TABLE, bValidity is false and the flag must be set despite INVALID. For VIEW
            // with INVALID both sides of the "or" are false, so the flag must be clear.
            EXPECT_EQ(children[0]->IsValidFlag() != 0, !c.bValidity || std::string(c.pszStatus) == "VALID")
                << c.pszType;
        }
        else
        {
            // The error text is an item of the tree without a node behind it. Children therefore
            // counts the dependents folder alone, while ChildTexts has the error text in front of
            // it.
            ASSERT_EQ(children.size(), 1u) << c.pszType;
            EXPECT_EQ(ChildTexts(pSynonym).front(), std::string("Error loading tree element ") + c.pszType +
                                                        " = ZED." + target.GetString());
        }
        // The dependents folder comes last in both outcomes and carries the synonym's own schema
        // and name, not those of the target.
        EXPECT_EQ(children.back()->GetClassName(), "ATreeOracleDependentObjectsRoot");
        EXPECT_EQ(children.back()->GetSchema(), "APP");
        EXPECT_EQ(children.back()->GetObjectName(), name);
    }

    // A package's body never stands in for the package; a target the dictionary lacks leaves the
    // dependents only.
    Sql("INSERT INTO sys.all_synonyms(owner, synonym_name, table_owner, table_name) VALUES"
        " ('APP', 'PK', 'ZED', 'K'), ('APP', 'MISSING', 'ZED', 'NONE')");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('ZED', 'K', 'PACKAGE', 'VALID'), ('ZED', 'K', 'PACKAGE BODY', 'VALID')");
    ATreeOracleSynonym* pPackage = AddNode<ATreeOracleSynonym>("PK");
    ASSERT_NE(pPackage, nullptr);
    // Cleared after the node was inserted, so that the record holds the expansion's lookup of the
    // target.
    standIn.ClearRecord();
    Expand(pPackage);
    ASSERT_EQ(OwnStatements().size(), 1u);
    EXPECT_NE(OwnStatements()[0].Find("NOT IN ('PACKAGE BODY', 'TYPE BODY')"), -1);
    // Two items, the target and the dependents, whether the package has a node or an error text.
    EXPECT_EQ(ChildTexts(pPackage).size(), 2u);
    EXPECT_EQ(ChildTexts(pPackage).front().find("PACKAGE BODY"), std::string::npos);
    ATreeOracleSynonym* pMissing = AddNode<ATreeOracleSynonym>("MISSING");
    ASSERT_NE(pMissing, nullptr);
    Expand(pMissing);
    // ZED.NONE has no row in sys.all_objects. The single text checked next shows that no error
    // line is left for it either, which the node classes alone would not reveal.
    EXPECT_EQ(Classes(pMissing), (std::vector<std::string>{"ATreeOracleDependentObjectsRoot"}));
    EXPECT_EQ(ChildTexts(pMissing).size(), 1u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableFamilyTest, ASynonymDropsPrivatelyUnlessItsSchemaIsExactlyPublic)
{
    struct Case
    {
        const char* pszOwner;
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
    };
    // In the statements a name is quoted when it has a blank or lower case letters, such as "my
    // syn" or "Syn", while SYN stays bare. The messages show the names as they are stored, without
    // quotes.
    const Case cases[] = {
        {"APP", "SYN", "DROP SYNONYM APP.SYN", "Synonym APP.SYN has been dropped"},
        {"PUBLIC", "SYN", "DROP PUBLIC SYNONYM SYN", "Synonym PUBLIC.SYN has been dropped"},
        {"PUBLIC", "my syn", "DROP PUBLIC SYNONYM \"my syn\"", "Synonym PUBLIC.my syn has been dropped"},
        // A user named "public" drops its own synonym, never the public one.
        {"public", "SYN", "DROP SYNONYM \"public\".SYN", "Synonym public.SYN has been dropped"},
        {"my app", "Syn", "DROP SYNONYM \"my app\".\"Syn\"", "Synonym my app.Syn has been dropped"},
    };
    for (const Case& c : cases)
    {
        ATreeOracleSynonym* pSynonym = AddNode<ATreeOracleSynonym>(c.pszName, c.pszOwner);
        ASSERT_NE(pSynonym, nullptr);
        standIn.ClearRecord();
        EXPECT_TRUE(pSynonym->OnDropObject()) << c.pszStatement;
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszStatement}));
        // Output keeps what earlier rounds wrote. The search still proves something for this
        // round, because no two cases share a message.
        EXPECT_NE(Output().Find(c.pszMessage), -1) << Output();
        WorkBar()->RemoveElement(pSynonym, TRUE, FALSE);
    }
    // A refused public drop writes the server's text only.
    Script("statement DROP PUBLIC SYNONYM*\nerror 1031 ORA-01031: insufficient privileges\n");
    ATreeOracleSynonym* pPublic = AddNode<ATreeOracleSynonym>("SYN", "PUBLIC");
    ASSERT_NE(pPublic, nullptr);
    // The rounds above have already written "dropped", so the output's length is noted here and
    // the checks look at what was added after it.
    const CString before = Output();
    EXPECT_FALSE(pPublic->OnDropObject());
    const CString written = Output().Mid(before.GetLength());
    EXPECT_NE(written.Find("ORA-01031"), -1) << written;
    EXPECT_EQ(written.Find("dropped"), -1) << written;
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Clusters ----

TEST_F(OracleTableFamilyTest, AClusterTruncatesAndDropsWithItsNamesQuotedAsTheStatementCarriesThem)
{
    // Statement and message of both actions are kept separately, because the two messages treat a
    // quoted name differently.
    struct Case
    {
        const char* pszName;
        const char* pszTruncate;
        const char* pszTruncated;
        const char* pszDrop;
        const char* pszDropped;
    };
    const Case cases[] = {
        {"EMP_DEPT", "TRUNCATE CLUSTER APP.EMP_DEPT", "Cluster APP.EMP_DEPT has been truncated",
         "DROP CLUSTER APP.EMP_DEPT", "Cluster APP.EMP_DEPT has been dropped"},
        // The truncate message shows the name as the statement carries it, the drop's as stored.
        {"Emp_Dept", "TRUNCATE CLUSTER APP.\"Emp_Dept\"", "Cluster APP.\"Emp_Dept\" has been truncated",
         "DROP CLUSTER APP.\"Emp_Dept\"", "Cluster APP.Emp_Dept has been dropped"},
    };
    for (const Case& c : cases)
    {
        ATreeOracleCluster* pCluster = AddNode<ATreeOracleCluster>(c.pszName);
        ASSERT_NE(pCluster, nullptr);
        standIn.ClearRecord();
        // FALSE even though the truncate succeeded, and the refused one below returns FALSE too.
        // Success shows in the message, not in the return value.
        EXPECT_FALSE(pCluster->OnTruncateObject());
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszTruncate}));
        EXPECT_NE(Output().Find(c.pszTruncated), -1) << Output();
        EXPECT_NE(WorkBar()->FindElement(pCluster), nullptr) << "the node stays";
        // Cleared between the two actions, or the drop's comparison would also find the truncate.
        standIn.ClearRecord();
        EXPECT_TRUE(pCluster->OnDropObject());
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszDrop}));
        EXPECT_NE(Output().Find(c.pszDropped), -1) << Output();
        // The node is still there after a successful drop, so the test takes it out itself before
        // the next case.
        WorkBar()->RemoveElement(pCluster, TRUE, FALSE);
    }
    // A refused truncate writes the server's text.
    Script("statement TRUNCATE CLUSTER*\nerror 942 ORA-00942: table or view does not exist\n");
    ATreeOracleCluster* pCluster = AddNode<ATreeOracleCluster>("C1");
    ASSERT_NE(pCluster, nullptr);
    // Successful rounds have written "truncated" before, so only the text added after this point
    // can show that the refused one did not.
    const CString before = Output();
    EXPECT_FALSE(pCluster->OnTruncateObject());
    const CString written = Output().Mid(before.GetLength());
    EXPECT_NE(written.Find("ORA-00942"), -1) << written;
    EXPECT_EQ(written.Find("truncated"), -1) << written;
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableFamilyTest, OnlyAClusterEnablesTruncateAndTheMainFramesCommandAsksFirst)
{
    ATreeOracleCluster* pCluster = AddNode<ATreeOracleCluster>("EMP_DEPT");
    ASSERT_NE(pCluster, nullptr);
    Focus(pCluster);
    // The same command number is sent as WM_COMMAND below. Moving the focus to the schema and back
    // shows that its state follows the focused node in both directions.
    EXPECT_TRUE(Main()->IsCommandEnabled(8870));
    Focus(pSchema);
    EXPECT_FALSE(Main()->IsCommandEnabled(8870)) << "cleared with the other node commands";

    Focus(pCluster);
    standIn.ClearRecord();
    // Boxes answers the question with Yes, so the command goes on to the truncate. The single
    // entry also shows that no second box follows.
    const std::vector<std::string> asked = Boxes([&] { Main()->SendMessage(WM_COMMAND, 8870); });
    ASSERT_EQ(asked.size(), 1u);
    // The question names the cluster without its owner, whereas the statement that follows carries
    // both.
    EXPECT_NE(asked[0].find("Are you sure, you want to truncate the object EMP_DEPT ?"), std::string::npos)
        << asked[0];
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"TRUNCATE CLUSTER APP.EMP_DEPT"}));

    // A leaf: expanding takes the placeholder (there with CheckChild "0") and makes nothing.
    Settings().m_sCheckChild = "0";
    // Inserted after the setting was changed, because the placeholder is already there right after
    // the insertion, before anything is expanded.
    ATreeOracleCluster* pOther = AddNode<ATreeOracleCluster>("C2");
    ASSERT_NE(pOther, nullptr);
    EXPECT_TRUE(pOther->HasDummyElement());
    Expand(pOther);
    EXPECT_FALSE(pOther->HasDummyElement());
    EXPECT_TRUE(ChildTexts(pOther).empty());
}
