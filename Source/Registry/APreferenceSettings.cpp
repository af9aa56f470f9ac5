// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceSettings, positions of the general preferences and the group copies.
#include "Registry/APreferenceSettings.h"

#include "core/Diagnostics.h"

namespace
{
using Member = CString APreferenceSettings::*;

const Member kMembers[APreferenceSettings::kCount] = {&APreferenceSettings::m_sOracleDateFormat,
                                                      &APreferenceSettings::m_sConnectAtStartup,
                                                      &APreferenceSettings::m_sStartupDatabase,
                                                      &APreferenceSettings::m_sCheckChild,
                                                      &APreferenceSettings::m_sShowCount,
                                                      &APreferenceSettings::m_sGetAllFields,
                                                      &APreferenceSettings::m_sWatchDog,
                                                      &APreferenceSettings::m_sSimulateToolbarBackground,
                                                      &APreferenceSettings::m_sDrawWindowsXPMenuStyle,
                                                      &APreferenceSettings::m_sFirstTime,
                                                      &APreferenceSettings::m_sProfileInMilliseconds,
                                                      &APreferenceSettings::m_sCheckInternet,
                                                      &APreferenceSettings::m_sOnlyOneInstance,
                                                      &APreferenceSettings::m_sAlwaysMaximizedViews,
                                                      &APreferenceSettings::m_sOCI8,
                                                      &APreferenceSettings::m_sActivateTrace,
                                                      &APreferenceSettings::m_sExpandOnDoubleClick,
                                                      &APreferenceSettings::m_sClonesSchema,
                                                      &APreferenceSettings::m_sClonesConnection,
                                                      &APreferenceSettings::m_sPrivateProjects,
                                                      &APreferenceSettings::m_sShowTimeInOutput,
                                                      &APreferenceSettings::m_sExecuteDragDropSQL,
                                                      &APreferenceSettings::m_sOutputWindowFontType,
                                                      &APreferenceSettings::m_sOutputWindowFontHeight,
                                                      &APreferenceSettings::m_sComments,
                                                      &APreferenceSettings::m_sKeywords,
                                                      &APreferenceSettings::m_sStrings,
                                                      &APreferenceSettings::m_sNumbers,
                                                      &APreferenceSettings::m_sOperators,
                                                      &APreferenceSettings::m_sPreprocessors,
                                                      &APreferenceSettings::m_sEditorFontType,
                                                      &APreferenceSettings::m_sEditorFontHeight,
                                                      &APreferenceSettings::m_sRowColor,
                                                      &APreferenceSettings::m_sNoRowColor,
                                                      &APreferenceSettings::m_sMergeDifferenceColor,
                                                      &APreferenceSettings::m_sMergeDifferenceSelectedColor,
                                                      &APreferenceSettings::m_sASP,
                                                      &APreferenceSettings::m_sVisualBasic,
                                                      &APreferenceSettings::m_sBatch,
                                                      &APreferenceSettings::m_sCPlusPlus,
                                                      &APreferenceSettings::m_sAutocadDCL,
                                                      &APreferenceSettings::m_sFortran,
                                                      &APreferenceSettings::m_sHTML,
                                                      &APreferenceSettings::m_sInstallShield,
                                                      &APreferenceSettings::m_sJava,
                                                      &APreferenceSettings::m_sJSP,
                                                      &APreferenceSettings::m_sAutocadLISP,
                                                      &APreferenceSettings::m_sPascal,
                                                      &APreferenceSettings::m_sPerl,
                                                      &APreferenceSettings::m_sPHP,
                                                      &APreferenceSettings::m_sPLSQL,
                                                      &APreferenceSettings::m_sPython,
                                                      &APreferenceSettings::m_sResources,
                                                      &APreferenceSettings::m_sREXX,
                                                      &APreferenceSettings::m_sSGML,
                                                      &APreferenceSettings::m_sShellScript,
                                                      &APreferenceSettings::m_sSIOD,
                                                      &APreferenceSettings::m_sSQL,
                                                      &APreferenceSettings::m_sTCL,
                                                      &APreferenceSettings::m_sTEX,
                                                      &APreferenceSettings::m_sInsertTabs,
                                                      &APreferenceSettings::m_sInsertSpaces,
                                                      &APreferenceSettings::m_sTabsSize,
                                                      &APreferenceSettings::m_sShowTabs,
                                                      &APreferenceSettings::m_sIndentBracketsNo,
                                                      &APreferenceSettings::m_sAnsiStyle,
                                                      &APreferenceSettings::m_sGnuStyle,
                                                      &APreferenceSettings::m_sAutoIndent,
                                                      &APreferenceSettings::m_sWordCompletion,
                                                      &APreferenceSettings::m_sEndOfLineAuto,
                                                      &APreferenceSettings::m_sEndOfLineDOS,
                                                      &APreferenceSettings::m_sEndOfLineUNIX,
                                                      &APreferenceSettings::m_sEndOfLineMAC,
                                                      &APreferenceSettings::m_sWordWrapping,
                                                      &APreferenceSettings::m_sShowSelectionMargin,
                                                      &APreferenceSettings::m_sBackspaceAtStartOfLine,
                                                      &APreferenceSettings::m_sSpaceBeforeLeftParanthese,
                                                      &APreferenceSettings::m_sAutoSaveEditor,
                                                      &APreferenceSettings::m_sAutoSaveMinutes,
                                                      &APreferenceSettings::m_sOraclePrivateTemplates,
                                                      &APreferenceSettings::m_sOracleTeamTemplates,
                                                      &APreferenceSettings::m_sMySQLPrivateTemplates,
                                                      &APreferenceSettings::m_sMySQLTeamTemplates,
                                                      &APreferenceSettings::m_sInterbasePrivateTemplates,
                                                      &APreferenceSettings::m_sInterbaseTeamTemplates,
                                                      &APreferenceSettings::m_sVelocisPrivateTemplates,
                                                      &APreferenceSettings::m_sVelocisTeamTemplates,
                                                      &APreferenceSettings::m_sPostgreSQLPrivateTemplates,
                                                      &APreferenceSettings::m_sPostgreSQLTeamTemplates,
                                                      &APreferenceSettings::m_sMSSQLPrivateTemplates,
                                                      &APreferenceSettings::m_sMSSQLTeamTemplates,
                                                      &APreferenceSettings::m_sDB2PrivateTemplates,
                                                      &APreferenceSettings::m_sDB2TeamTemplates,
                                                      &APreferenceSettings::m_sIngresPrivateTemplates,
                                                      &APreferenceSettings::m_sIngresTeamTemplates,
                                                      &APreferenceSettings::m_sAnalyticPrivateTemplates,
                                                      &APreferenceSettings::m_sAnalyticTeamTemplates,
                                                      &APreferenceSettings::m_sArchiverPrivateTemplates,
                                                      &APreferenceSettings::m_sArchiverTeamTemplates,
                                                      &APreferenceSettings::m_sNORQPrivateTemplates,
                                                      &APreferenceSettings::m_sNORQTeamTemplates,
                                                      &APreferenceSettings::m_sTemplateAutoSwitch,
                                                      &APreferenceSettings::m_sFTP_EMail,
                                                      &APreferenceSettings::m_sFTP_ShowConnect,
                                                      &APreferenceSettings::m_sFTP_SendKeepAlive,
                                                      &APreferenceSettings::m_sFTP_SaveWindow,
                                                      &APreferenceSettings::m_sFTP_DeleteConfirmation,
                                                      &APreferenceSettings::m_sFTP_OnlyTrace,
                                                      &APreferenceSettings::m_sFTP_RemoveFromQueue,
                                                      &APreferenceSettings::m_sFTP_DownloadPath,
                                                      &APreferenceSettings::m_sFTP_Reserved,
                                                      &APreferenceSettings::m_sFTP_Retries,
                                                      &APreferenceSettings::m_sFTP_RetryDelay,
                                                      &APreferenceSettings::m_sFTP_UsePASV,
                                                      &APreferenceSettings::m_sFTP_ConnectionTimeout,
                                                      &APreferenceSettings::m_sFTP_SimConnections};

void copyRange(const APreferenceSettings& from, APreferenceSettings& to, int first, int last)
{
    for (int position = first; position <= last; ++position)
        to.At(position) = from.At(position);
}
} // namespace

