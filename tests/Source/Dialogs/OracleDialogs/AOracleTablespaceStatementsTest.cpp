// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tablespace form's statement builders and of the data file record, without a
// window: the proposed file names, the file clause, CREATE and ALTER TABLESPACE byte for
// byte, the indexes and texts of the extra statements, each walk's own counters, and the record's
// snapshot and change tests.
#include "Dialogs/AFormStatements.h"
#include "Dialogs/OracleDialogs/AOracleTablespaceSql.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Sql = AOracleTablespaceSql;
using Record = AOracleDatafileClass;

// A file as the server lists it: sizes in KB, online, autoextend off, its snapshot taken.
std::unique_ptr<Record> ServerFile(const CString& name, const CString& size = "1024")
{
    // bNew is not touched here, and that is what separates this record from NewFile's: the
    // builders put a new file into the ADD DATAFILE clause and a server file into ALTER DATABASE
    // statements.
    auto pRecord = std::make_unique<Record>();
    auto& c = pRecord->current;
    c.tablespace = "USERS";
    c.fileName = name;
    c.size = size;
    c.sizeUnit = c.maxUnit = c.nextUnit = "KB";
    c.bOnline = TRUE;
    // The snapshot comes after the fields are filled. A test edits current afterwards, and the
    // difference from the snapshot is what the change tests and the rename's old name come from.
    pRecord->TakeSnapshot();
    return pRecord;
}

// A new file with the defaults the form gives it, its snapshot taken.
std::unique_ptr<Record> NewFile(const CString& name)
{
    // next stays empty, so the file clause reads SIZE 5M AUTOEXTEND ON with no NEXT part until a
    // test gives it an increment. Of a unit, the first letter goes behind the number: 5 and MB
    // give 5M.
    auto pRecord = std::make_unique<Record>();
    auto& c = pRecord->current;
    c.fileName = name;
    c.size = "5";
    c.sizeUnit = "MB";
    c.maxUnit = c.nextUnit = "KB";
    c.bAutoextend = c.bOnline = c.bNew = TRUE;
    pRecord->TakeSnapshot();
    return pRecord;
}

// A dictionary-managed tablespace as a starting point: online, permanent and logging, with the
// units set but the storage numbers empty. A test fills in the numbers it wants to see in the
// text. bOffline, bTemporary and bNoLogging are not set, so a test that turns an option around for
// ALTER has to set both halves of the pair.
Sql::Values NewTablespace(const CString& name)
{
    Sql::Values v;
    v.name = name;
    v.bOnline = v.bPermanent = v.bLogging = v.bDictionary = v.bAutoAllocate = TRUE;
    v.initialUnit = v.nextUnit = v.minSizeUnit = v.uniformUnit = "KB";
    v.offlineMode = "NORMAL";
    return v;
}

// The loaded values that leave the values unchanged.
Sql::Loaded LoadedFrom(const Sql::Values& v)
{
    // Backup, read only, read write and coalesce have no loaded counterpart here. They are
    // requests and not states, so setting one is enough to get its statement.
    Sql::Loaded l;
    l.initial = v.initial;
    l.next = v.next;
    l.minSize = v.minSize;
    l.pctIncrease = v.pctIncrease;
    l.minExtents = v.minExtents;
    l.maxExtents = v.maxExtents;
    l.initialUnit = v.initialUnit;
    l.nextUnit = v.nextUnit;
    l.minSizeUnit = v.minSizeUnit;
    l.bUnlimited = v.bUnlimited;
    l.bOnline = v.bOnline;
    l.bOffline = v.bOffline;
    l.bPermanent = v.bPermanent;
    l.bTemporary = v.bTemporary;
    l.bLogging = v.bLogging;
    l.bNoLogging = v.bNoLogging;
    return l;
}

// Every extra statement of one walk from index 1 to the end mark (excluded).
std::vector<std::string> Walk(const Sql::Values& v, const Sql::Loaded& l, const Sql::Records& records,
                              Sql::Sequence& sequence)
{
    std::vector<std::string> texts;
    // The bound keeps a builder that does not return the end mark from looping forever.
    for (int i = 1; i < 10000; ++i)
    {
        // An empty text means that this index has nothing to run, and the walk goes on; the end
        // mark is what stops it. The index has to rise by one from 1, with the same sequence
        // passed each time, because the sequence carries the counters between calls.
        const CString text = Sql::BuildNextAlterSQL(nullptr, v, l, records, i, " ", sequence);
        if (text == NOMORESTATEMENTS)
            break;
        // Empty texts are kept, so the text of index i is found at position i - 1.
        texts.emplace_back(text.GetString());
    }
    return texts;
}
} // namespace

