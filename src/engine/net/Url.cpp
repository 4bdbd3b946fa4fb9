/*
 * Uses libcurl's URL parser to get the host in lower case and the last part of the path, then
 * recognises loopback hosts by number or by name.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/Strings.h"

namespace engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_URLDECODE) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

}  // namespace

Url::Url(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return;
    host = ToLower(PartOf(url.get(), CURLUPART_HOST));
    const std::string path = PartOf(url.get(), CURLUPART_PATH);
    // Without a slash, rfind gives npos and the sum wraps to 0, which keeps the whole path.
    // "/a/b.zip" gives "b.zip", "/a/" gives nothing.
    fileName = path.substr(path.rfind('/') + 1);
}

bool Url::IsLoopback() const {
    in_addr address;
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace engine
