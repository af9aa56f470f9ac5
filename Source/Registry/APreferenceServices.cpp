// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the preference store's messages, texts, stored passwords and trace.
//
// The message boxes and the stored form follow the application helper AUtil: the boxes by
// string id with the titles 5001 and 5005, and the password form "TSX1:" + base64 of a 24-byte
// nonce and libsodium's secret box under the user's random key <settings folder>/secret.key
// (32 bytes, mode 0600, made on first use), so that either side reads what the other wrote.
#include "Registry/APreferenceServices.h"

#include "core/Diagnostics.h"
#include "core/SettingsFolder.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// The store's texts, used when the string table has none of its own for the id.
struct KnownText
{
    UINT id;
    const char* text;
};
const KnownText kTexts[] = {
    {463, "(default)"},
    {5001, "TarvikSQL Error"},
    {5005, "TarvikSQL Information"},
    {708, "An error occurred during creation of output transcoder"},
    {709, "Preferencefile could not be save. Perhaps it is marked as read-only."},
    {5000, "TarvikSQL has not be installed correctly.\n\nCould not load preference file. Please reinstall "
           "TarvikSQL."},
    {5006, "Maximal stored connections reached."},
    {5016, "Tag %s not found. The Preference might be corrupted."},
    {5020, "The status of the file could not be read, or the file itself could not be read. It may have "
           "been moved or deleted."},
    {5040, "The preference file is not well formed. Could not load preference file."},
};

// The boxes of the application helper: owned by the main window, titled 5001 or 5005.
void show(bool error, const CString& text)
{
    const CString title = APreferenceServices::LoadText(error ? 5001 : 5005);
    ::MessageBox(AfxGetMainWnd() ? AfxGetMainWnd()->GetSafeHwnd() : nullptr, text, title,
                 MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

const char kPrefix[] = "TSX1:";
constexpr size_t kPrefixLength = sizeof kPrefix - 1;

bool readKey(const std::string& path, unsigned char* key)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < crypto_secretbox_KEYBYTES)
    {
        const ssize_t n = ::read(fd, key + done, crypto_secretbox_KEYBYTES - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    unsigned char extra;
    const bool ok = done == crypto_secretbox_KEYBYTES && ::read(fd, &extra, 1) == 0;
    ::close(fd);
    return ok;
}

// Written to a temporary file and linked into place, so two processes starting together agree.
bool writeNewKey(const std::string& path)
{
    unsigned char key[crypto_secretbox_KEYBYTES];
    randombytes_buf(key, sizeof key);
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key, sizeof key) == static_cast<ssize_t>(sizeof key) &&
              ::fsync(fd) == 0;
    ::close(fd);
    sodium_memzero(key, sizeof key);
    ok = ok && (::link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temp.c_str());
    return ok;
}

bool userKey(unsigned char* key, bool create)
{
    if (sodium_init() < 0)
        return false;
    CString folder = AfxGetSettingsFolder();
    if (create && !AfxEnsureSettingsFolder(folder))
        return false;
    const std::string path = folder.str() + "/secret.key";
    if (readKey(path, key))
        return true;
    return create && writeNewKey(path) && readKey(path, key);
}
} // namespace

void APreferenceServices::ShowError(const CString& text)
{
    show(true, text);
}

void APreferenceServices::ShowErrorById(UINT nID)
{
    show(true, LoadText(nID));
}

void APreferenceServices::ShowInformationById(UINT nID)
{
    show(false, LoadText(nID));
}

CString APreferenceServices::LoadText(UINT nID)
{
    CString text;
    if (text.LoadString(nID) && !text.IsEmpty())
        return text;
    for (const KnownText& known : kTexts)
        if (known.id == nID)
            return known.text;
    return CString();
}

CString APreferenceServices::ScrambleText(const CString& text)
{
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!userKey(key, true))
    {
        Trace("APreferenceServices::ScrambleText -> the key file could not be made; nothing stored");
        return CString();
    }
    const size_t length = static_cast<size_t>(text.GetLength());
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + length);
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(text.GetString()), length, sealed.data(),
                          key);
    sodium_memzero(key, sizeof key);
    std::string encoded(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), sealed.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    encoded.resize(std::char_traits<char>::length(encoded.c_str()));
    return CString(kPrefix + encoded);
}

CString APreferenceServices::UnscrambleText(const CString& stored)
{
    if (stored.IsEmpty())
        return CString();
    const std::string& form = stored.str();
    if (form.compare(0, kPrefixLength, kPrefix) != 0)
    {
        Trace("APreferenceServices::UnscrambleText -> stored password is not in our form; read as empty");
        return CString();
    }
    std::vector<unsigned char> sealed(form.size());
    size_t sealedLength = 0;
    if (sodium_base642bin(sealed.data(), sealed.size(), form.c_str() + kPrefixLength,
                          form.size() - kPrefixLength, nullptr, &sealedLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        sealedLength < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
    {
        Trace("APreferenceServices::UnscrambleText -> stored password is damaged; read as empty");
        return CString();
    }
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!userKey(key, false))
    {
        Trace("APreferenceServices::UnscrambleText -> no key file in the settings folder; read as empty");
        return CString();
    }
    const size_t boxLength = sealedLength - crypto_secretbox_NONCEBYTES;
    std::string text(boxLength - crypto_secretbox_MACBYTES, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()),
                                              sealed.data() + crypto_secretbox_NONCEBYTES, boxLength,
                                              sealed.data(), key);
    sodium_memzero(key, sizeof key);
    if (rc != 0)
    {
        Trace("APreferenceServices::UnscrambleText -> stored password was changed or made with another key; "
              "read as empty");
        return CString();
    }
    return CString(std::move(text));
}

void APreferenceServices::Trace(const CString& text)
{
    TRACE("%s\n", text.GetString());
}