TEST(AOracleTablespaceStatementsTest, ProposedFileNamesCountOnWithTheirWidth)
{
    // The digits before the extension count up and keep their width: USERS01 gives USERS02, and
    // DATA99 gives DATA00 and not DATA100. A name without digits gets a 1, and the extension comes
    // out as .DBF whatever its case was. A reference with neither kind of path separator gives an
    // empty proposal.
    const struct
    {
        const char* id;
        const char* reference;
        // When TRUE, the directory alone is taken from the reference and the name is made from the
        // tablespace: SYSTEM01.DBF with USERS gives USERS01.DBF. A tablespace name that already
        // ends in a digit gets 1 instead of 01, so TS1 becomes TS11.
        BOOL bForeign;
        const char* tablespace;
        const char* expected;
    } cases[] = {
        {"windows path", "C:\\ORADATA\\USERS01.DBF", FALSE, "USERS", "C:\\ORADATA\\USERS02.DBF"},
        {"lower case, one digit", "/u01/oradata/users1.dbf", FALSE, "USERS", "/u01/oradata/users2.DBF"},
        {"the count wraps", "D:\\DB\\DATA99.DBF", FALSE, "DATA", "D:\\DB\\DATA00.DBF"},
        {"foreign reference", "C:\\ORADATA\\SYSTEM01.DBF", TRUE, "USERS", "C:\\ORADATA\\USERS01.DBF"},
        {"foreign, name ends in a digit", "C:\\ORADATA\\SYSTEM01.DBF", TRUE, "TS1", "C:\\ORADATA\\TS11.DBF"},
        {"linux path", "/u01/app/oracle/oradata/ORCL/users01.dbf", FALSE, "USERS",
         "/u01/app/oracle/oradata/ORCL/users02.DBF"},
        {"linux, foreign", "/srv/oracle/system01.dbf", TRUE, "APP", "/srv/oracle/APP01.DBF"},
        {"linux, wrap of 999", "/data/ts/app999.dbf", FALSE, "APP", "/data/ts/app000.DBF"},
        {"no number in the name", "/data/ts/app.dbf", FALSE, "APP", "/data/ts/app1.DBF"},
        {"no extension", "/data/ts/app7", FALSE, "APP", "/data/ts/2.DBF"},
        {"neither separator", "users01.dbf", FALSE, "USERS", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sql::ProposeFileName(c.reference, c.bForeign, c.tablespace), c.expected) << c.id;
}

TEST(AOracleTablespaceStatementsTest, CreateTextsComeOutByteForByte)
{
    Sql::Records two;
    two.push_back(NewFile("/u01/oradata/app01.dbf"));
    two.push_back(NewFile("/u01/oradata/app02.dbf"));
    // The two files differ on purpose: the first has an increment and no upper limit, the second
    // has autoextend off and REUSE. Together they show that each clause is written from its own
    // record and that REUSE stands before AUTOEXTEND.
    two[1]->current.bAutoextend = FALSE;
    two[1]->current.bReuse = TRUE;
    two[0]->current.next = "512";
    two[0]->current.bUnlimited = TRUE;
    Sql::Values dictionary = NewTablespace("APP");
    dictionary.initial = "64";
    dictionary.next = "1";
    dictionary.nextUnit = "MB";
    dictionary.minExtents = "1";
    // maxExtents stays empty; the flag alone writes MAXEXTENTS UNLIMITED.
    dictionary.bUnlimited = TRUE;
    // A zero is a value here and comes out as PCTINCREASE 0, unlike the uniform size below, where
    // 0 counts as no size.
    dictionary.pctIncrease = "0";
    // The last two arguments are the line separator and the indent. Where an item is indented both
    // are written one after the other, so two blanks in the expected text are one of each and
    // belong to the comparison.
    EXPECT_EQ(
        Sql::BuildCreateSQL(nullptr, dictionary, two, " ", " "),
        "CREATE TABLESPACE APP DATAFILE  '/u01/oradata/app01.dbf' SIZE 5M AUTOEXTEND ON NEXT 512K MAXSIZE "
        "UNLIMITED ,   '/u01/oradata/app02.dbf' SIZE 5M REUSE AUTOEXTEND OFF  LOGGING DEFAULT STORAGE (  "
        "INITIAL 64K  NEXT 1M  MINEXTENTS 1  MAXEXTENTS UNLIMITED  PCTINCREASE 0 ) ONLINE PERMANENT EXTENT "
        "MANAGEMENT DICTIONARY");
    // The same values with a real line break and tabs: DATAFILE is followed by the separator and
    // then the indent, which makes one line feed and four tabs. The wording does not change, only
    // the white space.
    EXPECT_EQ(
        Sql::BuildCreateSQL(nullptr, dictionary, two, "\n\t\t", "\t\t"),
        "CREATE TABLESPACE APP\n\t\tDATAFILE\n\t\t\t\t'/u01/oradata/app01.dbf' SIZE 5M AUTOEXTEND ON NEXT "
        "512K "
        "MAXSIZE UNLIMITED , \n\t\t\t\t'/u01/oradata/app02.dbf' SIZE 5M REUSE AUTOEXTEND OFF "
        "\n\t\tLOGGING\n\t\t"
        "DEFAULT STORAGE (\n\t\t\t\tINITIAL 64K\n\t\t\t\tNEXT 1M\n\t\t\t\tMINEXTENTS 1\n\t\t\t\tMAXEXTENTS "
        "UNLIMITED\n\t\t\t\tPCTINCREASE 0\n\t\t)\n\t\tONLINE\n\t\tPERMANENT\n\t\tEXTENT MANAGEMENT "
        "DICTIONARY");

    const Sql::Records none;
    Sql::Values local = NewTablespace("tmp space");
    // CREATE reads the positive flag of each pair. With bLogging, bOnline and bPermanent off the
    // text says NOLOGGING, OFFLINE and TEMPORARY, although bNoLogging, bOffline and bTemporary
    // were not set.
    local.bDictionary = FALSE;
    local.bLogging = FALSE;
    local.bOnline = FALSE;
    local.bPermanent = FALSE;
    EXPECT_EQ(
        Sql::BuildCreateSQL(nullptr, local, none, " ", " "),
        "CREATE TABLESPACE tmp space  NOLOGGING OFFLINE TEMPORARY EXTENT MANAGEMENT LOCAL  AUTOALLOCATE")
        << "no DATAFILE keyword without files; no connection quotes nothing";
    local.bAutoAllocate = FALSE;
    local.uniform = "128";
    local.uniformUnit = "MB";
    EXPECT_EQ(Sql::BuildCreateSQL(nullptr, local, none, " ", " "),
              "CREATE TABLESPACE tmp space  NOLOGGING OFFLINE TEMPORARY EXTENT MANAGEMENT LOCAL  UNIFORM "
              "SIZE 128M");
    // With a size of 0 the SIZE part is left out. The last eight characters are the word UNIFORM
    // and one blank, so nothing follows it.
    local.uniform = "0";
    EXPECT_EQ(Sql::BuildCreateSQL(nullptr, local, none, " ", " ").Right(8), "UNIFORM ");
}

TEST(AOracleTablespaceStatementsTest, ANewFileIsAddedUnderItsTypedNameAndOnlyAServerFileIsRenamed)
{
    // Symptom: a new file given a name of its own was renamed from its proposal, which the server
    // refuses (no file of that name exists).
    Sql::Records records;
    records.push_back(NewFile("/u01/oradata/app02.dbf"));
    auto& added = records[0]->current;
    // The quote in the name must come out doubled inside the literal, and the blank must survive
    // as typed.
    added.fileName = "/u01/o'reilly/Data 02.dbf";
    added.bNameChanged = TRUE;
    added.size = "10";
    added.next = "1";
    added.nextUnit = "MB";
    added.bUnlimited = TRUE;
    const Sql::Values v = NewTablespace("APP");
    // Equal loaded values keep the tablespace's own options out of the text, so what is left comes
    // from the file.
    const Sql::Loaded loaded = LoadedFrom(v);
    EXPECT_EQ(
        Sql::BuildAlterSQL(nullptr, v, loaded, records, " ", " "),
        "ALTER TABLESPACE APP ADD DATAFILE  '/u01/o''reilly/Data 02.dbf' SIZE 10M AUTOEXTEND ON NEXT 1M "
        "MAXSIZE UNLIMITED  ");
    Sql::Sequence sequence;
    std::vector<std::string> texts = Walk(v, loaded, records, sequence);
    // The expected vector takes its length from the result, so this checks that each text is empty
    // and not how many there are; the count is tested with the indexes further down.
    EXPECT_EQ(texts, std::vector<std::string>(texts.size(), ""))
        << "its size and autoextend are in its clause: no rename, resize or autoextend statement";

    // A file the server has is renamed from its old name; both names are literals.
    records.push_back(ServerFile("/u01/o'reilly/Data 01.dbf"));
    // The old name in RENAME FILE comes from the snapshot, the new one from current.
    records[1]->current.fileName = "/u01/new'name.dbf";
    records[1]->current.bNameChanged = TRUE;
    // The sequence has already been through one walk with a single record. Starting again at index
    // 1 has to give correct results with the longer list too.
    texts = Walk(v, loaded, records, sequence);
    // Dropping the empty texts leaves the statements that would run. The new file's bNameChanged
    // is still set at this point, so a rename for it would show up here as a second entry.
    texts.erase(std::remove(texts.begin(), texts.end(), std::string()), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "ALTER DATABASE RENAME FILE '/u01/o''reilly/Data 01.dbf' TO '/u01/new''name.dbf'"}));
}

