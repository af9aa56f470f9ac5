// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalParser, the base of block parsers that a CCrystalEditViewEx hands the
// colouring of its lines to, and the line breaking such a parser offers. The base colours
// nothing. A parser works for one text view at a time (set when it is attached); the view does
// not own it.
#pragma once

#include "core/CObject.h"
#include "core/WinTypes.h"

class CCrystalTextBlock;
class CCrystalTextView;

class CCrystalParser : public CObject
{
    DECLARE_DYNAMIC(CCrystalParser)
public:
    CCrystalParser() = default;
    ~CCrystalParser() override = default;

    // The cookie for the next line; adds colour changes through pBlock when it is not null. The
    // base adds none and returns 0.
    virtual DWORD ParseLine(DWORD dwCookie, int nLineIndex, CCrystalTextBlock* pBlock);
    // Where the line must break to fit nMaxLineWidth columns: with pBreaks the break character
    // indexes are stored from pBreaks[nBreaks] on; nBreaks grows by one per break either way, so
    // a first call without an array counts the breaks. The text view must be set.
    virtual void ComputeLineBreaks(int nLineIndex, int nMaxLineWidth, int* pBreaks, int& nBreaks);

    CCrystalTextView* GetTextView() const { return m_pTextView; }
    void SetTextView(CCrystalTextView* pTextView) { m_pTextView = pTextView; }

protected:
    CCrystalTextView* m_pTextView = nullptr;
};
