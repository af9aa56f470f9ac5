// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadDlg, the thread window's view (see its header).
#include "KnowledgeBase/AForumThreadDlg.h"

#include "ATarvikAppServices.h"
#include "Kernel/AMySqlConnection.h"
#include "ViewContainer.h"

#include "core/StringTable.h"
#include "ui/CDocument.h"

IMPLEMENT_DYNCREATE(AForumThreadDlg, AScrollView)

namespace
{
constexpr UINT kThreadTitle = 973; // "Thread: %s ..."
constexpr int kTitleCharacters = 25;

// The first nCharacters characters of UTF-8 text, never cut inside one.
CString firstCharacters(const CString& text, int nCharacters)
{
    int i = 0;
    for (int n = 0; i < text.GetLength() && n < nCharacters; ++n)
        do
            ++i;
        while (i < text.GetLength() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
    return text.Left(i);
}
} // namespace

AForumThreadDlg::AForumThreadDlg() = default;

AForumThreadDlg::~AForumThreadDlg() = default;

void AForumThreadDlg::OnInitialUpdate()
{
    AScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(1, 1));
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        m_connection = pApp->GetForumConnection();
        m_strThreadId = pApp->GetForumThreadId();
        m_strThreadTitle = pApp->GetForumThreadTitle();
        m_strDatabase = pApp->GetForumDatabase();
    }
    CString title;
    title.Format(AfxLoadText(kThreadTitle), firstCharacters(m_strThreadTitle, kTitleCharacters).GetString());
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(title);
    if (CDocument* pDocument = GetDocument())
        pDocument->SetTitle(title);
}

void AForumThreadDlg::OnDraw(CDC* /*pDC*/) {}