TEST(AOracleTablespaceStatementsTest, AlterAddsNewFilesAndChangedStorageOnly)
{
    Sql::Values v = NewTablespace("APP");
    v.initial = "64";
    v.next = "64";
    v.pctIncrease = "50";
    v.minExtents = "1";
    v.maxExtents = "100";
    // Copied after the numbers are filled in and before the edits below, so those edits are the
    // differences that ALTER sees.
    const Sql::Loaded loaded = LoadedFrom(v);
    Sql::Records records;
    records.push_back(ServerFile("/u01/oradata/app01.dbf"));
    EXPECT_EQ(Sql::BuildAlterSQL(nullptr, v, loaded, records, " ", " "), "") << "nothing changed";

    records.push_back(NewFile("/u01/oradata/app02.dbf"));
    // The number stays at 64 and only the unit changes, yet this counts as a change: NEXT 64M is
    // written. INITIAL, MINEXTENTS and PCTINCREASE are as loaded and stay out of the clause.
    v.nextUnit = "MB";
    v.bUnlimited = TRUE;
    v.maxExtents = "";
    EXPECT_EQ(Sql::BuildAlterSQL(nullptr, v, loaded, records, " ", " "),
              "ALTER TABLESPACE APP ADD DATAFILE  '/u01/oradata/app02.dbf' SIZE 5M AUTOEXTEND ON  DEFAULT "
              "STORAGE(  NEXT 64M  MAXEXTENTS UNLIMITED)");
    EXPECT_EQ(
        Sql::BuildAlterSQL(nullptr, v, loaded, records, "\n\t\t", "\t\t"),
        "ALTER TABLESPACE APP\n\t\tADD DATAFILE\n\t\t\t\t'/u01/oradata/app02.dbf' SIZE 5M AUTOEXTEND ON "
        "\n\t\tDEFAULT STORAGE(\n\t\t\t\tNEXT 64M\n\t\t\t\tMAXEXTENTS UNLIMITED)");
    // The storage values still differ from the loaded ones here; switching off dictionary
    // management is enough to drop the whole DEFAULT STORAGE clause, while the new file is still
    // added.
    v.bDictionary = FALSE;
    EXPECT_EQ(Sql::BuildAlterSQL(nullptr, v, loaded, records, " ", " "),
              "ALTER TABLESPACE APP ADD DATAFILE  '/u01/oradata/app02.dbf' SIZE 5M AUTOEXTEND ON  ")
        << "a locally managed tablespace has no default storage";
}

