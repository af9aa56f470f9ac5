// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the grid-control tests: a grid that lets tests reach its column order, margin,
// mouse mode and column-drag cells, and fills itself from a table of texts; and a fixture with
// the program's strings (the filter texts, the sort progress message) and an application
// object, since the numeric sort and the filter script talk to it.
#pragma once

#include "Source/ProgramResourcesTest.h"

#include "CGridCtrl.h"
#include "CTarvikApp.h"
#include "GridFilterScript.h"

#include "ui/MessageBoxTestHooks.h"

#include <initializer_list>
#include <string>
#include <vector>

class TestGrid : public CGridCtrl
{
public:
    using CGridCtrl::CGridCtrl;
    using CGridCtrl::m_arColumnOrder;
    using CGridCtrl::m_CurCol;
    using CGridCtrl::m_LastCol;
    using CGridCtrl::m_nMargin;
    using CGridCtrl::m_PrevSelectedCellMap;

    // Rows of texts from row 0 on; the grid grows to fit them.
    void Fill(std::initializer_list<std::vector<const char*>> rows)
    {
        int nRow = 0;
        for (const auto& texts : rows)
        {
            if (GetRowCount() <= nRow)
                SetRowCount(nRow + 1);
            if (GetColumnCount() < static_cast<int>(texts.size()))
                SetColumnCount(static_cast<int>(texts.size()));
            for (int c = 0; c < static_cast<int>(texts.size()); ++c)
                SetItemText(nRow, c, texts[c]);
            ++nRow;
        }
    }

    // The texts of one column from row nFirst down, joined by '|'.
    std::string Column(int nCol, int nFirst = 0)
    {
        std::string out;
        for (int r = nFirst; r < GetRowCount(); ++r)
        {
            if (r > nFirst)
                out += '|';
            out += GetItemText(r, nCol).GetString();
        }
        return out;
    }

    // The column order joined by ',' (an empty entry shows as nothing).
    std::string Order() const
    {
        std::string out;
        for (int i = 0; i < m_arColumnOrder.GetSize(); ++i)
        {
            if (i > 0)
                out += ',';
            out += m_arColumnOrder.GetAt(i).GetString();
        }
        return out;
    }
};

class GridCtrlTest : public ProgramResourcesTest
{
protected:
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxSetGridFilterScriptStarter({});
        ProgramResourcesTest::TearDown();
    }

    CTarvikApp m_app;
};
