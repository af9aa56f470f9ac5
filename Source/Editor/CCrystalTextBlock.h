// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBlock, the wrapper through which an attached CCrystalParser adds
// colour changes to the caller's block array during one parse call, and ColorBlock, one entry of
// that array. Entries stay sorted by position with at most one entry per position. The array is
// the caller's; it must have room for one more entry at each Add.
#pragma once

#include "core/WinTypes.h"

// One colour run of a line as the parse operation reports it: the run starts at the character
// index (bytes) and lasts up to the next block's index, the last block up to the line end.
struct ColorBlock
{
    int m_nCharPos;
    int m_nColorIndex;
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
