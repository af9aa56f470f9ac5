// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumPostRenderer, the layout and drawing of a thread's posts (see its header).
#include "KnowledgeBase/AForumPostRenderer.h"

#include "DBUtilities/AUtil.h"

#include "core/StringTable.h"
#include "core/Utf8.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr COLORREF kBorder = RGB(80, 87, 112);
constexpr COLORREF kHeader = RGB(127, 127, 159);
constexpr COLORREF kFirstBox = RGB(223, 223, 223);
constexpr COLORREF kSecondBox = RGB(239, 239, 239);
constexpr COLORREF kCaption = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kOnline = RGB(207, 103, 0);

constexpr UINT kAuthor = 974;     // "Author"
constexpr UINT kRegistered = 975; // "Registered : "
constexpr UINT kThread = 976;     // "Thread"
constexpr UINT kPosts = 977;      // "Posts:"
constexpr UINT kFrom = 978;       // "From:"
constexpr UINT kOnlineText = 979; // "online"
constexpr UINT kOffline = 980;    // "offline"

constexpr int kAuthorPanelRight = 190;
constexpr int kLocationCharacters = 25;
constexpr int kLineHeight = 16;
constexpr int kSmileyAdvance = 15;

constexpr UINT kStarIcons[] = {945, 946};
constexpr UINT kPostIcons[] = {937, 930, 931, 932, 933, 934, 935, 936, 938, 939, 940, 941, 942, 943, 944};

struct Smiley
{
    const char* code;
    UINT nIcon;
};
constexpr Smiley kSmileys[] = {{":)", 936},    {":(", 938},    {":o", 941},        {":D", 940},
                               {";)", 942},    {";p", 947},    {":cool:", 935},    {":rolleyes:", 948},
                               {":mad:", 938}, {":eek:", 949}, {":confused:", 950}};

enum Style
{
    kPlain,
    kBold,
    kItalic,
    kUnderline
};

struct Tag
{
    const char* text;
    Style style;
};
// Tested in this order; letter case as given (only italic has a lower-case form).
constexpr Tag kTags[] = {{"[I]", kItalic}, {"[i]", kItalic}, {"[/I]", kPlain},    {"[/i]", kPlain},
                         {"[B]", kBold},   {"[/B]", kPlain}, {"[U]", kUnderline}, {"[/U]", kPlain}};

BOOL startsWith(const char* p, const char* pEnd, const char* lit)
{
    for (; *lit != '\0'; ++p, ++lit)
        if (p >= pEnd || *p != *lit)
            return FALSE;
    return TRUE;
}

int literalLength(const char* lit)
{
    return static_cast<int>(std::char_traits<char>::length(lit));
}

BOOL isBlankRun(const char* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\t' && p[i] != '\v' && p[i] != '\f')
            return FALSE;
    return TRUE;
}

void makeFont(CFont& font, int nHeight, int nWeight, BYTE bItalic, BYTE bUnderline)
{
    font.CreateFont(nHeight, 0, 0, 0, nWeight, bItalic, bUnderline, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Verdana");
}

void makeIcons(CImageList& list, int nSize, const UINT* pIds, int nCount)
{
    list.Create(nSize, nSize, ILC_COLOR24 | ILC_MASK, nCount, 1);
    for (int i = 0; i < nCount; ++i)
        list.Add(AfxLoadIcon(pIds[i]));
}
} // namespace

