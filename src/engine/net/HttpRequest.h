#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// What ends a request as a failure.
struct HttpLimits {
    // Seconds on the wall clock in which nothing arrives, connecting included. A slow body that keeps
    // arriving may take as long as it needs.
    double idleTimeout = 30;
    size_t maxBytes = 4 << 20;  // of the body
};

/// Takes a body's bytes as they arrive, in order. What it throws ends the request, its text the error.
using HttpSink = std::function<void(std::string_view bytes)>;

/// One GET over http or https that never waits: poll it every frame. Destroying it drops the transfer.
class HttpRequest {
public:
    /// Without a sink, the body is kept in Body().
    explicit HttpRequest(const std::string& url, const HttpLimits& limits = {}, HttpSink sink = {});
    ~HttpRequest();

    /// Takes in what has arrived. True once the request has ended, well or badly.
    bool Poll();

    /// Why it failed, an error status included; empty otherwise.
    const std::string& Error() const { return error_; }
    /// As much as has arrived, when there is no sink.
    const std::string& Body() const { return body_; }
    /// The bytes of the body that have arrived.
    size_t Received() const { return received_; }
    /// From 0 to 1; 0 until the end when the server names no length.
    float Progress() const;

private:
    struct Transfer;

    static size_t Receive(char* bytes, size_t, size_t count, void* request);
    static size_t ReceiveHeader(char*, size_t, size_t count, void* request);
    void End(std::string error);

    std::unique_ptr<Transfer> transfer_;  // none once it has ended
    HttpLimits limits_;
    HttpSink sink_;
    size_t received_ = 0;
    std::string body_, error_;
};

}  // namespace engine
