// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the stored form of secrets, libsodium's secret box under a random key of the
// user kept in the settings folder.
//
// Key file: <settings folder>/secret.key, exactly crypto_secretbox_KEYBYTES (32) random bytes,
// mode 0600. It is made once, by writing a temporary file and linking it into place, so two
// processes starting together agree on one key.
// Stored form: "TSX1:" followed by base64 (standard alphabet, with padding) of the 24-byte nonce
// and the secret box (16-byte authenticator, then the encrypted text).
#include "Registry/ASecretBox.h"

#include "core/SettingsFolder.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const char kPrefix[] = "TSX1:";
constexpr size_t kPrefixLength = sizeof kPrefix - 1;

bool readAll(int fd, unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    unsigned char extra;
    return ::read(fd, &extra, 1) == 0; // a longer file is not a key of ours
}

bool readKey(const std::string& path, unsigned char* key)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = readAll(fd, key, crypto_secretbox_KEYBYTES);
    ::close(fd);
    return ok;
}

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
    // link fails when another process put its key in place first; that key is then used.
    ok = ok && (::link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST);
    ::unlink(temp.c_str());
    return ok;
}

// The user's key, made on first use; false when it can neither be read nor made.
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

CString ASecretBox::Seal(const CString& text)
{
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!userKey(key, true))
        return CString();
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

CString ASecretBox::Open(const CString& stored)
{
    const std::string& form = stored.str();
    if (form.compare(0, kPrefixLength, kPrefix) != 0)
        return CString();
    std::vector<unsigned char> sealed(form.size());
    size_t sealedLength = 0;
    if (sodium_base642bin(sealed.data(), sealed.size(), form.c_str() + kPrefixLength,
                          form.size() - kPrefixLength, nullptr, &sealedLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        sealedLength < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return CString();
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!userKey(key, false))
        return CString();
    const size_t boxLength = sealedLength - crypto_secretbox_NONCEBYTES;
    std::string text(boxLength - crypto_secretbox_MACBYTES, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()),
                                              sealed.data() + crypto_secretbox_NONCEBYTES, boxLength,
                                              sealed.data(), key);
    sodium_memzero(key, sizeof key);
    return rc == 0 ? CString(std::move(text)) : CString();
}
