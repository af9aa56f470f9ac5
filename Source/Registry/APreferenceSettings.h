// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceSettings, the 116 general preferences as texts (a flag is on when
// its value is "1"). Owned by the preference store, which exchanges it with the "Dialog" part of
// preference.xml; the options page keeps a second record and copies one tab's group at a time.
#pragma once

#include "core/CString.h"

class APreferenceSettings
{
public:
    static constexpr int kCount = 116;

    APreferenceSettings() = default;
    ~APreferenceSettings() = default;

    // The member at a position (0 to 115), in record order.
    CString& At(int nPosition);
    const CString& At(int nPosition) const;

    // Group copies between two records, by position: General 0-21, Fonts and Colors 22-35,
    // Editor 36-78, Templates 79-101 (the copy to the page also takes position 2,
    // StartupDatabase; the copy back does not), FTP Manager 102-115.
    void CopyGeneralTo(APreferenceSettings& page) const;
    void CopyGeneralFrom(const APreferenceSettings& page);
    void CopyFontsAndColorsTo(APreferenceSettings& page) const;
    void CopyFontsAndColorsFrom(const APreferenceSettings& page);
    void CopyEditorTo(APreferenceSettings& page) const;
    void CopyEditorFrom(const APreferenceSettings& page);
    void CopyTemplatesTo(APreferenceSettings& page) const;
    void CopyTemplatesFrom(const APreferenceSettings& page);
    void CopyFtpTo(APreferenceSettings& page) const;
    void CopyFtpFrom(const APreferenceSettings& page);

    // Record order; every value is what the file holds, empty when the key is missing.
    CString m_sOracleDateFormat; // position 0
    CString m_sConnectAtStartup;
    CString m_sStartupDatabase;
    CString m_sCheckChild;
    CString m_sShowCount;
    CString m_sGetAllFields;
    CString m_sWatchDog;
    CString m_sSimulateToolbarBackground;
    CString m_sDrawWindowsXPMenuStyle;
    CString m_sFirstTime;
    CString m_sProfileInMilliseconds;
    CString m_sCheckInternet;
    CString m_sOnlyOneInstance;
    CString m_sAlwaysMaximizedViews;
    CString m_sOCI8;
    CString m_sActivateTrace;
    CString m_sExpandOnDoubleClick;
    CString m_sClonesSchema;
    CString m_sClonesConnection;
    CString m_sPrivateProjects;
    CString m_sShowTimeInOutput;
    CString m_sExecuteDragDropSQL;
    CString m_sOutputWindowFontType; // position 22
    CString m_sOutputWindowFontHeight;
    CString m_sComments;
    CString m_sKeywords;
    CString m_sStrings;
    CString m_sNumbers;
    CString m_sOperators;
    CString m_sPreprocessors;
    CString m_sEditorFontType;
    CString m_sEditorFontHeight;
    CString m_sRowColor;
    CString m_sNoRowColor;
    CString m_sMergeDifferenceColor;
    CString m_sMergeDifferenceSelectedColor;
    CString m_sASP; // position 36
    CString m_sVisualBasic;
    CString m_sBatch;
    CString m_sCPlusPlus;
    CString m_sAutocadDCL;
    CString m_sFortran;
    CString m_sHTML;
    CString m_sInstallShield;
    CString m_sJava;
    CString m_sJSP;
    CString m_sAutocadLISP;
    CString m_sPascal;
    CString m_sPerl;
    CString m_sPHP;
    CString m_sPLSQL;
    CString m_sPython;
    CString m_sResources;
    CString m_sREXX;
    CString m_sSGML;
    CString m_sShellScript;
    CString m_sSIOD;
    CString m_sSQL;
    CString m_sTCL;
    CString m_sTEX;
    CString m_sInsertTabs;
    CString m_sInsertSpaces;
    CString m_sTabsSize;
    CString m_sShowTabs;
    CString m_sIndentBracketsNo;
    CString m_sAnsiStyle;
    CString m_sGnuStyle;
    CString m_sAutoIndent;
    CString m_sWordCompletion;
    CString m_sEndOfLineAuto;
    CString m_sEndOfLineDOS;
    CString m_sEndOfLineUNIX;
    CString m_sEndOfLineMAC;
    CString m_sWordWrapping;
    CString m_sShowSelectionMargin;
    CString m_sBackspaceAtStartOfLine;
    CString m_sSpaceBeforeLeftParanthese;
    CString m_sAutoSaveEditor;
    CString m_sAutoSaveMinutes;
    CString m_sOraclePrivateTemplates; // position 79
    CString m_sOracleTeamTemplates;
    CString m_sMySQLPrivateTemplates;
    CString m_sMySQLTeamTemplates;
    CString m_sInterbasePrivateTemplates;
    CString m_sInterbaseTeamTemplates;
    CString m_sVelocisPrivateTemplates;
    CString m_sVelocisTeamTemplates;
    CString m_sPostgreSQLPrivateTemplates;
    CString m_sPostgreSQLTeamTemplates;
    CString m_sMSSQLPrivateTemplates;
    CString m_sMSSQLTeamTemplates;
    CString m_sDB2PrivateTemplates;
    CString m_sDB2TeamTemplates;
    CString m_sIngresPrivateTemplates;
    CString m_sIngresTeamTemplates;
    CString m_sAnalyticPrivateTemplates;
    CString m_sAnalyticTeamTemplates;
    CString m_sArchiverPrivateTemplates;
    CString m_sArchiverTeamTemplates;
    CString m_sNORQPrivateTemplates;
    CString m_sNORQTeamTemplates;
    CString m_sTemplateAutoSwitch;
    CString m_sFTP_EMail; // position 102
    CString m_sFTP_ShowConnect;
    CString m_sFTP_SendKeepAlive;
    CString m_sFTP_SaveWindow;
    CString m_sFTP_DeleteConfirmation;
    CString m_sFTP_OnlyTrace;
    CString m_sFTP_RemoveFromQueue;
    CString m_sFTP_DownloadPath;
    CString m_sFTP_Reserved; // kept for the options page; not in the document
    CString m_sFTP_Retries;
    CString m_sFTP_RetryDelay;
    CString m_sFTP_UsePASV;
    CString m_sFTP_ConnectionTimeout;
    CString m_sFTP_SimConnections;
};