TEST(AOracleTablespaceStatementsTest, ExtraStatementsTakeTheirIndexes)
{
    const Sql::Values v = NewTablespace("APP");
    const Sql::Loaded loaded = LoadedFrom(v);
    Sql::Sequence sequence;
    const Sql::Records none;
    EXPECT_EQ(Walk(v, loaded, none, sequence).size(), 12u) << "four empty phases and eight statements";
    // The walk has already met the end mark at 13; asking for that index again gives the same
    // answer.
    EXPECT_EQ(Sql::BuildNextAlterSQL(nullptr, v, loaded, none, 13, " ", sequence), NOMORESTATEMENTS);

    Sql::Records two;
    two.push_back(ServerFile("/u01/a01.dbf"));
    two.push_back(ServerFile("/u01/a02.dbf"));
    two[0]->current.bOnline = FALSE;
    two[0]->current.bOffline = TRUE;
    // The second file gets a change for three phases at once (rename, resize, autoextend), the
    // first file for the status phase alone, so each text shows which file and phase its index
    // belongs to.
    two[1]->current.size = "2048";
    two[1]->current.bAutoextend = TRUE;
    two[1]->current.next = "10";
    two[1]->current.nextUnit = "MB";
    two[1]->current.bUnlimited = TRUE;
    // The rename comes before the other phases, so the later statements for this file must already
    // use the new name, /u02/a02.dbf.
    two[1]->current.fileName = "/u02/a02.dbf";
    two[1]->current.bNameChanged = TRUE;
    const std::vector<std::string> texts = Walk(v, loaded, two, sequence);
    // Each of the four file phases takes one index per file and one more that stays empty, and
    // eight tablespace statements follow: 4 * (2 + 1) + 8 = 20. Without files the same sum gives 4
    // * 1 + 8 = 12.
    ASSERT_EQ(texts.size(), 20u) << "indexes 1 to 20; 21 ends the walk";
    EXPECT_EQ(Sql::BuildNextAlterSQL(nullptr, v, loaded, two, 21, " ", sequence), NOMORESTATEMENTS);
    // Within a phase the position follows the file: the rename of the second file is index 2, the
    // status of the first file index 4, the resize of the second file index 8 and its autoextend
    // index 11.
    const std::vector<std::string> expected = {
        "",
        "ALTER DATABASE RENAME FILE '/u01/a02.dbf' TO '/u02/a02.dbf'",
        "", // renames, 1-3
        "ALTER DATABASE DATAFILE  '/u01/a01.dbf' OFFLINE",
        "",
        "", // status, 4-6
        "",
        "ALTER DATABASE DATAFILE  '/u02/a02.dbf' RESIZE 2048K",
        "", // resize, 7-9
        "",
        "ALTER DATABASE DATAFILE  '/u02/a02.dbf' AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED",
        "", // 10-12
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        ""}; // 13-20 unchanged
    EXPECT_EQ(texts, expected);
}

