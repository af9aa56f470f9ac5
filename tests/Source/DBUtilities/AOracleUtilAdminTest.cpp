// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleUtil's instance parameters, tablespace lists, data-file status, storage clause,
// session date format and line-comment removal; the statements against the stand-in OCI in the
// started program.
#include "DBUtilities/AOracleStorageData.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Kernel/AOracleConnection.h"
#include "OracleConnectedTest.h"
#include "Registry/APreferenceStore.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// The fixture starts each test with an empty statement record, so a test sees just the statements
// it causes. The tests plant rows in dictionary tables through Sql, call the utility and compare
// the returned lists and texts; dropping such a table is their way to make a query fail. The
// storage clause is built from a filled record alone, and the comment removal at the end is static
// and runs without the fixture.
class AOracleUtilAdminTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        // A failed ASSERT in the base set-up leaves only that function, so without this check the
        // set-up would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        standIn.ClearRecord();
    }
    // Copies into standard strings, so that a whole list can be compared at once, order included.
    static std::vector<std::string> Texts(const CStringArray& array)
    {
        std::vector<std::string> result;
        for (INT_PTR i = 0; i < array.GetSize(); ++i)
            result.emplace_back(array[i].GetString());
        return result;
    }
};
} // namespace

TEST_F(AOracleUtilAdminTest, ParametersAreSortedIntoTheirGroups)
{
    // Inserted unsorted, while the expected lists are in name order. One parameter may belong to
    // several groups: processes is in 0 and 1. The name _hidden turns up in none of the five.
    Sql("INSERT INTO sys.v_$parameter(name, value) VALUES('processes','150')");
    Sql("INSERT INTO sys.v_$parameter(name, value) VALUES('db_name','ORCL')");
    Sql("INSERT INTO sys.v_$parameter(name, value) VALUES('cpu_count','4')");
    Sql("INSERT INTO sys.v_$parameter(name, value) VALUES('O7_DICTIONARY_ACCESSIBILITY','FALSE')");
    Sql("INSERT INTO sys.v_$parameter(name, value) VALUES('audit_trail','NONE')");
    Sql("INSERT INTO sys.v_$parameter(name, value) VALUES('_hidden','x')");
    const struct
    {
        int nCategory;
        std::vector<std::string> names, values;
    } cases[] = {
        {0, {"audit_trail", "processes"}, {"NONE", "150"}},
        {1, {"db_name", "processes"}, {"ORCL", "150"}},
        {2, {"O7_DICTIONARY_ACCESSIBILITY"}, {"FALSE"}},
        {3, {"cpu_count"}, {"4"}},
        {4, {}, {}},
    };
    for (const auto& c : cases)
    {
        CStringArray names, values;
        EXPECT_TRUE(util.GetInstanceParameters(connection.get(), c.nCategory, &names, &values))
            << c.nCategory;
        EXPECT_EQ(Texts(names), c.names) << c.nCategory;
        EXPECT_EQ(Texts(values), c.values) << c.nCategory;
    }
    // Without the table the query fails, and that must differ from group 4 above, which has no
    // rows but still returns true.
    Sql("DROP TABLE sys.v_$parameter");
    CStringArray names, values;
    EXPECT_FALSE(util.GetInstanceParameters(connection.get(), 0, &names, &values));
}

