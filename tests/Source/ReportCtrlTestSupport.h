// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the report-control tests: a control that lets tests reach its focus, selection
// and areas, an owner window that records every notification (a copy of its record) and answers
// the virtual mode's RCN_GETITEM, and a fixture that makes both with the program's strings.
#pragma once

#include "Source/ProgramResourcesTest.h"

#include "ReportCtrl/CReportCtrl.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The using-declarations only make inherited members public; nothing is overridden, so tests run
// the control's own code.
class TestReportCtrl : public CReportCtrl
{
public:
    using CReportCtrl::GetCachedRow;
    using CReportCtrl::m_bFocus;
    using CReportCtrl::m_crBackground;
    using CReportCtrl::m_crBkDisabled;
    using CReportCtrl::m_crBkSelected;
    using CReportCtrl::m_crBkSelectedNoFocus;
    using CReportCtrl::m_crGrid;
    using CReportCtrl::m_crText;
    using CReportCtrl::m_dwStyle;
    using CReportCtrl::m_iFocusColumn;
    using CReportCtrl::m_iFocusRow;
    using CReportCtrl::m_iGridStyle;
    using CReportCtrl::m_iSpacing;
    using CReportCtrl::m_iVirtualWidth;
    using CReportCtrl::m_listSelection;
    using CReportCtrl::m_sizeCheck;
    using CReportCtrl::SendNotification;
};

// One notification as the owner received it.
struct ReportNotice
{
    // The code has no default and is given at creation, as in ReportNotice{code}. A field that a
    // notification does not carry keeps its default, so iItem 0 after a header click does not mean
    // item 0.
    UINT code;
    int iItem = 0;
    int iSubItem = 0;
    UINT nState = 0;
    LPARAM lParam = 0;
    UINT nKeyFlags = 0;
    UINT nHitFlags = 0;
    POINT point = {};
    int iColumn = 0; // NMREPORTHEADER
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
};

class CReportOwnerWnd : public CWnd
{
public:
    // In the order in which they were recorded. Nothing here empties it, so a test that wants only
    // the notices of its next step has to clear it first.
    std::vector<ReportNotice> notices;
    // Answers RCN_GETITEM; by default the text "r<item>c<sub-item>".
    std::function<void(REPORTITEM&)> getItem = [](REPORTITEM& item)
    {
        // snprintf cuts the text to the sender's buffer and ends it with a null; item 3, sub-item
        // 1 gives "r3c1". Without a buffer, or for a negative sub-item, the mask bit is cleared to
        // say that no text was supplied.
        if (item.iSubItem >= 0 && item.pszText)
            std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "r%dc%d", item.iItem,
                          item.iSubItem);
        else
            item.mask &= ~RIF_TEXT;
    };
    // The answer to every other notification.
    LRESULT answer = 0;

    std::vector<UINT> Codes() const
    {
        // Only the codes, in order, so that a test can compare a whole sequence with one expected
        // list.
        std::vector<UINT> codes;
        for (const ReportNotice& n : notices)
            codes.push_back(n.code);
        return codes;
    }
    int Count(UINT code) const
    {
        int n = 0;
        for (const ReportNotice& notice : notices)
            n += notice.code == code ? 1 : 0;
        return n;
    }
    BOOL CreateTop(int cx, int cy)
    {
        return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Owner", WS_OVERLAPPEDWINDOW, 10, 10, cx, cy,
                        nullptr, nullptr);
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
        const UINT code = pHdr->code;
        // The codes run downwards, from RCN_FIRST as the highest to RCN_DRAWITEM as the lowest,
        // both included. Anything outside that range goes to the base class and is not recorded.
        if (code > RCN_FIRST || code < RCN_DRAWITEM)
            return CWnd::OnNotify(wParam, lParam, pResult);
        ReportNotice notice{code};
        notice.hwndFrom = pHdr->hwndFrom;
        notice.idFrom = pHdr->idFrom;
        if (code == RCN_GETITEM)
        {
            auto* pItem = reinterpret_cast<NMREPORTITEM*>(lParam);
            // The numbers are read before getItem runs, because the callback gets the sender's
            // item by reference and may change it.
            notice.iItem = pItem->item.iItem;
            notice.iSubItem = pItem->item.iSubItem;
            getItem(pItem->item);
        }
        else if (code == RCN_HEADERCLICK || code == RCN_DIVIDERDBLCLICK)
            notice.iColumn = reinterpret_cast<NMREPORTHEADER*>(lParam)->iColumn;
        else if (code == RCN_DRAWPREVIEW)
        {
            const auto* p = reinterpret_cast<NMREPORTPREVIEW*>(lParam);
            notice.iItem = p->iItem;
            notice.nState = p->nState;
            notice.lParam = p->lParam;
        }
        else if (code == RCN_DRAWITEM)
        {
            // Only the numbers are copied, so the notice holds no pointer into the sender's
            // record.
            const auto* p = reinterpret_cast<NMREPORTDRAW*>(lParam);
            notice.iItem = p->pItem->iItem;
            notice.iSubItem = p->pItem->iSubItem;
        }
        else if (code != RCN_BEGINITEMEDIT && code != RCN_ENDITEMEDIT && code != RCN_EDITBUTTON)
        {
            // Every code not named above is read as NMREPORTVIEW, so a notification with another
            // record type needs its own branch. The three edit codes are kept with just their code
            // and sender.
            const auto* p = reinterpret_cast<NMREPORTVIEW*>(lParam);
            notice.iItem = p->iItem;
            notice.iSubItem = p->iSubItem;
            notice.nState = p->nState;
            notice.lParam = p->lParam;
            notice.nKeyFlags = p->nKeyFlags;
            notice.nHitFlags = p->nHitFlags;
            notice.point = p->point;
        }
        // Added after getItem has run, so a notification raised inside the callback comes before
        // this one in the list. RCN_GETITEM then returns 0 whatever answer holds.
        notices.push_back(notice);
        *pResult = code == RCN_GETITEM ? 0 : answer;
        return TRUE;
    }
};

