// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the synonym form against the stand-in OCI (its SELECT's outer joins answered by a
// canned answer): an existing synonym shown read-only with its link selected, a public synonym
// created and reloaded under PUBLIC, the object list following the object's schema, and a name
// with an apostrophe reaching the stand-in as a quoted name and a doubled literal.
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"

#include "OracleFormTest.h"

namespace
{
using Dlg = AOracleSynonymDlg;

const std::vector<CString> kColumns = {"OWNER",      "SYNONYM_NAME", "PUBLIC",     "TABLE_OWNER",
                                       "TABLE_NAME", "DB_LINK",      "OBJECT_TYPE"};

class AOracleSynonymDlgTest : public OracleFormTest
{
protected:
    // The form's SELECT for owner and name answers with the row.
    CString Answer(const CString& owner, const CString& name, const std::vector<CString>& row)
    {
        return OciDictionaryFixture::CannedAnswer("SELECT s.owner, s.synonym_name,*s.owner = '" + owner +
                                                      "' AND s.synonym_name = '" + name + "'*",
                                                  kColumns, {row});
    }
    Dlg* OpenSynonym(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleSynonymTemplate, bAlter, name);
    }
};
} // namespace

TEST_F(AOracleSynonymDlgTest, AnExistingSynonymIsShownReadOnlyWithItsLink)
{
    dictionary.AddLink("SCOTT", "REMOTE.WORLD", "HR", "ORCL2", false, "", "2026-01-01 00:00:00");
    dictionary.AddSynonym("SCOTT", "EMPS", "HR", "EMPLOYEES", "REMOTE.WORLD");
    ASSERT_EQ(dictionary.Errors(), "");
    Script(Answer("SCOTT", "EMPS", {"SCOTT", "EMPS", "N", "HR", "EMPLOYEES", "REMOTE.WORLD", "TABLE"}));
    Dlg* pForm = OpenSynonym(TRUE, "EMPS");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SYNONYM)), "EMPS");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OBJECT)), "EMPLOYEES");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DB_LINK)), "REMOTE.WORLD") << "the list holds link names";
    for (int nId : {Dlg::IDC_SCHEMA, Dlg::IDC_SYNONYM, Dlg::IDC_PUBLIC, Dlg::IDC_OBJECT_SCHEMA,
                    Dlg::IDC_OBJECT, Dlg::IDC_DB_LINK})
        EXPECT_FALSE(pForm->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    EXPECT_FALSE(SaveEnabled(pForm));
    EXPECT_FALSE(SaveEnabled(pFrame));
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"/* This object is not alterable */"}));
}

TEST_F(AOracleSynonymDlgTest, APublicSynonymIsCreatedAndReloadedUnderPublic)
{
    // The stand-in runs no DDL: the synonym the reload lists is there beforehand.
    dictionary.AddSynonym("PUBLIC", "PS", "HR", "EMPLOYEES");
    ASSERT_EQ(dictionary.Errors(), "");
    Script(Answer("PUBLIC", "PS", {"PUBLIC", "PS", "Y", "HR", "EMPLOYEES", "\\N", "TABLE"}));
    Dlg* pForm = OpenSynonym(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "SCOTT");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OBJECT)), "<none>");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DB_LINK)), "<none>");
    Click(pForm, Dlg::IDC_PUBLIC);
    pForm->GetDlgItem(Dlg::IDC_SYNONYM)->SetWindowText("PS");
    Choose(pForm, Dlg::IDC_OBJECT_SCHEMA, "HR");
    const std::vector<std::string> objects = Items(pForm->GetDlgItem(Dlg::IDC_OBJECT));
    EXPECT_NE(std::find(objects.begin(), objects.end(), "EMPLOYEES"), objects.end());
    EXPECT_EQ(std::find(objects.begin(), objects.end(), "EMP"), objects.end()) << "SCOTT's table";
    Choose(pForm, Dlg::IDC_OBJECT, "EMPLOYEES");
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"CREATE PUBLIC SYNONYM PS", "\t\tFOR HR.EMPLOYEES"}));
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "CREATE PUBLIC SYNONYM PS FOR HR.EMPLOYEES");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "PUBLIC");
    EXPECT_EQ(OutputLines().back(), "Synonym PUBLIC.PS has been created.");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_PUBLIC))) << "reloaded from the PUBLIC row";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_SYNONYM)->IsWindowEnabled());
}

TEST_F(AOracleSynonymDlgTest, ANameWithAnApostropheReachesTheServerIntact)
{
    Dlg* pForm = OpenSynonym(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_SYNONYM)->SetWindowText("IT'S");
    Choose(pForm, Dlg::IDC_OBJECT, "EMP");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "CREATE SYNONYM SCOTT.\"IT'S\" FOR SCOTT.EMP");
    EXPECT_TRUE(Received("s.owner = 'SCOTT' AND    s.synonym_name = 'IT''S'")) << "the reload's literal";
    EXPECT_EQ(OutputLines().back(), "Synonym SCOTT.IT'S has been created.");
}
