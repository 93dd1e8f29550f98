#pragma once

#include <curl/curl.h>

#include <memory>

// libcurl's handles owned by unique_ptr, for the units of this folder.
namespace platform::net {

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

}  // namespace platform::net