TEST_F(AOracleUtilAdminTest, TablespaceListByUserAndTwoCallsGiveTheSameNames)
{
    // SYSTEM is planted in the dba table only and USERS in both, so the returned names tell which
    // of the two was read.
    Sql("INSERT INTO sys.dba_tablespaces(tablespace_name) VALUES('SYSTEM')");
    Sql("INSERT INTO sys.dba_tablespaces(tablespace_name) VALUES('USERS')");
    Sql("INSERT INTO sys.user_tablespaces(tablespace_name) VALUES('USERS')");
    // Only the exact upper-case names SYSTEM and SYS lead to the dba table. The lower-case
    // spelling, another user and a null pointer all lead to the user table.
    const CString system("SYSTEM"), lower("system"), sys("SYS"), app("APP");
    EXPECT_EQ(Texts(util.GetTablespaces(connection.get(), &system, nullptr)),
              (std::vector<std::string>{"SYSTEM", "USERS"}));
    EXPECT_EQ(Texts(util.GetTablespaces(connection.get(), &system, nullptr)),
              (std::vector<std::string>{"SYSTEM", "USERS"}))
        << "a second call gives the same list";
    EXPECT_EQ(Texts(util.GetTablespaces(connection.get(), &lower, nullptr)),
              std::vector<std::string>{"USERS"});
    EXPECT_EQ(Texts(util.GetTablespaces(connection.get(), nullptr, nullptr)),
              std::vector<std::string>{"USERS"});

    EXPECT_EQ(util.GetTablespaceSelect(&sys),
              "SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY tablespace_name");
    EXPECT_EQ(util.GetTablespaceSelect(&lower),
              "SELECT tablespace_name FROM   sys.user_tablespaces ORDER BY tablespace_name");
    EXPECT_EQ(util.GetTablespaceSelect(&app),
              "SELECT tablespace_name FROM   sys.user_tablespaces ORDER BY tablespace_name");
    EXPECT_EQ(util.GetTablespaceSelect(nullptr),
              "SELECT tablespace_name FROM   sys.user_tablespaces ORDER BY tablespace_name")
        << "no current node";

    OracleIconListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), Main(), 1001));
    util.GetTablespaces(connection.get(), &sys, &list);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.ReadItemText(0), "<none>");
    EXPECT_EQ(list.ReadItemText(2), "USERS");
    for (int i = 0; i < list.GetCount(); ++i)
        EXPECT_EQ(list.GetItemImage(i), 64) << i;

    Sql("DROP TABLE sys.dba_tablespaces");
    // A failed query ends in an empty list.
    EXPECT_TRUE(util.GetTablespaces(connection.get(), &system, nullptr).IsEmpty());
}

TEST_F(AOracleUtilAdminTest, DatafileStatusWithAQuoteInTheFileName)
{
    // The doubled quote is SQL spelling: the stored name holds one quote, just as the call below
    // passes it.
    Sql("INSERT INTO sys.dba_data_files(file_name) VALUES('/u01/o''brien.dbf')");
    Sql("INSERT INTO sys.v_$datafile(name, status) VALUES('/u01/o''brien.dbf','ONLINE')");
    EXPECT_EQ(util.GetDatafileStatus(connection.get(), "/u01/o'brien.dbf"), "ONLINE");
    EXPECT_EQ(util.GetDatafileStatus(connection.get(), "/u01/none.dbf"), "");
    // If the text were put into the statement unescaped, its OR part would be true for the planted
    // row and ONLINE would come back instead of nothing.
    EXPECT_EQ(util.GetDatafileStatus(connection.get(), "x' OR 'a'='a"), "")
        << "the quote stays in the literal";
}

TEST_F(AOracleUtilAdminTest, StorageClauseTexts)
{
    // The units come as the storage page shows them ("KB", "MB") and are written "K" and "M":
    // "INITIAL 64KB" is refused by the server.
    AOracleStorageData initial;
    initial.bInUse = TRUE;
    initial.initial = "64";
    initial.bInitialChanged = TRUE;
    initial.initialUnit = "KB";
    initial.bInitialUnitChanged = TRUE;

    AOracleStorageData unlimited;
    unlimited.bInUse = TRUE;
    // This value with its changed flag set is written as the word UNLIMITED, not as the number.
    unlimited.maxExtents = "2147483645";
    unlimited.bMaxExtentsChanged = TRUE;

    AOracleStorageData flagOnly = unlimited;
    // The number is still in the record, but with its flag off it is not written. The unlimited
    // flag alone adds nothing either, so the clause stops after USING INDEX.
    flagOnly.bMaxExtentsChanged = FALSE;
    flagOnly.bUnlimited = TRUE;
    flagOnly.bUnlimitedChanged = TRUE;

    AOracleStorageData all = initial;
    all.next = "1";
    all.nextUnit = "MB";
    // The flag for the NEXT value itself is left alone here: a changed unit is enough to write
    // value and unit together, as NEXT 1M.
    all.bNextUnitChanged = TRUE;
    all.minExtents = "1";
    all.bMinExtentsChanged = TRUE;
    all.maxExtents = "20";
    all.bMaxExtentsChanged = TRUE;
    all.pctIncrease = "0";
    all.bPctIncreaseChanged = TRUE;
    all.pctFree = "10";
    all.bPctFreeChanged = TRUE;
    all.iniTrans = "2";
    all.bIniTransChanged = TRUE;
    all.maxTrans = "255";
    all.bMaxTransChanged = TRUE;
    all.tablespace = "INDX";
    all.bTablespaceChanged = TRUE;

    // Every value and flag stays set, so the empty result can come only from bInUse, which is
    // checked ahead of them all.
    AOracleStorageData unused = all;
    unused.bInUse = FALSE;

    // The texts are compared to the blank. The extent values and PCTINCREASE stand inside the
    // STORAGE parentheses; PCTFREE, INITRANS, MAXTRANS and TABLESPACE follow outside them.
    const struct
    {
        const char* pszId;
        const AOracleStorageData* pData;
        BOOL bLineBreaks;
        const char* pszClause;
    } cases[] = {
        {"only INITIAL", &initial, FALSE, "USING INDEX  STORAGE (  INITIAL 64K ) "},
        {"MAXEXTENTS unlimited by value", &unlimited, FALSE,
         "USING INDEX  STORAGE (  MAXEXTENTS UNLIMITED ) "},
        {"unlimited alone opens no STORAGE", &flagOnly, FALSE, "USING INDEX  "},
        {"everything", &all, FALSE,
         "USING INDEX  STORAGE (  INITIAL 64K  NEXT 1M  MINEXTENTS 1  MAXEXTENTS 20  PCTINCREASE 0 ) PCTFREE "
         "10 "
         "INITRANS 2 MAXTRANS 255 TABLESPACE INDX "},
        {"line breaks", &initial, TRUE, "USING INDEX \nSTORAGE (\n\t\tINITIAL 64K\n)\n"},
        {"not in use", &unused, FALSE, ""},
        {"no record", nullptr, FALSE, ""},
    };
    for (const auto& c : cases)
    {
        CString expected = c.pszClause;
        // The table spells line ends as a plain line feed, while the clause uses the line end
        // AUtil supplies.
        if (c.bLineBreaks)
            expected.Replace("\n", AUtil().GetLineEnd());
        EXPECT_EQ(util.GetStorageClause(c.pData, c.bLineBreaks), expected) << c.pszId;
    }
}

