// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the profile form against the stand-in OCI: the statement text for every kind of limit
// (defaults, Unlimited, numbers, the private SGA in K, the composite limit's two blanks, a
// lower-case name, the verify function), the load of DEFAULT, UNLIMITED and numbers into the
// combos and of the function's default, and a save that creates, reloads in alter mode and
// reports.
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "Dialogs/OracleDialogs/AOracleProfileSql.h"

#include "OracleFormTest.h"

#include "ui/CDocument.h"

#include <cstring>

namespace
{
using Dlg = AOracleProfileDlg;
using Sql = AOracleProfileSql;

// Right() gives the whole text when it is shorter than the count asked for, so a text that is too
// short compares as different instead of causing an error.
bool EndsWith(const CString& text, const char* end)
{
    return text.Right(static_cast<int>(std::strlen(end))) == end;
}

class AOracleProfileDlgTest : public OracleFormTest
{
protected:
    Dlg* OpenProfile(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleProfileTemplate, bAlter, name);
    }
    // Builds the expected run of limit clauses with one value for all of them. The keywords in
    // kLimits bring their own trailing blanks, so the value follows directly. PRIVATE_SGA gets a K
    // behind a number but not behind the two words: 512 gives 512K, DEFAULT stays as it is. The
    // verify function is not part of the table, and callers add it themselves.
    static CString AllLimits(const CString& value, const CString& separator)
    {
        CString text;
        for (const Sql::Limit& limit : Sql::kLimits)
            text += CString(limit.keyword) + value +
                    (CString(limit.resource) == "PRIVATE_SGA" && value != "DEFAULT" && value != "UNLIMITED"
                         ? "K"
                         : "") +
                    separator;
        return text;
    }
};
} // namespace

TEST(AOracleProfileDlgStatementTest, EveryLimitIsWrittenAsTheComboShowsIt)
{
    // No form and no connection are needed: BuildSQL() is given a null connection and works from
    // these values, which hold the texts as the combos show them.
    Sql::Values values;
    values.name = "APP";
    for (CString& limit : values.limits)
        limit = "Default";
    EXPECT_EQ(
        Sql::BuildSQL(nullptr, values, FALSE, " "),
        "CREATE PROFILE APP LIMIT SESSIONS_PER_USER DEFAULT CPU_PER_SESSION DEFAULT CPU_PER_CALL DEFAULT "
        "CONNECT_TIME DEFAULT IDLE_TIME DEFAULT LOGICAL_READS_PER_SESSION DEFAULT LOGICAL_READS_PER_CALL "
        "DEFAULT COMPOSITE_LIMIT  DEFAULT PRIVATE_SGA DEFAULT FAILED_LOGIN_ATTEMPTS DEFAULT "
        "PASSWORD_LIFE_TIME DEFAULT PASSWORD_REUSE_TIME DEFAULT PASSWORD_REUSE_MAX DEFAULT "
        "PASSWORD_LOCK_TIME DEFAULT PASSWORD_GRACE_TIME DEFAULT PASSWORD_VERIFY_FUNCTION NULL ");

    // The limit combos have consecutive IDs in the same order as Values::limits, so the distance
    // from the first ID is the index into the array.
    const size_t nSga = Dlg::IDC_PRIVATE_SGA - Dlg::IDC_FIRST_LIMIT;
    // The blank at the end of each expected text closes the value, so a longer one, such as a unit
    // behind DEFAULT, would not match.
    const struct
    {
        const char* sga;
        const char* written;
    } sgas[] = {{"512", "PRIVATE_SGA 512K "},
                {"Unlimited", "PRIVATE_SGA UNLIMITED "},
                {"10k", "PRIVATE_SGA 10KK "},
                {"Default", "PRIVATE_SGA DEFAULT "}};
    for (const auto& sga : sgas)
    {
        values.limits[nSga] = sga.sga;
        EXPECT_NE(Sql::BuildSQL(nullptr, values, TRUE, " ").Find(sga.written), -1) << sga.sga;
    }
    // For a limit other than the private SGA the typed text is just put in upper case, so 10k is
    // written as 10K with nothing added.
    values.limits[0] = "10k";
    values.limits[1] = "Unlimited";
    values.function = "verify_fn";
    const CString sql = Sql::BuildSQL(nullptr, values, TRUE, "\n\t\t");
    // The separator also stands between LIMIT and the first clause: 23 characters of head, 3 of
    // separator and 14 of the keyword make the 40 compared here.
    EXPECT_EQ(sql.Left(40), "ALTER PROFILE APP LIMIT\n\t\tSESSIONS_PER_U");
    EXPECT_NE(sql.Find("SESSIONS_PER_USER 10K\n\t\tCPU_PER_SESSION UNLIMITED\n\t\t"), -1) << sql;
    EXPECT_TRUE(EndsWith(sql, "PASSWORD_VERIFY_FUNCTION verify_fn\n\t\t")) << "the function as typed";
    // The function name from above is still in the values, so both sources are set at once for
    // this check.
    values.functionDefault = TRUE;
    EXPECT_TRUE(EndsWith(Sql::BuildSQL(nullptr, values, TRUE, " "), "PASSWORD_VERIFY_FUNCTION DEFAULT "))
        << "the checked default wins over the edit";
}

