// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's menus — the main menu with its icons and syntax-file
// submenu, the editor context menu the SQL editor views pop up — and the command-enable flags
// behind the object and connect commands.
#include "CMainFrame.h"
#include "core/FileNames.h"

#include "DBUtilities/AUtil.h"

#include "Tree/AWorkTree.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/APreferenceStore.h"
#include "core/CCmdUI.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"

#include <algorithm>
#include <set>

namespace
{
// The icon resources of the menu image list, in image-list order.
const UINT kMenuIcons[] = {426,  427,  428,  429,  430,  431,  432,  433,  434,  435,  436,  437,  438,
                           953,  440,  952,  442,  443,  444,  445,  446,  447,  448,  449,  450,  451,
                           452,  453,  454,  754,  751,  982,  5196, 5245, 5291, 5293, 5294, 5295, 5297,
                           5296, 5299, 5298, 5300, 5303, 5302, 5301, 5304, 5305, 5289, 5306, 5307, 5308,
                           5309, 5313, 5314, 5311, 5312, 5310, 5332, 5357, 5280, 5281, 5326, 5382, 5383};

// Command and the index of its image in the menu image list.
const UINT kMenuCommandImages[][2] = {
    {32847, 0},  {32833, 1},  {32837, 2},  {57600, 3},  {57601, 4},  {32857, 5},  {32829, 6},  {32827, 7},
    {32828, 8},  {32848, 9},  {32840, 10}, {32852, 11}, {32771, 12}, {8719, 13},  {32773, 14}, {8718, 15},
    {32834, 16}, {32934, 17}, {32842, 18}, {32776, 19}, {57635, 20}, {57634, 21}, {57637, 22}, {57643, 23},
    {57644, 24}, {57636, 25}, {57640, 26}, {32791, 27}, {57641, 28}, {32953, 29}, {32854, 30}, {8741, 31},
    {8751, 32},  {8796, 33},  {8822, 34},  {57642, 35}, {8825, 36},  {8827, 37},  {8726, 38},  {8727, 39},
    {8730, 40},  {8728, 41},  {32798, 42}, {8830, 43},  {8831, 44},  {8828, 45},  {8832, 46},  {8833, 47},
    {8810, 48},  {8835, 49},  {8836, 50},  {8837, 51},  {8844, 52},  {8852, 53},  {8847, 54},  {8848, 55},
    {8851, 56},  {8853, 57},  {8870, 58},  {8838, 59},  {8806, 60},  {8807, 61},  {8823, 62},  {8774, 63},
    {8864, 64}};

// Where the syntax-file submenu sits: menu 4, its item 5, that submenu's item 23.
const int kSyntaxMenuPath[] = {4, 5, 23};
const UINT kSyntaxPlaceholder = 8898;
const UINT kFirstSyntaxCommand = 1202;
const int kMaxSyntaxFiles = 20;

// The file name without folder and extension.
CString BareFileName(CString strPath)
{
    strPath = AfxFileNameOf(strPath);
    const int nDot = strPath.ReverseFind('.');
    if (nDot > 0)
        strPath = strPath.Left(nDot);
    return strPath;
}

void AppendSeparator(CMenu& menu)
{
    menu.AppendMenu(MF_SEPARATOR);
}

// Builds the menu image list and gives the commands their images in the menu. The kit keeps the
// pictures for the process, so a menu built later shows them as well; the icons they were read
// from are loaded for the list alone and go with it.
void GiveCommandsTheirImages(BCMenu& menu)
{
    CImageList images;
    images.Create(BCMenu::kImageSize, BCMenu::kImageSize, ILC_MASK | ILC_COLOR8, 10, 10);
    for (UINT nIcon : kMenuIcons)
    {
        // A missing icon still takes its place, so the images after it keep their indexes.
        HICON hIcon = static_cast<HICON>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nIcon), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
        if (hIcon == nullptr || images.Add(hIcon) < 0)
        {
            TRACE("Menu icon %u is missing\n", nIcon);
            images.SetImageCount(UINT(images.GetImageCount() + 1));
        }
        if (hIcon != nullptr)
            ::DestroyIcon(hIcon);
    }
    for (const auto& command : kMenuCommandImages)
        menu.SetCommandImage(command[0], &images, int(command[1]));
}

CString LoadCaption(UINT nStringId)
{
    CString str;
    str.LoadString(nStringId);
    return str;
}
} // namespace

