// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceStore, locating, loading, saving and reloading preference.xml.
#include "Registry/APreferenceStore.h"

#include "Registry/APreferenceFileTarget.h"
#include "Registry/APreferenceServices.h"
#include "Registry/AXMLErrorHandler.h"
#include "Registry/XmlDocumentPrinter.h"
#include "Registry/XmlFileParser.h"
#include "Registry/XmlText.h"

#include "core/CAtomicFile.h"
#include "core/CFileException.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace xercesc;

namespace
{
const char kFileName[] = "preference.xml";

} // namespace

APreferenceStore::APreferenceStore(const CString& strXMLPath) : m_strXMLPath(strXMLPath)
{
    for (int& last : m_aLastIndex)
        last = -1;
    try
    {
        XMLPlatformUtils::Initialize();
        m_bPlatformReady = true;
    }
    catch (const XMLException&)
    {
        APreferenceServices::ShowErrorById(5000);
    }
    m_bLoaded = true;
    if (!m_bPlatformReady || !Load())
        m_bLoaded = false;
}

APreferenceStore::~APreferenceStore()
{
    if (m_bFileFound)
        ReleaseProfiles();
    for (int kind = 0; kind < kKindCount; ++kind)
        ClearProfiles(kind);
    if (m_pDocument)
        m_pDocument->release();
    if (m_bPlatformReady)
        XMLPlatformUtils::Terminate();
}

bool APreferenceStore::Load()
{
    m_strPath = m_strXMLPath;
    if (m_strPath.IsEmpty() || m_strPath[m_strPath.GetLength() - 1] != '/')
        m_strPath += '/';
    m_strPath += kFileName;
    for (int kind = 0; kind < kKindCount; ++kind)
        ClearProfiles(kind);
    m_fileStatus = GetPreferenceFileStatus();
    if (!m_bFileFound || !m_bPlatformReady)
        return false;

    DOMDocument* pDocument = nullptr;
    if (!ParseFile(pDocument))
        return false;
    if (m_pDocument)
        m_pDocument->release();
    m_pDocument = pDocument;
    if (XmlFileHasDeclaration(m_strPath))
        XmlMarkDeclaration(m_pDocument);
    m_filter.SetNodeName("");
    m_pWalker = m_pDocument->createTreeWalker(m_pDocument, DOMNodeFilter::SHOW_ALL, &m_filter, true);
    m_pRoot = m_pDocument;
    return true;
}

// Parses the file into a new document; the document held so far stays until this succeeds. The
// parser goes when the parse ends: the document it made is the store's own.
bool APreferenceStore::ParseFile(DOMDocument*& pDocument)
{
    AXMLErrorHandler handler;
    AXmlDomParser parser;
    const XmlParseResult result = XmlParseFile(parser, handler, m_strPath);
    if (result.outcome == XmlParseResult::kLibraryError)
        APreferenceServices::ShowErrorById(5000);
    else if (result.outcome == XmlParseResult::kNotWellFormed)
        APreferenceServices::ShowErrorById(5040);
    pDocument = result.document;
    return pDocument != nullptr;
}

bool APreferenceStore::Save()
{
    if (!m_pDocument)
        return false;
    if (XmlFileIsMarkedReadOnly(m_strPath))
    {
        APreferenceServices::ShowErrorById(709);
        return false;
    }
    const bool written = WriteDocument(XmlDocumentEncoding(m_pDocument));
    m_fileStatus = GetPreferenceFileStatus();
    return written;
}

// The document into a temporary file renamed over preference.xml only when every byte is on
// disk; any failure leaves the old file and is reported.
bool APreferenceStore::WriteDocument(const CString& strEncoding)
{
    CAtomicFile file;
    if (!file.Open(m_strPath, CFile::modeWrite | CFile::modeCreate))
    {
        APreferenceServices::ShowErrorById(709);
        return false;
    }
    APreferenceFileTarget target(&file);
    m_pOutputFile = &file;
    const XmlWriteResult result = XmlWriteDocument(m_pDocument, target, file, strEncoding);
    m_pOutputFile = nullptr;
    if (result == XmlWriteResult::kNoTranscoder)
        APreferenceServices::ShowErrorById(708);
    else if (result == XmlWriteResult::kWriteFailed)
        APreferenceServices::ShowErrorById(709);
    return result == XmlWriteResult::kWritten;
}

void APreferenceStore::SaveSettings()
{
    WriteSettings();
    Save();
}

void APreferenceStore::Reload()
{
    ReleaseProfiles();
    Load();
    LoadAllProfiles();
    ReadSettings();
    ApplyFontsToBars();
}

void APreferenceStore::ReleaseProfiles()
{
    for (int kind = 0; kind < kKindCount; ++kind)
        ClearProfiles(kind);
}

void APreferenceStore::ApplyFontsToBars()
{
    APreferenceServices::ApplyOutputFont();
}

CFileStatus APreferenceStore::GetPreferenceFileStatus()
{
    CFile file;
    CFileStatus status;
    if (file.Open(m_strPath, CFile::modeRead) && file.GetStatus(status))
    {
        file.Close();
        m_bFileFound = true;
        return status;
    }
    CString text;
    text.Format("%s\nFile has been searched at : %s", APreferenceServices::LoadText(5000).GetString(),
                m_strPath.GetString());
    APreferenceServices::ShowError(text);
    m_bFileFound = false;
    return m_fileStatus;
}

CFileStatus APreferenceStore::GetFileStatus(const CString& strPath)
{
    static CFileStatus lastStatus;
    CFileStatus status;
    if (GetFileStatus(strPath, status))
        lastStatus = status;
    return lastStatus;
}

BOOL APreferenceStore::GetFileStatus(const CString& strPath, CFileStatus& rStatus)
{
    CFile file;
    CFileStatus status;
    if (file.Open(strPath, CFile::modeRead) && file.GetStatus(status))
    {
        file.Close();
        rStatus = status;
        return TRUE;
    }
    APreferenceServices::ShowErrorById(5020);
    return FALSE;
}
