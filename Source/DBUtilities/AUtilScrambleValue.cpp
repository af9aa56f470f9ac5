// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's stored texts (ScrambleText hands them to ASecretBox) and keyless value
// scrambling for project files (header, machine line, short stored parameters). The latter keeps
// texts from being read at a glance and lets the reader tell its own values from plain ones; it
// protects nothing (secrets go through ScrambleText).
//
// Form: "TSV1:" followed by base64 (URL alphabet '-' '_', no padding) of the masked payload
//     [1 byte: version length n] [n bytes: version] [text] [3 bytes: check]
// where check is the first 3 bytes of a 32-bit FNV-1a hash of everything before it, and every
// payload byte is XORed with a fixed keystream (a 32-bit linear congruential sequence from a
// constant seed). The same text and version always give the same form.
#include "DBUtilities/AUtil.h"

#include "Base/AProgramVersion.h"
#include "Registry/ASecretBox.h"

#include <cstdint>
#include <string>

namespace
{
const char kValuePrefix[] = "TSV1:";
constexpr size_t kValuePrefixLength = sizeof kValuePrefix - 1;
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr size_t kCheckBytes = 3;

void Mask(std::string& payload)
{
    uint32_t state = 0x2F6B1C3Du;
    for (char& c : payload)
    {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(static_cast<unsigned char>(c) ^ static_cast<unsigned char>(state >> 24));
    }
}

uint32_t Fnv1a(const std::string& bytes)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string Encode(const std::string& bytes)
{
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char c : bytes)
    {
        buffer = (buffer << 8) | c;
        bits += 8;
        while (bits >= 6)
        {
            bits -= 6;
            out += kAlphabet[(buffer >> bits) & 0x3F];
        }
    }
    if (bits > 0)
        out += kAlphabet[(buffer << (6 - bits)) & 0x3F];
    return out;
}

bool Decode(const char* text, size_t length, std::string& bytes)
{
    uint32_t buffer = 0;
    int bits = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '-')
            value = 62;
        else if (c == '_')
            value = 63;
        else
            return false;
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Leftover bits must be the zero fill of the encoder; a length of 1 mod 4 never occurs.
    return length % 4 != 1 && (buffer & ((1u << bits) - 1)) == 0;
}
} // namespace

CString AUtil::ScrambleText(const CString& text)
{
    return ASecretBox::Seal(text);
}

CString AUtil::UnscrambleText(const CString& stored)
{
    return ASecretBox::Open(stored);
}

CString AUtil::ScrambleValue(const CString& text)
{
    CString product, file;
    AProgramVersion::GetVersionStrings(product, file);
    return ScrambleValue(text, file);
}

CString AUtil::ScrambleValue(const CString& text, const CString& version)
{
    const std::string& versionText =
        version.str().size() > 255 ? version.str().substr(0, 255) : version.str();
    std::string payload(1, static_cast<char>(versionText.size()));
    payload += versionText;
    payload += text.str();
    const uint32_t check = Fnv1a(payload);
    for (size_t i = 0; i < kCheckBytes; ++i)
        payload += static_cast<char>((check >> (8 * i)) & 0xFF);
    Mask(payload);
    return CString(kValuePrefix + Encode(payload));
}

BOOL AUtil::UnscrambleValue(const CString& scrambled, CString& text, CString& version)
{
    text.Empty();
    version.Empty();
    const std::string& form = scrambled.str();
    if (form.compare(0, kValuePrefixLength, kValuePrefix) != 0)
        return FALSE;
    std::string payload;
    if (!Decode(form.c_str() + kValuePrefixLength, form.size() - kValuePrefixLength, payload) ||
        payload.size() < 1 + kCheckBytes)
        return FALSE;
    Mask(payload);
    const size_t body = payload.size() - kCheckBytes;
    const uint32_t check = Fnv1a(payload.substr(0, body));
    for (size_t i = 0; i < kCheckBytes; ++i)
        if (static_cast<unsigned char>(payload[body + i]) != ((check >> (8 * i)) & 0xFF))
            return FALSE;
    const size_t versionLength = static_cast<unsigned char>(payload[0]);
    if (1 + versionLength > body)
        return FALSE;
    version = CString(payload.substr(1, versionLength));
    text = CString(payload.substr(1 + versionLength, body - 1 - versionLength));
    return TRUE;
}

CString AUtil::UnscrambleValue(const CString& scrambled)
{
    CString text, version;
    return UnscrambleValue(scrambled, text, version) ? text : CString();
}
