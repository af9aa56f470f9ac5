// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Main frame services: the flags and switches of AMainFrameServices, the output lines written
// through WriteOutput, the compile-error lines kept while the output bar is hidden and the editor
// font.
#include "Services/AMainFrameServices.h"

#include "Services/ATarvikAppServices.h"

#include "ui/CFont.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace
{
// Turns a null pointer into an empty string, so WriteOutputText can hand on the address of a real
// CString for each text.
CString OrEmpty(const char* psz)
{
    return CString(psz ? psz : "");
}
BOOL g_bColumnSelectionMode = FALSE;

// The commands read through a command-enable flag; a group of commands shares the flag of its
// first member (see FlagOfCommand).
const std::set<UINT>& FlagCommands()
{
    // Built on the first call. Every member of a group is listed by itself, because IsFlagCommand
    // looks up the id as given and does not go through FlagOfCommand; a command added to a group
    // there needs an entry here too.
    static const std::set<UINT> ids = {
        8718,  8719,  8757,  8758,  8773,  8810,  8822,  8870,  32773, 32787, 32789, 32826, 32827,
        32828, 32831, 32833, 32834, 32837, 32839, 32840, 32843, 32844, 32845, 32846, 32847, 32848,
        32851, 32852, 32854, 32856, 32862, 32870, 32871, 32872, 32873, 32874, 32875, 32876, 32881,
        32882, 32883, 32884, 32885, 32886, 32887, 32888, 32889, 32892, 32898, 32899, 32900, 32908,
        32909, 32910, 32920, 32924, 32925, 32929, 32930, 32934, 32937, 32938, 32939, 32941, 32945,
        32947, 32948, 32953, 32983, 33007, 33008, 33009, 33015, 33016, 33018};
    return ids;
}
} // namespace

AMainFrameServices* TarvikMainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    // Null is a normal answer while the program starts or ends, so callers test the result before
    // using it.
    return pApp ? pApp->GetMainFrame() : nullptr;
}

ATreeHost* TarvikTreeHost()
{
    AMainFrameServices* pFrame = TarvikMainFrame();
    return pFrame ? pFrame->GetTreeHost() : nullptr;
}

BOOL AMainFrameServices::IsColumnSelectionMode()
{
    return g_bColumnSelectionMode;
}

void AMainFrameServices::SetColumnSelectionMode(BOOL bColumnSelection)
{
    g_bColumnSelectionMode = bColumnSelection;
}

void AMainFrameServices::MakeEditorFont(LOGFONT& lf, const CString& strHeight, const CString& strFace)
{
    // Clears all fields first, so those not set below, the character set among them, are 0.
    lf = LOGFONT{};
    // Text that does not start with a number gives 0, which ChooseEditorFont takes as a missing
    // height.
    lf.lfHeight = std::atoi(strHeight);
    lf.lfWeight = 400;
    lf.lfPitchAndFamily = FIXED_PITCH;
    // One byte is kept for the terminator: with the 32-byte field of LOGFONT, a 40-character name
    // is cut to 31 and the zero goes to index 31.
    const size_t nMax = sizeof(lf.lfFaceName) - 1;
    const size_t nCopy = std::min(nMax, size_t(strFace.GetLength()));
    std::memcpy(lf.lfFaceName, static_cast<LPCTSTR>(strFace), nCopy);
    lf.lfFaceName[nCopy] = '\0';
}

BOOL AMainFrameServices::ChooseEditorFont(LOGFONT& lf, const CString& strHeight, const CString& strFace)
{
    MakeEditorFont(lf, strHeight, strFace);
    // The installed check uses the name as cut by MakeEditorFont, the same one the font would be
    // created with.
    if (lf.lfHeight != 0 && CFont::IsFaceInstalled(lf.lfFaceName))
        return FALSE;
    // A font the system cannot draw as stored would become some few-pixel stand-in.
    CFont::GetSystemFixedFont(&lf);
    // Set after GetSystemFixedFont has filled lf, so that the desktop font's own weight, character
    // set and pitch do not remain.
    lf.lfWeight = 400;
    lf.lfCharSet = 0;
    lf.lfPitchAndFamily = FIXED_PITCH;
    return TRUE;
}

