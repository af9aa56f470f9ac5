// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBlock, the wrapper through which an attached CCrystalParser adds
// colour changes to the caller's block array during one parse call, ColorBlock, one entry of that
// array, and TextColorIndex, the colour indexes its entries carry. Entries stay sorted by position
// with at most one entry per position. The array is the caller's; it must have room for one more
// entry at each Add.
#pragma once

#include "core/WinTypes.h"

// One colour run of a line as the parse operation reports it: the run starts at the character
// index (bytes) and lasts up to the next block's index, the last block up to the line end.
struct ColorBlock
{
    int m_nCharPos;
    int m_nColorIndex;
};

// The colour indexes of a ColorBlock and of the text views' GetColor (CCrystalTextView derives
// from this, so they are its members too); the language parsers use 2 and 6 to 13.
struct TextColorIndex
{
    enum
    {
        COLORINDEX_WHITESPACE = 0, // right of the text and below the last line
        COLORINDEX_BKGND = 1,      // text background
        COLORINDEX_NORMALTEXT = 2, //
        COLORINDEX_SELMARGIN = 3,  // the selection margin
        COLORINDEX_SELBKGND = 4,   // selection background
        COLORINDEX_SELTEXT = 5,    // selected text
        COLORINDEX_KEYWORD = 6,    //
        COLORINDEX_FUNCNAME = 7,   // an identifier followed by "("
        COLORINDEX_COMMENT = 8,    //
        COLORINDEX_NUMBER = 9,     //
        COLORINDEX_OPERATOR = 10,  //
        COLORINDEX_STRING = 11,    //
        COLORINDEX_PREPROCESSOR = 12,
        COLORINDEX_KEYWORD2 = 13, // second keyword class
        COLORINDEX_SPARE = 14,    // no parser uses it
    };
};

class CCrystalTextBlock
{
public:
    // pBuf must not be null; nActualItems is the caller's count of used entries.
    CCrystalTextBlock(ColorBlock* pBuf, int& nActualItems) : m_pBuf(pBuf), m_nActualItems(nActualItems) {}

    // Records that nColorIndex starts at nCharPos: overwrites the colour of an entry at that
    // position, else inserts the entry in position order. Always TRUE.
    BOOL Add(int nCharPos, int nColorIndex);

private:
    ColorBlock* m_pBuf;
    int& m_nActualItems;
};
