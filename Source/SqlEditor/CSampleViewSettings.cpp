// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's own settings (see CSampleView.h): the editor properties dialog and
// the auto-save timer, colouring with one of the user's syntax definitions, and the NORQ engine,
// updateable-check and quoted-identifier switches.
#include "SqlEditor/CSampleView.h"

#include "Frames/AChildFrm.h"
#include "SqlEditor/CSampleDoc.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtilKinds.h"
#include "Dialogs/APropertiesEditorDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/Parsers/AEditorLanguage.h"
#include "Editor/Syntax/ASyntaxClass.h"
#include "Connection/AConnection.h"

#include "ui/CComboBox.h"

#include <new>

namespace
{
// The 20 ids from 1202 to 1221 stand for consecutive entries of the user's syntax definitions: the
// entry index is the id less 1202, so 1205 picks entry 3.
constexpr UINT kFirstSyntaxCommand = 1202;
constexpr UINT kLastSyntaxCommand = 1221;
} // namespace

// ---- Auto-save ---------------------------------------------------------------------------------

void CSampleView::RestartAutoSave()
{
    // 0 means that no timer runs. The old timer goes before the settings are looked at, so
    // switching auto-save off also stops it.
    if (m_nAutoSaveTimer != 0)
    {
        KillTimer(m_nAutoSaveTimer);
        m_nAutoSaveTimer = 0;
    }
    if (!m_bAutoSave || m_nAutoSaveMinutes <= 0 || !GetSafeHwnd())
        return;
    // SetTimer counts in milliseconds: 5 minutes give 300000.
    m_nAutoSavePeriod = static_cast<UINT>(m_nAutoSaveMinutes) * 60000u;
    m_nAutoSaveTimer = SetTimer(kAutoSaveTimer, m_nAutoSavePeriod, nullptr);
}

// ---- Editor properties -------------------------------------------------------------------------

void CSampleView::OnEditorProperties()
{
    APropertiesEditorDlg dlg;
    dlg.SetInsertTabs(GetInsertTabs());
    // Tabs or spaces is a single setting of the view, shown as two opposite fields; only the tabs
    // field is read back after OK.
    dlg.SetInsertSpaces(!GetInsertTabs());
    dlg.SetTabSize(GetTabSize());
    dlg.SetViewTabs(GetViewTabs());
    dlg.SetBracketNo(IsBracketStyleNone());
    dlg.SetBracketAnsi(IsBracketStyleAnsi());
    dlg.SetBracketGnu(IsBracketStyleGnu());
    dlg.SetAutoIndent(GetAutoIndent() != 0);
    dlg.SetWordCompletion(GetWordCompletion());
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    // -1 stands for a view without a buffer; in that case the dialog's line-end choice is not
    // written back either.
    dlg.SetLineEndStyle(pBuffer ? pBuffer->GetLineEndMode() : -1);
    dlg.SetAutoSave(m_bAutoSave);
    dlg.SetAutoSaveMinutes(m_nAutoSaveMinutes);
    // These three texts are only shown: nothing below reads them back. OnSelectSyntaxDefinition is
    // where they are set.
    if (m_pSyntax)
    {
        dlg.SetSyntaxFile(m_pSyntax->GetCurrentSyntaxFile());
        dlg.SetExtension(m_pSyntax->GetCurrentFilter());
        dlg.SetDescription(m_pSyntax->GetCurrentDescription());
    }
    // Up to here only the dialog has been filled, so leaving it without OK changes no setting and
    // lets a running auto-save timer go on undisturbed.
    if (dlg.DoModal() != IDOK)
        return;
    SetInsertTabs(dlg.GetInsertTabs());
    // The view takes tab sizes from 1 to 64; another number keeps the size it has.
    if (dlg.GetTabSize() >= kMinTabSize && dlg.GetTabSize() <= kMaxTabSize)
        SetTabSize(static_cast<int>(dlg.GetTabSize()));
    SetViewTabs(dlg.GetViewTabs());
    // The first flag set wins, in the order none, ANSI; GNU is also the result when no flag is
    // set.
    if (dlg.GetBracketNo())
        SetBracketStyleNone();
    else if (dlg.GetBracketAnsi())
        SetBracketStyleAnsi();
    else
        SetBracketStyleGnu();
    SetAutoIndent(dlg.GetAutoIndent() ? 1 : 0);
    SetWordCompletion(dlg.GetWordCompletion());
    if (pBuffer)
        pBuffer->SetLineEndMode(dlg.GetLineEndStyle());
    m_bAutoSave = dlg.GetAutoSave();
    m_nAutoSaveMinutes = static_cast<int>(dlg.GetAutoSaveMinutes());
    // Must follow the two assignments above, which it reads. Every OK starts the auto-save period
    // afresh, even with unchanged values.
    RestartAutoSave();
}