TEST(AOracleTablespaceStatementsTest, TablespaceStatementsFollowTheOptions)
{
    Sql::Values v = NewTablespace("APP");
    // Taken before the options change, so each of them differs from what was loaded.
    const Sql::Loaded loaded = LoadedFrom(v);
    v.minSize = "64";
    v.bOnline = FALSE;
    v.bOffline = TRUE;
    v.offlineMode = "IMMEDIATE";
    v.bLogging = FALSE;
    v.bNoLogging = TRUE;
    v.bBeginBackup = TRUE;
    v.bReadOnly = TRUE;
    v.bPermanent = FALSE;
    v.bTemporary = TRUE;
    v.bCoalesce = TRUE;
    Sql::Sequence sequence;
    const Sql::Records none;
    const std::vector<std::string> texts = Walk(v, loaded, none, sequence);
    // The first four entries are the file phases, one index each as there are no files. The eight
    // tablespace statements have fixed places: the empty tenth entry is the place of PERMANENT,
    // which the second half of the test fills.
    const std::vector<std::string> expected = {"",
                                               "",
                                               "",
                                               "",
                                               "ALTER TABLESPACE APP  MINIMUM EXTENT 64K",
                                               "ALTER TABLESPACE APP OFFLINE IMMEDIATE",
                                               "ALTER TABLESPACE APP NOLOGGING",
                                               "ALTER TABLESPACE APP BEGIN BACKUP",
                                               "ALTER TABLESPACE APP READ ONLY",
                                               "",
                                               "ALTER TABLESPACE APP TEMPORARY",
                                               "ALTER TABLESPACE APP COALESCE"};
    EXPECT_EQ(texts, expected);
    v = NewTablespace("APP");
    v.bEndBackup = TRUE;
    v.bReadWrite = TRUE;
    v.bPermanent = TRUE;
    // LoadedFrom runs after bEndBackup and bReadWrite are set, and their statements still come
    // out, since neither is compared with a loaded value. Only the permanent and temporary pair is
    // turned around, to make PERMANENT a change.
    Sql::Loaded temporary = LoadedFrom(v);
    temporary.bPermanent = FALSE;
    temporary.bTemporary = TRUE;
    const std::vector<std::string> others = Walk(v, temporary, none, sequence);
    // Position 7 held BEGIN BACKUP above and position 8 READ ONLY: opposite requests share an
    // index.
    EXPECT_EQ(others[7], "ALTER TABLESPACE APP END BACKUP");
    EXPECT_EQ(others[8], "ALTER TABLESPACE APP READ WRITE");
    EXPECT_EQ(others[9], "ALTER TABLESPACE APP PERMANENT");
}

