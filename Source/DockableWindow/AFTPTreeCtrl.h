// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AFTPTreeCtrl, the remote folder tree on the work bar's FTP Server page. The main
// frame's FTP pane inserts, renames and deletes its folder items (with the desktop's folder
// icon) and finds them again with FindItemByText. It paints through a memory device context
// and offers only the base tree's Expand all / Collapse all menu. UI thread only.
#pragma once

#include "Dialogs/Controls/ATreeCtrl.h"

class AFTPTreeCtrl : public ATreeCtrl
{
    DECLARE_DYNAMIC(AFTPTreeCtrl)
public:
    AFTPTreeCtrl();
    ~AFTPTreeCtrl() override;

    // The next item whose label equals the text exactly, searching in pre-order after hStart
    // (after the selected item when null), wrapping round to the first root item; the start
    // item itself is never compared. With neither a start item nor a selection the whole tree is
    // searched once. Null when none matches.
    HTREEITEM FindItemByText(const CString& strText, HTREEITEM hStart = nullptr) const;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    // The work bar dialog lays itself out again after a child activation.
    afx_msg void OnChildActivate();
    DECLARE_MESSAGE_MAP()

private:
    // The item after hItem in pre-order, null after the last one.
    HTREEITEM NextInPreOrder(HTREEITEM hItem) const;
};
