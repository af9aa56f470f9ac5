// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of extension libraries: the four small libraries under testing/sand-ext, named in
// nucleus.ini's Extension section and loaded at the first call.
#include "SandApiFixture.h"

#include "Sand/SandExtension.h"

#include <dlfcn.h>

namespace
{
std::string Extension(const char* name)
{
    std::string path = SAND_EXT_DIR;
    path.append("/libsand_ext_").append(name).append(".so");
    return path;
}

template <typename T> T Symbol(const char* name, const char* symbol)
{
    void* module = dlopen(Extension(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    return module ? reinterpret_cast<T>(dlsym(module, symbol)) : nullptr;
}

class SandExtensionTest : public SandApiFixture
{
protected:
    void extensions(const std::string& lines)
    {
        writeIni("[Trace]\nAPITrace = 1\nTraceDestination = " + folder + "\n[Extension]\n" + lines);
    }
    std::string trace() { return tarvik::test::ReadFile(folder + "/api.trc"); }
};
} // namespace

TEST_F(SandExtensionTest, EntryHookAnsweringNegativelyStopsEveryCall)
{
    extensions("xchus = " + Extension("Refuse") + "\n");
    NETINFO n = netinfo();
    EXPECT_EQ(login(&n), -7);
    EXPECT_EQ(command("select 1"), -7);
    EXPECT_EQ(server.connections(), 0) << "no call reached the server";
}

TEST_F(SandExtensionTest, SecondExtensionKeepsTheFirstOnesEntryHookAndAddsItsExitHook)
{
    extensions("xchus = " + Extension("First") + "\nxtrace = " + Extension("Second") + "\n");
    loginOk();
    auto entries = Symbol<int (*)()>("First", "SandTestEntryCalls");
    auto exits = Symbol<int (*)()>("Second", "SandTestExitCalls");
    auto answer = Symbol<void (*)(int)>("Second", "SandTestSetExitAnswer");
    auto word = Symbol<uintptr_t (*)(int)>("Second", "SandTestInitWord");
    ASSERT_TRUE(entries && exits && answer && word);
    EXPECT_NE(word(2), 0u) << "the first extension's handle";
    EXPECT_EQ(word(5), reinterpret_cast<uintptr_t>(Symbol<void*>("First", "SandExtensionEntry")));
    EXPECT_EQ(word(7), reinterpret_cast<uintptr_t>(&EngApiCommand));
    const int entriesBefore = entries(), exitsBefore = exits();
    EXPECT_EQ(command("no op"), 0);
    EXPECT_EQ(entries(), entriesBefore + 1);
    EXPECT_EQ(exits(), exitsBefore + 1);
    answer(-9);
    EXPECT_EQ(command("no op"), -9) << "a negative exit answer replaces the result";
    answer(0);
}

TEST_F(SandExtensionTest, LibraryWithoutInitIsRefusedAndMissingOnesAreReported)
{
    const std::string dllName = Extension("Missing").substr(0, Extension("Missing").size() - 3) + ".DLL";
    extensions("xchus = " + Extension("NoInit") + "\nxtrace = " + dllName + "\n");
    loginOk();
    EXPECT_EQ(command("no op"), 0) << "no hook was installed";
    const std::string text = trace();
    EXPECT_NE(text.find("ERROR: Sand extension library version mismatch (" + Extension("NoInit") + ")"),
              std::string::npos)
        << text;
    const std::string cut = dllName.substr(0, dllName.size() - 4);
    EXPECT_NE(text.find("ERROR: Sand extension library not found or could not be read (" + cut + ")"),
              std::string::npos)
        << text;
    EXPECT_EQ(dlopen(Extension("NoInit").c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "it was unloaded";
}
