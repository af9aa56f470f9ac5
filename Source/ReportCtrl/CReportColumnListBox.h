// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportColumnListBox, the column chooser of a report control: it lists the
// defined columns the header does not show, and dragging a name onto the header shows that column
// at the divider under the pointer; while it is dragged, a picture of the column as a header item
// (the flat header kit's CFHDragWnd) follows the pointer. Locked columns are listed embossed and
// cannot be dragged. The list must be owner-drawn with item data (the column index).
#pragma once

#include "FlatHeader/CFHDragWnd.h"

#include "ui/CDragListBox.h"

#include <memory>

class CReportCtrl;

class CReportColumnListBox : public CDragListBox
{
public:
    CReportColumnListBox();
    ~CReportColumnListBox() override;

    // Attaches the report control and empties the list; FALSE for null.
    BOOL SetReportCtrl(CReportCtrl* pReportCtrl);
    CReportCtrl* GetReportCtrl() const { return m_pReportCtrl; }
    // Lists every defined column the header does not show and IsColumnListed accepts.
    void RefreshColumns();

    // Whether a hidden column is listed (every one here).
    virtual BOOL IsColumnListed(int iColumn);
    // Whether a listed column is locked: shown embossed, not draggable (none here).
    virtual BOOL IsColumnLocked(int iColumn);

    BOOL BeginDrag(CPoint pt) override;
    UINT Dragging(CPoint pt) override;
    void CancelDrag(CPoint pt) override;
    void Dropped(int nSrcIndex, CPoint pt) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    int GetDraggedColumn() const { return m_iColumn; }
    int GetDropDivider() const { return m_iDivider; }
    // The picture of the dragged column that follows the pointer; null while no drag runs.
    CFHDragWnd* GetDragWnd() const { return m_pDragWnd.get(); }

protected:
    void PreSubclassWindow() override;

private:
    CReportCtrl* m_pReportCtrl = nullptr;
    int m_iColumn = -1;  // the column being dragged
    int m_iDivider = -1; // the header divider under the pointer
    std::unique_ptr<CFHDragWnd> m_pDragWnd;
    CRect m_rectList; // the list's and the header's window rectangles when the drag began
    CRect m_rectHeader;
};
