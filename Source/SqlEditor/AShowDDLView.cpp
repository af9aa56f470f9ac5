// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AShowDDLView (see AShowDDLView.h).
#include "SqlEditor/AShowDDLView.h"

#include "Services/AFormViewServices.h"
#include "Dialogs/AFormStatements.h"
#include "Frames/ATabFrm.h"
#include "Windows/AView.h"
#include "CSampleDoc.h"
#include "DBUtilities/AUtil.h"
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
constexpr int kOracleSql = 2;
} // namespace

IMPLEMENT_DYNCREATE(AShowDDLView, CSampleView)

BEGIN_MESSAGE_MAP(AShowDDLView, CSampleView)
ON_COMMAND(kSaveObject, OnSaveObject)
ON_UPDATE_COMMAND_UI(kSaveObject, OnUpdateSaveObject)
ON_COMMAND(ID_VIEW_TOGGLE_FULLSCREEN, OnToggleFullScreen)
ON_COMMAND(kExecute, OnNoStatement)
ON_COMMAND(kStartSql, OnNoStatement)
ON_COMMAND(kSingleLineExecute, OnNoStatement)
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
END_MESSAGE_MAP()

AShowDDLView::AShowDDLView() = default;

// The view owns the container its tag points to. The pointer is nulled after the delete because
// m_viewTag is itself destroyed after this body and must not be left with a dangling one; a null
// container is fine for delete.
AShowDDLView::~AShowDDLView()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

// Both casts can fail: the parent may be no ATabFrm, and the first tab may hold a view that offers
// no form services. Either way the result is null, so callers test it each time.
AFormViewServices* AShowDDLView::GetForm() const
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    return pFrame ? dynamic_cast<AFormViewServices*>(pFrame->GetTabView(0)) : nullptr;
}

void AShowDDLView::OnInitialUpdate()
{
    // Sets a syntax before the base class initialises the view; fill replaces it with the form's
    // own type on activation.
    SetSourceType(kOracleSql);
    CSampleView::OnInitialUpdate();
    // Closing a property form never asks to save its statements.
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetAskSave(FALSE);
}

void AShowDDLView::AppendText(CString text)
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    // Replace makes one pass, so four blanks become two and three also become two. Blanks inside
    // quoted text shrink as well.
    text.Replace("  ", " ");
    pBuffer->SetText(text, TRUE);
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(FALSE);
}

// Leaves the buffer writable on purpose: fill appends right after this call and sets the read-only
// state itself once the text is complete.
void AShowDDLView::clear()
{
    if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
    {
        pBuffer->SetReadOnly(FALSE);
        pBuffer->DeleteAll(this);
        pBuffer->SetModified(FALSE);
    }
}

// Rebuilds the text from nothing, so a second activation cannot double it. Without a form the
// buffer ends up empty and read-only.
void AShowDDLView::fill()
{
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pBuffer)
        return;
    clear();
    const CString separator = "/" + AUtil().GetLineEnd();
    CString main;
    if (AFormViewServices* pForm = GetForm())
    {
        SetSourceType(pForm->GetSyntaxType());
        const BOOL bExisting = pForm->IsExistingObject();
        main = bExisting ? pForm->GetAlterSQL(TRUE) : pForm->GetCreateSQL(TRUE);
        BOOL bWritten = FALSE;
        if (!main.IsEmpty())
        {
            AppendText(main);
            bWritten = TRUE;
        }
        // n is the number of the extra statement asked for, and empty answers are skipped but
        // still counted. With main M, answers A, empty and then NOMORESTATEMENTS, the buffer gets
        // M, "/", A; n ends at 3, so a closing "/" follows. With no extra statement n stays 1 and
        // M stands without a slash.
        int n = 1;
        CString next = bExisting ? pForm->GetNextAlterSQL(n, TRUE) : pForm->GetNextCreateSQL(n, TRUE);
        while (next != NOMORESTATEMENTS)
        {
            ++n;
            if (!next.IsEmpty())
            {
                if (bWritten)
                    AppendText(separator);
                AppendText(next);
                bWritten = TRUE;
            }
            next = bExisting ? pForm->GetNextAlterSQL(n, TRUE) : pForm->GetNextCreateSQL(n, TRUE);
        }
        if (n > 1)
            AppendText(separator);
    }
    // The emptied buffer keeps one empty line in front of what was appended.
    if (!main.IsEmpty() && pBuffer->GetLineCount() > 1)
        pBuffer->DeleteText(this, 0, 0, 1, 0);
    pBuffer->SetReadOnly(TRUE);
    // The statements are no edit of the user's.
    pBuffer->SetModified(FALSE);
}

void AShowDDLView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // Asking the form again on each activation keeps the statements in step with what was changed
    // on the other tabs. The base class is told last, when the text is already in place.
    if (bActivate && pActivateView == this)
        fill();
    else if (!bActivate && pDeactiveView == this)
        clear();
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL AShowDDLView::DestroyWindow()
{
    ViewBase::EndFullScreen();
    return CSampleView::DestroyWindow();
}

void AShowDDLView::OnDestroy()
{
    // A window destroyed along with its parent gets WM_DESTROY without a call of DestroyWindow, so
    // full-screen mode is ended here too. On the direct path both calls run.
    CSampleView::OnDestroy();
    ViewBase::EndFullScreen();
}

void AShowDDLView::OnSaveObject()
{
    if (AFormViewServices* pForm = GetForm())
        pForm->SaveObject();
}

void AShowDDLView::OnUpdateSaveObject(CCmdUI* pCmdUI)
{
    AFormViewServices* pForm = GetForm();
    // A new object can be saved in any case, an existing one if the form calls it alterable;
    // without a form the command is greyed.
    pCmdUI->Enable(pForm && (!pForm->IsExistingObject() || pForm->IsAlterable()));
}

void AShowDDLView::OnToggleFullScreen()
{
    ViewBase::ToggleFullScreen(this);
}

// An empty handler still counts as handling the command, so the three execute commands stop here
// and do not reach a handler of the base class.
void AShowDDLView::OnNoStatement() {}

void AShowDDLView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_EDIT_COPY, "&Copy");
    menu.AppendMenu(MF_STRING, ID_EDIT_SELECT_ALL, "Select &All");
    // WM_CONTEXTMENU delivers screen coordinates and TrackPopupMenu expects them, so the point is
    // passed on unconverted.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
