// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: CVarView, the variables pane of the script editor frame. At every halt it
// reads the global and local variables from the engine and shows them as a global block and a
// local block, each with a header band and one row per variable (name, type label, value).
#pragma once

#include "core/CString.h"
#include "ui/CFont.h"
#include "ui/CScrollView.h"

#include <vector>

class CVarView : public CScrollView
{
    DECLARE_DYNCREATE(CVarView)
public:
    CVarView();

    // Reads both blocks anew from the engine and repaints.
    void UpdateVariables();
    const std::vector<CString>& GetGlobals() const { return m_globals; }
    const std::vector<CString>& GetLocals() const { return m_locals; }
    // The header band's text: "name " padded to the name width + 1, then "type       content".
    CString HeaderLine() const;
    // The rows as drawn, from the first: titles, header lines, variable lines and the empty row.
    std::vector<CString> DisplayRows() const;

protected:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

private:
    void UpdateScrollSizes();
    std::vector<CString> m_locals;
    std::vector<CString> m_globals;
    CFont m_font;
    int m_nLineHeight = -1;
    int m_nCharWidth = -1;
    int m_nNameWidth = 0;
    int m_nTypeWidth = 10;
    int m_nContentWidth = 0;
};