TEST_F(AOracleProfileDlgTest, CreateStatesEveryLimitSavesReloadsAndReports)
{
    // The stand-in runs no DDL: the rows the reload finds are there beforehand.
    dictionary.AddProfile("APP", {{"SESSIONS_PER_USER", "10"},
                                  {"CPU_PER_SESSION", "UNLIMITED"},
                                  {"PASSWORD_VERIFY_FUNCTION", "NULL"},
                                  {"COMPOSITE_LIMIT", "DEFAULT"}});
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenProfile(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    for (int id = Dlg::IDC_FIRST_LIMIT; id <= Dlg::IDC_LAST_LIMIT; ++id)
    {
        EXPECT_EQ(WindowText(pForm->GetDlgItem(id)), "Default") << id;
        EXPECT_EQ(Items(pForm->GetDlgItem(id)), (std::vector<std::string>{"Default", "Unlimited"})) << id;
    }
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_PROFILE)), (std::vector<std::string>{"APP"}))
        << "no <none> item";
    // Oracle turns an unquoted name into upper case, so app2 without quotes would create APP2.
    pForm->GetDlgItem(Dlg::IDC_PROFILE)->SetWindowText("app2");
    const std::vector<std::string> ddl = ShowDDL();
    // One line for the head, fifteen limits and the verify function make 17; the separator written
    // after the last clause leaves the 18th.
    ASSERT_EQ(ddl.size(), 18u);
    EXPECT_EQ(ddl[0], "CREATE PROFILE \"app2\" LIMIT") << "a lower-case name is quoted";
    EXPECT_EQ(ddl[16], "\t\tPASSWORD_VERIFY_FUNCTION NULL");
    {
        // A limit's box is editable: a number typed into its field is the limit.
        CWnd* pLimit = pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT);
        // CBS_DROPDOWNLIST is 3 and covers both style bits, CBS_SIMPLE (1) and CBS_DROPDOWN (2).
        // Masked with it, an editable drop-down gives 2, while a plain list that takes no typing
        // would give 3.
        ASSERT_EQ(DWORD(CBS_DROPDOWN), pLimit->GetStyle() & CBS_DROPDOWNLIST);
        COMBOBOXINFO info = {};
        // GetComboBoxInfo fails unless cbSize holds the size of the structure. The hwndItem it
        // returns is the edit field inside the combo, which is where a user's typing ends up.
        info.cbSize = sizeof(info);
        ASSERT_TRUE(static_cast<CComboBox*>(pLimit)->GetComboBoxInfo(&info));
        ::SetWindowText(info.hwndItem, "25");
        EXPECT_EQ(ShowDDL().at(1), "\t\tSESSIONS_PER_USER 25");
        ::SetWindowText(info.hwndItem, "Default");
    }

    // The name goes back to APP because that is the profile the dictionary holds for the reload.
    // The first limit has been put back to Default above, which the all-DEFAULT text below needs.
    pForm->GetDlgItem(Dlg::IDC_PROFILE)->SetWindowText("APP");
    standIn.ClearRecord();
    Save();
    const std::vector<std::string> statements = Statements();
    // Just the CREATE and the commit: the queries of the reload are not counted among these
    // statements.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], std::string("CREATE PROFILE APP LIMIT ") +
                                 AllLimits("DEFAULT", " ").GetString() + "PASSWORD_VERIFY_FUNCTION NULL ");
    EXPECT_EQ(statements[1], "commit");
    EXPECT_EQ(OutputLines().back(), "Profile APP has been created.");
    EXPECT_TRUE(pForm->IsExistingObject()) << "the reload puts the form into alter mode";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PROFILE)->IsWindowEnabled());
    // The save wrote DEFAULT for this limit, so the 10 can only come from the dictionary row:
    // after a save the form shows what the server holds.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT)), "10");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT + 1)), "Unlimited");
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Profile : [APP] / Oracle Database ORCL - SCOTT");
}