// ---- Syntax definitions ------------------------------------------------------------------------

void CSampleView::OnSelectSyntaxDefinition(UINT nCommandId)
{
    // Keeps the unsigned subtraction below from wrapping: the index lies between 0 and 19.
    if (nCommandId < kFirstSyntaxCommand || nCommandId > kLastSyntaxCommand)
        return;
    SetSourceType(AEditorLanguage::kUnknownType);
    ATarvikAppServices* pApp = TarvikApp();
    ASyntaxClass* pDefinitions = pApp ? pApp->GetSyntaxClass() : nullptr;
    const INT_PTR nEntry = static_cast<INT_PTR>(nCommandId - kFirstSyntaxCommand);
    // There may be fewer definitions than commands: with 3 files, 1205 gives index 3 and ends
    // here. The source type has changed by then, so the parse states still have to go.
    if (pDefinitions == nullptr || nEntry >= pDefinitions->GetSyntaxFiles().GetSize())
    {
        ForgetParseStates();
        return;
    }
    // The entry's texts travel with the loaded definition for the properties dialog.
    const CString file = pDefinitions->GetSyntaxFiles()[nEntry];
    // The filter and description lists may be shorter than the file list; a missing entry becomes
    // an empty text.
    const CString filter =
        nEntry < pDefinitions->GetFilters().GetSize() ? pDefinitions->GetFilters()[nEntry] : "";
    const CString description =
        nEntry < pDefinitions->GetDescriptions().GetSize() ? pDefinitions->GetDescriptions()[nEntry] : "";
    m_pSyntax.reset();
    // The nothrow form gives null when memory runs out, which the next test catches.
    m_pSyntax.reset(new (std::nothrow) ASyntaxClass);
    if (!m_pSyntax)
        return;
    m_pSyntax->SetCurrentSyntaxFile(file);
    m_pSyntax->SetCurrentFilter(filter);
    m_pSyntax->SetCurrentDescription(description);
    // Taken before loading, so that after a failed load the markers belong to the new object and
    // not to the one just freed.
    m_dynamicMarkers = ADynamicLineParser::MarkersOf(m_pSyntax.get());
    if (!m_pSyntax->LoadKeywords(file))
        return;
    // Taken again because the object now holds the loaded definition.
    m_dynamicMarkers = ADynamicLineParser::MarkersOf(m_pSyntax.get());
    ADynamicLineParser::FillKeywordTable(*m_pSyntax);
    ForgetParseStates();
}

// ---- Switches ----------------------------------------------------------------------------------

void CSampleView::OnNorqEngine()
{
    // The switch flips even without a frame or combo box; where there is one, it is disabled while
    // the switch is on.
    m_bNorqEngineOn = !m_bNorqEngineOn;
    if (auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame()))
        if (CComboBox* pCombo = pFrame->GetWindowCombo(); pCombo && pCombo->GetSafeHwnd())
            pCombo->EnableWindow(!m_bNorqEngineOn);
}

void CSampleView::OnCheckUpdateable()
{
    m_bUpdateableOn = !m_bUpdateableOn;
}

CSampleView::QuotedIdentifierSwitch CSampleView::QuotedIdentifierStep() const
{
    // Null when there is no connection, its kind has no row or the row lacks this step;
    // OnQuotedIdentifier then does nothing.
    const AUtilKinds::Kind* pKind = GetConnection() ? AUtilKinds::Find(GetConnection()->GetKind()) : nullptr;
    return pKind ? pKind->pSetQuotedIdentifier : nullptr;
}

void CSampleView::OnQuotedIdentifier()
{
    // The switch follows the session: it flips only when the server took the statement (the
    // statement reports its own failure).
    const auto setQuotedIdentifier = QuotedIdentifierStep();
    const int nWanted = m_nQuotedIdentifier ? 0 : 1;
    // Only a result of 1 counts as success. After any other, the field keeps its value and the
    // next command asks for the same state again.
    if (setQuotedIdentifier && setQuotedIdentifier(GetConnection(), nWanted) == 1)
        m_nQuotedIdentifier = nWanted;
}
