// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: APreferenceStore, locating, loading, saving and reloading preference.xml.
#include "Registry/APreferenceStore.h"

#include "Registry/APreferenceFileTarget.h"
#include "Registry/APreferenceServices.h"
#include "Registry/AXmlErrorHandler.h"
#include "Registry/XmlDocumentPrinter.h"
#include "Registry/XmlText.h"

#include "core/CAtomicFile.h"
#include "core/CFileException.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace xercesc;

namespace
{
const char kFileName[] = "preference.xml";
// Entity expansions one document may cause; the preference file needs none.
constexpr XMLSize_t kEntityExpansionLimit = 10000;

// External entities and document types come only from the preference file's own folder, by
// bare file name; everything else (other folders, any URL) reads as empty, so the parser never
// reaches the network.
class ALocalEntityResolver : public XMLEntityResolver
{
public:
    explicit ALocalEntityResolver(const CString& folder) : m_folder(folder) {}
    InputSource* resolveEntity(XMLResourceIdentifier* resource) override
    {
        const CString name = XmlToText(resource->getSystemId());
        const bool bare = !name.IsEmpty() && name.Find('/') < 0 && name.Find(':') < 0 && name.Find('\\') < 0;
        const CString path = m_folder + "/" + name;
        if (bare && ::access(path, R_OK) == 0)
            return new LocalFileInputSource(XmlText(path).get());
        APreferenceServices::Trace("APreferenceStore::Load -> external entity not read: " + name);
        static const XMLByte empty[1] = {0};
        return new MemBufInputSource(empty, 0, "empty", false);
    }

private:
    CString m_folder;
};

// Whether the file starts with an XML declaration (UTF-8 with or without its mark, or UTF-16).
bool fileHasDeclaration(const CString& path)
{
    unsigned char head[16] = {};
    std::FILE* file = std::fopen(path, "rbe");
    if (!file)
        return false;
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    std::string bytes(reinterpret_cast<char*>(head), n);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    if (bytes.compare(0, 5, "<?xml") == 0)
        return true;
    std::string narrow; // UTF-16 either way round: keep the non-zero bytes after the mark
    for (size_t i = 2; i < bytes.size(); ++i)
        if (bytes[i] != '\0')
            narrow += bytes[i];
    const bool utf16 =
        n >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF));
    return utf16 && narrow.compare(0, 5, "<?xml") == 0;
}

// Read-only as the user sees it: no write permission bit, or no write access.
bool isMarkedReadOnly(const CString& path)
{
    struct stat info;
    if (::stat(path, &info) != 0)
        return false; // a missing file is made by the save
    return (info.st_mode & 0222) == 0 || ::access(path, W_OK) != 0;
}
} // namespace

APreferenceStore::APreferenceStore(const CString& strXMLPath)
    : m_aProfiles(static_cast<size_t>(kColumns) * kMaxProfiles, nullptr), m_strXMLPath(strXMLPath)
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
    delete m_pParser;
    delete m_pErrorHandler;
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
    if (fileHasDeclaration(m_strPath))
        XmlMarkDeclaration(m_pDocument);
    m_filter.SetNodeName("");
    m_pWalker = m_pDocument->createTreeWalker(m_pDocument, DOMNodeFilter::SHOW_ALL, &m_filter, true);
    m_pRoot = m_pDocument;
    return true;
}

// Parses the file into a new document; the document held so far stays until this succeeds.
bool APreferenceStore::ParseFile(DOMDocument*& pDocument)
{
    delete m_pParser;
    delete m_pErrorHandler;
    m_pErrorHandler = new AXmlErrorHandler;
    m_pParser = new XercesDOMParser;
    CString folder = m_strPath.Left(m_strPath.ReverseFind('/'));
    ALocalEntityResolver resolver(folder.IsEmpty() ? CString("/") : folder);
    SecurityManager security;
    security.setEntityExpansionLimit(kEntityExpansionLimit);
    m_pParser->setValidationScheme(XercesDOMParser::Val_Auto);
    m_pParser->setDoNamespaces(false);
    m_pParser->setCreateEntityReferenceNodes(false);
    m_pParser->setDisableDefaultEntityResolution(true);
    m_pParser->setXMLEntityResolver(&resolver);
    m_pParser->setSecurityManager(&security);
    m_pParser->setErrorHandler(m_pErrorHandler);
    try
    {
        LocalFileInputSource source(XmlText(m_strPath).get());
        m_pParser->parse(source);
        pDocument = m_pParser->adoptDocument();
    }
    catch (const XMLException&)
    {
        APreferenceServices::ShowErrorById(5000);
    }
    catch (const DOMException&)
    {
        APreferenceServices::ShowErrorById(5000);
    }
    catch (const SAXException&)
    {
        APreferenceServices::ShowErrorById(5040);
    }
    m_pParser->setXMLEntityResolver(nullptr);
    m_pParser->setSecurityManager(nullptr);
    if (pDocument && !pDocument->getDocumentElement())
    {
        pDocument->release();
        pDocument = nullptr;
        APreferenceServices::ShowErrorById(5040);
    }
    return pDocument != nullptr;
}

bool APreferenceStore::Save()
{
    if (!m_pDocument)
        return false;
    if (isMarkedReadOnly(m_strPath))
    {
        APreferenceServices::ShowErrorById(709);
        return false;
    }
    CString encoding = "UTF-8";
    const XMLCh* declared = m_pDocument->getXmlEncoding();
    if (XmlHasDeclaration(m_pDocument) && declared && *declared)
        encoding = XmlToText(declared);
    const bool written = WriteDocument(encoding);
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
    XmlText encodingName(strEncoding);
    std::unique_ptr<XMLFormatter> formatter;
    try
    {
        formatter = std::make_unique<XMLFormatter>(encodingName.get(), &target, XMLFormatter::NoEscapes,
                                                   XMLFormatter::UnRep_CharRef);
    }
    catch (const XMLException&)
    {
        file.Abort();
        APreferenceServices::ShowErrorById(708);
        return false;
    }
    bool ok = true;
    m_pOutputFile = &file;
    SetXmlOutput(formatter.get(), encodingName.get());
    try
    {
        WriteXmlNode(m_pDocument);
        file.Close();
    }
    catch (CFileException* e)
    {
        e->Delete();
        ok = false;
    }
    catch (const XMLException&)
    {
        ok = false;
    }
    SetXmlOutput(nullptr, nullptr);
    m_pOutputFile = nullptr;
    if (!ok)
    {
        file.Abort();
        APreferenceServices::ShowErrorById(709);
    }
    return ok;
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
    for (int kind = 0; kind < kKindCount; ++kind)
        LoadProfiles(kind);
    ReadSettings();
    ApplyFontsToBars();
}

void APreferenceStore::ReleaseProfiles()
{
    for (int kind = 0; kind < kKindCount; ++kind)
        ClearProfiles(kind);
    delete m_pErrorHandler;
    m_pErrorHandler = nullptr;
    delete m_pParser;
    m_pParser = nullptr;
}

void APreferenceStore::ApplyFontsToBars()
{
    // The docked bars re-create their fonts here once the main frame exists.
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
    CFile file;
    CFileStatus status;
    if (file.Open(strPath, CFile::modeRead) && file.GetStatus(status))
    {
        file.Close();
        lastStatus = status;
        return status;
    }
    APreferenceServices::ShowErrorById(5020);
    return lastStatus;
}
