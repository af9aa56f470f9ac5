// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the rollback segment form: the create text with and without STORAGE and the status
// statement after it; the load of a segment (public, unlimited maximum, the optimal size looked up
// for an online segment) and the alter of the next extent in KB and MB, of the maximum and of the
// status alone, formatted and not; a segment needing recovery; a save against the stand-in that
// brings a segment online.
#include "Dialogs/OracleDialogs/AOracleRollbackDlg.h"
#include "Dialogs/OracleDialogs/AOracleRollbackSql.h"

#include "OracleFormTest.h"

#include "ui/CDocument.h"

namespace
{
using Dlg = AOracleRollbackDlg;
using Sql = AOracleRollbackSql;

class AOracleRollbackDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A failed ASSERT in the base SetUp() ends just that function, so without this check the
        // inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // Inserted with SYSTEM first, while the form's list is expected as RBS, SYSTEM.
        dictionary.AddTablespace("SYSTEM");
        dictionary.AddTablespace("RBS");
    }
    Dlg* OpenSegment(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleRollbackTemplate, bAlter, name);
    }
    static void Type(CWnd* pForm, int nId, const char* pszText)
    {
        pForm->GetDlgItem(nId)->SetWindowText(pszText);
    }
    static void Unit(CWnd* pForm, int nId, const char* pszUnit)
    {
        // The start index -1 makes the search begin at the top of the list, so the result does not
        // depend on the unit selected before.
        pForm->GetDlgItem(nId)->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(pszUnit));
    }
};
} // namespace

TEST_F(AOracleRollbackDlgTest, CreateWritesOnlyTheStorageThatLeftTheDefaultsAndTheStatusAfterIt)
{
    // Must exist before the save for the reload to find it. It does not influence the form opened
    // below, which shows its own defaults until then.
    dictionary.AddRollbackSegment("RB1", "PUBLIC", "RBS", "1048576", "1048576", "2", "256", "ONLINE",
                                  "4194304");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenSegment(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INITIAL)), "1024");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OPTIMAL)), "4096");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MIN_EXTENTS)), "256");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ONLINE)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_OFFLINE)));
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)->IsWindowEnabled());
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_TABLESPACE)), (std::vector<std::string>{"RBS", "SYSTEM"}));

    pForm->GetDlgItem(Dlg::IDC_NAME)->SetWindowText("RB1");
    Choose(pForm, Dlg::IDC_TABLESPACE, "RBS");
    Click(pForm, Dlg::IDC_PUBLIC);
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE PUBLIC ROLLBACK SEGMENT RB1 TABLESPACE RBS ")
        << "all storage defaults: no STORAGE clause";
    // The server makes the segment offline: "Online" as chosen brings it online afterwards.
    EXPECT_EQ(pForm->GetNextCreateSQL(1, FALSE), "ALTER ROLLBACK SEGMENT RB1 ONLINE");
    // The two answers differ: this marker ends the series of statements, while an empty string, as
    // for a segment left offline, means that there is nothing to run at that index.
    EXPECT_EQ(pForm->GetNextCreateSQL(2, FALSE), "NOMORESTATEMENTS");

    // With the unit changed as well, the number is written with the unit's letter: 2 and MB give
    // INITIAL 2M. NEXT and OPTIMAL keep their defaults and stay out of the clause.
    Type(pForm, Dlg::IDC_INITIAL, "2");
    Unit(pForm, Dlg::IDC_INITIAL_UNIT, "MB");
    Type(pForm, Dlg::IDC_MIN_EXTENTS, "2");
    Click(pForm, Dlg::IDC_UNLIMITED);
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)->IsWindowEnabled());
    EXPECT_EQ(pForm->GetCreateSQL(FALSE),
              "CREATE PUBLIC ROLLBACK SEGMENT RB1 TABLESPACE RBS STORAGE (  INITIAL 2M  MINEXTENTS 2  "
              "MAXEXTENTS UNLIMITED  )");
    Click(pForm, Dlg::IDC_OFFLINE);
    EXPECT_EQ(pForm->GetNextCreateSQL(1, FALSE), "") << "offline as the server makes it: nothing more";

    // Online is chosen again so that the save has to send the status statement as well, between
    // the CREATE and the commit.
    Click(pForm, Dlg::IDC_ONLINE);
    standIn.ClearRecord();
    Save();
    const std::vector<std::string> statements = Statements();
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0],
              "CREATE PUBLIC ROLLBACK SEGMENT RB1 TABLESPACE RBS STORAGE (  INITIAL 2M  MINEXTENTS 2  "
              "MAXEXTENTS UNLIMITED  )");
    EXPECT_EQ(statements[1], "ALTER ROLLBACK SEGMENT RB1 ONLINE");
    EXPECT_EQ(statements[2], "commit");
    EXPECT_EQ(OutputLines().back(), "Rollbacksegment RB1 has been created.");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Rollbacksegment : [RB1] / Oracle Database ORCL - SCOTT");
}

