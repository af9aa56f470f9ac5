// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target PreferenceStore: the input is preference.xml in a private settings folder, loaded
// through the real store with its profiles and settings; when it loads, the store saves it and the
// saved file must load again with the same number of profiles of every kind.
#include "Registry/APreferenceStore.h"

#include "ui/MessageBoxTestHooks.h"
#include "core/WinStyles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <xercesc/util/PlatformUtils.hpp>

namespace
{
// A folder of this process only, below TARVIK_HOME when set (else the temporary folder),
// removed when the process ends.
struct PrivateFolder
{
    std::string path;
    PrivateFolder()
    {
        const char* home = std::getenv("TARVIK_HOME");
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = home && *home ? home : (tmp && *tmp ? tmp : "/tmp");
        ::mkdir(base.c_str(), 0700);
        path = base + "/prefs-fuzz-XXXXXX";
        if (!::mkdtemp(path.data()))
            std::abort();
    }
    ~PrivateFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::string& settingsFolder()
{
    static const PrivateFolder folder;
    return folder.path;
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Keeps the XML library up between inputs (each store initialises and terminates it).
    xercesc::XMLPlatformUtils::Initialize();
    // Every box is answered at once; the records are dropped after each input.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
}

bool writeInput(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

void readAll(APreferenceStore& store)
{
    store.LoadAllProfiles();
    store.ReadSettings();
}
} // namespace

// Debian's Xerces-C 3.2 keeps (by design of its fix for a use-after-free) the entity record it
// makes for an external document type, 124 bytes per parse of a file naming one; that is the
// library's, not the store's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:xercesc_3_2::XMLScanner::scanProlog\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    const std::string& folder = settingsFolder();
    if (!writeInput(folder + "/preference.xml", data, size))
        std::abort();
    APreferenceStore::ResetMissingTagMessagesForTest();
    {
        APreferenceStore store{CString(folder.c_str())};
        if (store.IsFileFound() && store.IsLoaded())
        {
            readAll(store);
            store.SaveSettings();
            APreferenceStore again{CString(folder.c_str())};
            if (!again.IsLoaded())
            {
                std::fprintf(stderr, "the saved preference.xml does not load again\n");
                std::abort();
            }
            readAll(again);
            for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
                if (again.GetLastIndex(kind) != store.GetLastIndex(kind))
                {
                    std::fprintf(stderr, "kind %d: %d profiles read, %d after the save\n", kind,
                                 store.GetLastIndex(kind) + 1, again.GetLastIndex(kind) + 1);
                    std::abort();
                }
        }
    }
    AfxClearMessageBoxRecords();
    return 0;
}
