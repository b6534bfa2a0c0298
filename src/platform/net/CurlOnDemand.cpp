// libcurl, opened by the first web request (see core/SharedLibrary.h): most
// runs make none, and the library brings some thirty shared objects (TLS,
// Kerberos, LDAP, SSH...) whose start-up cost every run paid. These
// definitions stand in for the libcurl entry points the web client uses, with
// the signatures of its header; without the library each fails as libcurl
// does when it cannot start (CURLE_FAILED_INIT, no handle), and the request
// reports an error.

// The header's type-checking macros would rename the definitions below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/core/SharedLibrary.h"

#include <cstdarg>

namespace {

struct CurlApi {
    decltype(&::curl_global_init) GlobalInit = nullptr;
    decltype(&::curl_easy_init) EasyInit = nullptr;
    decltype(&::curl_easy_setopt) EasySetopt = nullptr;
    decltype(&::curl_easy_perform) EasyPerform = nullptr;
    decltype(&::curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&::curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&::curl_slist_append) SlistAppend = nullptr;
    decltype(&::curl_slist_free_all) SlistFreeAll = nullptr;
};

struct Curl {
    Curl()
    {
        CurlApi& a = Functions;
        zk::SharedLibrary& l = Library;
        // The ABI that <curl/curl.h> describes.
        Ok = l.Open("libcurl.so.4") && l.Find("curl_global_init", a.GlobalInit) &&
             l.Find("curl_easy_init", a.EasyInit) && l.Find("curl_easy_setopt", a.EasySetopt) &&
             l.Find("curl_easy_perform", a.EasyPerform) && l.Find("curl_easy_getinfo", a.EasyGetinfo) &&
             l.Find("curl_easy_cleanup", a.EasyCleanup) && l.Find("curl_easy_strerror", a.EasyStrerror) &&
             l.Find("curl_slist_append", a.SlistAppend) && l.Find("curl_slist_free_all", a.SlistFreeAll);
    }
    zk::SharedLibrary Library;
    CurlApi Functions;
    bool Ok = false;
};

// Opened once, on the first call (thread-safe static initialisation; the web
// client's first call, curl_global_init, is made on the main thread).
const CurlApi* Api()
{
    static const Curl curl;
    return curl.Ok ? &curl.Functions : nullptr;
}

using AnyFunction = void (*)();

} // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    const CurlApi* a = Api();
    return a ? a->GlobalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    const CurlApi* a = Api();
    return a ? a->EasyInit() : nullptr;
}

// The value's type follows from the option's number, as in libcurl itself.
// The header fixes an enum as the last named parameter (here and in
// getinfo); clang warns that such a type may be promoted, but the values of
// CURLoption and CURLINFO are plain ints.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    const CurlApi* a = Api();
    if (!a)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = a->EasySetopt(curl, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = a->EasySetopt(curl, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = a->EasySetopt(curl, option, va_arg(args, AnyFunction));
    else if (option < CURLOPTTYPE_BLOB)
        code = a->EasySetopt(curl, option, va_arg(args, curl_off_t));
    else
        code = a->EasySetopt(curl, option, va_arg(args, void*));
    va_end(args);
    return code;
}

CURLcode curl_easy_perform(CURL* curl)
{
    const CurlApi* a = Api();
    return a ? a->EasyPerform(curl) : CURLE_FAILED_INIT;
}

// Every kind of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    const CurlApi* a = Api();
    if (!a)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    return a->EasyGetinfo(curl, info, out);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

void curl_easy_cleanup(CURL* curl)
{
    if (const CurlApi* a = Api())
        a->EasyCleanup(curl);
}

const char* curl_easy_strerror(CURLcode code)
{
    const CurlApi* a = Api();
    return a ? a->EasyStrerror(code) : "libcurl cannot be loaded";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    const CurlApi* a = Api();
    return a ? a->SlistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    if (const CurlApi* a = Api())
        a->SlistFreeAll(list);
}

} // extern "C"
