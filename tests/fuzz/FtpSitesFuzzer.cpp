// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the FTP site file: the input is sites.dat in a private settings folder, loaded
// by the site manager as the FTP window loads it. When sites were read, the list is saved and the
// saved file must load again to the same sites.
#include "FuzzSupport.h"

#include "Ftp/CConnectDlg.h"

#include "ui/CResourceManager.h"

namespace
{
std::string describe(const CFtpSite& s)
{
    return std::string(s.m_strAddress) + '\x1F' + std::to_string(s.m_nRetries) + '\x1F' +
           s.m_strDescription.GetString() + '\x1F' + s.m_strLocalPath.GetString() + '\x1F' +
           s.m_strLogin.GetString() + '\x1F' + s.m_strName.GetString() + '\x1F' +
           s.m_strPassword.GetString() + '\x1F' + std::to_string(s.m_nPort) + '\x1F' +
           s.m_strRemotePath.GetString() + '\x1F' + std::to_string(s.m_nRetryDelay) + '\x1F' +
           std::to_string(s.m_nReserved) + '\x1F' + std::to_string(s.m_bUsePASVMode) + '\x1E';
}

std::string describe(CConnectDlg& dlg)
{
    std::string all;
    for (int i = 0; i < dlg.GetSiteCount(); ++i)
        all += describe(dlg.GetSite(i));
    return all;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string home = []
    {
        const std::string folder = fuzz::UsePrivateSettings();
        AfxAddResourceFolder(TARVIK_SOURCE_DIR "/Source/Resources");
        return folder;
    }();
    const std::string file = home + "/sites.dat";
    if (!fuzz::WriteBytes(file, data, size))
        fuzz::Fail("cannot write the input");
    CConnectDlg loaded;
    loaded.SerializeSites(FALSE);
    if (loaded.GetSiteCount() == 0)
        return 0;
    const std::string sites = describe(loaded);
    if (!loaded.SerializeSites(TRUE))
        fuzz::Fail("the sites read could not be saved");

    CConnectDlg again;
    if (!again.SerializeSites(FALSE) || describe(again) != sites)
        fuzz::Fail("the saved site file loads %d sites, not the %d saved, or other values",
                   again.GetSiteCount(), loaded.GetSiteCount());
    return 0;
}
