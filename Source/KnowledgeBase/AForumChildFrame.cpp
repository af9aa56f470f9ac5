// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumChildFrame, the forum window (see its header): the category table, the
// column rule and the profile made from the forum database settings.
#include "KnowledgeBase/AForumChildFrame.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/AKnowledgeBaseEntry.h"
#include "Registry/ARegistry.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"

// Builds the forum window and turns clicks in its category bar into thread list loads.
// OnCreateClient makes the splitter, the thread list view and the bar, fills the bar from a fixed
// table, and then creates the profile and hands the profile list to the application. Later resizes
// reapply the column rule, and a bar click stores the forum name and passes it to the thread list,
// if one has registered. The application keeps a pointer to m_profiles, so the destructor
// withdraws it before the entries are deleted.
IMPLEMENT_DYNCREATE(AForumChildFrame, AChildFrm)

BEGIN_MESSAGE_MAP(AForumChildFrame, AChildFrm)
ON_WM_SIZE()
ON_MESSAGE(WM_OUTBAR_NOTIFY, OnOutBarNotify)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kBarFlags = OBF_DRAG_ITEMS | OBF_ANIMATE_FOLDERS;
constexpr int kBarColumn = 130;

// One bar folder: nItems is how many texts it takes from the flat list of forum names, and nImage
// is the picture its items share.
struct Folder
{
    const char* pszName;
    int nImage;
    int nItems;
};
// The order matters: AddCategories deals the forum texts out in sequence, so moving a row or
// changing a count shifts the forums of the folders after it.
const Folder kFolders[] = {
    {"TarvikSQL", 0, AKnowledgeBaseEntry::kProductForums},
    {"DB server software", 2, AKnowledgeBaseEntry::kServerForums},
    {"Languages", 5, AKnowledgeBaseEntry::kLanguageForums},
    {"PC database", 3, AKnowledgeBaseEntry::kPcDatabaseForums},
    {"General", 4, AKnowledgeBaseEntry::kGeneralForums},
};

CString readSetting(ARegistry& registry, bool bOpen, LPCTSTR lpszName, LPCTSTR lpszDefault)
{
    // The default is loaded first, so a key that could not be opened still yields a usable value.
    CString value(lpszDefault);
    if (bOpen)
        registry.ReadString(lpszName, value);
    return value;
}
} // namespace

AForumChildFrame::~AForumChildFrame()
{
    // Must come before the deletion below, or the application would hold a list of deleted
    // profiles.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ForgetForumProfiles(&m_profiles);
    AUtil().DeleteListObjects(&m_profiles);
}

int AForumChildFrame::ThreadListColumnWidth(int nWidth)
{
    // A client 1000 pixels wide gives 870, which leaves 130 for the bar; one of 140 gives 105.
    return nWidth > 140 ? nWidth - kBarColumn : static_cast<int>(nWidth * 0.75);
}

BOOL AForumChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    // Set as soon as the splitter has its columns, because OnSize may use them only from then on.
    m_bLayout = 1;
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr ||
        !m_wndSplitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(0, 0), pContext))
        return FALSE;

    // The bar is made directly as a child of the splitter, without CreateView; the id of row 0,
    // column 1 is what makes the splitter treat it as the right pane.
    m_wndOutBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), &m_wndSplitter,
                       static_cast<UINT>(m_wndSplitter.IdFromRowCol(0, 1)), kBarFlags);
    // The bar's parent is the splitter; naming this frame as owner directs its notifications to
    // OnOutBarNotify.
    m_wndOutBar.SetOwner(this);
    // Missing bitmaps leave the lists empty: the bar then shows its items without pictures.
    m_imaLarge.Create(926, 32, 0, RGB(128, 128, 128));
    m_imaSmall.Create(927, 16, 0, RGB(0, 128, 128));
    m_wndOutBar.SetImageList(&m_imaLarge, 2);
    m_wndOutBar.SetImageList(&m_imaSmall, 1);
    m_wndOutBar.SetFolderAnimationDelay(20);
    m_wndOutBar.SetAnimationInterval(200);
    AddCategories();
    m_wndOutBar.SelectFolder(0);

    // Both panes exist by now, which the splitter needs for a layout.
    ApplyColumnRule();
    // A toolbar that cannot be made is missing; the window is still built.
    CreateForumToolBar(nullptr);
    CreateContextHelpToolBar(GetToolBar(kForumBar));
    CreateForumInfoToolBar(GetToolBar(kContextHelpBar));

    CreateForumProfiles();
    // Registered after the profile was added, so the application never sees the list empty at this
    // point.
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetForumProfiles(&m_profiles);
    return TRUE;
}