void CMainFrame::OnUpdateCommandFlag(CCmdUI* pCmdUI)
{
    if (!IsFlagCommand(pCmdUI->m_nID))
    {
        pCmdUI->ContinueRouting();
        return;
    }
    BOOL bEnable = IsCommandEnabled(pCmdUI->m_nID);
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    // A command of the multi-selection menu works on every selected node: while several are
    // selected it is there when each of them allows it, even if the focused node did not enable
    // it (the nodes that are dropped only as part of a selection never do).
    if (const int nMaskBit = AWorkTree::MultiSelectBitOf(pCmdUI->m_nID);
        !bEnable && nMaskBit != 0 && pWorkBar && pWorkBar->GetWorkTree()->HasMultipleSelection())
        bEnable = pWorkBar->GetWorkTree()->SelectionAllows(nMaskBit);
    // The work tree grays the entries of its multi-selection menu that one of the selected nodes
    // does not allow, and those that need a connection; no flag enables them again.
    if (bEnable && pWorkBar && pCmdUI->m_pMenu &&
        pCmdUI->m_pMenu->GetSafeHmenu() == pWorkBar->GetPopupMenu()->GetSafeHmenu() &&
        (::GetMenuState(pCmdUI->m_pMenu->GetSafeHmenu(), pCmdUI->m_nIndex, MF_BYPOSITION) & MF_GRAYED))
        bEnable = FALSE;
    pCmdUI->Enable(bEnable);
}

HMENU CMainFrame::BuildMainMenu()
{
    if (m_menuMain.GetSafeHmenu() == nullptr && !m_menuMain.LoadMenu(99))
        return nullptr;
    GiveCommandsTheirImages(m_menuMain);
    // Stored recent files and projects replace the resource's placeholders.
    AUtil::FillRecentMenu(m_menuMain.GetSafeHmenu(), FALSE);
    AUtil::FillRecentMenu(m_menuMain.GetSafeHmenu(), TRUE);
    CStringArray files;
    if (CTarvikApp* pApp = TarvikGetApp())
        if (ASyntaxClass* pSyntax = pApp->GetSyntaxClass())
            files.Copy(pSyntax->GetSyntaxFiles());
    FillSyntaxFilesMenu(m_menuMain.GetSafeHmenu(), files);
    return m_menuMain.GetSafeHmenu();
}

BOOL CMainFrame::FillSyntaxFilesMenu(HMENU hMenuBar, const CStringArray& files)
{
    HMENU hMenu = hMenuBar;
    for (int nPos : kSyntaxMenuPath)
    {
        hMenu = ::GetSubMenu(hMenu, nPos);
        if (hMenu == nullptr)
            return FALSE;
    }
    const int nCount = std::min(int(files.GetSize()), kMaxSyntaxFiles);
    for (int i = 0; i < nCount; ++i)
        ::AppendMenu(hMenu, MF_STRING, kFirstSyntaxCommand + UINT(i), BareFileName(files[i]));
    ::DeleteMenu(hMenu, kSyntaxPlaceholder, MF_BYCOMMAND);
    return TRUE;
}

void CMainFrame::OnRecentFile(UINT nID)
{
    AUtil util;
    const CString path = util.GetRecentFile(int(nID - kIdFirstRecentFile) + 1);
    if (!path.IsEmpty())
        util.OpenFile(path, FALSE);
}

void CMainFrame::OnRecentProject(UINT nID)
{
    AUtil util;
    const CString path = util.GetRecentProject(int(nID - kIdFirstRecentProject) + 1);
    if (!path.IsEmpty())
        util.OpenFile(path, FALSE);
}

namespace
{
// The source types of "View as ...": the preference that puts each in, its caption and command.
struct SourceType
{
    CString APreferenceSettings::*pPreference;
    UINT nStringId;
    UINT nCommandId;
};
const SourceType kSourceTypes[] = {
    {&APreferenceSettings::m_sASP, 1389, 8777},         {&APreferenceSettings::m_sVisualBasic, 1390, 8778},
    {&APreferenceSettings::m_sBatch, 1391, 8779},       {&APreferenceSettings::m_sCPlusPlus, 747, 32878},
    {&APreferenceSettings::m_sAutocadDCL, 1392, 8780},  {&APreferenceSettings::m_sFortran, 1393, 8781},
    {&APreferenceSettings::m_sHTML, 1388, 8776},        {&APreferenceSettings::m_sInstallShield, 1394, 8782},
    {&APreferenceSettings::m_sJava, 748, 32880},        {&APreferenceSettings::m_sAutocadLISP, 1395, 8793},
    {&APreferenceSettings::m_sPascal, 1396, 8783},      {&APreferenceSettings::m_sPerl, 1397, 8784},
    {&APreferenceSettings::m_sPHP, 1398, 8785},         {&APreferenceSettings::m_sREXX, 1399, 8786},
    {&APreferenceSettings::m_sResources, 1405, 8787},   {&APreferenceSettings::m_sSGML, 1400, 8788},
    {&APreferenceSettings::m_sShellScript, 1401, 8789}, {&APreferenceSettings::m_sSIOD, 1402, 8790},
    {&APreferenceSettings::m_sTCL, 1403, 8791},         {&APreferenceSettings::m_sTEX, 1404, 8792},
};
// The bit of the SQL submenu in EditorMenuChoices::nSourceTypes; the source types have theirs
// in table order.
const unsigned kSqlSourceBit = 1u << std::size(kSourceTypes);
} // namespace

