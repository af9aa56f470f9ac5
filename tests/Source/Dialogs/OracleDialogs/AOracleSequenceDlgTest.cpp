// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the sequence form against the stand-in OCI: the create mode's defaults, the Show DDL
// page, a save that runs the statement, reloads in alter mode and reports; the ALTER text against
// the limits loaded last; the cache switch; the schema refilling the sequence list; a failing
// statement that keeps the form as it was.
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"

#include "OracleFormTest.h"

#include "ui/CDocument.h"

namespace
{
using Dlg = AOracleSequenceDlg;

// The tests prepare the dictionary or script an answer, open the form through OpenSequence, work
// its controls and then read three results: control texts, recorded statements and output lines.
// Rows are added before the form opens because its lists are filled from them. ClearRecord comes
// right before Save where the statements are checked, so that index 0 is the statement of that
// save. As DDL changes no row, whatever a reload shows is the prepared row and not the values just
// typed.
class AOracleSequenceDlgTest : public OracleFormTest
{
protected:
    Dlg* OpenSequence(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleSequenceTemplate, bAlter, name);
    }
};
} // namespace

TEST_F(AOracleSequenceDlgTest, CreateShowsTheDefaultsSavesReloadsAndReports)
{
    // The stand-in runs no DDL: the row the reload finds is there beforehand.
    dictionary.AddSequence("SCOTT", "S1", "1", "999", "1", "N", "N", "0", "1");
    // A rejected row would otherwise show up much later as a puzzling mismatch in the form, so the
    // test stops here.
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenSequence(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_START_WITH)), "1");
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CACHE)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_CACHE_SIZE)->IsWindowEnabled());
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_SCHEMA)->IsWindowEnabled());
    const std::vector<std::string> users = Items(pForm->GetDlgItem(Dlg::IDC_SCHEMA));
    EXPECT_NE(std::find(users.begin(), users.end(), "PUBLIC"), users.end());
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_SEQUENCE)), (std::vector<std::string>{"S1"}))
        << "no <none> item";

    // The typed name equals the prepared row's name; with another name the reload after the save
    // would find nothing.
    pForm->GetDlgItem(Dlg::IDC_SEQUENCE)->SetWindowText("S1");
    pForm->GetDlgItem(Dlg::IDC_INCREMENT)->SetWindowText("1");
    // The page puts each clause on its own line behind two tabs. The text also ends with a
    // separator, which gives the last entry holding just tabs; the statement sent below has the
    // same clauses with single blanks and one blank at its end.
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"CREATE SEQUENCE SCOTT.S1", "\t\tINCREMENT BY 1",
                                                   "\t\tSTART WITH 1", "\t\tNOMAXVALUE", "\t\tNOMINVALUE",
                                                   "\t\tNOCYCLE", "\t\tNOCACHE", "\t\tNOORDER", "\t\t"}));
    standIn.ClearRecord();
    Save();
    const std::vector<std::string> statements = Statements();
    // The exact count holds because the reload's queries are not among Statements(): the CREATE
    // and its commit are the whole list.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0],
              "CREATE SEQUENCE SCOTT.S1 INCREMENT BY 1 START WITH 1 NOMAXVALUE NOMINVALUE NOCYCLE "
              "NOCACHE NOORDER ");
    EXPECT_EQ(statements[1], "commit");
    EXPECT_EQ(OutputLines().back(), "Sequence SCOTT.S1 has been created.");
    EXPECT_TRUE(pForm->IsExistingObject()) << "the reload puts the form into alter mode";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_SEQUENCE)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_SCHEMA)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_START_WITH)->IsWindowEnabled());
    // The statement said NOMAXVALUE, yet 999 appears: the field was read back from the row and did
    // not keep its earlier state.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MAXIMUM)), "999");
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Sequence : [SCOTT.S1] / Oracle Database ORCL - SCOTT");
}

