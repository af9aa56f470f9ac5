// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadList, the view of document template 37. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "core/CString.h"
#include "ui/CView.h"

class AForumThreadList : public CView
{
    DECLARE_DYNCREATE(AForumThreadList)
public:
    // The date range the forum's date selector chose (its entry text); the list shows the threads
    // of that range once it loads them.
    void SetDateRange(const CString& range) { m_strDateRange = range; }
    const CString& GetDateRange() const { return m_strDateRange; }
    // Loads the thread list again; repaints until the list has rows to load.
    void Reload();

protected:
    AForumThreadList() = default;

    void OnDraw(CDC* pDC) override;

private:
    CString m_strDateRange;
};
