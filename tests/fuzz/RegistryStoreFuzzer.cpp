// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the registry store's file reader: each input becomes the HKEY_CURRENT_USER
// store file of a private settings folder and is loaded through the registry functions; a file
// that loads is then saved (one value changed) and the saved file must load again and save to
// the same text.
#include "core/Registry.h"
#include "core/RegistryStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
// The settings folder of this process, made once and removed at exit. Kept in memory-backed
// storage when there is some, since every save flushes the file to disk.
// The text lives in a plain array, so the removal at exit never reads a destroyed string.
char g_folder[128];

const char* settingsFolder()
{
    if (!g_folder[0])
    {
        std::snprintf(g_folder, sizeof g_folder, "%s/tarvik-fuzz-registry-XXXXXX",
                      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        if (!mkdtemp(g_folder))
        {
            std::perror("mkdtemp");
            std::abort();
        }
        setenv("TARVIK_HOME", g_folder, 1);
        std::atexit([] { std::filesystem::remove_all(g_folder); });
    }
    return g_folder;
}

std::string storeFile()
{
    return std::string(settingsFolder()) + "/HKEY_CURRENT_USER.reg";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Puts the text in place as a new file, as another program saving it would.
void replaceStoreFile(const uint8_t* data, size_t size)
{
    const std::string temp = storeFile() + ".in";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out)
        std::abort();
    if (size && std::fwrite(data, 1, size, out) != size)
        std::abort();
    std::fclose(out);
    if (std::rename(temp.c_str(), storeFile().c_str()) != 0)
        std::abort();
}

// Visits every key and value below key, as the program's enumerations do.
void walk(HKEY key, int depth)
{
    char name[1024];
    BYTE data[256];
    for (DWORD i = 0;; ++i)
    {
        DWORD cch = sizeof name, cb = sizeof data, type = 0;
        const LONG rc = RegEnumValue(key, i, name, &cch, nullptr, &type, data, &cb);
        if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA)
            break;
    }
    if (depth >= 8) // the depth itself is the reader's business; a few levels cover the calls
        return;
    for (DWORD i = 0; RegEnumKey(key, i, name, sizeof name) == ERROR_SUCCESS; ++i)
    {
        HKEY sub = nullptr;
        if (RegOpenKeyEx(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS)
        {
            walk(sub, depth + 1);
            RegCloseKey(sub);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    settingsFolder();
    replaceStoreFile(data, size);

    DWORD subkeys = 0, values = 0;
    if (RegQueryInfoKey(HKEY_CURRENT_USER, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                        nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    {
        CString problem;
        if (!AfxGetRegistryStoreProblem(HKEY_CURRENT_USER, problem) || problem.IsEmpty())
            std::abort(); // a refused file is always reported
        return 0;
    }
    walk(HKEY_CURRENT_USER, 0);

    // Save: one value changed, everything else written back as it was read.
    const DWORD stamp = 0x2a;
    if (RegSetValueEx(HKEY_CURRENT_USER, "fuzz stamp", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stamp),
                      sizeof stamp) != ERROR_SUCCESS)
        std::abort();
    const std::string saved = readFile(storeFile());

    // Reload: what was saved reads again and writes as the same text.
    RegistryStore::Key root;
    RegistryStore::ParseError error;
    if (!RegistryStore::Parse(saved, "HKEY_CURRENT_USER", root, error))
    {
        std::fprintf(stderr, "saved store does not load again: line %d: %s\n", error.line,
                     error.reason.c_str());
        std::abort();
    }
    if (RegistryStore::Serialise(root, "HKEY_CURRENT_USER") != saved)
    {
        std::fprintf(stderr, "saved store changes when loaded and saved again\n");
        std::abort();
    }
    DWORD subkeysAfter = 0;
    if (RegQueryInfoKey(HKEY_CURRENT_USER, nullptr, nullptr, nullptr, &subkeysAfter, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
        subkeysAfter != subkeys)
        std::abort();
    return 0;
}
