// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid control's row filter: the operator table of MatchFilterConditions for text
// and numbers, AND and OR, the filter script's verdict, and RowPassesFilter with plain, "<none>",
// "<empty>" and user-defined filter texts and with a filter row that is switched off.
#include "Source/GridCtrlTestSupport.h"

#include "GridCtrl/GridFilterScript.h"
#include "Registry/ATraceFile.h"

#include "support/TestSupport.h"

#include <map>

namespace
{
// A browse grid's user-defined filters, one per column.
struct ColumnFilter
{
    int op1 = -1, op2 = -1;
    const char* value1 = "";
    const char* value2 = "";
    bool bAnd = true;
    const char* script = "";
};

class FilterGrid : public TestGrid
{
public:
    using TestGrid::TestGrid;
    std::map<int, ColumnFilter> filters;
    void GetColumnFilter(int nCol, int& nOperator1, int& nOperator2, CString& strValue1, CString& strValue2,
                         bool& bAnd, CString& strScript, CString& strFurther) override
    {
        const ColumnFilter f = filters.count(nCol) ? filters[nCol] : ColumnFilter{};
        nOperator1 = f.op1;
        nOperator2 = f.op2;
        strValue1 = f.value1;
        strValue2 = f.value2;
        bAnd = f.bAnd;
        strScript = f.script;
        strFurther = "ignored";
    }
};

// Header, filter row, then one row per value in column 1 (column 0 numbers the rows).
void FillFiltered(FilterGrid& grid, const std::vector<const char*>& values, UINT nFormat = 0)
{
    grid.SetRowCount(2 + static_cast<int>(values.size()));
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(2);
    grid.SetFixedColumnCount(1);
    grid.SetItemText(0, 1, "VALUE");
    grid.SetItemText(1, 0, "Autofilter");
    grid.SetItemText(1, 1, "<none>");
    for (size_t i = 0; i < values.size(); ++i)
    {
        const int r = static_cast<int>(i) + 2;
        grid.SetItemText(r, 0, CString(std::to_string(i + 1)));
        grid.SetItemText(r, 1, values[i]);
        grid.SetItemFormat(r, 1, nFormat);
        grid.SetRowHeight(r, 16);
    }
}

// Runs the filter over every data row; the texts of the rows kept, joined by '|'.
std::string Kept(FilterGrid& grid)
{
    std::string out;
    bool first = true;
    for (int r = 2; r < grid.GetRowCount(); ++r)
    {
        const BOOL passes = grid.RowPassesFilter(r);
        EXPECT_EQ(grid.GetRowHeight(r) == 0, !passes) << r;
        if (passes)
        {
            out += (first ? "" : "|") + std::string(grid.GetItemText(r, 1).GetString());
            first = false;
        }
    }
    return out;
}
} // namespace

