// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCell, one grid cell with its side record (see AGridCell.h).
#include "AGridCell.h"

struct AGridCell::Side
{
    BOOL bNumeric = FALSE;
    int nImage = -1;
    COLORREF crBk = CLR_DEFAULT;
    COLORREF crFg = CLR_DEFAULT;
    LPARAM lParam = 0;
    int nEditorKind = GVET_EDIT;
    CStringArray values;
    std::shared_ptr<const LOGFONT> pFont; // null: the grid font description
};

namespace
{
const CStringArray& EmptyValueList()
{
    static const CStringArray empty;
    return empty;
}

const std::shared_ptr<const LOGFONT>& NoFont()
{
    static const std::shared_ptr<const LOGFONT> none;
    return none;
}
} // namespace

AGridCell::AGridCell() = default;
AGridCell::~AGridCell() = default;

AGridCell::Side& AGridCell::MakeSide()
{
    if (!m_pSide)
        m_pSide = std::make_unique<Side>();
    return *m_pSide;
}

BOOL AGridCell::GetNumeric() const
{
    return m_pSide ? m_pSide->bNumeric : FALSE;
}

void AGridCell::SetNumeric(BOOL bNumeric)
{
    if (m_pSide || bNumeric)
        MakeSide().bNumeric = bNumeric;
}

int AGridCell::GetImage() const
{
    return m_pSide ? m_pSide->nImage : -1;
}

void AGridCell::SetImage(int nImage)
{
    if (m_pSide || nImage != -1)
        MakeSide().nImage = nImage;
}

COLORREF AGridCell::GetBkColour() const
{
    return m_pSide ? m_pSide->crBk : CLR_DEFAULT;
}

void AGridCell::SetBkColour(COLORREF cr)
{
    if (m_pSide || cr != CLR_DEFAULT)
        MakeSide().crBk = cr;
}

COLORREF AGridCell::GetFgColour() const
{
    return m_pSide ? m_pSide->crFg : CLR_DEFAULT;
}

void AGridCell::SetFgColour(COLORREF cr)
{
    if (m_pSide || cr != CLR_DEFAULT)
        MakeSide().crFg = cr;
}

LPARAM AGridCell::GetData() const
{
    return m_pSide ? m_pSide->lParam : 0;
}

void AGridCell::SetData(LPARAM lParam)
{
    if (m_pSide || lParam != 0)
        MakeSide().lParam = lParam;
}

int AGridCell::GetEditorKind() const
{
    return m_pSide ? m_pSide->nEditorKind : GVET_EDIT;
}

void AGridCell::SetEditorKind(int nKind)
{
    if (m_pSide || nKind != GVET_EDIT)
        MakeSide().nEditorKind = nKind;
}

const CStringArray& AGridCell::GetValueList() const
{
    return m_pSide ? m_pSide->values : EmptyValueList();
}

void AGridCell::SetValueList(const CStringArray& values)
{
    if (m_pSide || !values.IsEmpty())
        MakeSide().values.Copy(values);
}

const std::shared_ptr<const LOGFONT>& AGridCell::GetOwnFont() const
{
    return m_pSide ? m_pSide->pFont : NoFont();
}

void AGridCell::SetOwnFont(std::shared_ptr<const LOGFONT> pFont)
{
    if (m_pSide || pFont)
        MakeSide().pFont = std::move(pFont);
}