TEST_F(AOracleRollbackDlgTest, AlterWritesTheChangedNextOptimalAndMaximumAndTheStatusApart)
{
    // Sizes are given in bytes and shown in KB: 524288 / 1024 is 512 for the next extent, and
    // 8388608 / 1024 is 8192 for the optimal size.
    dictionary.AddRollbackSegment("RB2", "PUBLIC", "RBS", "1048576", "524288", "2", "2147483645", "ONLINE",
                                  "8388608");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenSegment(TRUE, "RB2");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_PUBLIC)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ONLINE)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_NEXT)), "512");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OPTIMAL)), "8192") << "looked up in v$rollstat";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)), "") << "2147483645 is unlimited";
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_UNLIMITED)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)->IsWindowEnabled());
    // These fields describe how the segment was created, so alter mode shows their values but
    // locks them.
    for (int nId : {Dlg::IDC_NAME, Dlg::IDC_TABLESPACE, Dlg::IDC_PUBLIC, Dlg::IDC_INITIAL,
                    Dlg::IDC_INITIAL_SPIN, Dlg::IDC_INITIAL_UNIT, Dlg::IDC_MIN_EXTENTS})
        EXPECT_FALSE(pForm->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "") << "nothing changed";
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE), "");

    // The number stays 512 and just the unit changes, yet the size is 1024 times larger, so the
    // comparison with the loaded state must include the unit.
    Unit(pForm, Dlg::IDC_NEXT_UNIT, "MB");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER ROLLBACK SEGMENT RB2 STORAGE (  NEXT 512M  )")
        << "a unit alone is a change";
    // With the loaded unit back, NEXT counts as unchanged and drops out of the statement again.
    Unit(pForm, Dlg::IDC_NEXT_UNIT, "KB");
    Click(pForm, Dlg::IDC_UNLIMITED);
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER ROLLBACK SEGMENT RB2 STORAGE (  MAXEXTENTS   )");
    Type(pForm, Dlg::IDC_MAX_EXTENTS, "100");
    Type(pForm, Dlg::IDC_NEXT, "256");
    const CString formatted = pForm->GetAlterSQL(TRUE);
    // Picks the line break out of the result itself, as the two characters after the segment's
    // name. The comparison then checks that the same break is used throughout, along with the tabs
    // in front of each part.
    const CString line = formatted.Mid(formatted.Find("RB2") + 3, 2);
    EXPECT_EQ(formatted, "ALTER ROLLBACK SEGMENT RB2" + line + "\t\tSTORAGE (" + line + "\t\t\t\tNEXT 256K" +
                             line + "\t\t\t\tMAXEXTENTS 100" + line + "\t\t\t\t)");

    // Puts each storage field back to what was loaded, so a value that was changed and restored
    // gives no STORAGE clause. What remains different is the status.
    Type(pForm, Dlg::IDC_NEXT, "512");
    Type(pForm, Dlg::IDC_MAX_EXTENTS, "");
    Click(pForm, Dlg::IDC_UNLIMITED);
    Click(pForm, Dlg::IDC_OFFLINE);
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "") << "only the status changed";
    standIn.ClearRecord();
    Save();
    // The empty storage statement is not sent; the status statement goes out alone, followed by
    // the commit.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"ALTER ROLLBACK SEGMENT RB2 OFFLINE", "commit"}));
}

TEST_F(AOracleRollbackDlgTest, ASegmentNeedingRecoveryComesOnlineOnlyWhenOnlineIsChosen)
{
    // No optimal size is passed, and the status is neither online nor offline, so neither radio
    // button may be checked after the load.
    dictionary.AddRollbackSegment("RB3", "SYS", "SYSTEM", "102400", "102400", "2", "50", "NEEDS RECOVERY");
    ASSERT_EQ(dictionary.Errors(), "");
    Dlg* pForm = OpenSegment(TRUE, "RB3");
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ONLINE)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_OFFLINE)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OPTIMAL)), "")
        << "no statistics for a segment not online";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)), "50");
    // Offline adds no statement for a segment in this state, whereas Online does, even though
    // neither was checked when the form was loaded.
    Click(pForm, Dlg::IDC_OFFLINE);
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE), "");
    Click(pForm, Dlg::IDC_ONLINE);
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE), "ALTER ROLLBACK SEGMENT RB3 ONLINE");

    // A local copy of the form's values, so the changes below do not touch the form, while the
    // snapshot still holds the loaded state.
    Sql::Values values = pForm->ReadValues();
    values.name = "rb3";
    // The loaded next extent is 102400 / 1024 = 100 KB, so 200 counts as a change and is written
    // as NEXT 200K.
    values.next = "200";
    EXPECT_EQ(Sql::BuildAlterSQL(pConnection, values, pForm->GetSnapshot(), " ", " "),
              "ALTER ROLLBACK SEGMENT \"rb3\" STORAGE (  NEXT 200K  )");
    EXPECT_EQ(Sql::BuildStatusSQL(values, pForm->GetSnapshot()), "ALTER ROLLBACK SEGMENT rb3 ONLINE")
        << "quoted in the storage statement, unquoted in the status statement";
}