AForumPostRenderer::AForumPostRenderer()
{
    m_borderPen.CreatePen(PS_SOLID, 1, kBorder);
    m_headerBrush.CreateSolidBrush(kHeader);
    m_firstBoxBrush.CreateSolidBrush(kFirstBox);
    m_secondBoxBrush.CreateSolidBrush(kSecondBox);
    makeFont(m_smallFont, 12, 300, FALSE, FALSE);
    makeFont(m_textFont, 14, 300, FALSE, FALSE);
    makeFont(m_smallBoldFont, 12, 700, FALSE, FALSE);
    makeFont(m_textBoldFont, 14, 700, FALSE, FALSE);
    makeFont(m_textItalicFont, 14, 300, TRUE, FALSE);
    makeFont(m_textUnderlineFont, 14, 300, FALSE, TRUE);
    makeFont(m_largeBoldFont, 18, 700, FALSE, FALSE);
    makeIcons(m_stars, 10, kStarIcons, 2);
    makeIcons(m_postIcons, 20, kPostIcons, static_cast<int>(std::size(kPostIcons)));
    UINT smileyIds[std::size(kSmileys)];
    for (size_t i = 0; i < std::size(kSmileys); ++i)
        smileyIds[i] = kSmileys[i].nIcon;
    makeIcons(m_smileys, 20, smileyIds, static_cast<int>(std::size(kSmileys)));
}

AForumPostRenderer::~AForumPostRenderer() = default;

CString AForumPostRenderer::FirstCharacters(const CString& text, int nCharacters)
{
    int i = 0;
    for (int n = 0; i < text.GetLength() && n < nCharacters; ++n)
        i = AfxUtf8NextChar(text.GetString(), text.GetLength(), i);
    return text.Left(i);
}

long long AForumPostRenderer::LeadingNumber(const CString& text)
{
    return std::strtoll(text.GetString(), nullptr, 10);
}

int AForumPostRenderer::RankOf(const CString& posts)
{
    const long long n = LeadingNumber(posts);
    return n >= 500 ? 5 : n >= 250 ? 4 : n >= 100 ? 3 : n >= 50 ? 2 : n >= 20 ? 1 : 0;
}

int AForumPostRenderer::BoxHeightOf(const CString& pagetext)
{
    int nPairs = 0;
    for (int i = pagetext.Find("\r\n"); i >= 0; i = pagetext.Find("\r\n", i + 2))
        ++nPairs;
    return std::max(200, 24 * nPairs);
}

void AForumPostRenderer::AddPost(const CString& username, const CString& usertitle, const CString& joindate,
                                 const CString& dateline, const CString& posts, const CString& location,
                                 const CString& iconid, const CString& title, int online,
                                 const CString& pagetext)
{
    ForumPost post;
    post.username = username;
    post.usertitle = usertitle;
    post.posts = posts;
    post.joindate = joindate;
    post.dateline = dateline;
    post.rank = RankOf(posts);
    post.iconid = iconid;
    post.title = title;
    AUtil().UnescapeHtml(post.title);
    post.location = location;
    post.online = online;
    post.pagetext = pagetext;
    post.nHeight = BoxHeightOf(pagetext);
    post.nTop = m_nTotalHeight;
    m_nTotalHeight += post.nHeight;
    m_posts.push_back(std::move(post));
}

void AForumPostRenderer::Clear()
{
    m_posts.clear();
    m_nTotalHeight = kHeaderHeight;
    m_nWidestRight = 0;
}

