// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ATabChildFrm, the tabbed frame of the property forms.
#include "Forms/ATabChildFrm.h"

#include "Forms/AFormView.h"
#include "SqlEditor/AShowDDLView.h"

#include "core/CCmdUI.h"
#include "ui/CView.h"
#include "ui/MessageBox.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr UINT kSaveObjectCommand = 32851;
constexpr UINT kNoMemoryString = 5021; // "No more memory available."
constexpr UINT kShowDDLLabel = 905;    // "Show DDL"
} // namespace

IMPLEMENT_DYNCREATE(ATabChildFrm, ATabFrm)

BEGIN_MESSAGE_MAP(ATabChildFrm, ATabFrm)
ON_COMMAND(kSaveObjectCommand, OnSaveObject)
ON_UPDATE_COMMAND_UI(kSaveObjectCommand, OnUpdateSaveObject)
END_MESSAGE_MAP()

ATabChildFrm::ATabChildFrm()
{
    SetTabChildFrame();
}

ATabChildFrm::~ATabChildFrm()
{
    // The loop stops at m_nTabCount, which InitializeTabs sets only after the kMaxTabs check. A
    // label whose allocation failed is null here, which free accepts.
    for (int i = 0; i < m_nTabCount && i < kMaxTabs; ++i)
        std::free(m_labelTable[i]);
    std::free(m_pGroup);
    std::free(m_pContext);
}

void ATabChildFrm::AddTab(LPCTSTR lpszLabel, CRuntimeClass* pViewClass)
{
    // Labels and view classes are two parallel lists matched by position, so a null label is still
    // stored, as an empty text, to keep the later pairs aligned.
    m_labels.Add(lpszLabel != nullptr ? lpszLabel : "");
    m_viewClasses.AddTail(pViewClass);
}

void ATabChildFrm::InitializeTabs(LPCTSTR lpszTitle, int nTabStyle, int nTabPosition)
{
    // m_pContext is set as the last step of a successful run, so a second call changes nothing and
    // tabs added after the first one never reach the tables.
    if (m_pContext != nullptr)
        return; // closed once
    const int nCount = static_cast<int>(m_labels.GetSize());
    if (nCount > kMaxTabs)
    {
        AfxMessageBox("TarvikSQL only supports 150 Tab for one document", MB_OK);
        return;
    }
    m_nTabCount = nCount;
    for (int i = 0; i < nCount; ++i)
    {
        const CString& label = m_labels[i];
        // The extra zeroed byte is the terminator, as memcpy copies only the characters: "Show
        // DDL" has 8, so 9 bytes are allocated.
        m_labelTable[i] = static_cast<char*>(std::calloc(static_cast<size_t>(label.GetLength()) + 1, 1));
        if (m_labelTable[i] != nullptr)
            std::memcpy(m_labelTable[i], static_cast<LPCTSTR>(label), static_cast<size_t>(label.GetLength()));
    }
    m_ppLabels = m_labelTable;
    int i = 0;
    for (POSITION pos = m_viewClasses.GetHeadPosition(); pos != nullptr && i < kMaxTabs; ++i)
        m_classTable[i] = static_cast<CRuntimeClass*>(m_viewClasses.GetNext(pos));

    m_pGroup = static_cast<ATabGroup*>(std::calloc(1, sizeof(ATabGroup)));
    if (m_pGroup == nullptr)
    {
        AfxMessageBox(kNoMemoryString);
        return;
    }
    // The group keeps a pointer into this member's buffer, not a copy, so m_strTitle must not
    // change while the group is in use.
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    m_pGroup->nTabCount = m_nTabCount;
    m_pGroup->ppLabels = m_ppLabels;
    m_pGroup->ppViewClasses = m_classTable;
    m_pGroup->pszTitle = const_cast<char*>(static_cast<LPCTSTR>(m_strTitle));

    auto* pContext = static_cast<ATabContext*>(std::calloc(1, sizeof(ATabContext)));
    if (pContext == nullptr)
    {
        AfxMessageBox(kNoMemoryString);
        return;
    }
    pContext->nGroupCount = 1;
    pContext->nCurrentGroup = 0;
    pContext->nTabStyle = nTabStyle;
    pContext->nTabPosition = nTabPosition;
    pContext->pGroups = m_pGroup;
    // Published only once fully filled: after a failed allocation GetTabContext still hands out
    // null.
    m_pContext = pContext;
}

void ATabChildFrm::GetTabContext(ATabContext** ppContext)
{
    // The caller borrows the pointer; the frame frees the context in its destructor.
    if (ppContext != nullptr)
        *ppContext = m_pContext;
}

BOOL ATabChildFrm::PreCreateFormFrame(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_CONTEXTHELP;
    // Names AChildFrm explicitly, so a PreCreateWindow of ATabFrm is not run from here.
    return AChildFrm::PreCreateWindow(cs);
}

BOOL ATabChildFrm::CreateFormClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (lpcs != nullptr)
        lpcs->dwExStyle |= WS_EX_CONTEXTHELP;
    CreateToolBar(TRUE);
    CreateContextHelpToolBar(nullptr);
    return ATabFrm::OnCreateClient(lpcs, pContext);
}

void ATabChildFrm::OnSaveObject()
{
    // The form page is tab 0; the command works while another tab is active.
    CView* pView = GetTabView(0);
    // A form is called directly; another kind of view gets the command as a message, and without a
    // view nothing happens.
    if (auto* pForm = dynamic_cast<AFormView*>(pView))
        pForm->SaveObject();
    else if (pView)
        pView->SendMessage(WM_COMMAND, kSaveObjectCommand);
}

void ATabChildFrm::OnUpdateSaveObject(CCmdUI* pCmdUI)
{
    auto* pForm = dynamic_cast<AFormView*>(GetTabView(0));
    // A first page that is no AFormView leaves the command enabled. Alterability counts only for
    // an existing object: a new one with IsAlterable FALSE can still be saved if the form is
    // saveable.
    pCmdUI->Enable(!pForm || (pForm->IsSaveable() && (!pForm->IsExistingObject() || pForm->IsAlterable())));
}

void ATabChildFrm::InitializeFormTabs(std::initializer_list<Page> pages, UINT nTitle)
{
    // The order matters: the first page given becomes tab 0, which the save handlers look up, Show
    // DDL comes last, and closeTabs must follow every AddTab.
    addPages(pages);
    AddShowDDLTab();
    closeTabs(nTitle);
}

void ATabChildFrm::InitializePageTabs(std::initializer_list<Page> pages, UINT nTitle)
{
    addPages(pages);
    closeTabs(nTitle);
}

void ATabChildFrm::addPages(std::initializer_list<Page> pages)
{
    for (const Page& page : pages)
    {
        CString label;
        label.LoadString(page.nLabel);
        AddTab(label, page.pViewClass);
    }
}

void ATabChildFrm::closeTabs(UINT nTitle)
{
    CString title;
    title.LoadString(nTitle);
    InitializeTabs(title, 1, 0);
}

void ATabChildFrm::AddShowDDLTab()
{
    CString label;
    label.LoadString(kShowDDLLabel);
    AddTab(label, RUNTIME_CLASS(AShowDDLView));
}