TEST(AOracleTablespaceStatementsTest, EachWalkKeepsItsOwnCounters)
{
    // Two forms' walks interleaved (one form's Show DDL between another's calls) stay apart.
    const Sql::Values v = NewTablespace("APP");
    const Sql::Loaded loaded = LoadedFrom(v);
    Sql::Records one, three;
    one.push_back(ServerFile("/u01/a.dbf"));
    for (const char* name : {"/u01/b1.dbf", "/u01/b2.dbf", "/u01/b3.dbf"})
        three.push_back(ServerFile(name));
    // The walks have different lengths, so counters shared between them would move the end of at
    // least one.
    Sql::Sequence first, second;
    int nFirst = 0, nSecond = 0;
    // The loop runs well past both ends. A walk that gave another statement after its end mark
    // would raise its last index and fail the sums below.
    for (int i = 1; i < 100; ++i)
    {
        if (Sql::BuildNextAlterSQL(nullptr, v, loaded, one, i, " ", first) != NOMORESTATEMENTS)
            nFirst = i;
        if (Sql::BuildNextAlterSQL(nullptr, v, loaded, three, i, " ", second) != NOMORESTATEMENTS)
            nSecond = i;
    }
    // One file gives 4 * (1 + 1) + 8 = 16 and three files give 4 * (3 + 1) + 8 = 24.
    EXPECT_EQ(nFirst, 4 * 2 + 8);
    EXPECT_EQ(nSecond, 4 * 4 + 8);
}

TEST(AOracleTablespaceStatementsTest, TheRecordComparesWithItsSnapshot)
{
    auto pRecord = ServerFile("/u01/a.dbf");
    Record copy;
    copy.Copy(*pRecord);
    copy.TakeSnapshot(); // kept: the copy has the snapshot of the original
    EXPECT_FALSE(copy.IsStatusChanged() || copy.IsAutoextendChanged() || copy.IsNextChanged() ||
                 copy.IsMaxSizeChanged() || copy.IsSizeChanged() || copy.IsNameChanged());
    const struct
    {
        const char* id;
        // The lambdas capture nothing, so they convert to plain function pointers. Each case pairs
        // one edit with the test that has to notice it; a unit alone or the case of one letter in
        // the path is enough.
        void (*change)(Record&);
        BOOL (Record::*test)() const;
    } cases[] = {
        {"offline", [](Record& r) { r.current.bOffline = TRUE; }, &Record::IsStatusChanged},
        {"autoextend", [](Record& r) { r.current.bAutoextend = TRUE; }, &Record::IsAutoextendChanged},
        {"increment unit", [](Record& r) { r.current.nextUnit = "MB"; }, &Record::IsNextChanged},
        {"unlimited", [](Record& r) { r.current.bUnlimited = TRUE; }, &Record::IsMaxSizeChanged},
        {"size unit", [](Record& r) { r.current.sizeUnit = "MB"; }, &Record::IsSizeChanged},
        {"name case", [](Record& r) { r.current.fileName = "/U01/a.dbf"; }, &Record::IsNameChanged},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case keeps one edit from making a later test pass. Copy brings the
        // snapshot along, and without it there would be nothing to compare with.
        Record changed;
        changed.Copy(*pRecord);
        c.change(changed);
        EXPECT_TRUE((changed.*c.test)()) << c.id;
    }
}
