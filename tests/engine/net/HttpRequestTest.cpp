/*
 * Runs requests against a web server inside the test and checks body, progress and error text. A
 * request starts when it is constructed and is then polled until it reports its end, successful or
 * not, after which Error() tells which it was. The server plays the awkward cases: redirects, half
 * a body, long silence and a body without end. The URL test needs no server.
 */
#include "engine/net/HttpRequest.h"

#include <gmock/gmock.h>

#include "engine/net/Url.h"
#include "support/WebServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

TEST(HttpRequestTest, FollowsARedirectAndShowsProgressWithoutWaiting) {
    WebServer server;
    server.Serve("/moved", WebServer::Redirect("/file"));
    server.Serve("/file", WebServer::Page("ore"));
    server.Serve("/slow", WebServer::Half("12345678", /*hangUp=*/false));

    HttpRequest slow(server.Address("/slow")), moved(server.Address("/moved"));
    // Polling is part of the condition so that a request that ends too early stops the wait at
    // once. The check of slow.Poll() below then tells the two outcomes apart.
    ASSERT_TRUE(AwaitNetwork([&] { return slow.Poll() || slow.Progress() == 0.5f; }));
    ASSERT_TRUE(AwaitNetwork([&] { return moved.Poll(); }));
    // Half of the eight bytes came and the connection stays open, so this request is still running
    // after the other has finished.
    EXPECT_FALSE(slow.Poll());
    EXPECT_EQ(moved.Error(), "");
    EXPECT_EQ(moved.Body(), "ore");
}

TEST(HttpRequestTest, ASinkTakesTheBodyAsItArrivesAndMayRefuseIt) {
    WebServer server;
    server.Serve("/slow", WebServer::Half("12345678", /*hangUp=*/false));
    server.Serve("/file", WebServer::Page("ore"));

    std::string arrived;
    HttpRequest slow(server.Address("/slow"), {}, [&](std::string_view bytes) { arrived += bytes; });
    ASSERT_TRUE(AwaitNetwork([&] { return slow.Poll() || arrived == "1234"; }));
    EXPECT_FALSE(slow.Poll());
    EXPECT_EQ(slow.Received(), 4u);
    // The sink has taken the bytes, so none are kept for Body(), though Received() counts them.
    EXPECT_EQ(slow.Body(), "");

    HttpRequest refused(server.Address("/file"), {},
                        [](std::string_view) { throw std::runtime_error("full"); });
    ASSERT_TRUE(AwaitNetwork([&] { return refused.Poll(); }));
    // An exception thrown by the sink ends the request, and its text becomes the error.
    EXPECT_EQ(refused.Error(), "full");
}

TEST(HttpRequestTest, ABodyThatKeepsArrivingTakesAsLongAsItNeeds) {
    WebServer server;
    const std::string body(64 << 10, 'x');
    server.Serve("/steady", WebServer::Trickle(body, 16, std::chrono::milliseconds(40)));
    // The limit applies to silence, not to the whole transfer. Pauses of 40 ms stay below 0.2
    // seconds, although the transfer as a whole takes longer than that.
    HttpRequest request(server.Address("/steady"), {.idleTimeout = 0.2});
    ASSERT_TRUE(AwaitNetwork([&] { return request.Poll(); }));
    EXPECT_EQ(request.Error(), "");
    // A plain comparison keeps a failure from printing 64 KiB twice.
    EXPECT_TRUE(request.Body() == body);
}

TEST(HttpRequestTest, SaysWhyItFailed) {
    WebServer server;
    server.Serve("/cut", WebServer::Half("12345678", /*hangUp=*/true));
    server.Serve("/slow", WebServer::Half("12345678", /*hangUp=*/false));
    server.Serve("/silent",
                 [](httplib::Response&) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    server.Serve("/endless", WebServer::Endless());
    server.Serve("/circle", WebServer::Redirect("/circle"));
    server.Serve("/away", WebServer::Redirect("ftp://127.0.0.1/file"));
    const struct {
        std::string url, error;
        // Cases that name no limits run with the defaults of HttpLimits.
        HttpLimits limits = {};
    } cases[] = {
        {server.Address("/none"), "404"},
        {server.Address("/cut"), "4 bytes"},
        {server.Address("/slow"), "Nothing arrived for 0.05 seconds", {.idleTimeout = 0.05}},
        {server.Address("/silent"), "Nothing arrived", {.idleTimeout = 0.05}},
        {server.Address("/endless"), "longer than"},
        {server.Address("/circle"), "redirects"},
        {server.Address("/away"), "\"ftp\""},
        {"file:///dev/null", "\"file\""},
    };
    for (const auto& [url, error, limits] : cases) {
        HttpRequest request(url, limits);
        ASSERT_TRUE(AwaitNetwork([&] { return request.Poll(); })) << url;
        EXPECT_THAT(request.Error(), HasSubstr(error)) << url;
    }
}

TEST(UrlTest, FindsTheFileNameAndTellsThisMachineFromItsLookalikes) {
    // The slash inside the query does not count as part of the path, and %20 is decoded to a
    // space.
    EXPECT_EQ(Url("https://a.example/b/ore%20map.bundle?v=1/2#top").fileName, "ore map.bundle");
    for (const char* url : {"http://127.0.0.2:80", "http://LocalHost/", "http://[::1]:8000"}) {
        EXPECT_TRUE(Url(url).IsLoopback()) << url;
    }
    // The first is an ordinary name that begins like an address. In the second, "localhost" is the
    // user name and a.example the host.
    for (const char* url :
         {"http://127.0.0.1.example", "http://localhost@a.example", "http://10.0.0.1", ""}) {
        EXPECT_FALSE(Url(url).IsLoopback()) << url;
    }
}

}  // namespace