TEST_F(GridCtrlTest, EveryFilterOperatorTestsTextAndNumbers)
{
    TestGrid grid;
    struct Case
    {
        const char* value;
        BOOL numeric;
        int op;
        const char* condition;
        BOOL want;
    };
    const Case cases[] = {
        // 0 is equal, 1 is not equal
        {"abc", FALSE, 0, "abc", TRUE},
        {"abc", FALSE, 0, "ABC", FALSE},
        {"5.0", TRUE, 0, "5", TRUE},
        {"5.0", FALSE, 0, "5", FALSE},
        {"abc", FALSE, 1, "abd", TRUE},
        {"5", TRUE, 1, "5.00", FALSE},
        // 2 greater, 3 greater or equal: strcmp order for text, numbers for numeric columns
        {"10", FALSE, 2, "9", FALSE},
        {"10", TRUE, 2, "9", TRUE},
        {"b", FALSE, 2, "a", TRUE},
        {"5.9", TRUE, 2, "5", TRUE},
        {"5", TRUE, 2, "5", FALSE},
        {"5", TRUE, 3, "5", TRUE},
        {"a", FALSE, 3, "b", FALSE},
        // 4 less, 5 less or equal
        {"10", FALSE, 4, "9", TRUE},
        {"10", TRUE, 4, "9", FALSE},
        {"-1.5", TRUE, 4, "-1", TRUE},
        {"x", TRUE, 5, "0", TRUE},
        {"b", FALSE, 5, "b", TRUE},
        // 6 starts with, 7 starts not with: text tests on numeric columns too
        {"Smith", FALSE, 6, "Sm", TRUE},
        {"Smith", FALSE, 6, "sm", FALSE},
        {"15", TRUE, 6, "1", TRUE},
        {"Smith", FALSE, 7, "Sm", FALSE},
        {"Smith", FALSE, 7, "it", TRUE},
        // 8 ends with, 9 ends not with
        {"Smith", FALSE, 8, "ith", TRUE},
        {"Smith", FALSE, 8, "Smith!", FALSE},
        {"1.50", TRUE, 8, "50", TRUE},
        {"Smith", FALSE, 9, "ith", FALSE},
        {"Smith", FALSE, 9, "Smi", TRUE},
        // 10 contains, 11 contains not
        {"Smith", FALSE, 10, "mit", TRUE},
        {"Smith", FALSE, 10, "MIT", FALSE},
        {"", FALSE, 10, "", TRUE},
        {"Smith", FALSE, 11, "mit", FALSE},
        {"Smith", FALSE, 11, "x", TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.value) + " op " + std::to_string(c.op) + " " + c.condition +
                     (c.numeric ? " numeric" : " text"));
        // One condition with AND decides alone.
        EXPECT_EQ(grid.MatchFilterConditions(c.value, c.numeric, c.op, -1, c.condition, "", TRUE, "", 2, 1),
                  c.want);
        // The same as the second condition.
        EXPECT_EQ(grid.MatchFilterConditions(c.value, c.numeric, -1, c.op, "", c.condition, TRUE, "", 2, 1),
                  c.want);
    }
}

