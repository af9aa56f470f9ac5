// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CErrorView, the error list of the script editor frame. It owns the engine's
// error records (message 1025), shows one text per row and, on a double click, asks the frame
// to go to the record's line.
#pragma once

#include "ui/CFont.h"
#include "ui/CScrollView.h"

#include <vector>

struct BasicErrorRecord;

class CErrorView : public CScrollView
{
    DECLARE_DYNCREATE(CErrorView)
public:
    CErrorView();
    ~CErrorView() override;

    // Takes ownership of a record the engine made with malloc.
    void AddError(BasicErrorRecord* pRecord);
    // Frees every record.
    void Clear();
    int GetErrorCount() const { return static_cast<int>(m_records.size()); }
    const BasicErrorRecord* GetError(int nIndex) const { return m_records[static_cast<size_t>(nIndex)]; }
    // The record row under a client point; -1 for none (also before anything was drawn).
    int RowFromPoint(CPoint point) const;

protected:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateScrollSizes();
    CFont m_font;
    int m_nLineHeight = 0;
    int m_nCharWidth = 0;
    int m_nTextWidth = 0;
    std::vector<BasicErrorRecord*> m_records;
};
