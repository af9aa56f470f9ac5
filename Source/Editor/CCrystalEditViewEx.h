// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditViewEx, an edit view that hands the colouring of its lines to an
// attached CCrystalParser instead of a parser of its own class. Without a parser every line is
// normal text. The view never owns or deletes the parser. User-interface thread only.
#pragma once

#include "Editor/CCrystalEditView.h"

class CCrystalParser;

class CCrystalEditViewEx : public CCrystalEditView
{
    DECLARE_DYNCREATE(CCrystalEditViewEx)
public:
    ~CCrystalEditViewEx() override;

    // Attaches pParser (null: none), makes this view its text view and returns the parser
    // attached before.
    CCrystalParser* AttachParser(CCrystalParser* pParser);
    CCrystalParser* GetParser() const { return m_pParser; }

    // Without a parser 0 and nothing touched; with one, the parser's cookie, its colour changes
    // added through a CCrystalTextBlock over pBuf (none when pBuf is null).
    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nActualItems) override;
    HINSTANCE GetResourceHandle() override;

protected:
    CCrystalEditViewEx();

    CCrystalParser* m_pParser = nullptr;
};
