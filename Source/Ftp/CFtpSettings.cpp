// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the profile values and preferences of the FTP windows.
#include "Ftp/CFtpSettings.h"

#include "Registry/APreferenceSettings.h"

#include "ui/CWinApp.h"

#include <cstdlib>

namespace
{
// Maps each FTP setting to its storage place and its default. Profile values pass through the
// small helpers below, which hold the handling of a missing application object, while preferences
// arrive as text in the caller's settings record and are converted by Number. Nothing is cached,
// so a profile getter sees the latest value written. The entry names are the stored format:
// renaming one makes existing values read as missing.
const char kSettings[] = "Settings";
const char kTransferManager[] = "TransferManager";

// Without an application object the default is returned, as for a missing entry. The cast to int
// lets a default of -1 come back as -1.
int ReadInt(const char* section, const char* entry, int nDefault)
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? int(pApp->GetProfileInt(section, entry, nDefault)) : nDefault;
}

// Without an application object the value is dropped silently.
void WriteInt(const char* section, const char* entry, int nValue)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt(section, entry, nValue);
}

CString ReadString(const char* section, const char* entry)
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->GetProfileString(section, entry, "") : CString();
}

CFtpSettings::Placement ReadPlacement(const char* section, const char* prefix)
{
    // Held as a CString because two plain char pointers cannot be joined with +. "Frame" gives
    // "FrameStatus", "FrameTop" and so on. Each entry is read on its own, so one missing entry
    // leaves just that field at -1.
    const CString p = prefix;
    CFtpSettings::Placement placement;
    placement.nStatus = ReadInt(section, p + "Status", -1);
    placement.nTop = ReadInt(section, p + "Top", -1);
    placement.nLeft = ReadInt(section, p + "Left", -1);
    placement.nBottom = ReadInt(section, p + "Bottom", -1);
    placement.nRight = ReadInt(section, p + "Right", -1);
    return placement;
}

void WritePlacement(const char* section, const char* prefix, const CFtpSettings::Placement& placement)
{
    // The suffixes must match those in ReadPlacement, or a saved placement is not found again.
    const CString p = prefix;
    WriteInt(section, p + "Status", placement.nStatus);
    WriteInt(section, p + "Top", placement.nTop);
    WriteInt(section, p + "Left", placement.nLeft);
    WriteInt(section, p + "Bottom", placement.nBottom);
    WriteInt(section, p + "Right", placement.nRight);
}

// A preference as a decimal number; nEmpty for an empty text.
int Number(const CString& value, int nEmpty)
{
    // atoi stops at the first character that is no digit: "12s" gives 12, and "abc" gives 0 rather
    // than nEmpty.
    return value.IsEmpty() ? nEmpty : std::atoi(value);
}
} // namespace

// The position is returned unchecked; the caller must compare it with the current length of the
// list.
int CFtpSettings::GetLastSelectedSite()
{
    return ReadInt(kSettings, "LastSelectedSite", 0);
}

void CFtpSettings::SetLastSelectedSite(int nPosition)
{
    WriteInt(kSettings, "LastSelectedSite", nPosition);
}

BOOL CFtpSettings::GetDefaultUsePASVMode()
{
    return ReadInt(kSettings, "DefaultUsePASVMode", 0) != 0;
}

int CFtpSettings::GetDefaultRetries()
{
    return ReadInt(kSettings, "DefaultRetries", 3);
}

int CFtpSettings::GetDefaultRetryDelay()
{
    return ReadInt(kSettings, "DefaultRetryDelay", 10);
}

CString CFtpSettings::GetDefaultLocalPath()
{
    return ReadString(kSettings, "DefaultLocalPath");
}

CString CFtpSettings::GetEmailAddress()
{
    return ReadString(kSettings, "EmailAddress");
}

int CFtpSettings::GetSavePosition()
{
    return ReadInt(kSettings, "SavePosition", 1);
}

CFtpSettings::Placement CFtpSettings::GetFramePlacement()
{
    return ReadPlacement(kSettings, "Frame");
}

void CFtpSettings::SetFramePlacement(const Placement& placement)
{
    WritePlacement(kSettings, "Frame", placement);
}

void CFtpSettings::SetViewStyle(int nStyle)
{
    WriteInt(kSettings, "ViewStyle", nStyle);
}

int CFtpSettings::GetTransferType()
{
    return ReadInt(kSettings, "TransferType", 2);
}

int CFtpSettings::GetShowTransferManager()
{
    return ReadInt(kSettings, "ShowTransferManager", 0);
}

void CFtpSettings::SetShowTransferManager(int nShow)
{
    WriteInt(kSettings, "ShowTransferManager", nShow);
}

CFtpSettings::Placement CFtpSettings::GetTransferManagerPlacement()
{
    return ReadPlacement(kTransferManager, "Wnd");
}

void CFtpSettings::SetTransferManagerPlacement(const Placement& placement)
{
    WritePlacement(kTransferManager, "Wnd", placement);
}

// This default is separate from the one in GetDefaultRetries, which reads the profile; changing
// one leaves the other as it is.
int CFtpSettings::GetRetries(const APreferenceSettings& settings)
{
    return Number(settings.m_sFTP_Retries, 3);
}

int CFtpSettings::GetRetryDelay(const APreferenceSettings& settings)
{
    return Number(settings.m_sFTP_RetryDelay, 10);
}

// Only an empty text gives 10. "0" stays 0, and so does a text without a leading number.
int CFtpSettings::GetSimConnections(const APreferenceSettings& settings)
{
    return Number(settings.m_sFTP_SimConnections, 10);
}

int CFtpSettings::GetConnectionTimeout(const APreferenceSettings& settings)
{
    const int seconds = Number(settings.m_sFTP_ConnectionTimeout, kDefaultConnectionTimeout);
    // Catches what Number lets through: "0", "-5" and "abc" all end as 30, while "45" stays 45.
    return seconds > 0 ? seconds : kDefaultConnectionTimeout;
}