CString& APreferenceSettings::At(int nPosition)
{
    ASSERT(nPosition >= 0 && nPosition < kCount);
    return this->*kMembers[nPosition];
}

const CString& APreferenceSettings::At(int nPosition) const
{
    ASSERT(nPosition >= 0 && nPosition < kCount);
    return this->*kMembers[nPosition];
}

void APreferenceSettings::CopyGeneralTo(APreferenceSettings& page) const
{
    copyRange(*this, page, 0, 21);
}

void APreferenceSettings::CopyGeneralFrom(const APreferenceSettings& page)
{
    copyRange(page, *this, 0, 21);
}

void APreferenceSettings::CopyFontsAndColorsTo(APreferenceSettings& page) const
{
    copyRange(*this, page, 22, 35);
}

void APreferenceSettings::CopyFontsAndColorsFrom(const APreferenceSettings& page)
{
    copyRange(page, *this, 22, 35);
}

void APreferenceSettings::CopyEditorTo(APreferenceSettings& page) const
{
    copyRange(*this, page, 36, 78);
}

void APreferenceSettings::CopyEditorFrom(const APreferenceSettings& page)
{
    copyRange(page, *this, 36, 78);
}

void APreferenceSettings::CopyTemplatesTo(APreferenceSettings& page) const
{
    // The templates tab offers the start-up connection's server kind as well.
    copyRange(*this, page, 79, 101);
    page.m_sStartupDatabase = m_sStartupDatabase;
}

void APreferenceSettings::CopyTemplatesFrom(const APreferenceSettings& page)
{
    copyRange(page, *this, 79, 101);
}

void APreferenceSettings::CopyFtpTo(APreferenceSettings& page) const
{
    copyRange(*this, page, 102, 115);
}

void APreferenceSettings::CopyFtpFrom(const APreferenceSettings& page)
{
    copyRange(page, *this, 102, 115);
}
