// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CFtpSettings, every setting of the FTP windows with its default. Values of the
// FTP windows themselves live in the application profile (sections "Settings" and
// "TransferManager"); the user's FTP preferences (FTP_ values of preference.xml) come from the
// preference store's settings record, strings where "1" means on. Readers name the default a
// missing value takes; nothing here shows a window. Used by the site manager, the connection
// wizard, the FTP window, the transfer manager and the main frame.
#pragma once

#include "core/CString.h"

class APreferenceSettings;

class CFtpSettings
{
public:
    // ---- Application profile, section "Settings" ---------------------------------------------
    // Position in the sorted site list of the site last selected in the site manager (0).
    static int GetLastSelectedSite();
    static void SetLastSelectedSite(int nPosition);
    // What the connection wizard gives a new site: passive mode (0), attempts (3), seconds
    // between attempts (10), download folder (empty), anonymous password (empty).
    static BOOL GetDefaultUsePASVMode();
    static int GetDefaultRetries();
    static int GetDefaultRetryDelay();
    static CString GetDefaultLocalPath();
    static CString GetEmailAddress();
    // Non-zero: window placements are written on close (1).
    static int GetSavePosition();
    // The FTP window's saved placement (each -1 when absent): show state and normal rectangle.
    struct Placement
    {
        int nStatus = -1;
        int nTop = -1;
        int nLeft = -1;
        int nBottom = -1;
        int nRight = -1;
    };
    static Placement GetFramePlacement();
    static void SetFramePlacement(const Placement& placement);
    // The last view style chosen for the file list (59408-59411); written only.
    static void SetViewStyle(int nStyle);
    // Transfer-type flags of the FTP pane's transfers (2: binary).
    static int GetTransferType();
    // The transfer manager shown (1) or hidden (0, the default).
    static int GetShowTransferManager();
    static void SetShowTransferManager(int nShow);

    // ---- Application profile, section "TransferManager" --------------------------------------
    static Placement GetTransferManagerPlacement();
    static void SetTransferManagerPlacement(const Placement& placement);

    // ---- Preferences (FTP_ values) -----------------------------------------------------------
    // "1" means on.
    static BOOL IsOn(const CString& strValue) { return strValue == "1"; }
    // Connection attempts and seconds between them for a direct connection (3 and 10 when
    // empty), most transfers at once (10 when empty; 0 means no limit).
    static int GetRetries(const APreferenceSettings& settings);
    static int GetRetryDelay(const APreferenceSettings& settings);
    static int GetSimConnections(const APreferenceSettings& settings);
    // Seconds a connection waits for the server: 30 when empty, 0 or not a positive number, so
    // that no call waits without end.
    static int GetConnectionTimeout(const APreferenceSettings& settings);
    static constexpr int kDefaultConnectionTimeout = 30;
};