TEST_F(AOracleUtilAdminTest, SessionDateFormatIsSentBetweenDoubleQuotesAndRefusedWithOne)
{
    // A reference to the live settings: an assignment below is what the next call reads, with no
    // saving in between.
    APreferenceSettings& settings = m_pApp->GetPreferenceStore()->GetSettings();
    settings.m_sOracleDateFormat = "DD.MM.YYYY HH24:MI";
    EXPECT_TRUE(util.SetSessionDateFormat(connection.get()));
    ASSERT_EQ(standIn.Statements().size(), 1u);
    EXPECT_EQ(standIn.Statements()[0], "ALTER SESSION SET NLS_DATE_FORMAT = \"DD.MM.YYYY HH24:MI\"");

    standIn.ClearRecord();
    // The format is sent between double quotes, so one inside it would end the quoted text early
    // and turn the rest into statement text. The call therefore gives up before sending.
    settings.m_sOracleDateFormat = "DD\" SET SQL_TRACE = TRUE --";
    EXPECT_FALSE(util.SetSessionDateFormat(connection.get()));
    EXPECT_TRUE(standIn.Statements().empty()) << "nothing sent";

    CString error;
    ASSERT_TRUE(standIn.LoadScript("statement ALTER SESSION SET NLS_DATE_FORMAT*\nerror 1821 date format not "
                                   "recognized\n",
                                   &error))
        << error;
    settings.m_sOracleDateFormat = "XX";
    EXPECT_FALSE(util.SetSessionDateFormat(connection.get()));
    EXPECT_TRUE(boxes.empty()) << "no message";
}

TEST(AOracleUtilLineCommentsTest, CommentsOutsideQuotesBecomeBlanksUpToTheirLineEnd)
{
    // The replacement has one fixed width, whatever the comment's length: "-- note" and "-- 1"
    // both become this run. Each comment replaced also adds a line end after the whole text, so
    // two comments give "c" followed by two. A comment with no line feed after it stays as it was.
    const std::string blanks = "             \r\n";
    const struct
    {
        const char* pszId;
        const char* pszIn;
        std::string out;
    } cases[] = {
        {"comment after a word", "SELECT x-- note\nFROM t", "SELECT x" + blanks + "FROM t\r\n"},
        {"inside a string", "SELECT '--no' FROM t", "SELECT '--no' FROM t"},
        {"inside a quoted name", "SELECT \"a--b\" FROM t", "SELECT \"a--b\" FROM t"},
        {"double quote inside a string", "SELECT 'say \"hi' x -- c\nFROM t",
         "SELECT 'say \"hi' x " + blanks + "FROM t\r\n"},
        {"last line without a line feed", "SELECT 1 FROM t -- end", "SELECT 1 FROM t -- end"},
        {"two comments", "a -- 1\nb -- 2\nc", "a " + blanks + "b " + blanks + "c\r\n\r\n"},
        {"a single dash", "SELECT 2-1 FROM t", "SELECT 2-1 FROM t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(AOracleUtil::RemoveLineComments(c.pszIn).GetString()), c.out) << c.pszId;
}
