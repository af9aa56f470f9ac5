// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tablespace size chart and its dialog: labels of exactly 25 characters, the colour
// bands at 50 and 75 per cent, the scale, the longest label, a title refused when unchanged, the
// gradient's colours; against the stand-in OCI the dialog of the Database size command with three
// tablespaces (the statement in bytes, the pictures by status, a reference image), and a failing
// query that leaves the initial title on the light yellow background.
#include "OracleTools/ASizeChartWnd.h"
#include "OracleTools/ASizeOracleDlg.h"

#include "Dialogs/OracleDialogs/OracleFormTest.h"
#include "support/ReferenceImage.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <functional>
#include <map>

namespace
{
class ASizeChartWndTest : public OracleFormTest
{
protected:
    void TearDown() override
    {
        // The hooks are global, and the one set by RunDatabaseSize captures that call's locals by
        // reference. Clearing both here keeps a later test from calling into a finished one.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        OracleFormTest::TearDown();
    }
    // A tablespace of the status with bytes of segments and of free space, in megabytes.
    void AddTablespace(const char* pszName, const char* pszStatus, int nUsedMb, int nFreeMb)
    {
        // A tablespace is a row in each of three tables, joined by name: its status, its used
        // bytes and its free bytes. Used plus free is the total that the chart divides by, so 30
        // and 70 give a share of 30 per cent.
        Sql(Formatted("INSERT INTO sys.dba_tablespaces(tablespace_name, status) VALUES('%s', '%s')", pszName,
                      pszStatus));
        // The product is computed as an int, so sizes must stay below 2048 megabytes: 2048 *
        // 1048576 is 2^31, one more than a 32-bit int holds.
        Sql(Formatted("INSERT INTO sys.dba_segments(tablespace_name, bytes) VALUES('%s', %d)", pszName,
                      nUsedMb * 1048576));
        Sql(Formatted("INSERT INTO sys.dba_free_space(tablespace_name, bytes) VALUES('%s', %d)", pszName,
                      nFreeMb * 1048576));
    }
    // Runs the Database size command on the root; fnLook sees the dialog before it is closed.
    void RunDatabaseSize(const std::function<void(ASizeOracleDlg&)>& fnLook)
    {
        // Counts the dialogs seen. Without the check at the end, a command that opened nothing
        // would skip every expectation in fnLook and the test would still pass.
        int nDialogs = 0;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                // The hook receives whichever window starts a modal loop, so others are passed
                // over by the cast.
                if (auto* pDialog = dynamic_cast<ASizeOracleDlg*>(pWnd))
                {
                    ++nDialogs;
                    fnLook(*pDialog);
                    // Ends the modal loop after the look. Sent here and not in fnLook, so the
                    // dialog also closes when a fatal assertion leaves fnLook early.
                    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
                }
            });
        // The selection comes first because the command works on the selected node, here the root
        // that holds the connection.
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32839);
        EXPECT_EQ(nDialogs, 1);
    }
};
} // namespace

TEST(ASizeChartWndParts, LabelsHaveExactly25CharactersAndSharesTakeTheirBand)
{
    // The rows cover padding and cutting. "USERS (30 /100 MB)" has 18 characters and gets 7
    // blanks; the long name fills all 25 by itself, so no figures are left; "DATA (12345.678
    // /99999 MB)" has 26 and loses its closing bracket; empty parts still give the punctuation and
    // 17 blanks.
    const struct
    {
        const char* pszName;
        const char* pszUsed;
        const char* pszTotal;
        const char* pszLabel;
    } labels[] = {
        {"USERS", "30", "100", "USERS (30 /100 MB)       "},
        {"A_VERY_LONG_TABLESPACE_NAME", "1", "2", "A_VERY_LONG_TABLESPACE_NA"},
        {"DATA", "12345.678", "99999", "DATA (12345.678 /99999 MB"},
        {"", "", "", " ( / MB)                 "},
    };
    for (const auto& c : labels)
    {
        const CString label = ASizeChartWnd::FormatLabel(c.pszName, c.pszUsed, c.pszTotal);
        EXPECT_EQ(label, c.pszLabel);
        EXPECT_EQ(label.GetLength(), 25) << c.pszName;
    }
    // Each lower limit belongs to the higher band: 49.9 is band 0 and 50 is band 1, 74.99 is band
    // 1 and 75 is band 2. The last row has a total of zero, which must give a share of 0 and not a
    // division by zero.
    const struct
    {
        double used, total;
        double share;
        int nBand;
    } shares[] = {{30, 100, 30, 0}, {49.9, 100, 49.9, 0}, {50, 100, 50, 1}, {74.99, 100, 74.99, 1},
                  {75, 100, 75, 2}, {100, 100, 100, 2},   {0, 100, 0, 0},   {5, 0, 0, 0}};
    for (const auto& c : shares)
    {
        EXPECT_DOUBLE_EQ(ASizeChartWnd::ShareOf(c.used, c.total), c.share) << c.used << "/" << c.total;
        // BandOf gets the share from the table and not the result of ShareOf, so an error in one
        // function does not hide or cause a failure in the other.
        EXPECT_EQ(ASizeChartWnd::BandOf(c.share), c.nBand) << c.share;
    }
    EXPECT_EQ(ASizeChartWnd::kBandColours[0], RGB(0, 128, 0));
    EXPECT_EQ(ASizeChartWnd::kBandColours[1], RGB(215, 215, 0));
    EXPECT_EQ(ASizeChartWnd::kBandColours[2], RGB(215, 0, 0));
}

