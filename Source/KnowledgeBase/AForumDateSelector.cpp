// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AForumDateSelector (see AForumDateSelector.h).
#include "KnowledgeBase/AForumDateSelector.h"

#include "Frames/AChildFrm.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "Registry/ARegistry.h"

// Fills the date-range combo, remembers the chosen text in the registry and passes it to the
// connected thread list. A static initializer registers the class with AChildFrm, so that frames
// can create the combo without knowing its type. Fill has to run before ConnectThreadList, which
// looks for the remembered text among the entries.
BEGIN_MESSAGE_MAP(AForumDateSelector, CComboBox)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kRanges[] = {962, 963, 964, 965, 1969};
constexpr LPCTSTR kTarvikKey = "Software\\Tarvik";

BOOL storeRange(const CString& text)
{
    // FALSE when the key cannot be opened for writing. The callers go on regardless, so the range
    // still applies to the connected list but is not remembered.
    ARegistry registry;
    if (!registry.Create(HKEY_LOCAL_MACHINE, kTarvikKey, KEY_ALL_ACCESS))
        return FALSE;
    return registry.WriteString(AForumDateSelector::kValueName, text);
}

// The forum toolbar of a document frame carries a selector.
[[maybe_unused]] const bool kMadeForForumBars = []
{
    // Runs during static initialization. The first function makes the combo; the second gives a
    // frame the selector back from its plain combo pointer.
    AChildFrm::SetDateComboMaker([]() -> CComboBox* { return new AForumDateSelector; },
                                 [](CComboBox* pCombo) { return static_cast<AForumDateSelector*>(pCombo); });
    return true;
}();
} // namespace

void AForumDateSelector::Fill()
{
    for (UINT nId : kRanges)
    {
        CString text;
        text.LoadString(nId);
        m_entryTexts.Add(text);
        AddString(text);
    }
}

CString AForumDateSelector::ReadStoredRange()
{
    ARegistry registry;
    CString value;
    if (registry.Open(HKEY_LOCAL_MACHINE, kTarvikKey, KEY_READ))
        registry.ReadString(kValueName, value);
    return value;
}

void AForumDateSelector::ConnectThreadList(AForumThreadList* pThreadList, const CString& defaultRange)
{
    m_pThreadList = pThreadList;
    CString range = ReadStoredRange();
    // Without a remembered range, the default becomes the stored one, so the next window reads it
    // back.
    if (range.IsEmpty())
    {
        range = defaultRange;
        storeRange(range);
    }
    // A stored text that matches no entry leaves the selection as it was, but the thread list
    // still receives that text.
    const int nIndex = FindStringExact(-1, range);
    if (nIndex >= 0)
        SetCurSel(nIndex);
    // Only the range is set here; unlike OnSelChange, this does not reload the list.
    if (m_pThreadList)
        m_pThreadList->SetDateRange(range);
}

void AForumDateSelector::OnSelChange()
{
    const int nIndex = GetCurSel();
    // GetCurSel gives -1 when nothing is selected.
    if (nIndex < 0)
        return;
    CString text;
    GetLBText(nIndex, text);
    if (text.IsEmpty())
        return;
    storeRange(text);
    if (m_pThreadList)
    {
        m_pThreadList->SetDateRange(text);
        m_pThreadList->Reload();
    }
}