BOOL AMainFrameServices::IsCommandEnabled(UINT nID) const
{
    // A command whose flag was never set counts as disabled, and find adds no entry for it.
    // Through the group, enabling 32881 also makes 32885 read as enabled.
    const auto it = m_commandFlags.find(FlagOfCommand(nID));
    return it != m_commandFlags.end() && it->second != 0;
}

void AMainFrameServices::WriteOutputText(const char* pszMessage, const char* pszDetail1,
                                         const char* pszDetail2, const char* pszDetail3,
                                         const char* pszDetail4, int nNumber, void* pObject, void* pData)
{
    // These copies live only until WriteOutput returns, so an implementation that keeps a text
    // must copy it and not the pointer.
    const CString strMessage = OrEmpty(pszMessage);
    const CString strDetail1 = OrEmpty(pszDetail1);
    const CString strDetail2 = OrEmpty(pszDetail2);
    const CString strDetail3 = OrEmpty(pszDetail3);
    const CString strDetail4 = OrEmpty(pszDetail4);
    WriteOutput(&strMessage, &strDetail1, &strDetail2, &strDetail3, &strDetail4, nNumber, pObject, pData);
}

void AMainFrameServices::ShowOutput(const CString* pMessage, const CString* pDetail1, const CString* pDetail2,
                                    const CString* pDetail3, const CString* pDetail4, int nNumber,
                                    void* pObject, void* pData)
{
    // The bar is shown first because WriteOutput would only collect or drop the line while it is
    // hidden.
    ShowOutputBar(TRUE);
    WriteOutput(pMessage, pDetail1, pDetail2, pDetail3, pDetail4, nNumber, pObject, pData);
}

void AMainFrameServices::ShowOutputText(const char* pszMessage, const char* pszDetail1,
                                        const char* pszDetail2, const char* pszDetail3,
                                        const char* pszDetail4, int nNumber, void* pObject, void* pData)
{
    ShowOutputBar(TRUE);
    WriteOutputText(pszMessage, pszDetail1, pszDetail2, pszDetail3, pszDetail4, nNumber, pObject, pData);
}

// SetCommandEnabled and IsCommandEnabled both go through this mapping, so a group has a single
// entry in m_commandFlags: 32872 is stored and read as 32870. The first command of each group maps
// to itself.
UINT AMainFrameServices::FlagOfCommand(UINT nID)
{
    if (nID >= 32870 && nID <= 32873)
        return 32870; // MySQL check, four modes
    if (nID == 32876)
        return 32875; // MySQL repair, two modes
    if (nID >= 32881 && nID <= 32889)
        return 32881; // the debugger's step commands
    if (nID == 32948)
        return 32947; // MP3 play and stop
    if (nID == 32899)
        return 32787; // the connect drop-down follows the Oracle connect command
    return nID;
}

BOOL AMainFrameServices::IsFlagCommand(UINT nID)
{
    return FlagCommands().count(nID) != 0;
}

AMainFrameServices* AMainFrameServices::SetChildWindowCreated()
{
    m_bChildWindowCreated = TRUE;
    return this;
}

BOOL AMainFrameServices::TakePendingCompileErrors(CStringArray& lines)
{
    // The lock spans the test, the copy and the clearing, so two callers cannot take the same
    // lines; the second finds nothing and gets FALSE.
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    // With the flag set but no lines yet, the flag stays set and collecting goes on; the caller's
    // list is left untouched.
    if (!m_bCollectLines || m_arrPendingMessages.GetSize() == 0)
        return FALSE;
    lines.RemoveAll();
    for (int i = 0; i < m_arrPendingMessages.GetSize(); ++i)
        lines.Add(m_arrPendingMessages[i]);
    m_arrPendingMessages.RemoveAll();
    // The details are dropped, as only the messages are handed over; emptying all three lists
    // together keeps their indexes matching for the next collection.
    m_arrPendingDetails1.RemoveAll();
    m_arrPendingDetails2.RemoveAll();
    m_bCollectLines = FALSE;
    return TRUE;
}