TEST(ASizeChartWndParts, RangeScaleLongestLabelAndGradient)
{
    ASizeChartWnd chart;
    EXPECT_EQ(chart.GetTitle(), "User");
    EXPECT_EQ(chart.GetBackgroundColor(), RGB(255, 255, 212));
    // Four divisions need five texts, both ends included. The initial range ends at 24, so the
    // step is 24 / 4 = 6.
    EXPECT_EQ(chart.GetScaleTexts(), (std::vector<CString>{"0%", "6%", "12%", "18%", "24%"}));
    // Equal limits would leave a range of zero width. The refusal must come before anything is
    // stored, which is why the 8 passed here must not show up as the number of divisions.
    EXPECT_FALSE(chart.SetRange(10.0f, 10.0f, 8)) << "maximum must exceed minimum";
    EXPECT_EQ(chart.GetDivisions(), 4) << "the divisions are kept then";
    EXPECT_TRUE(chart.SetRange(0.0f, 100.0f, 4));
    EXPECT_EQ(chart.GetScaleTexts(), (std::vector<CString>{"0%", "25%", "50%", "75%", "100%"}));
    // With no items there is no valid index, so callers must expect -1.
    EXPECT_EQ(chart.GetLongestLabelIndex(), -1);
    chart.AddItem("abc", 1, 0, 0);
    chart.AddItem("abcd", 1, 0, 0);
    chart.AddItem("wxyz", 1, 0, 0);
    EXPECT_EQ(chart.GetLongestLabelIndex(), 1) << "ties keep the earlier item";
    // From P = 0 at the far edge to Q = 200: h pixels away from Q's edge.
    EXPECT_EQ(ASizeChartWnd::GradientColour(RGB(0, 0, 0), RGB(200, 100, 50), 1, 100), RGB(198, 99, 50));
    // At the full distance the result is exactly P, with no rounding remainder.
    EXPECT_EQ(ASizeChartWnd::GradientColour(RGB(0, 0, 0), RGB(200, 100, 50), 100, 100), RGB(0, 0, 0));
    // The expected values fit an offset from Q that is cut toward zero. Red is 0 + 127.5, which
    // gives 127, and green is 128 + 63.5, which gives 191. The same rule gives blue 50 - 0.5 = 50
    // in the one-pixel case above.
    EXPECT_EQ(ASizeChartWnd::GradientColour(RGB(255, 255, 255), RGB(0, 128, 0), 50, 100), RGB(127, 191, 127));
}

TEST_F(ASizeChartWndTest, AnUnchangedTitleIsRefusedWithItsMessage)
{
    // Messages recorded before this point would otherwise count towards the single one expected
    // below.
    AfxClearMessageBoxRecords();
    ASizeChartWnd chart;
    // "User" is the title a new chart starts with, so this first call already counts as unchanged.
    EXPECT_FALSE(chart.SetTitle("User"));
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    // The text is compared to the last character, including its odd spacing and the line break at
    // the end.
    EXPECT_EQ(boxes[0].strText, "They are the same ,  please input another name!\n");
    EXPECT_TRUE(chart.SetTitle("all Tablespaces"));
    EXPECT_EQ(chart.GetTitle(), "all Tablespaces");
}