void AForumPostRenderer::DrawThread(CDC* pDC, BOOL bDraw, const CRect* pArea)
{
    if (pDC == nullptr)
        return;
    CPen* pOldPen = pDC->SelectObject(&m_borderPen);
    CBrush* pOldBrush = pDC->SelectObject(&m_headerBrush);
    CFont* pOldFont = pDC->SelectObject(&m_smallBoldFont);
    const COLORREF crOldText = pDC->GetTextColor();
    const COLORREF crOldBk = pDC->GetBkColor();
    if (bDraw)
    {
        CRect area = pArea != nullptr ? *pArea : CRect(0, 0, m_nCanvasWidth, m_nTotalHeight);
        pDC->FillSolidRect(&area, ::GetSysColor(COLOR_WINDOW));
        pDC->SelectObject(&m_headerBrush);
        pDC->Rectangle(0, 0, kBoxRight, kHeaderHeight);
        pDC->SetTextColor(kCaption);
        pDC->SetBkColor(kHeader);
        pDC->TextOut(5, 12, AfxLoadText(kAuthor));
        pDC->TextOut(200, 12, AfxLoadText(kThread));
        pDC->MoveTo(kAuthorPanelRight, 0);
        pDC->LineTo(kAuthorPanelRight, 100);
    }
    else
    {
        m_nWidestRight = 0;
    }
    int nTop = kHeaderHeight;
    size_t nFirst = 0;
    if (bDraw && pArea != nullptr)
    {
        // The boxes above the area are skipped without being looked at.
        auto it = std::upper_bound(m_posts.begin(), m_posts.end(), pArea->top,
                                   [](int y, const ForumPost& post) { return y < post.nTop + post.nHeight; });
        nFirst = static_cast<size_t>(it - m_posts.begin());
    }
    for (size_t i = nFirst; i < m_posts.size(); ++i)
    {
        ForumPost& post = m_posts[i];
        if (!bDraw)
        {
            post.nTop = nTop;
            nTop += post.nHeight;
        }
        else if (pArea != nullptr && post.nTop >= pArea->bottom)
            break;
        DrawPost(pDC, post, static_cast<int>(i) + 1, bDraw);
    }
    if (!bDraw)
        m_nCanvasWidth = std::max(m_nWidestRight, kMinCanvasWidth);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBk);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldFont);
}

void AForumPostRenderer::DrawPost(CDC* pDC, const ForumPost& post, int nIndex, BOOL bDraw)
{
    const int nTop = post.nTop;
    const int nBottom = nTop + post.nHeight;
    const COLORREF crBox = nIndex % 2 == 1 ? kFirstBox : kSecondBox;
    const long long nIcon = LeadingNumber(post.iconid);
    const int nTitleLeft = nIcon >= 1 && nIcon <= 14 ? 230 : 210;
    if (bDraw)
    {
        pDC->SelectObject(nIndex % 2 == 1 ? &m_firstBoxBrush : &m_secondBoxBrush);
        pDC->Rectangle(0, nTop, kBoxRight, nBottom);
        pDC->MoveTo(0, nBottom - 20);
        pDC->LineTo(kAuthorPanelRight, nBottom - 20);
        pDC->SetTextColor(kText);
        pDC->SetBkColor(crBox);
        DrawAuthorPanel(pDC, post, nTop, nBottom);
        pDC->MoveTo(kAuthorPanelRight, nTop);
        pDC->LineTo(kAuthorPanelRight, nBottom);
        if (nTitleLeft == 230)
            m_postIcons.Draw(pDC, static_cast<int>(nIcon), CPoint(205, nTop + 7), ILD_TRANSPARENT);
        pDC->SelectObject(&m_smallBoldFont);
        PanelText(pDC, nTitleLeft, nTop + 9, nBottom, post.title);
    }
    DrawPostText(pDC, post.pagetext, CRect(kTextLeft, nTop + 29, kBoxRight, nBottom), bDraw);
}