TEST_F(GridCtrlTest, FilterConditionsCombineWithAndOrOr)
{
    TestGrid grid;
    struct Case
    {
        const char* id;
        const char* value;
        int op1, op2;
        BOOL bAnd;
        BOOL want;
    };
    // Conditions: op "contains" "a" (value1) and op "contains" "b" (value2).
    const Case cases[] = {
        {"AND both hold", "ab", 10, 10, TRUE, TRUE},
        {"AND first fails", "b", 10, 10, TRUE, FALSE},
        {"AND second fails", "a", 10, 10, TRUE, FALSE},
        {"OR one holds", "b", 10, 10, FALSE, TRUE},
        {"OR both fail", "c", 10, 10, FALSE, FALSE},
        {"OR with one condition never hides", "c", 10, -1, FALSE, TRUE},
        {"OR with only the second never hides", "c", -1, 10, FALSE, TRUE},
        {"no condition", "c", -1, -1, TRUE, TRUE},
        {"operator 12 is no condition", "c", 12, 10, TRUE, FALSE},
        {"operator -5 is no condition", "b", -5, 10, TRUE, TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(grid.MatchFilterConditions(c.value, FALSE, c.op1, c.op2, "a", "b", c.bAnd, "", 2, 1),
                  c.want);
    }
}

TEST_F(GridCtrlTest, AFilterScriptGivesTheVerdictForItsCell)
{
    FilterGrid grid;
    FillFiltered(grid, {"keep", "drop", "keep too"});
    std::vector<std::string> started;
    AGridFilterScriptStarter before = AfxSetGridFilterScriptStarter(
        [&](const CString& strScript)
        {
            started.push_back(strScript.GetString());
            // The script reads the cell the application names and leaves its verdict.
            const CString text = grid.GetItemText(m_app.GetAutofilterRow(), m_app.GetAutofilterColumn());
            m_app.SetAutofilterResult(text == "drop" ? 0 : 1);
            return TRUE;
        });
    grid.SetItemText(1, 1, "<User defined>");
    grid.filters[1] = ColumnFilter{-1, -1, "", "", true, "filter.bas"};
    EXPECT_EQ(Kept(grid), "keep|keep too");
    EXPECT_EQ(started, (std::vector<std::string>{"filter.bas", "filter.bas", "filter.bas"}));
    EXPECT_EQ(m_app.GetAutofilterRow(), 4);
    EXPECT_EQ(m_app.GetAutofilterColumn(), 1);

    // A script that cannot be started lets the row pass, whatever the conditions say.
    AfxSetGridFilterScriptStarter([](const CString&) { return FALSE; });
    m_app.SetAutofilterResult(0);
    EXPECT_TRUE(grid.MatchFilterConditions("x", FALSE, -1, -1, "", "", TRUE, "filter.bas", 2, 1));
    EXPECT_TRUE(grid.MatchFilterConditions("x", FALSE, 0, -1, "y", "", TRUE, "filter.bas", 2, 1));
    AfxSetGridFilterScriptStarter(before);
}

TEST_F(GridCtrlTest, AFilterScriptThatCannotRunLetsEveryRowPassAndIsTraced)
{
    // Scripts cannot hand a verdict back yet: the built-in starter runs none.
    const std::string path = tarvik::test::MakeTempFolder("filtertrace") + "/tarvik.log";
    ATraceFile trace(path.c_str());
    ATraceFile* pBefore = ATraceFile::GetCurrent();
    ATraceFile::SetCurrent(&trace);
    AfxSetGridFilterScriptStarter({});
    FilterGrid grid;
    FillFiltered(grid, {"a", "b", "c"});
    grid.SetItemText(1, 1, "<User defined>");
    grid.filters[1] = ColumnFilter{0, -1, "b", "", true, "verdict.bas"}; // "is equal b" alone keeps b
    EXPECT_EQ(Kept(grid), "a|b|c");
    ATraceFile::SetCurrent(pBefore);
    const std::string text = tarvik::test::ReadFile(path);
    const std::string line = "filter script verdict.bas of column 1 cannot be run";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << "once per pass: " << text;
}

TEST_F(GridCtrlTest, RowFilterHidesRowsByTheFilterRowTexts)
{
    struct Case
    {
        const char* id;
        const char* filterText;
        ColumnFilter filter;
        UINT format;
        const char* want;
    };
    const std::vector<const char*> values = {"10", "9", "", "5.9", "5", "abc", ""};
    const Case cases[] = {
        {"<none> keeps all", "<none>", {}, 0, "10|9||5.9|5|abc|"},
        {"plain text, exact", "9", {}, 0, "9"},
        {"plain text is case-sensitive", "ABC", {}, 0, ""},
        {"<empty> keeps only empty cells", "<empty>", {}, 0, "|"},
        {"greater 5 on a right-aligned column", "<User defined>", {2, -1, "5"}, DT_RIGHT, "10|9|5.9"},
        {"greater 5 on a left-aligned column compares text", "<User defined>", {2, -1, "5"}, 0, "9|5.9|abc"},
        {"OR contains, no second condition, keeps every row",
         "<User defined>",
         {10, -1, "zz", "", false},
         0,
         "10|9||5.9|5|abc|"},
        {"between 5 and 10, AND", "<User defined>", {3, 5, "5", "10", true}, DT_RIGHT, "10|9|5.9|5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        FilterGrid grid;
        FillFiltered(grid, values, c.format);
        grid.SetItemText(1, 1, c.filterText);
        grid.filters[1] = c.filter;
        EXPECT_EQ(Kept(grid), c.want);
        // The header and the filter row always pass.
        EXPECT_TRUE(grid.RowPassesFilter(0));
        EXPECT_TRUE(grid.RowPassesFilter(1));
    }
}

TEST_F(GridCtrlTest, NumericFilterReadsDecimalsAsTheNumericSortDoes)
{
    // Symptom: "is greater 5" hid the cell 5.9 on a numeric column, because the filter cut the
    // decimals off while the numeric sort kept them.
    FilterGrid grid;
    FillFiltered(grid, {"5.9", "5.1", "5"}, DT_RIGHT);
    grid.SetItemText(1, 1, "<User defined>");
    grid.filters[1] = ColumnFilter{2, -1, "5"};
    EXPECT_EQ(Kept(grid), "5.9|5.1");
    EXPECT_TRUE(grid.MatchFilterConditions("5.5", TRUE, 0, -1, "5.50", "", TRUE, "", 2, 1));
}

TEST_F(GridCtrlTest, AFilterRowNotMarkedAutofilterFiltersNothing)
{
    FilterGrid grid;
    FillFiltered(grid, {"a", "b"});
    grid.SetItemText(1, 1, "a");
    grid.SetItemText(1, 0, "autofilter"); // not the mark: case counts
    EXPECT_EQ(Kept(grid), "a|b");
    grid.SetItemText(1, 0, "Autofilter");
    EXPECT_EQ(Kept(grid), "a");
}
