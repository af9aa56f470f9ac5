// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CExecImageVersion: the running program answers the build's product and file version;
// a file without a version block and a missing file answer empty strings.
#include "Windows/CExecImageVersion.h"

#include "Base/AProgramVersion.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <unistd.h>

namespace
{
std::string selfPath()
{
    char buffer[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}
} // namespace

TEST(CExecImageVersionTest, RunningProgramAnswersTheBuildVersions)
{
    CString product, file;
    AProgramVersion::GetVersionStrings(product, file);
    const std::string self = selfPath();
    ASSERT_FALSE(self.empty());
    for (const std::string& name : {self, self.substr(self.rfind('/') + 1)})
    {
        CExecImageVersion version(name.c_str());
        EXPECT_EQ(version.GetProductVersion(), product) << name;
        EXPECT_EQ(version.GetFileVersion(), file) << name;
    }
}

TEST(CExecImageVersionTest, FilesWithoutAVersionBlockAnswerEmptyStrings)
{
    for (const char* name : {"/bin/sh", "/no/such/program", "", "sh"})
    {
        CExecImageVersion version(name);
        EXPECT_EQ(version.GetProductVersion(), CString("")) << name;
        EXPECT_EQ(version.GetFileVersion(), CString("")) << name;
    }
}
