// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the delimited-text writer over a grid the test fills: separators (comma, tab, other,
// none), cleaned control characters, quoting of values that would change the field count, the
// editor buffer's line end, moved columns, and the filter row and hidden rows left out.
#include "ExportTestSupport.h"

#include "Export/ADelimitedCSVExport.h"

namespace
{
class ADelimitedCSVExportTest : public ExportTest
{
protected:
    void FillSample()
    {
        Fill({{"id", "text", "note"},
              {"1", "a,b", "plain"},
              {"2", "say \"hi\"", "two\nlines"},
              {"3", "x\ry\bz\x0e", ""},
              {"4", "tab\there", "semi;colon"}},
             {CMyGridView::kNumber, CMyGridView::kText, CMyGridView::kText});
    }
};
} // namespace

TEST_F(ADelimitedCSVExportTest, SeparatorsQuotingAndCleaningAreByteExact)
{
    struct Case
    {
        const char* id;
        const char* separator;
        int lineEndMode; // -1: no editor view
        const char* expected;
    };
    const Case cases[] = {
        {"comma, no editor", ",", -1,
         "1,\"a,b\",plain\n2,\"say \"\"hi\"\"\",\"two\nlines\"\n3,x y z ,\n4,tab\there,semi;colon\n"},
        {"tab, CR LF buffer", "\t", 0,
         "1\ta,b\tplain\r\n2\t\"say \"\"hi\"\"\"\t\"two\nlines\"\r\n3\tx y z "
         "\t\r\n4\t\"tab\there\"\tsemi;colon\r\n"},
        {"other, LF buffer", ";", 1,
         "1;a,b;plain\n2;\"say \"\"hi\"\"\";\"two\nlines\"\n3;x y z ;\n4;tab\there;\"semi;colon\"\n"},
        {"none", "", -1, "1a,bplain\n2\"say \"\"hi\"\"\"\"two\nlines\"\n3x y z \n4tab\theresemi;colon\n"},
    };
    FillSample();
    for (const Case& c : cases)
    {
        ADelimitedCSVExport writer(m_pView, c.lineEndMode < 0 ? nullptr : Editor(c.lineEndMode));
        writer.SetSeparator(c.separator);
        const std::string path = Path("data.csv");
        ASSERT_TRUE(Export(writer, path)) << c.id;
        EXPECT_EQ(writer.GetExportedCount(), 4) << c.id;
        EXPECT_EQ(Read(path), c.expected) << c.id;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.csv"}) << "no work file stays behind";
}

TEST_F(ADelimitedCSVExportTest, MovedColumnsAreWrittenInTheirShownOrder)
{
    FillSample();
    Grid().MoveColumn(1, 3); // "note" first
    ADelimitedCSVExport writer(m_pView, nullptr);
    ASSERT_TRUE(Export(writer, Path("moved.csv")));
    EXPECT_EQ(Read(Path("moved.csv")).substr(0, 14), "plain,1,\"a,b\"\n");
}

TEST_F(ADelimitedCSVExportTest, FilterRowAndHiddenRowsAreNotExported)
{
    // The filter row stands below the header; the rows the filter hides have no height.
    Fill({{"id"}, {"<none>"}, {"1"}, {"2"}, {"3"}}, {CMyGridView::kNumber});
    Grid().SetAutoFilter(TRUE);
    Grid().SetRowHeight(3, 0);
    ADelimitedCSVExport writer(m_pView, nullptr);
    ASSERT_TRUE(Export(writer, Path("filtered.csv")));
    EXPECT_EQ(Read(Path("filtered.csv")), "1\n3\n");
    EXPECT_EQ(writer.GetExportedCount(), 2);
}

TEST_F(ADelimitedCSVExportTest, CleanValueBlanksShiftOutCarriageReturnAndBackspaceOnly)
{
    CString value("a\x0e"
                  "b\rc\bd\ne\tf");
    AExport::CleanValue(value);
    EXPECT_STREQ(value.GetString(), "a b c d\ne\tf");
}
