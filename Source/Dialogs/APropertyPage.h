// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APropertyPage, one tab of the modal "Preferences" sheet that the main frame's
// command 32829 shows. One class serves all five tabs; its dialog template decides which tab it is
// (General 240, Fonts and Colors 241, Editor 239, Templates 30017, FTP Manager 30037). A tab copies
// its group of the general preferences out of the store when it is first shown and, on OK, reads
// its controls back, copies the group into the store and has the store save preference.xml.
// Tabs that were never shown are never applied. User-interface thread only.
#pragma once

#include "Registry/APreferenceSettings.h"

#include "core/CString.h"
#include "ui/CPropertyPage.h"

#include <map>
#include <memory>

class APreferenceStore;
class CButton;
class CColorBtn;
class CFontCombo;
class CLabel;
class CEdit;
class CComboBox;
class OracleIconListBox;

class APropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(APropertyPage)
public:
    // The empty template of the default constructor; the program never shows it.
    enum
    {
        IDD = 200
    };
    // The templates of the five tabs, in the sheet's order.
    enum : UINT
    {
        kGeneral = 240,
        kFontsAndColors = 241,
        kEditor = 239,
        kTemplates = 30017,
        kFtpManager = 30037,
    };
    // Help contexts of the tabs, given to the sheet when a tab becomes active.
    static int HelpContextOf(UINT nTemplate);

    APropertyPage();
    // nIDCaption 0: the template's own caption.
    APropertyPage(UINT nIDTemplate, UINT nIDCaption);
    ~APropertyPage() override;

    UINT GetTemplateId() const { return m_nTemplate; }
    // The tab's own copy of the preferences; only its group is filled, once it was initialised.
    APreferenceSettings& GetPageSettings() { return m_settings; }
    // Templates tab: the row text of the server kind whose folders the two fields show.
    const CString& GetTemplateKind() const { return m_strTemplateKind; }

    // Base initialisation, then the tab's own: attach the controls, copy the group, fill.
    BOOL OnInitDialog() override;
    // The tab's apply, then the bars' fonts and the base OnOK; a tab whose values are refused
    // returns before storing anything.
    void OnOK() override;
    // Gives the sheet the tab's help context.
    BOOL OnSetActive() override;

    // The preference store of the running program, null before it exists.
    static APreferenceStore* GetStore();

protected:
    // The Templates tab's two folder buttons.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Editor tab: radio groups, source types, autosave switch and the word-completion table.
    afx_msg void OnInsertTabs();
    afx_msg void OnInsertSpaces();
    afx_msg void OnIndentNo();
    afx_msg void OnIndentAnsi();
    afx_msg void OnIndentGnu();
    afx_msg void OnEndOfLineAuto();
    afx_msg void OnEndOfLineDos();
    afx_msg void OnEndOfLineUnix();
    afx_msg void OnEndOfLineMac();
    afx_msg void OnSelectAll();
    afx_msg void OnUnselectAll();
    afx_msg void OnAutoSave();
    afx_msg void OnClearWords();
    // General tab: "Always check depending childs".
    afx_msg void OnCheckChild();
    // Fonts and Colors tab: "no row color".
    afx_msg void OnNoRowColor();
    // Templates tab: the server kind changed.
    afx_msg void OnTemplateKindChanged();
    // FTP Manager tab: the download folder.
    afx_msg void OnChooseDownloadFolder();
    DECLARE_MESSAGE_MAP()

private:
    // One tab's initialisation and apply (APropertyPage.cpp: General, Fonts and Colors;
    // APropertyPageEditor.cpp: Editor, Templates, FTP Manager).
    void InitGeneral();
    void InitFontsAndColors();
    void InitEditor();
    void InitTemplates();
    void InitFtp();
    void ApplyGeneral();
    void ApplyFontsAndColors();
    BOOL ApplyEditor();
    void ApplyTemplates();
    void ApplyFtp();

    // Subclasses the control with a check box or radio button of the MacButtons kit.
    void AttachCheckBox(UINT nID);
    void AttachRadioButton(UINT nID);
    // Checked when the value is exactly "1"; stored as "1" or "0".
    void ShowFlag(UINT nID, const CString& value);
    CString ReadFlag(UINT nID) const;
    // Sets an Editor radio group's keys: the clicked one "1", the others "0".
    void SetRadioKeys(CString* const* keys, int nCount, int nChosen);
    // Selects the first entry of a font or height list that begins with the value (case ignored),
    // else the first beginning with pszFallBack; returns the index or -1.
    static int SelectByPrefix(CComboBox& list, const CString& value, LPCTSTR pszFallBack);
    // The editor font the SQL editors draw with when the stored one cannot be used
    // (CMainFrame::ChooseEditorFont): its face and its cell height as a height entry; FALSE,
    // leaving both alone, while the stored font is used as it stands.
    BOOL GetEditorFallBack(CString& strFace, CString& strHeight);
    static CString SelectedText(CComboBox& list);
    // "Show count of depending childs" follows "Always check depending childs".
    void FollowCheckChild();
    // Editor tab: the number of saved words into its field.
    void CountWords();
    // The two template keys of a server kind's row text; null for "<none>" and unknown texts.
    CString* PrivateTemplatesOf(const CString& strKind);
    CString* TeamTemplatesOf(const CString& strKind);
    // The folder chooser of the Templates and FTP Manager buttons for one edit field.
    void ChooseFolder(UINT nEditID, UINT nTitleID);

    UINT m_nTemplate;
    APreferenceSettings m_settings;
    CString m_strTemplateKind;

    // The controls of the tab's template, attached when it is initialised.
    std::map<UINT, std::unique_ptr<CButton>> m_buttons; // check boxes and radio buttons
    std::map<UINT, std::unique_ptr<CColorBtn>> m_colourButtons;
    std::unique_ptr<CFontCombo> m_pOutputFont;
    std::unique_ptr<CFontCombo> m_pEditorFont;
    std::unique_ptr<OracleIconListBox> m_pDatabaseList;
    std::unique_ptr<CLabel> m_pWarning;
};
