// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle rollback segment generator against the stand-in OCI: golden scripts of a
// public and a private segment, every case of the storage clause, no access giving an empty
// script, and a segment the dictionary does not give or whose query fails.
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"

#include "OracleDDLTest.h"

#include <string>
#include <vector>

namespace
{
// Segments are seeded into one dictionary view, and the generator is tried both through Script,
// which runs its queries, and by calling GetStorageClause directly with ready values. The two ways
// together separate the layout of the clause from the reading of the row.
class AOracleRollbackSegmentDDLTest : public OracleDDLTest
{
protected:
    // The owner PUBLIC is what marks a public segment. next_extent is stored with blanks around
    // it, so the generator has to cope with padded numbers: " 1048576 " must come out as 1024 K.
    void Segment(const char* name, const char* owner, const char* tablespace, const char* maxExtents)
    {
        Row("dba_rollback_segs", {{"segment_name", name},
                                  {"owner", owner},
                                  {"tablespace_name", tablespace},
                                  {"initial_extent", "65536"},
                                  {"next_extent", " 1048576 "},
                                  {"min_extents", "2"},
                                  {"max_extents", maxExtents}});
    }
};
} // namespace

TEST_F(AOracleRollbackSegmentDDLTest, PublicAndPrivateSegments)
{
    // 2147483645 is the value the storage clause writes as UNLIMITED, while the 121 of the next
    // segment stays a number.
    Segment("RBS01", "PUBLIC", "RBS", "2147483645");
    Segment("rbs_local", "SYS", "RBS", "121");
    ExpectGolden("rollback-segments.sql",
                 [this]
                 {
                     return Script<AOracleRollbackSegmentDDL>("APP", "RBS01", kAll) +
                            Script<AOracleRollbackSegmentDDL>("APP", "rbs_local", kDrop | kComments);
                 });
    ExpectStatements("rollback-segment.statements",
                     [this] { return Script<AOracleRollbackSegmentDDL>("APP", "RBS01", kAll); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleRollbackSegmentDDLTest, StorageClauseCases)
{
    // Tablespace and storage vary independently, so each part is seen missing and present. A
    // missing tablespace leaves no blank behind: with storage off the clause is empty, with
    // storage on it starts at the line break. Sizes are bytes divided by 1024, so 65536 gives 64
    // K.
    const struct
    {
        const char* tablespace;
        bool bStorage;
        const char* maxExtents;
        const char* expected;
    } cases[] = {
        {"RBS", false, "121", "TABLESPACE RBS"},
        {"", false, "121", ""},
        {"", true, "121",
         "\n\tSTORAGE (\n\t\tINITIAL 64 K\n\t\tNEXT 1024 K\n\t\tMINEXTENTS 2\n\t\tMAXEXTENTS 121\n\t)"},
        {"RBS", true, " 2147483645 ",
         "TABLESPACE RBS\n\tSTORAGE (\n\t\tINITIAL 64 K\n\t\tNEXT 1024 K\n\t\tMINEXTENTS 2\n\t\tMAXEXTENTS "
         "UNLIMITED\n\t)"},
        {"Rbs Two", false, "121", "TABLESPACE \"Rbs Two\""},
    };
    // No row is seeded for segment R: the clause is built from the arguments below, so no
    // dictionary data is needed.
    AOracleRollbackSegmentDDL generator(connection.get(), "APP", "R");
    for (const auto& c : cases)
    {
        // Set in each pass because the one generator is shared and would otherwise keep the
        // setting of the case before.
        generator.SetIncludeStorage(c.bStorage);
        // The blanks around the numbers are deliberate input; " 2" must be written as MINEXTENTS 2
        // and " 2147483645 " must still be recognized as UNLIMITED.
        CString tablespace(c.tablespace), initial("65536"), next(" 1048576 "), minExtents(" 2"),
            maxExtents(c.maxExtents);
        EXPECT_EQ(generator.GetStorageClause(tablespace, initial, next, minExtents, maxExtents), c.expected)
            << "'" << c.tablespace << "' " << c.bStorage << " " << c.maxExtents;
    }
}

TEST_F(AOracleRollbackSegmentDDLTest, WithoutAccessEmptyAndASegmentNotFoundOrFailingGivesHeaderAndCreate)
{
    // The pattern matches whatever reads the view, so the access probe fails first. That ends the
    // script before the header, with no error box, unlike a segment that is merely not found.
    FailQueries({"*FROM sys.dba_rollback_segs*"});
    EXPECT_EQ(Script<AOracleRollbackSegmentDDL>("APP", "RBS01", kAll), "");
    EXPECT_EQ(ViewsRead(), (std::vector<std::string>{"sys.dba_rollback_segs"})) << "the probe alone";
    EXPECT_TRUE(boxes.empty());

    // An empty list lifts the failure, so the probe succeeds again and the lookup of GONE ends in
    // 1403.
    FailQueries({});
    Segment("RBS01", "PUBLIC", "RBS", "121");
    EXPECT_EQ(Script<AOracleRollbackSegmentDDL>("APP", "GONE", kAll),
              "-- Creation of rollback segment GONE\nCREATE ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1403"), std::string::npos) << boxes[0];

    // The segment's query failing: the same text, its error shown.
    boxes.clear();
    // The narrower pattern lets the probe through and fails the query that starts with "SELECT
    // owner", so the code after the probe is reached. With a pattern that also matched the probe
    // the result would be "" instead of "CREATE ".
    FailQueries({"SELECT owner*FROM sys.dba_rollback_segs*"});
    EXPECT_EQ(Script<AOracleRollbackSegmentDDL>("APP", "RBS01", kDrop | kGrants), "CREATE ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("942"), std::string::npos) << boxes[0];
}