TEST_F(AOracleSequenceDlgTest, AlterWritesOnlyTheLimitsThatDifferFromTheLastLoad)
{
    // Of the values after the name, 100 is the maximum, the 1 behind it the increment, N means no
    // cycling, Y ordered, 0 is the cache size and 5 the last number.
    dictionary.AddSequence("SCOTT", "S2", "1", "100", "1", "N", "Y", "0", "5");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenSequence(TRUE, "S2");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_LAST_NUMBER)), "5");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ORDER)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CACHE))) << "a cache size of 0";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_CACHE_SIZE)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_START_WITH)), "");
    // Both limit fields equal the loaded ones, so neither MAXVALUE nor MINVALUE is written, while
    // increment, cycle, cache and order appear although nothing was changed.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER SEQUENCE SCOTT.S2 INCREMENT BY 1 NOCYCLE NOCACHE ORDER ");
    EXPECT_TRUE(SaveEnabled(pForm)) << "a sequence is always alterable";

    // The size field is disabled until the box is checked, so the click comes before the text.
    Click(pForm, Dlg::IDC_CACHE);
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_CACHE_SIZE)->IsWindowEnabled());
    pForm->GetDlgItem(Dlg::IDC_CACHE_SIZE)->SetWindowText("20");
    pForm->GetDlgItem(Dlg::IDC_MAXIMUM)->SetWindowText("200");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    // 200 differs from the loaded 100 and brings in MAXVALUE; the untouched minimum still stays
    // out.
    EXPECT_EQ(Statements()[0], "ALTER SEQUENCE SCOTT.S2 INCREMENT BY 1 MAXVALUE 200 NOCYCLE CACHE 20 ORDER ");
    EXPECT_EQ(OutputLines().back(), "Sequence SCOTT.S2 has been altered.");
    // The stand-in kept 100: the reload shows it and compares with it from now on.
    EXPECT_EQ(pForm->GetLoadedMaximum(), "100");
    // Typing 100 now matches the limit just reloaded, so the clause vanishes. Had the form kept
    // the saved 200 for its comparison, 100 would count as a change.
    pForm->GetDlgItem(Dlg::IDC_MAXIMUM)->SetWindowText("100");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE).Find("MAXVALUE"), -1);
}

TEST_F(AOracleSequenceDlgTest, AnotherSchemaRefillsTheSequencesAndAPickLoadsOne)
{
    dictionary.AddSequence("HR", "H1", "1", "10", "2", "Y", "N", "5", "1");
    dictionary.AddSequence("SCOTT", "S3", "1", "10", "1", "N", "N", "0", "1");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenSequence(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_SEQUENCE)), (std::vector<std::string>{"S3"}));
    Choose(pForm, Dlg::IDC_SCHEMA, "HR");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_SEQUENCE)), (std::vector<std::string>{"H1"}));
    // Picking a listed name moves a form opened for creation into alter mode, as a save followed
    // by a reload does.
    Choose(pForm, Dlg::IDC_SEQUENCE, "H1");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INCREMENT)), "2");
    // H1 has a cache size of 5, the counterpart to the 0 that leaves the box unchecked.
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CACHE)));
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_CACHE_SIZE)->IsWindowEnabled());
    // A pick renews the compared limits too, so a later ALTER is measured against H1.
    EXPECT_EQ(pForm->GetLoadedMaximum(), "10");
}

TEST_F(AOracleSequenceDlgTest, AFailingCreateKeepsTheFormAndReportsTheServersText)
{
    // The pattern catches any statement beginning with CREATE SEQUENCE, and it has to be in place
    // before Save.
    Script("statement CREATE SEQUENCE*\nerror 955 ORA-00955: name is already used by an existing object\n");
    Dlg* pForm = OpenSequence(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_SEQUENCE)->SetWindowText("S9");
    Save();
    const std::vector<std::string> lines = OutputLines();
    // The line before the last is read next, which needs at least two lines; the server's text
    // comes first, the form's own summary after it.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("ORA-00955"), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "Sequence SCOTT.S9 has not been created.");
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SEQUENCE)), "S9");
}
