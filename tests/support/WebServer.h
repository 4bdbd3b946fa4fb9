#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

/// A real HTTP server on loopback, whose answers a test may change while it runs.
class WebServer {
public:
    /// Runs on one of the server's threads.
    using Answer = std::function<void(httplib::Response&)>;

    WebServer() {
        std::signal(SIGPIPE, SIG_IGN);  // clients hang up on it
        server_.Get(".*", [this](const auto& request, auto& response) { AnswerFor(request.path)(response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~WebServer() {
        server_.stop();
        thread_.join();
    }

    std::string Address(const std::string& path = {}) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// Also sets the path's count of requests back to 0.
    void Serve(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        routes_[path] = {std::move(answer)};
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        return routes_[path].requests;
    }

    static Answer Page(std::string body, int status = 200) {
        return [=](httplib::Response& response) {
            response.status = status;
            response.set_content(body, kType);
        };
    }
    static Answer Redirect(std::string url) {
        return [=](httplib::Response& response) { response.set_redirect(url); };
    }
    /// Announces the whole body and sends half. Then it hangs up, or else waits until the client does.
    static Answer Half(std::string body, bool hangUp) {
        return [=](httplib::Response& response) {
            response.set_content_provider(body.size(), kType,
                                          [=](size_t sent, size_t, httplib::DataSink& sink) {
                                              if (sent == 0) return sink.write(body.data(), body.size() / 2);
                                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                              return !hangUp && sink.is_writable();
                                          });
        };
    }
    /// Sends the body in `pieces` equal parts, `gap` apart.
    static Answer Trickle(std::string body, size_t pieces, std::chrono::milliseconds gap) {
        return [=](httplib::Response& response) {
            response.set_content_provider(
                body.size(), kType, [=](size_t sent, size_t, httplib::DataSink& sink) {
                    if (sent > 0) std::this_thread::sleep_for(gap);
                    const size_t piece = (body.size() + pieces - 1) / pieces;
                    return sink.write(body.data() + sent, std::min(piece, body.size() - sent));
                });
        };
    }
    static Answer Endless() {
        return [](httplib::Response& response) {
            response.set_content_provider(
                kType, [block = std::string(1 << 20, 'x')](size_t, httplib::DataSink& sink) {
                    return sink.write(block.data(), block.size());
                });
        };
    }

private:
    static constexpr const char* kType = "application/octet-stream";

    struct Route {
        Answer answer = Page("<html>Not found</html>", 404);
        int requests = 0;
    };

    Answer AnswerFor(const std::string& path) {
        std::lock_guard lock(mutex_);
        ++routes_[path].requests;
        return routes_[path].answer;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
};

/// Calls `done` until it holds; false after a minute on the wall clock.
[[nodiscard]] inline bool AwaitNetwork(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}
