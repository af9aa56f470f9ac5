// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the XML library's libcurl on demand (platform/core/CurlOnDemand.cpp): this program does
// not link the XML library, so the real libcurl is not loaded until the stand-in loads it.
#include <curl/curl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#ifdef TARVIK_CURL_ON_DEMAND_FILE
namespace
{
template <class Function> Function Entry(void* library, const char* name)
{
    return reinterpret_cast<Function>(::dlsym(library, name));
}

bool RealLibraryLoaded()
{
    void* library = ::dlopen(TARVIK_CURL_REAL_FILE, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        ::dlclose(library);
    return library != nullptr;
}

size_t Collect(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}
} // namespace

// curl_global_init only counts; the first call of another entry point, here a variadic one with
// integers, a text and a double, loads the library and reaches it with its arguments as they came;
// then a transfer of a local file takes options of every argument kind and reports its size.
TEST(CurlOnDemandTest, FirstCallLoadsTheLibraryAndPassesItsArgumentsOn)
{
    ASSERT_FALSE(RealLibraryLoaded());
    void* library = ::dlopen(TARVIK_CURL_ON_DEMAND_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    auto init = Entry<CURLcode (*)(long)>(library, "curl_global_init");
    auto cleanup = Entry<void (*)()>(library, "curl_global_cleanup");
    ASSERT_TRUE(init && cleanup);
    EXPECT_EQ(init(CURL_GLOBAL_ALL), CURLE_OK);
    EXPECT_FALSE(RealLibraryLoaded());

    auto print = Entry<int (*)(char*, size_t, const char*, ...)>(library, "curl_msnprintf");
    ASSERT_NE(print, nullptr);
    char text[64] = {};
    print(text, sizeof text, "%d %s %.2f %ld", 7, "rows", 2.5, 1234567890123L);
    EXPECT_STREQ(text, "7 rows 2.50 1234567890123");
    EXPECT_TRUE(RealLibraryLoaded());

    char path[] = "/tmp/tarvik-curl-on-demand-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string body = "<?xml version=\"1.0\"?><settings/>\n";
    ASSERT_EQ(::write(fd, body.data(), body.size()), static_cast<ssize_t>(body.size()));
    ::close(fd);

    auto easyInit = Entry<CURL* (*)()>(library, "curl_easy_init");
    auto setopt = Entry<CURLcode (*)(CURL*, CURLoption, ...)>(library, "curl_easy_setopt");
    auto perform = Entry<CURLcode (*)(CURL*)>(library, "curl_easy_perform");
    auto getinfo = Entry<CURLcode (*)(CURL*, CURLINFO, ...)>(library, "curl_easy_getinfo");
    auto easyCleanup = Entry<void (*)(CURL*)>(library, "curl_easy_cleanup");
    ASSERT_TRUE(easyInit && setopt && perform && getinfo && easyCleanup);
    CURL* curl = easyInit();
    ASSERT_NE(curl, nullptr);
    std::string received;
    const std::string url = std::string("file://") + path;
    EXPECT_EQ(setopt(curl, CURLOPT_URL, url.c_str()), CURLE_OK);
    EXPECT_EQ(setopt(curl, CURLOPT_NOSIGNAL, 1L), CURLE_OK);
    EXPECT_EQ(setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(1) << 20), CURLE_OK);
    EXPECT_EQ(setopt(curl, CURLOPT_WRITEFUNCTION, &Collect), CURLE_OK);
    EXPECT_EQ(setopt(curl, CURLOPT_WRITEDATA, &received), CURLE_OK);
    EXPECT_EQ(perform(curl), CURLE_OK);
    curl_off_t size = 0;
    EXPECT_EQ(getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &size), CURLE_OK);
    easyCleanup(curl);
    ::unlink(path);
    EXPECT_EQ(received, body);
    EXPECT_EQ(size, static_cast<curl_off_t>(body.size()));
    cleanup();
}
#endif
