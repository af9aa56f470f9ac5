// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's Preferences command (the modal "Preferences" sheet with its
// five APropertyPage tabs), the states of the syntax selection commands, each enabled only while
// its source type is switched on in the Editor preferences, and the check marks of the profiler,
// debugger and language switches, the debugger switch 32910 and the debugger's step commands.
#include "CMainFrame.h"

#include "Dialogs/APropertyPage.h"
#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"
#include "Registry/APreferenceStore.h"

#include "core/CCmdUI.h"

namespace
{
constexpr UINT kDebuggerRunning = 352; // "You can not deactivate the debugger while its is running. ..."
constexpr UINT kSelfCheckFailed = 793; // "Self check of debugger returns an invalid communication test. ..."

struct SyntaxCommand
{
    UINT nID;
    CString APreferenceSettings::*pSourceType;
};

// The syntax commands and the source type each one needs; the six SQL dialects share "SQL".
const SyntaxCommand kSyntaxCommands[] = {
    {8776, &APreferenceSettings::m_sHTML},        {8777, &APreferenceSettings::m_sASP},
    {8778, &APreferenceSettings::m_sVisualBasic}, {8779, &APreferenceSettings::m_sBatch},
    {32878, &APreferenceSettings::m_sCPlusPlus},  {8780, &APreferenceSettings::m_sAutocadDCL},
    {8781, &APreferenceSettings::m_sFortran},     {8782, &APreferenceSettings::m_sInstallShield},
    {32880, &APreferenceSettings::m_sJava},       {8793, &APreferenceSettings::m_sAutocadLISP},
    {8783, &APreferenceSettings::m_sPascal},      {8784, &APreferenceSettings::m_sPerl},
    {8785, &APreferenceSettings::m_sPHP},         {8786, &APreferenceSettings::m_sREXX},
    {8787, &APreferenceSettings::m_sResources},   {8788, &APreferenceSettings::m_sSGML},
    {8789, &APreferenceSettings::m_sShellScript}, {8790, &APreferenceSettings::m_sSIOD},
    {8791, &APreferenceSettings::m_sTCL},         {8792, &APreferenceSettings::m_sTEX},
    {32893, &APreferenceSettings::m_sSQL},        {32894, &APreferenceSettings::m_sSQL},
    {8732, &APreferenceSettings::m_sSQL},         {8733, &APreferenceSettings::m_sSQL},
    {32928, &APreferenceSettings::m_sSQL},        {32935, &APreferenceSettings::m_sSQL},
};
} // namespace

void CMainFrame::OnPreferences()
{
    ShowPreferences();
}

void CMainFrame::ShowPreferences()
{
    CString caption;
    caption.LoadString(550);
    CLBTabDemoPropSheet sheet(caption, nullptr, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    APropertyPage general(APropertyPage::kGeneral, 0);
    APropertyPage fonts(APropertyPage::kFontsAndColors, 0);
    APropertyPage editor(APropertyPage::kEditor, 0);
    APropertyPage templates(APropertyPage::kTemplates, 0);
    APropertyPage ftp(APropertyPage::kFtpManager, 0);
    for (APropertyPage* pPage : {&general, &fonts, &editor, &templates, &ftp})
        sheet.AddPage(pPage);
    sheet.EnableStackedTabs(TRUE);
    sheet.DoModal();
}

BOOL CMainFrame::IsSyntaxCommand(UINT nID)
{
    for (const SyntaxCommand& command : kSyntaxCommands)
        if (command.nID == nID)
            return TRUE;
    return FALSE;
}

void CMainFrame::OnUpdateSyntaxCommand(CCmdUI* pCmdUI)
{
    BOOL bEnable = FALSE;
    for (const SyntaxCommand& command : kSyntaxCommands)
        if (command.nID == pCmdUI->m_nID)
            bEnable = m_pPreferenceStore && m_pPreferenceStore->GetSettings().*command.pSourceType == "1";
    pCmdUI->Enable(bEnable);
}

void CMainFrame::CheckToolsButton(UINT nID, BOOL bChecked)
{
    if (m_wndToolsBar.GetSafeHwnd())
        m_wndToolsBar.GetToolBarCtrl().CheckButton(static_cast<int>(nID), bChecked);
}

void CMainFrame::OnProfiler()
{
    m_bProfilerOn = !m_bProfilerOn;
    CheckToolsButton(kIdProfiler, m_bProfilerOn);
}

void CMainFrame::OnDebuggerOnOff()
{
    if (m_bDebuggerRunning && m_bDebugMode)
    {
        if (CTarvikApp* pApp = TarvikGetApp())
            pApp->ShowMessage(AfxLoadText(kDebuggerRunning));
        return;
    }
    AOracleConnection* pConnection = ActiveOracleConnection();
    if (pConnection == nullptr)
        return;
    pConnection->SetPlsqlDebug(!pConnection->GetPlsqlDebug());
    m_bDebugMode = !m_bDebugMode;
    CheckToolsButton(kIdDebugger, m_bDebugMode);
    if (m_bDebugMode && !AOracleUtil().SelfCheck(pConnection))
    {
        if (CTarvikApp* pApp = TarvikGetApp())
            pApp->ShowMessage(AfxLoadText(kSelfCheckFailed));
        m_bDebugMode = FALSE;
        CheckToolsButton(kIdDebugger, FALSE);
    }
}

void CMainFrame::OnUpdateDebuggerStep(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bDebuggerRunning);
}

void CMainFrame::OnUpdateProfiler(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsCommandEnabled(kIdProfiler));
    pCmdUI->SetCheck(m_bProfilerOn ? 1 : 0);
}

void CMainFrame::OnUpdateDebugger(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsCommandEnabled(kIdDebugger) && !m_bDebuggerRunning);
    pCmdUI->SetCheck(m_bDebugMode ? 1 : 0);
}

void CMainFrame::OnUpdateLanguage(CCmdUI* pCmdUI)
{
    CTarvikApp* pApp = TarvikGetApp();
    const CString language = pApp ? pApp->GetLanguage() : CString("ENGLISH");
    const BOOL bCurrent = language == (pCmdUI->m_nID == 32943 ? "GERMAN" : "ENGLISH");
    pCmdUI->SetCheck(bCurrent ? 1 : 0);
    pCmdUI->Enable(!bCurrent);
}