void AForumPostRenderer::PanelText(CDC* pDC, int x, int y, int nBottom, const CString& text)
{
    CRect rect(x, y, kBoxRight, nBottom);
    pDC->DrawText(text, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

void AForumPostRenderer::DrawAuthorPanel(CDC* pDC, const ForumPost& post, int nTop, int nBottom)
{
    pDC->SelectObject(&m_largeBoldFont);
    PanelText(pDC, 5, nTop + 7, nBottom, post.username);
    pDC->SelectObject(&m_smallFont);
    PanelText(pDC, 5, nTop + 25, nBottom, post.usertitle);
    if (post.rank > 0)
        for (int i = 0; i < 5; ++i)
            m_stars.Draw(pDC, i < post.rank ? 0 : 1, CPoint(5 + 10 * i, nTop + 37), ILD_TRANSPARENT);
    CString line;
    line.Format("%s %s", AfxLoadText(kRegistered).GetString(), post.joindate.GetString());
    PanelText(pDC, 5, nTop + 52, nBottom, line);
    line.Format("%s %s", AfxLoadText(kPosts).GetString(), post.posts.GetString());
    PanelText(pDC, 5, nTop + 68, nBottom, line);
    if (!post.location.IsEmpty())
    {
        line.Format("%s %s", AfxLoadText(kFrom).GetString(),
                    FirstCharacters(post.location, kLocationCharacters).GetString());
        PanelText(pDC, 5, nTop + 84, nBottom, line);
    }
    if (post.online != 0)
        pDC->SetTextColor(kOnline);
    PanelText(pDC, 5, nTop + 100, nBottom, AfxLoadText(post.online != 0 ? kOnlineText : kOffline));
    pDC->SetTextColor(kText);
    PanelText(pDC, 5, nBottom - 16, nBottom, post.dateline);
}

CPoint AForumPostRenderer::DrawPostText(CDC* pDC, const CString& text, const CRect& rect, BOOL bDraw)
{
    CFont* const fonts[] = {&m_textFont, &m_textBoldFont, &m_textItalicFont, &m_textUnderlineFont};
    Style style = kPlain;
    pDC->SelectObject(fonts[kPlain]);
    CPoint pen(rect.left, rect.top);
    const char* const pText = text.GetString();
    const char* const pTextEnd = pText + text.GetLength();
    const char* pLine = pText;
    auto flush = [&](const char* pRun, const char* pRunEnd)
    {
        // Text that starts beyond the canvas is neither measured nor drawn; a run is cut to as
        // many bytes as pixels remain, since no character is narrower than one pixel.
        if (pRun == pRunEnd || pen.x >= kMaxCanvasWidth)
            return;
        const int nRoom = kMaxCanvasWidth - pen.x;
        int n = static_cast<int>(pRunEnd - pRun);
        if (n > nRoom)
        {
            n = nRoom;
            while (n > 0 && (static_cast<unsigned char>(pRun[n]) & 0xC0) == 0x80)
                --n;
        }
        const int nWidth = pDC->GetTextExtent(pRun, n).cx;
        if (bDraw && !isBlankRun(pRun, n))
            pDC->TextOut(pen.x, pen.y, pRun, n);
        pen.x = std::min(pen.x + nWidth, kMaxCanvasWidth);
        m_nWidestRight = std::max(m_nWidestRight, pen.x);
    };
    for (;;)
    {
        const char* pLineEnd = pLine;
        while (pLineEnd < pTextEnd &&
               !(pLineEnd[0] == '\r' && pLineEnd + 1 < pTextEnd && pLineEnd[1] == '\n'))
            ++pLineEnd;
        pen.y += kLineHeight;
        pen.x = rect.left;
        const char* pRun = pLine;
        for (const char* p = pLine; p < pLineEnd;)
        {
            int nSkip = 0;
            for (const Tag& tag : kTags)
                if (startsWith(p, pLineEnd, tag.text))
                {
                    flush(pRun, p);
                    style = tag.style;
                    pDC->SelectObject(fonts[style]);
                    nSkip = literalLength(tag.text);
                    break;
                }
            if (nSkip == 0)
                for (size_t s = 0; s < std::size(kSmileys); ++s)
                    if (startsWith(p, pLineEnd, kSmileys[s].code))
                    {
                        flush(pRun, p);
                        if (bDraw && pen.x < kMaxCanvasWidth)
                            m_smileys.Draw(pDC, static_cast<int>(s), pen, ILD_TRANSPARENT);
                        pen.x += kSmileyAdvance;
                        nSkip = literalLength(kSmileys[s].code);
                        break;
                    }
            if (nSkip == 0)
            {
                ++p;
                continue;
            }
            p += nSkip;
            pRun = p;
        }
        flush(pRun, pLineEnd);
        if (pLineEnd >= pTextEnd)
            break;
        pLine = pLineEnd + 2;
    }
    return pen;
}
