// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditViewEx, the edit view with an attachable block parser.
#include "Editor/CCrystalEditViewEx.h"

#include "Editor/CCrystalParser.h"
#include "Editor/Buffer/CCrystalTextBlock.h"

IMPLEMENT_DYNCREATE(CCrystalEditViewEx, CCrystalEditView)

CCrystalEditViewEx::CCrystalEditViewEx() = default;

CCrystalEditViewEx::~CCrystalEditViewEx() = default;

// The previous parser is neither deleted nor told: it keeps its pointer to this view, and its
// owner must deal with it.
CCrystalParser* CCrystalEditViewEx::AttachParser(CCrystalParser* pParser)
{
    CCrystalParser* pOld = m_pParser;
    m_pParser = pParser;
    if (pParser)
        pParser->SetTextView(this);
    return pOld;
}

DWORD CCrystalEditViewEx::ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems)
{
    if (!m_pParser)
        return 0;
    // The parser runs even without a buffer, because the cookie it returns is needed for the next
    // line.
    if (!pBuf)
        return m_pParser->ParseLine(dwCookie, nLineIndex, nullptr);
    // Lives on the stack for this call only, so a parser must not keep the pointer.
    CCrystalTextBlock block(pBuf, nActualItems);
    return m_pParser->ParseLine(dwCookie, nLineIndex, &block);
}

HINSTANCE CCrystalEditViewEx::GetResourceHandle()
{
    return CCrystalEditView::GetResourceHandle();
}