CMainFrame::EditorMenuChoices CMainFrame::CurrentEditorMenuChoices() const
{
    // Without a preference store no source type counts as set.
    EditorMenuChoices choices;
    choices.bExplainPlan = IsExplainPlanEnabled();
    if (m_pPreferenceStore == nullptr)
        return choices;
    const APreferenceSettings& settings = m_pPreferenceStore->GetSettings();
    if (settings.m_sSQL == "1")
        choices.nSourceTypes |= kSqlSourceBit;
    for (size_t i = 0; i < std::size(kSourceTypes); ++i)
        if (settings.*kSourceTypes[i].pPreference == "1")
            choices.nSourceTypes |= 1u << i;
    return choices;
}

AMenu* CMainFrame::GetEditorContextMenu()
{
    if (m_editorMenuPending)
    {
        const EditorMenuChoices choices = *m_editorMenuPending;
        BuildEditorContextMenu(choices);
    }
    return &m_menuEditor;
}

void CMainFrame::BuildEditorContextMenu()
{
    BuildEditorContextMenu(CurrentEditorMenuChoices());
}

void CMainFrame::BuildEditorContextMenu(const EditorMenuChoices& choices)
{
    m_editorMenuPending.reset();
    m_menuEditor.DestroyMenu();
    m_menuEditor.CreatePopupMenu();
    m_menuEditor.AppendCommand(32911, 886);
    AppendSeparator(m_menuEditor);
    m_menuEditor.AppendCommand(1186, 8676);
    m_menuEditor.AppendCommand(1200, 8685);
    AppendViewAsMenu(choices.nSourceTypes);
    for (UINT nID : {57635u, 57634u, 57637u})
        m_menuEditor.AppendCommand(nID);
    AppendEditorSubmenu(1679, {32798, 8828, 8831, 8830, 0, 8844});
    AppendEditorSubmenu(5207, {57642, 8825, 8826, 8827});
    AppendSeparator(m_menuEditor);
    AppendEditorSubmenu(1038, {8726, 8727, 8728, 8729, 8730});
    for (UINT nID : {8806u, 8807u, 8832u, 8833u, 8731u, 32860u})
        m_menuEditor.AppendCommand(nID);
    AppendSeparator(m_menuEditor);
    m_menuEditor.AppendCommand(8909);
    AppendSeparator(m_menuEditor);
    AppendEditorSubmenu(1683, {8835, 8836});
    m_menuEditor.AppendCommand(8837);
    AppendEditorSubmenu(1706, {8853, 8847, 8848, 0, 8849, 8850, 0, 8851, 8852});
    AppendSeparator(m_menuEditor);
    m_menuEditor.AppendCommand(8741);
    m_menuEditor.AppendCommand(8743);
    if (choices.bExplainPlan)
    {
        AppendSeparator(m_menuEditor);
        m_menuEditor.AppendCommand(32854);
    }
    AppendSeparator(m_menuEditor);
    m_menuEditor.AppendCommand(8903, 0, TRUE, TRUE);
    AppendSeparator(m_menuEditor);
    m_menuEditor.AppendCommand(8822);
}

void CMainFrame::AppendEditorSubmenu(UINT nCaptionId, std::initializer_list<UINT> commands)
{
    AMenu* pSub = m_menuEditor.AppendODPopupMenu(LoadCaption(nCaptionId));
    if (pSub == nullptr)
        return;
    for (UINT nID : commands)
    {
        if (nID == 0)
            AppendSeparator(*pSub);
        else
            pSub->AppendCommand(nID);
    }
}

void CMainFrame::AppendViewAsMenu(unsigned nSourceTypes)
{
    static const UINT kSqlItems[][2] = {{750, 32893}, {751, 32894}, {752, 32928}, {753, 32935},
                                        {1066, 8732}, {1067, 8733}, {1516, 8803}, {1793, 8871},
                                        {0, 0},       {1903, 8900}, {1904, 8901}};
    AMenu* pViewAs = m_menuEditor.AppendODPopupMenu(LoadCaption(754));
    if (pViewAs == nullptr)
        return;
    pViewAs->AppendCommand(32877, 746);
    AppendSeparator(*pViewAs);
    if (nSourceTypes & kSqlSourceBit)
    {
        AMenu* pSql = pViewAs->AppendODPopupMenu(LoadCaption(749));
        for (const auto& item : kSqlItems)
        {
            if (pSql == nullptr)
                break;
            if (item[0] == 0)
                AppendSeparator(*pSql);
            else
                pSql->AppendCommand(item[1], item[0]);
        }
    }
    for (size_t i = 0; i < std::size(kSourceTypes); ++i)
        if (nSourceTypes & (1u << i))
            pViewAs->AppendCommand(kSourceTypes[i].nCommandId, kSourceTypes[i].nStringId);
}