// Registers the program's resources before the control is constructed (it loads its strings then).
struct ReportResources
{
    ReportResources() { AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR); }
};

// SetUp makes only the owner window. A test calls Make first, then usually Columns and Add, since
// these work on the created control.
class ReportCtrlTest : public ProgramResourcesTest
{
protected:
    // The control's window ID, which the owner sees as idFrom.
    static constexpr UINT kId = 77;

    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(m_owner.CreateTop(640, 400));
        m_owner.ShowWindow(SW_SHOW);
    }
    // A control of 400 x 200 pixels in the owner.
    void Make(DWORD dwStyle = 0, const CRect& rect = CRect(0, 0, 400, 200))
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds in
        // Columns.
        ASSERT_TRUE(m_ctrl.Create(dwStyle | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, rect, &m_owner, kId));
    }
    // Columns "C0", "C1" ... of the given widths, all shown in order.
    void Columns(std::vector<int> widths, UINT nFormat = HDF_STRING)
    {
        for (size_t i = 0; i < widths.size(); ++i)
        {
            const std::string caption = "C" + std::to_string(i);
            REPORTCOLUMN column;
            column.nFormat = nFormat;
            column.iWidth = widths[i];
            // Points into caption, which lives until the end of this pass and so through the
            // DefineColumn call.
            column.lpszText = caption.c_str();
            ASSERT_EQ(m_ctrl.DefineColumn(static_cast<int>(i), &column), static_cast<int>(i));
            ASSERT_GE(m_ctrl.ShowColumn(static_cast<int>(i), static_cast<int>(i)), 0);
        }
    }
    // Appends an item whose cell 0 has the text (null: none) and whose data is lParam.
    int Add(const char* pszText, LPARAM lParam = 0)
    {
        REPORTITEM item;
        item.mask = RIF_TEXT | RIF_DATA;
        // The current count is the index just past the last item, so with two items the new one is
        // inserted at 2.
        item.iItem = m_ctrl.GetItemCount();
        item.iSubItem = 0;
        item.pszText = const_cast<char*>(pszText);
        item.lParam = lParam;
        return m_ctrl.InsertItem(&item);
    }
    std::string Text(int iItem, int iSubItem = 0)
    {
        // Filled with zeros, so the result is an empty string if the control writes nothing.
        char sz[300] = {};
        m_ctrl.GetItemText(iItem, iSubItem, sz, sizeof sz);
        return sz;
    }
    std::vector<int> Selected()
    {
        std::vector<int> items;
        // -2 ends the walk, not the more usual -1.
        for (int i = m_ctrl.GetFirstSelectedItem(); i != -2; i = m_ctrl.GetNextSelectedItem(i))
            items.push_back(i);
        return items;
    }
    std::vector<int> Rows()
    {
        std::vector<int> items;
        for (int r = 0; r < m_ctrl.GetItemCount(); ++r)
            items.push_back(m_ctrl.GetItemFromRow(r));
        return items;
    }

    // Members are constructed in this order, so the resource folder is registered before m_ctrl
    // loads its strings. They are destroyed in reverse, the control before its owner.
    ReportResources m_resources;
    CReportOwnerWnd m_owner;
    TestReportCtrl m_ctrl;
};
