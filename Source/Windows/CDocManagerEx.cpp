// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CDocManagerEx, the document manager with the program's file prompt.
#include "Windows/CDocManagerEx.h"

#include "Windows/AFileDlg.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Registry/APreferenceStore.h"

#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"

IMPLEMENT_DYNAMIC(CDocManagerEx, CDocManager)

namespace
{
// A source type's filter: its preference, the entry's name (string), the entry's patterns and
// what it adds to the "Supported Documents" entry.
struct SourceTypeFilter
{
    CString APreferenceSettings::*pSourceType;
    UINT nNameID;
    const char* pszPatterns;
    const char* pszCollected;
};
const SourceTypeFilter kSourceTypeFilters[] = {
    {&APreferenceSettings::m_sASP, 8632, "*.asp", "*.asp"},
    {&APreferenceSettings::m_sVisualBasic, 8633, "*.wbx", "*.wbx"},
    {&APreferenceSettings::m_sBatch, 8631, "*.cmd;*.bat", "*.cmd;*.bat"},
    {&APreferenceSettings::m_sCPlusPlus, 8630, "*.cpp;*.h", "*.cpp;*.h"},
    {&APreferenceSettings::m_sAutocadDCL, 8634, "*.dcl", "*.dcl"},
    {&APreferenceSettings::m_sFortran, 8635, "*.*", "*.for;*.f90"},
    {&APreferenceSettings::m_sHTML, 8636, "*.html;*.htm", "*.html;*.htm"},
    {&APreferenceSettings::m_sInstallShield, 8637, "*.rul", "*.rul"},
    {&APreferenceSettings::m_sJava, 8638, "*.java", "*.java"},
    {&APreferenceSettings::m_sJSP, 8639, "*.jsp", "*.jsp"},
    {&APreferenceSettings::m_sAutocadLISP, 8640, "*.lsp", "*.lsp"},
    {&APreferenceSettings::m_sPascal, 8641, "*.pas", "*.pas"},
    {&APreferenceSettings::m_sPerl, 8642, "*.*", "*.perl"},
    {&APreferenceSettings::m_sPHP, 8643, "*.php", "*.php"},
    {&APreferenceSettings::m_sPLSQL, 8644, "*.prc;*.fnc;*.pkg;*.pkb", "*.prc;*.fnc;*.pkg;*.pkb"},
    {&APreferenceSettings::m_sResources, 8645, "*.rc;*.res", "*.rc;*.res"},
    {&APreferenceSettings::m_sREXX, 8646, "*.*", "*.rex;*.rexx"},
    {&APreferenceSettings::m_sSGML, 8647, "*.*", "*.sgm;*.sgml"},
    {&APreferenceSettings::m_sShellScript, 8648, "*.*", "*.sh"},
    {&APreferenceSettings::m_sSIOD, 8649, "*.*", "*.siod"},
    {&APreferenceSettings::m_sSQL, 8650, "*.sql", "*.sql"},
    {&APreferenceSettings::m_sTCL, 8651, "*.tcl", "*.tcl"},
    {&APreferenceSettings::m_sTEX, 8652, "*.tex", "*.tex"},
};

constexpr UINT kProjectFilter = 8670;   // "TarvikSQL Project (*.all)"
constexpr UINT kSupportedFilter = 8653; // "Supported Documents (...)"
constexpr UINT kAllFilesFilter = 8654;  // "All files (*.*)"

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

BOOL IsMergeMode()
{
    AMainFrameServices* pMain = MainFrame();
    return pMain && pMain->IsMergeProjectMode();
}

BOOL IsOpenProjectMode()
{
    AMainFrameServices* pMain = MainFrame();
    return pMain && pMain->IsOpenProjectMode();
}
} // namespace

CDocManagerEx::CDocManagerEx()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetDocManagerEx(this);
}

CDocManagerEx::~CDocManagerEx()
{
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetDocManagerEx() == this)
        pApp->SetDocManagerEx(nullptr);
}

BOOL CDocManagerEx::IsProjectMode() const
{
    return m_bSaveProject || IsOpenProjectMode() || IsMergeMode();
}

CString CDocManagerEx::BuildTitle(BOOL bOpenFileDialog) const
{
    if (bOpenFileDialog && IsMergeMode())
        return AfxLoadText(1012);
    if (m_bSaveProject || IsOpenProjectMode())
        return AfxLoadText(bOpenFileDialog ? 994 : 995);
    return AfxLoadText(bOpenFileDialog ? 288 : 289);
}