TEST_F(AOracleProfileDlgTest, AlterLoadsEachLimitFromItsOwnRowAndTheFunctionsDefault)
{
    // The rows come in another order than the boxes, so each value has to find its box by the
    // resource name and not by its place in the result.
    dictionary.AddProfile("P2", {{"COMPOSITE_LIMIT", "UNLIMITED"},
                                 {"SESSIONS_PER_USER", "DEFAULT"},
                                 {"PRIVATE_SGA", "512"},
                                 {"IDLE_TIME", "30"},
                                 {"PASSWORD_VERIFY_FUNCTION", "DEFAULT"}});
    dictionary.AddProfile("P3", {{"PASSWORD_VERIFY_FUNCTION", "VERIFY_PW"}, {"IDLE_TIME", "UNLIMITED"}});
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenProfile(TRUE, "P2");
    ASSERT_NE(pForm, nullptr);
    // Offset 7 is the eighth limit in the order of the statement; offset 4, used further down, is
    // the fifth.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT + 7)), "Unlimited") << "composite limit";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT)), "Default");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PRIVATE_SGA)), "512");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_PRIVATE_SGA)),
              (std::vector<std::string>{"512", "Default", "Unlimited"}))
        << "a number goes to the top of the list";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT + 4)), "30") << "idle time";
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_FUNCTION_DEFAULT)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FUNCTION)), "");
    // Nothing was edited, yet the text is complete: the alter statement lists every limit again
    // rather than just those that changed.
    const CString sql = pForm->GetAlterSQL(FALSE);
    // The 24 characters reach to the first letter of SESSIONS_PER_USER, which shows a single blank
    // after LIMIT.
    EXPECT_EQ(sql.Left(24), "ALTER PROFILE P2 LIMIT S");
    EXPECT_NE(sql.Find("COMPOSITE_LIMIT  UNLIMITED PRIVATE_SGA 512K FAILED_LOGIN"), -1) << sql;
    EXPECT_NE(sql.Find("IDLE_TIME 30 "), -1) << sql;
    EXPECT_TRUE(EndsWith(sql, "PASSWORD_VERIFY_FUNCTION DEFAULT ")) << sql;

    Dlg* pOther = OpenProfile(TRUE, "P3");
    ASSERT_NE(pOther, nullptr);
    // A function given by name leaves the box unchecked and fills the edit, the reverse of P2,
    // where DEFAULT checks the box and the edit stays empty.
    EXPECT_FALSE(IsChecked(pOther->GetDlgItem(Dlg::IDC_FUNCTION_DEFAULT)));
    EXPECT_EQ(WindowText(pOther->GetDlgItem(Dlg::IDC_FUNCTION)), "VERIFY_PW");
    EXPECT_EQ(WindowText(pOther->GetDlgItem(Dlg::IDC_FIRST_LIMIT + 4)), "Unlimited");
    EXPECT_TRUE(EndsWith(pOther->GetAlterSQL(FALSE), "PASSWORD_VERIFY_FUNCTION VERIFY_PW "));
}

TEST_F(AOracleProfileDlgTest, ChoosingAProfileInCreateModeLoadsIt)
{
    dictionary.AddProfile("P4", {{"CONNECT_TIME", "45"}});
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenProfile(FALSE);
    ASSERT_NE(pForm, nullptr);
    // The choice itself loads the profile and switches the form to alter mode, with no save in
    // between.
    Choose(pForm, Dlg::IDC_PROFILE, "P4");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_FIRST_LIMIT + 3)), "45");
}
