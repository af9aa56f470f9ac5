// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the library form against the stand-in OCI: a library created with a file
// specification holding an apostrophe, reloaded in alter mode and then replaced; the library list
// following the schema while the typed file specification stays.
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"

#include "OracleFormTest.h"

namespace
{
using Dlg = AOracleLibraryDlg;

class AOracleLibraryDlgTest : public OracleFormTest
{
protected:
    // Both tests open the form in create mode and leave the name out; they reach alter mode later,
    // one through a save and one by choosing a listed library.
    Dlg* OpenLibrary(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleLibraryTemplate, bAlter, name);
    }
};
} // namespace

TEST_F(AOracleLibraryDlgTest, CreateThenReplaceWithAnApostropheInTheFileSpecification)
{
    // The row has to be there before the save, because the reload after it reads the dictionary
    // and not the text of the CREATE statement. The path goes in with a single apostrophe.
    dictionary.AddLibrary("SCOTT", "MYLIB", "/lib/o'brien.so");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenLibrary(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_LIBRARY)->SetWindowText("MYLIB");
    pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)->SetWindowText("/lib/o'brien.so");
    // Inside the SQL literal the apostrophe is doubled, so o'brien becomes o''brien. The shown DDL
    // puts the AS clause on its own line behind two tabs, while the saved statement checked below
    // joins both parts with one blank.
    EXPECT_EQ(ShowDDL(),
              (std::vector<std::string>{"CREATE LIBRARY SCOTT.MYLIB", "\t\tAS '/lib/o''brien.so'"}));
    // Drops what was recorded so far, so that index 0 is the first statement of the save.
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "CREATE LIBRARY SCOTT.MYLIB AS '/lib/o''brien.so'");
    EXPECT_EQ(OutputLines().back(), "Library SCOTT.MYLIB has been created.");
    // An ASSERT, since the locked name and the OR REPLACE texts below exist only in alter mode.
    ASSERT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)), "/lib/o'brien.so")
        << "as the server keeps it";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_LIBRARY)->IsWindowEnabled());
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)->IsWindowEnabled());
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"CREATE OR REPLACE LIBRARY SCOTT.MYLIB",
                                                   "\t\tAS '/lib/o''brien.so'"}))
        << "the replacing text even when nothing changed";

    pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)->SetWindowText("/lib/new.so");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "CREATE OR REPLACE LIBRARY SCOTT.MYLIB AS '/lib/new.so'");
    EXPECT_EQ(OutputLines().back(), "Library SCOTT.MYLIB has been altered.");
}

TEST_F(AOracleLibraryDlgTest, AnotherSchemaRefillsTheLibrariesAndKeepsTheFileSpecification)
{
    dictionary.AddLibrary("HR", "HRLIB", "/lib/hr.so");
    dictionary.AddLibrary("SCOTT", "SLIB", "/lib/s.so");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenLibrary(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_LIBRARY)), (std::vector<std::string>{"SLIB"}));
    // Typed text belongs to no library yet, so the change of schema must leave it alone; choosing
    // HRLIB afterwards loads that library and does overwrite it.
    pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)->SetWindowText("/lib/typed.so");
    Choose(pForm, Dlg::IDC_SCHEMA, "HR");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_LIBRARY)), (std::vector<std::string>{"HRLIB"}));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)), "/lib/typed.so");
    Choose(pForm, Dlg::IDC_LIBRARY, "HRLIB");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FILE_SPEC)), "/lib/hr.so");
}
