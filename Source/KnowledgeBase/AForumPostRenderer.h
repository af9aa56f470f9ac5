// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumPostRenderer, the post renderer of one thread window (AForumThreadDlg owns
// one). It holds the thread's posts, lays the thread out once per load (header band of 50
// pixels, then one box per post with the author panel left of x = 190 and the message panel
// right of it) and draws the part of the thread that meets a paint area into any DC. Message
// texts carry [B], [I]/[i], [U] and their closing tags (styles replace, never nest) and eleven
// smiley codes drawn as 20 x 20 icons. Lines are never wrapped; the canvas grows with the widest
// line up to kMaxCanvasWidth, beyond which text is clipped. The fonts, pens, brushes and icon
// sets are made once with the renderer. User-interface thread only.
#pragma once

#include "KnowledgeBase/ForumPost.h"

#include "core/CRect.h"
#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CImageList.h"
#include "ui/CPen.h"

#include <vector>

class CDC;

class AForumPostRenderer
{
public:
    static constexpr int kHeaderHeight = 50;
    static constexpr int kBoxRight = 3000;
    static constexpr int kMinCanvasWidth = 600;
    static constexpr int kMaxCanvasWidth = 16000;
    static constexpr int kTextLeft = 210;

    AForumPostRenderer();
    ~AForumPostRenderer();
    AForumPostRenderer(const AForumPostRenderer&) = delete;
    AForumPostRenderer& operator=(const AForumPostRenderer&) = delete;

    // Appends a post: rank from posts, title entity-decoded, box height added to the total.
    void AddPost(const CString& username, const CString& usertitle, const CString& joindate,
                 const CString& dateline, const CString& posts, const CString& location,
                 const CString& iconid, const CString& title, int online, const CString& pagetext);
    // Empties the post list and starts the total height at 50 and the widest edge at 0 again.
    void Clear();

    // Lays the thread out (bDraw FALSE: nothing is drawn, the box tops, the widest right edge
    // and the canvas width are set) or draws it (bDraw TRUE: the header band and the boxes that
    // meet pArea, all of them when pArea is null; the layout must have run). Restores the DC's
    // pen, brush and font.
    void DrawThread(CDC* pDC, BOOL bDraw, const CRect* pArea = nullptr);
    // Lays out and, with bDraw, draws one message text starting at (rect.left, rect.top); returns
    // the pen position after the last line.
    CPoint DrawPostText(CDC* pDC, const CString& text, const CRect& rect, BOOL bDraw);

    const std::vector<ForumPost>& GetPosts() const { return m_posts; }
    int GetTotalHeight() const { return m_nTotalHeight; }
    int GetCanvasWidth() const { return m_nCanvasWidth; }
    int GetWidestRight() const { return m_nWidestRight; }

    // 500 posts or more: 5; 250: 4; 100: 3; 50: 2; 20: 1; fewer or not a number: 0.
    static int RankOf(const CString& posts);
    // 24 pixels per CR LF pair, at least 200.
    static int BoxHeightOf(const CString& pagetext);
    // The number at the start of the text; 0 when it does not start with one.
    static long long LeadingNumber(const CString& text);
    // The first nCharacters characters of UTF-8 text, never cut inside one.
    static CString FirstCharacters(const CString& text, int nCharacters);

private:
    void DrawPost(CDC* pDC, const ForumPost& post, int nIndex, BOOL bDraw);
    void DrawAuthorPanel(CDC* pDC, const ForumPost& post, int nTop, int nBottom);
    void PanelText(CDC* pDC, int x, int y, int nBottom, const CString& text);

    std::vector<ForumPost> m_posts;
    int m_nTotalHeight = kHeaderHeight;
    int m_nCanvasWidth = kBoxRight;
    int m_nWidestRight = 0;

    CPen m_borderPen;
    CBrush m_headerBrush;
    CBrush m_firstBoxBrush;
    CBrush m_secondBoxBrush;
    CFont m_smallFont;
    CFont m_textFont;
    CFont m_smallBoldFont;
    CFont m_textBoldFont;
    CFont m_textItalicFont;
    CFont m_textUnderlineFont;
    CFont m_largeBoldFont;
    CImageList m_stars;
    CImageList m_postIcons;
    CImageList m_smileys;
};