TEST_F(ASizeChartWndTest, TheDialogShowsOneBarPerTablespaceInItsBand)
{
    AddTablespace("SYSTEM", "ONLINE", 30, 70);
    AddTablespace("TOOLS", "OFFLINE", 75, 25);
    AddTablespace("USERS", "READ ONLY", 50, 50);
    // Drops what was recorded while the tables were filled, so that the first statement read below
    // is the command's own.
    standIn.ClearRecord();
    RunDatabaseSize(
        [&](ASizeOracleDlg& dialog)
        {
            ASizeChartWnd& chart = dialog.GetChart();
            // A fatal assertion here leaves only this callback. The dialog is still closed and the
            // statement checks after the run still take place.
            ASSERT_EQ(chart.GetItemCount(), 3);
            std::map<std::string, const ASizeChartItem*> byName;
            for (int i = 0; i < chart.GetItemCount(); ++i)
            {
                const ASizeChartItem* pItem = chart.GetItem(i);
                EXPECT_EQ(pItem->m_strLabel.GetLength(), 25);
                // The key is the label up to its first blank, so "SYSTEM (30 /100 MB)" is filed
                // under SYSTEM. Looking items up by name keeps the test independent of the order
                // of the rows. The pointers belong to the chart and are used only while the dialog
                // is open.
                byName[std::string(pItem->m_strLabel).substr(0, pItem->m_strLabel.Find(' '))] = pItem;
            }
            // Each total is 100 MB, so the used megabytes equal the percentage and fall one in
            // each band. Picture 0 goes with ONLINE; OFFLINE and READ ONLY both take picture 1.
            const struct
            {
                const char* pszName;
                int nValue;
                COLORREF colour;
                int nImage;
            } rows[] = {{"SYSTEM", 30, RGB(0, 128, 0), 0},
                        {"TOOLS", 75, RGB(215, 0, 0), 1},
                        {"USERS", 50, RGB(215, 215, 0), 1}};
            for (const auto& row : rows)
            {
                // For a name that is absent, operator[] adds a null pointer, which the next line
                // catches before it is followed.
                const ASizeChartItem* pItem = byName[row.pszName];
                ASSERT_NE(pItem, nullptr) << row.pszName;
                EXPECT_EQ(pItem->m_nValue, row.nValue) << row.pszName;
                EXPECT_EQ(pItem->m_colour, row.colour) << row.pszName;
                EXPECT_EQ(pItem->m_nImage, row.nImage) << row.pszName;
            }
            EXPECT_EQ(chart.GetTitle(), "all Tablespaces");
            // White replaces the initial light yellow once the query has succeeded; the failing
            // query below keeps the yellow.
            EXPECT_EQ(chart.GetBackgroundColor(), RGB(255, 255, 255));
            EXPECT_EQ(chart.GetScaleTexts().back(), "100%");
            EXPECT_EQ(dialog.GetAnchors().size(), 3u);
            CString title;
            dialog.GetWindowText(title);
            EXPECT_EQ(title, "Tablespaces (Highwater Mark)");
            AFX_RENDERED_WINDOW image;
            ASSERT_TRUE(AfxRenderWindow(&chart, image));
            EXPECT_TRUE(
                MatchesReferenceImage(image, TARVIK_TEST_DATA_DIR "/sizechart/three-tablespaces.png"));
        });
    const std::vector<std::string> all = AllStatements();
    ASSERT_FALSE(all.empty());
    // The statement is compared whole with the chart's own, so a changed blank or line break on
    // the way to the database shows up too.
    EXPECT_EQ(all.front(), ASizeChartWnd::GetTablespaceSelect());
    EXPECT_NE(all.front().find("(SUM(bytes)/1048576) AS MB FROM   SYS.DBA_FREE_SPACE"), std::string::npos)
        << "megabytes from the bytes, whatever the block size";
}

TEST_F(ASizeChartWndTest, AFailingQueryLeavesTheInitialTitleOnLightYellowWithoutAnchors)
{
    // The chart's select reads this table, so its query fails while the connection and the other
    // tables still work.
    Sql("DROP TABLE sys.dba_segments");
    AfxClearMessageBoxRecords();
    // RunDatabaseSize still expects exactly one dialog, so the failing query must not keep the
    // dialog from opening.
    RunDatabaseSize(
        [&](ASizeOracleDlg& dialog)
        {
            EXPECT_EQ(dialog.GetChart().GetItemCount(), 0);
            EXPECT_EQ(dialog.GetChart().GetTitle(), "User");
            EXPECT_EQ(dialog.GetChart().GetBackgroundColor(), RGB(255, 255, 212));
            EXPECT_TRUE(dialog.GetAnchors().empty());
        });
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty()) << "the error goes to the trace only";
}