std::vector<CDocManagerEx::Filter> CDocManagerEx::BuildFilters(CString* pDefaultExtension) const
{
    std::vector<Filter> filters;
    if (IsProjectMode())
    {
        filters.push_back({AfxLoadText(kProjectFilter), "*.all"});
        return filters;
    }
    // The document templates, the first one giving the default extension.
    BOOL bFirst = TRUE;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
    {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CString name;
        CString extension;
        if (pTemplate->GetDocString(name, CDocTemplate::filterName) && !name.IsEmpty() &&
            pTemplate->GetDocString(extension, CDocTemplate::filterExt) && !extension.IsEmpty())
        {
            filters.push_back({name, "*" + extension});
            if (bFirst && pDefaultExtension)
                *pDefaultExtension = extension.Left(1) == "." ? extension.Mid(1) : extension;
        }
        bFirst = FALSE;
    }
    // The enabled source types and the user's syntax definitions, collected for "Supported Documents".
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    std::vector<Filter> sourceTypes;
    CString collected;
    for (const SourceTypeFilter& type : kSourceTypeFilters)
    {
        if (pStore == nullptr || pStore->GetSettings().*type.pSourceType != "1")
            continue;
        sourceTypes.push_back({AfxLoadText(type.nNameID), type.pszPatterns});
        if (type.pSourceType != &APreferenceSettings::m_sASP)
            collected += ";";
        collected += type.pszCollected;
    }
    collected += ";*.all";
    std::vector<Filter> syntaxes;
    if (ASyntaxClass* pSyntax = pApp ? pApp->GetSyntaxClass() : nullptr)
    {
        CStringArray& files = pSyntax->GetSyntaxFiles();
        CStringArray& patterns = pSyntax->GetFilters();
        for (INT_PTR i = 0; i < files.GetSize() && i < patterns.GetSize(); ++i)
        {
            // The syntax file's name without folder and extension.
            CString bareName;
            CString extension;
            AUtilBase().SplitPath(files[i], nullptr, &bareName, &extension);
            CString name;
            name.Format("%s (%s)", bareName.GetString(), patterns[i].GetString());
            CString converted = patterns[i];
            converted.Replace(' ', ';');
            converted.Replace(',', ';');
            syntaxes.push_back({name, converted});
            collected += ";" + converted;
        }
    }
    filters.push_back({AfxLoadText(kSupportedFilter), collected});
    filters.push_back({AfxLoadText(kProjectFilter), "*.all"});
    filters.insert(filters.end(), sourceTypes.begin(), sourceTypes.end());
    filters.insert(filters.end(), syntaxes.begin(), syntaxes.end());
    filters.push_back({AfxLoadText(kAllFilesFilter), "*.*"});
    return filters;
}

BOOL CDocManagerEx::DoPromptFileName(CString& fileName, UINT, DWORD lFlags, BOOL bOpenFileDialog,
                                     CDocTemplate*)
{
    CString defaultExtension;
    CString filter;
    for (const Filter& entry : BuildFilters(&defaultExtension))
        filter += entry.strName + "|" + entry.strPatterns + "|";
    filter += "|";
    AFileDlg dialog(bOpenFileDialog, defaultExtension.IsEmpty() ? nullptr : defaultExtension.GetString(),
                    nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags, filter);
    const CString title = BuildTitle(bOpenFileDialog);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.nFilterIndex = 1;
    dialog.SetFileName(fileName);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const BOOL bProject = IsProjectMode();
    const BOOL bOpenProject = IsOpenProjectMode() || IsMergeMode();
    CWinApp* pApp = AfxGetApp();
    for (POSITION pos = dialog.GetStartPosition(); pos;)
    {
        const CString path = dialog.GetNextPathName(pos);
        if (bProject || !bOpenFileDialog)
        {
            fileName = path;
            if (bOpenProject && pApp)
                pApp->OpenDocumentFile(path);
            return TRUE;
        }
        if (pApp)
            pApp->OpenDocumentFile(path);
    }
    return TRUE;
}

BOOL CDocManagerEx::DoPromptFileNameForProject(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                                               BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    m_bSaveProject = TRUE;
    const BOOL bResult = DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
    m_bSaveProject = FALSE;
    return bResult;
}

void CDocManagerEx::OnFileOpen()
{
    CString fileName;
    DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr);
}

void CDocManagerEx::OnSaveNoToAll()
{
    CDocManager::OnSaveNoToAll();
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetSaveAnswer("NOTOALL");
}
