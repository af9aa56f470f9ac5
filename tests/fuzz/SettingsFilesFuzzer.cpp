// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the readers of hand-edited settings: byte 0 picks the reader, the rest is its
// text.
//   0  tarvik.ini beside the program file, through ARegistry (the settings the program reads)
//   1  nucleus.ini, through the Sand library's configuration (NUCLEUS names its folder)
//   2  the NUCLEUS variable itself, with a nucleus.ini that holds every key
// Every value must be within the size its reader keeps, and a tarvik.ini value must not end in a
// blank, tab or line end.
#include "FuzzSupport.h"

#include "Registry/ARegistry.h"
#include "Registry/RegistryTestHooks.h"

#include "Sand/NucleusConfig.h"

#include <cstring>

namespace
{
// Names the program looks up in tarvik.ini, as given and versioned.
const char* const kProgramNames[] = {"XMLPath",          "XMLPath_1.41",  "Syntax",
                                     "Viewlet",          "ViewletServer", "OracleLibraryPath",
                                     "MySQLLibraryPath", "Language",      ""};
// The sections and keys the Sand library reads.
struct Setting
{
    const char* section;
    const char* key;
};
const Setting kSettings[] = {{"Client", "HOST"},        {"Client", "PORT"},
                             {"Client", "Timezone"},    {"Client", "DatePic"},
                             {"Server", "FETCHBUFFER"}, {"Server", "INSERTBUFFER"},
                             {"Trace", "Trace"},        {"Trace", "TraceDestination"},
                             {"Extension", "ssa"},      {"ssa", "PORT"}};

void readTarvikIni()
{
    ARegistry registry;
    for (const char* name : kProgramNames)
    {
        CString value;
        if (!registry.ReadIniValue(name, value))
            continue;
        if (!value.IsEmpty() && std::strchr(" \t\r\n", value[value.GetLength() - 1]))
            fuzz::Fail("the value of %s ends in a blank or line end: \"%s\"", name, value.GetString());
    }
    CString value;
    registry.ReadString("XMLPath", value);
}

void checkSandValue(const char* value)
{
    if (std::strlen(value) >= size_t(sand::kConfigValueSize))
        fuzz::Fail("a value of %zu characters", std::strlen(value));
}

void readSandSettings()
{
    for (const Setting& setting : kSettings)
    {
        char text[sand::kConfigValueSize];
        sand::GetConfigText(text, setting.section, setting.key);
        checkSandValue(text);
        int number = 0;
        sand::GetConfigInt(&number, setting.section, setting.key);
        const int nBuffer = sand::GetConfigBufferSize(setting.section, setting.key);
        if (nBuffer < 1 || nBuffer > 32768000)
            fuzz::Fail("a buffer size of %d", nBuffer);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = []
    {
        fuzz::UsePrivateSettings();
        return fuzz::MakeFolder("settings");
    }();
    static const std::string support = "SUPPORT:" + folder;
    static const std::string program = folder + "/tarvik";
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3)
    {
    case 0:
        if (!fuzz::WriteBytes(folder + "/tarvik.ini", text))
            fuzz::Fail("cannot write the input");
        ARegistrySetProgramFileForTest(program.c_str());
        readTarvikIni();
        ARegistrySetProgramFileForTest(nullptr);
        break;
    case 1:
        if (!fuzz::WriteBytes(folder + "/nucleus.ini", text))
            fuzz::Fail("cannot write the input");
        ::setenv("NUCLEUS", support.c_str(), 1);
        readSandSettings();
        break;
    default:
    {
        static const std::string every = []
        {
            const std::string path = fuzz::MakeFolder("every");
            std::string ini;
            for (const Setting& setting : kSettings)
                ini += std::string("[") + setting.section + "]\n" + setting.key + " = 1\n";
            if (!fuzz::WriteBytes(path + "/nucleus.ini", ini))
                fuzz::Fail("cannot write nucleus.ini");
            return "SUPPORT:" + path;
        }();
        // The text stands for the variable up to its first NUL, as the environment holds it.
        ::setenv("NUCLEUS", (text.c_str() + std::string(" ") + every).c_str(), 1);
        readSandSettings();
        char value[sand::kConfigValueSize];
        sand::ReadEnvValue(value, text.c_str(), "SUPPORT");
        checkSandValue(value);
        break;
    }
    }
    return 0;
}