void AForumChildFrame::AddCategories()
{
    // The texts are one flat list. nItem runs on across all folders while i restarts in each, so
    // the second folder begins with the text after the last one of the first.
    const char* const* pTexts = AKnowledgeBaseEntry::GetForumItemTexts();
    int nItem = 0;
    for (int nFolder = 0; nFolder < static_cast<int>(std::size(kFolders)); ++nFolder)
    {
        const Folder& folder = kFolders[nFolder];
        m_wndOutBar.AddFolder(folder.pszName, static_cast<DWORD>(nFolder));
        for (int i = 0; i < folder.nItems; ++i)
            m_wndOutBar.InsertItem(nFolder, i, pTexts[nItem++], folder.nImage, 0);
    }
}

void AForumChildFrame::CreateForumProfiles()
{
    ARegistry registry;
    const bool bOpen = registry.Open(HKEY_LOCAL_MACHINE, kSettingsKey, KEY_READ) != nullptr;
    auto* pProfile = new AKnowledgeBaseEntry;
    pProfile->SetName("TarvikSQL");
    pProfile->SetUser(readSetting(registry, bOpen, "User", ""));
    const CString stored = readSetting(registry, bOpen, "Password", "");
    // An empty stored password stays empty and is not put through UnscrambleText.
    pProfile->SetPassword(stored.IsEmpty() ? CString() : AUtil().UnscrambleText(stored));
    pProfile->SetHost(readSetting(registry, bOpen, "Host", ""));
    pProfile->SetPort(readSetting(registry, bOpen, "Port", "3307"));
    pProfile->SetDatabase(readSetting(registry, bOpen, "Database", "adminforum"));
    pProfile->SetConnectMessage("Try to connect to TarvikSQL internet forum");
    pProfile->SetCheckInternet(1);
    pProfile->SetStandardForumIds();
    // The list now owns the profile; the destructor deletes it.
    m_profiles.AddHead(pProfile);
}

void AForumChildFrame::ApplyColumnRule()
{
    CRect client;
    GetClientRect(&client);
    // SetColumnInfo only records the ideal width, with 0 as the minimum; RecalcLayout is what
    // moves the panes.
    m_wndSplitter.SetColumnInfo(0, ThreadListColumnWidth(client.Width()), 0);
    m_wndSplitter.RecalcLayout();
}

void AForumChildFrame::OnSize(UINT nType, int cx, int cy)
{
    AChildFrm::OnSize(nType, cx, cy);
    // Size messages can arrive while the frame is still being created, before the splitter has a
    // column to set.
    if (m_bLayout)
        ApplyColumnRule();
}

LRESULT AForumChildFrame::OnOutBarNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam)
    {
    case OBE_ITEM_CLICKED:
        // lParam is the index of the clicked item. The name is kept even when no thread list has
        // registered yet, so GetCurrentForum answers in either case.
        m_strCurrentForum = m_wndOutBar.GetItemText(static_cast<int>(lParam));
        if (m_pThreadList != nullptr)
        {
            m_pThreadList->SetForumName(m_strCurrentForum);
            m_pThreadList->Reload();
        }
        return 0;
    case OBE_ITEM_DRAGGED:
        return 1;
    default:
        return 0;
    }
}
