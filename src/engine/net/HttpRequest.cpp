/*
 * Runs one HTTP GET on libcurl's multi interface, so that each Poll does only the work that is
 * ready. The constructor sets the options and starts the transfer. Poll then drives it, and
 * libcurl calls Receive and ReceiveHeader from inside that call. Those callbacks cannot end the
 * request themselves: they note a reason in the Transfer and return, and Poll turns it into the
 * final error. End frees the Transfer, and its absence is what marks the request as over.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <exception>

#include "engine/core/Maths.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 10;
constexpr long kBufferBytes = 256 << 10;  // large enough that the frame rate does not limit the speed

}  // namespace

struct HttpRequest::Transfer {
    using Clock = std::chrono::steady_clock;

    // The easy handle has to leave the multi handle before either is freed.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // The first refusal sticks and later options are skipped, so the constructor needs a
        // single check after setting them all.
        if (refusal == CURLE_OK) refusal = curl_easy_setopt(easy, option, value);
    }

    /// Empty for a transfer that went well.
    std::string FaultOf(CURLcode result) const {
        // libcurl fills `detail` only for some faults, so the general text stands in when it is
        // empty.
        if (result != CURLE_OK) return *detail ? detail : curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
        // fails.
        return status / 100 == 2 ? "" : fmt::format("The server answered with the status {}", status);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    CURLcode refusal = CURLE_OK;  // of the first option that could not be set
    char detail[CURL_ERROR_SIZE] = {};
    std::string cutOff;                            // why the body was cut off
    Clock::time_point lastArrival = Clock::now();  // of a byte of a header or of the body
};

// libcurl keeps `this` for the callbacks, so the request must stay at its address; it can be
// neither copied nor moved.
HttpRequest::HttpRequest(const std::string& url, const HttpLimits& limits, HttpSink sink)
    : transfer_(std::make_unique<Transfer>()), limits_(limits), sink_(std::move(sink)) {
    Transfer& transfer = *transfer_;
    transfer.Set(CURLOPT_URL, url.c_str());
    transfer.Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    transfer.Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.Set(CURLOPT_MAXREDIRS, kMostRedirects);
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);  // or dropping it would wait for a name lookup that hangs
    transfer.Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    // libcurl writes into this buffer without copying it, so it has to live as long as the easy
    // handle.
    transfer.Set(CURLOPT_ERRORBUFFER, transfer.detail);
    transfer.Set(CURLOPT_WRITEFUNCTION, &Receive);
    transfer.Set(CURLOPT_WRITEDATA, this);
    transfer.Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    transfer.Set(CURLOPT_HEADERDATA, this);
    // A proxy would look for a loopback address on its own machine.
    if (const Url address(url); address.IsLoopback()) transfer.Set(CURLOPT_NOPROXY, address.host.c_str());

    if (transfer.refusal != CURLE_OK) {
        End(curl_easy_strerror(transfer.refusal));
    } else if (const CURLMcode fault = curl_multi_add_handle(transfer.multi, transfer.easy)) {
        End(curl_multi_strerror(fault));
    }
}

// Defined here because the unique_ptr needs the complete Transfer to delete it.
HttpRequest::~HttpRequest() = default;

size_t HttpRequest::Receive(char* bytes, size_t, size_t count, void* request) {
    HttpRequest& self = *static_cast<HttpRequest*>(request);
    Transfer& transfer = *self.transfer_;
    transfer.lastArrival = Transfer::Clock::now();
    // A body of exactly `maxBytes` passes. With a limit of 100 and 90 received, a piece of 20 is
    // refused whole and the sink never sees it.
    if (self.received_ + count > self.limits_.maxBytes) {
        transfer.cutOff = fmt::format("The body is longer than {} bytes", self.limits_.maxBytes);
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        if (self.sink_) {
            self.sink_({bytes, count});
        } else {
            self.body_.append(bytes, count);
        }
    } catch (const std::exception& error) {
        transfer.cutOff = error.what();  // it cannot pass through the library
        return CURL_WRITEFUNC_ERROR;
    }
    // Counted only once the bytes have been taken in. Returning anything but `count` would make
    // libcurl abort.
    self.received_ += count;
    return count;
}

size_t HttpRequest::ReceiveHeader(char*, size_t, size_t count, void* request) {
    static_cast<HttpRequest*>(request)->transfer_->lastArrival = Transfer::Clock::now();
    return count;
}

bool HttpRequest::Poll() {
    if (!transfer_) return true;
    int count = 0;
    if (const CURLMcode fault = curl_multi_perform(transfer_->multi, &count)) {
        End(curl_multi_strerror(fault));
    } else if (const CURLMsg* ending = curl_multi_info_read(transfer_->multi, &count)) {
        // The noted reason goes first, as libcurl itself knows only that writing failed.
        End(transfer_->cutOff.empty() ? transfer_->FaultOf(ending->data.result) : transfer_->cutOff);
    } else if (const std::chrono::duration<double> idle = Transfer::Clock::now() - transfer_->lastArrival;
               idle.count() > limits_.idleTimeout) {
        // Measured after the transfer has taken in what waited, so a frame that took long ends nothing.
        End(fmt::format("Nothing arrived for {} seconds", limits_.idleTimeout));
    }
    return !transfer_;
}

// Takes the text by value, since it may come from the Transfer that is freed here.
void HttpRequest::End(std::string error) {
    error_ = std::move(error);
    transfer_.reset();
}

float HttpRequest::Progress() const {
    if (!transfer_) return error_.empty() ? 1 : 0;
    curl_off_t length = 0;
    curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 when unknown, which gives 0. With 1000 of 4000 bytes received the result is
    // 0.25.
    return length > 0 ? Clamp01(static_cast<float>(received_) / length) : 0;
}

}  // namespace engine
