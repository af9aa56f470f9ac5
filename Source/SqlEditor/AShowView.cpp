// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AShowView (see AShowView.h).
#include "SqlEditor/AShowView.h"

#include "Windows/AView.h"
#include "SqlEditor/CSampleDoc.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "ui/CMenu.h"

namespace
{
constexpr UINT kSaveObject = 32851;
constexpr UINT kExecute = 32840;
constexpr UINT kStartSql = 32911;
constexpr UINT kSingleLineExecute = 32927;
} // namespace

IMPLEMENT_DYNCREATE(AShowView, CSampleView)

BEGIN_MESSAGE_MAP(AShowView, CSampleView)
ON_UPDATE_COMMAND_UI(kSaveObject, OnUpdateLeaveAlone)
ON_COMMAND(ID_VIEW_TOGGLE_FULLSCREEN, OnToggleFullScreen)
ON_COMMAND(kExecute, OnNoStatement)
ON_COMMAND(kStartSql, OnNoStatement)
ON_COMMAND(kSingleLineExecute, OnNoStatement)
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
END_MESSAGE_MAP()

AShowView::AShowView() = default;

// Frees the container held by the tag, which belongs to this view, and clears the pointer before
// the tag member is destroyed in turn.
AShowView::~AShowView()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

void AShowView::OnInitialUpdate()
{
    CSampleView::OnInitialUpdate();
}

void AShowView::AddText(CString text)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    // For "CREATE TABLE t" the first blank is at 6, so each backspace pair later becomes six
    // blanks. Text without a blank, or starting with one, gives 0 and the pairs simply vanish.
    const int nBlank = text.Find(' ');
    const int nIndent = nBlank < 0 ? 0 : nBlank;
    text.Replace("  ", " ");
    // Has to follow the halving of blanks; done earlier, the indentation inserted here would be
    // halved as well.
    text.Replace(CString("\b\b"), CString(' ', nIndent));
    text.Replace(CString("\n\x0e"), CString("\n"));
    pBuffer->SetText(text, TRUE);
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(FALSE);
}

BOOL AShowView::DestroyWindow()
{
    ViewBase::EndFullScreen();
    return CSampleView::DestroyWindow();
}

void AShowView::OnDestroy()
{
    // Covers destruction through the parent window, where DestroyWindow is not called for this
    // view.
    CSampleView::OnDestroy();
    ViewBase::EndFullScreen();
}

void AShowView::OnToggleFullScreen()
{
    ViewBase::ToggleFullScreen(this);
}

void AShowView::OnNoStatement() {}

// Having an update handler keeps the framework from greying the item for lack of one; doing
// nothing in it leaves the item's state as it was.
void AShowView::OnUpdateLeaveAlone(CCmdUI*) {}

void AShowView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_EDIT_COPY, "&Copy");
    menu.AppendMenu(MF_STRING, ID_EDIT_SELECT_ALL, "Select &All");
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
