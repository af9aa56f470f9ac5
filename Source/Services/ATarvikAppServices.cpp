// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application services: the accessor of the application object's services, the status bar and the
// message boxes, and the hand-over fields that take some work to read. UI thread.
#include "Services/ATarvikAppServices.h"

#include "Services/AMainFrameServices.h"

#include "core/FileNames.h"
#include "ui/MessageBox.h"

#include <atomic>

namespace
{
// The services object whose construction has finished its services part and whose destruction
// has not yet left it: the application object itself while it is the running one. Tree nodes,
// traces and forms ask for it many times per node, and a cast per question showed in every large
// expansion.
std::atomic<ATarvikAppServices*> g_pServices{nullptr};
} // namespace

ATarvikAppServices::ATarvikAppServices(LPCTSTR lpszAppName) : CWinApp(lpszAppName)
{
    g_pServices = this;
}

ATarvikAppServices::~ATarvikAppServices()
{
    ATarvikAppServices* pThis = this;
    g_pServices.compare_exchange_strong(pThis, nullptr);
}

ATarvikAppServices* TarvikApp()
{
    CWinApp* pApp = AfxGetApp();
    ATarvikAppServices* pServices = g_pServices.load(std::memory_order_acquire);
    if (pServices != nullptr && static_cast<CWinApp*>(pServices) == pApp)
        return pServices;
    return dynamic_cast<ATarvikAppServices*>(pApp);
}

AStatusBar* ATarvikAppServices::GetStatusBar() const
{
    AMainFrameServices* pFrame = GetMainFrame();
    return pFrame ? pFrame->GetStatusBarPointer() : nullptr;
}

CString ATarvikAppServices::GetSaveAnswer()
{
    CString strAnswer = m_strSaveAnswer;
    m_strSaveAnswer.Empty();
    return strAnswer;
}

CString ATarvikAppServices::GetPendingSql(BOOL bClear)
{
    CString strSql = m_strPendingSql;
    if (bClear)
        m_strPendingSql.Empty();
    return strSql;
}

CString ATarvikAppServices::TakeFormText()
{
    CString strText = m_strFormText;
    m_strFormText.Empty();
    return strText;
}

void ATarvikAppServices::SetDebugUnit(AConnection* pConnection, const CString& strOwner,
                                      const CString& strName, const CString& strType, const CString& strLine,
                                      const CString& strColumn, int nValue)
{
    m_debugUnit.pConnection = pConnection;
    m_debugUnit.strOwner = strOwner;
    m_debugUnit.strName = strName;
    m_debugUnit.strType = strType;
    m_debugUnit.strLine = strLine;
    m_debugUnit.strColumn = strColumn;
    m_debugUnit.nValue = nValue;
}

void ATarvikAppServices::SetDebugUnit(AConnection* pConnection, const CString* pOwner, const CString* pName,
                                      const CString* pNamespace, const CString* pLine, const CString* pFifth,
                                      int nFlag)
{
    m_debugUnit.pConnection = pConnection;
    if (pOwner)
        m_debugUnit.strOwner = *pOwner;
    if (pName)
        m_debugUnit.strName = *pName;
    if (pNamespace)
        m_debugUnit.strType = *pNamespace;
    if (pLine)
        m_debugUnit.strLine = *pLine;
    if (pFifth)
        m_debugUnit.strColumn = *pFifth;
    m_debugUnit.nValue = nFlag;
}

AConnection* ATarvikAppServices::GetDebugUnit(CString* pOwner, CString* pName, CString* pNamespace,
                                              CString* pLine, CString* pFifth, int* pFlag, BOOL bClear)
{
    if (pOwner)
        *pOwner = m_debugUnit.strOwner;
    if (pName)
        *pName = m_debugUnit.strName;
    if (pNamespace)
        *pNamespace = m_debugUnit.strType;
    if (pLine)
        *pLine = m_debugUnit.strLine;
    if (pFifth)
        *pFifth = m_debugUnit.strColumn;
    if (pFlag)
        *pFlag = m_debugUnit.nValue;
    AConnection* pConnection = m_debugUnit.pConnection;
    if (bClear)
    {
        m_debugUnit.strOwner.Empty();
        m_debugUnit.strName.Empty();
        m_debugUnit.strType.Empty();
        m_debugUnit.strLine.Empty();
        m_debugUnit.strColumn.Empty();
        m_debugUnit.nValue = 0;
    }
    return pConnection;
}

void ATarvikAppServices::ShowMessage(const char* pszText)
{
    AfxMessageBox(pszText, MB_OK, 10);
}

int ATarvikAppServices::ShowMessageBox(CString strText, UINT nType)
{
    return AfxMessageBox(strText, nType, 10);
}

void ATarvikAppServices::GetFileNameOfPath(CString strPath, CString& strName)
{
    strName = AfxFileNameOf(strPath);
}
