// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the variables pane's reading and drawing (see CVarView.h).
#include "Adaptor/CVarView.h"

#include "basic/BasicApi.h"

#include "ui/CDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstring>

// Shows the script engine's local and global variables as rows of fixed-pitch text.
// UpdateVariables reads both sets, formats each variable into one finished line padded to column
// widths shared by both blocks, and stores the lines. OnDraw paints them, and DisplayRows builds
// the same order of rows as data. The character size is unknown until the first paint, so
// UpdateScrollSizes sets an empty extent before that and OnDraw calls it again once it has
// measured.
IMPLEMENT_DYNCREATE(CVarView, CScrollView)

namespace
{
// Pads on the right with blanks and never cuts: a text already nWidth long or longer comes back
// whole.
CString padded(const CString& text, int nWidth)
{
    CString result = text;
    while (result.GetLength() < nWidth)
        result += ' ';
    return result;
}

// Each label is 11 characters long, the same as "type" with its blanks in HeaderLine, so the
// values start in one column under "content". A new label has to keep that length.
const char* typeLabel(BasicVariant::Type nType)
{
    switch (nType)
    {
    case BasicVariant::kString:
        return "[string]   ";
    case BasicVariant::kInteger:
        return "[integer]  ";
    default:
        return "[floating] ";
    }
}

struct VariableText
{
    CString name;
    CString value;
    BasicVariant::Type nType;
};
} // namespace

CVarView::CVarView()
{
    // The size is in tenths of a point, so 100 is 10 point. The columns are aligned by counting
    // blanks, which works only in a fixed-pitch font.
    m_font.CreatePointFont(100, "Courier New");
}

void CVarView::UpdateVariables()
{
    m_locals.clear();
    m_globals.clear();
    m_nNameWidth = 0;
    m_nContentWidth = 0;
    std::vector<VariableText> locals;
    std::vector<VariableText> globals;
    // One reader serves both blocks and takes the engine's getter as a function pointer. It widens
    // the shared widths as it goes, so locals and globals line up with each other.
    const auto read = [this](int nCount, int (*get)(int, BasicVariant*), std::vector<VariableText>& into)
    {
        for (int i = 0; i < nCount; ++i)
        {
            BasicVariant value;
            // An index the getter does not deliver gives no row and does not widen a column.
            if (!get(i, &value))
                continue;
            VariableText text{CString(value.GetName()), CString(), value.GetType()};
            text.value = value.GetString();
            m_nNameWidth = std::max(m_nNameWidth, text.name.GetLength());
            m_nContentWidth = std::max(m_nContentWidth, text.value.GetLength());
            into.push_back(text);
        }
    };
    read(BasicGetLocalCount(), &BasicGetLocal, locals);
    read(BasicGetGlobalCount(), &BasicGetGlobal, globals);
    if (!locals.empty() || !globals.empty())
    {
        // The minimum widths are the lengths of "name" and "content", so the header never sticks
        // out past its columns. Without variables both widths stay 0.
        m_nNameWidth = std::max(m_nNameWidth, 4);
        m_nContentWidth = std::max(m_nContentWidth, 7);
    }
    // The lines are built in a second pass because the name width is final only after both blocks
    // were read. With the names "i" and "total" the width is 5, and each name is padded to 6
    // characters.
    for (const VariableText& text : locals)
        m_locals.push_back(padded(text.name, m_nNameWidth + 1) + typeLabel(text.nType) + text.value);
    for (const VariableText& text : globals)
        m_globals.push_back(padded(text.name, m_nNameWidth + 1) + typeLabel(text.nType) + text.value);
    UpdateScrollSizes();
    if (GetSafeHwnd())
    {
        Invalidate();
        UpdateWindow();
    }
}

CString CVarView::HeaderLine() const
{
    return padded("name ", m_nNameWidth + 1) + "type       content";
}

// The empty row is added even without variables, so the result is never empty. With two globals
// the local title is at index 5: title, header, two variables, empty row, then the title.
std::vector<CString> CVarView::DisplayRows() const
{
    std::vector<CString> rows;
    if (!m_globals.empty())
    {
        rows.emplace_back("GLOBAL VARIABLES");
        rows.push_back(HeaderLine());
        rows.insert(rows.end(), m_globals.begin(), m_globals.end());
    }
    rows.emplace_back("");
    if (!m_locals.empty())
    {
        rows.emplace_back("LOCAL VARIABLES");
        rows.push_back(HeaderLine());
        rows.insert(rows.end(), m_locals.begin(), m_locals.end());
    }
    return rows;
}

void CVarView::UpdateScrollSizes()
{
    if (!GetSafeHwnd())
        return;
    if (m_nCharWidth <= 0)
    {
        SetScrollSizes(MM_TEXT, CSize(0, 0));
        return;
    }
    // The widths add up to one full line. With the minimum widths that is 10 + 4 + 7 + 2 = 23
    // characters: 5 for the padded name, 11 for the label and 7 for the value.
    const int nRows = static_cast<int>(m_globals.size() + m_locals.size()) + 4;
    SetScrollSizes(MM_TEXT, CSize((m_nTypeWidth + m_nNameWidth + m_nContentWidth + 2) * m_nCharWidth,
                                  nRows * m_nLineHeight));
}

void CVarView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    UpdateScrollSizes();
}

void CVarView::OnDraw(CDC* pDC)
{
    CFont* pOld = pDC->SelectObject(&m_font);
    // Measured at the first paint only, after m_font was selected, since the extent depends on the
    // selected font. One "0" stands for every character because the pitch is fixed.
    if (m_nLineHeight < 0)
    {
        const CSize size = pDC->GetTextExtent("0", 1);
        m_nLineHeight = size.cy;
        m_nCharWidth = size.cx;
        UpdateScrollSizes();
    }
    CRect client;
    GetClientRect(&client);
    // The band covers the larger of window and scroll extent, so its colour also reaches the end
    // when the pane is scrolled sideways.
    const int nWidth = std::max<int>(client.Width(), GetTotalSize().cx);
    int nRow = 0;
    const auto band = [&]()
    {
        pDC->FillSolidRect(0, nRow * m_nLineHeight, nWidth, m_nLineHeight, ::GetSysColor(COLOR_BTNFACE));
        pDC->SetBkColor(::GetSysColor(COLOR_BTNFACE));
        pDC->SetTextColor(RGB(0, 0, 0));
        const CString header = HeaderLine();
        pDC->TextOut(0, nRow * m_nLineHeight, header);
        ++nRow;
    };
    const auto block = [&](const char* pszTitle, const std::vector<CString>& lines)
    {
        pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->TextOut(0, nRow * m_nLineHeight, CString(pszTitle));
        ++nRow;
        band();
        // The colours are set again because band leaves the button-face background and black text
        // in the device context.
        pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
        pDC->SetTextColor(RGB(0, 0, 128));
        for (const CString& line : lines)
        {
            pDC->TextOut(0, nRow * m_nLineHeight, line);
            ++nRow;
        }
    };
    if (!m_globals.empty())
        block("GLOBAL VARIABLES", m_globals);
    // Leaves the empty row between the blocks. It counts even without globals, so a lone local
    // block starts at row 1, as in DisplayRows.
    ++nRow;
    if (!m_locals.empty())
        block("LOCAL VARIABLES", m_locals);
    pDC->SelectObject(pOld);
}
