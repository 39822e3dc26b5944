#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "ServerTestStation.h"
#include "server/HttpService.h"
#include "server/StationApi.h"
#include "support/RawHttp.h"
#include "support/ScratchDirectory.h"

namespace skyhop::test {
namespace {

// The service on a free loopback port, its log in memory.
class HttpServiceTest : public InStation {
protected:
    void SetUp() override {
        InStation::SetUp();
        log = open_memstream(&logText, &logSize);
        start({});
    }
    void TearDown() override {
        halt();
        std::fclose(log);
        std::free(logText);
        InStation::TearDown();
    }
    // The service on the station of the working directory.
    void start(ServiceLimits limits, const std::string& origin = {}) {
        source = std::make_unique<StationSource>();
        api = std::make_unique<StationApi>(*source, [] { return kSolstice; });
        service = std::make_unique<HttpService>(*api, log, limits);
        if (!origin.empty()) service->allowOrigin(origin);
        port = service->bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        runner = std::thread([this] { service->run(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    void halt() {
        if (!service) return;
        service->stop();
        runner.join();
        service.reset();
    }
    // The log once it holds text (the line is written just after the answer has gone out).
    std::string loggedOnce(const std::string& text) {
        std::string lines = logged();
        for (int i = 0; i < 500 && lines.find(text) == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines = logged();
        }
        return lines;
    }
    std::string logged() {
        flockfile(log);  // the workers write to it meanwhile
        std::fflush(log);
        std::string text(logText, logSize);
        funlockfile(log);
        return text;
    }

    std::FILE* log = nullptr;
    char* logText = nullptr;
    std::size_t logSize = 0;
    std::unique_ptr<StationSource> source;
    std::unique_ptr<StationApi> api;
    std::unique_ptr<HttpService> service;
    int port = 0;
    std::thread runner;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(HttpServiceTest, GetAndHeadWithTheirHeadersAndOneLogLineEach) {
    auto get = client->Get("/api/predict?to=35.7%2C-139.7&date=2026-06-21&time=12:00");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(get->get_header_value("Content-Security-Policy"), "default-src 'self'");
    EXPECT_EQ(get->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(
        get->body,
        api->get("/api/predict", {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}})
            .body);

    auto head = client->Head("/map.png");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Type"), "image/png");
    EXPECT_TRUE(head->body.empty());
    EXPECT_GT(std::stoi(head->get_header_value("Content-Length")), 1000);

    const std::string lines = loggedOnce("HEAD /map.png");
    EXPECT_NE(lines.find("GET /api/predict 200 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("HEAD /map.png 200 "), std::string::npos) << lines;
    EXPECT_NE(lines.find(" ms\n"), std::string::npos) << lines;
}

TEST_F(HttpServiceTest, OtherMethodsAndOverlongRequestsAreRefused) {
    auto post = client->Post("/api/predict", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
    auto del = client->Delete("/api/station");
    ASSERT_TRUE(del);
    EXPECT_EQ(del->status, 405);

    auto longTarget = client->Get("/api/predict?to=" + std::string(3000, '1'));
    ASSERT_TRUE(longTarget);
    EXPECT_EQ(longTarget->status, 414);

    httplib::Headers many;
    for (int i = 0; i < 80; ++i) many.emplace("X-H" + std::to_string(i), "v");
    auto manyHeaders = client->Get("/api/station", many);
    ASSERT_TRUE(manyHeaders);
    EXPECT_EQ(manyHeaders->status, 431);
    auto bigHeader = client->Get(
        "/api/station", {{"X-Big", std::string(8000, 'a')}, {"X-B", std::string(1000, 'b')}});
    ASSERT_TRUE(bigHeader);
    EXPECT_EQ(bigHeader->status, 431);
    EXPECT_EQ(bigHeader->get_header_value("Content-Type"), "application/json");

    auto traversal = client->Get("/%2e%2e/%2e%2e/etc/passwd");
    ASSERT_TRUE(traversal);
    EXPECT_EQ(traversal->status, 404);
    auto stillServing = client->Get("/api/station");
    ASSERT_TRUE(stillServing);
    EXPECT_EQ(stillServing->status, 200);
}

TEST_F(HttpServiceTest, PipelinedRequestsAreAnsweredEachInOrder) {
    const int fd = connectTo(port);
    ASSERT_GE(fd, 0);
    const std::string end = " HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_TRUE(sendAll(fd, "GET /api/station" + end + "GET /nothing" + end + "GET /app.js" + end +
                                "GET /api/station HTTP/1.1\r\nConnection: close\r\n\r\n" +
                                "GET /api/station" + end));
    const std::vector<RawAnswer> answers = readAnswers(fd, 5);
    close(fd);
    // The fourth asks to close: the fifth is not taken, and the client sees the connection end.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(answers[0].body, api->get("/api/station", {}).body);
    EXPECT_EQ(answers[1].statusLine, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(answers[2].body, api->get("/app.js", {}).body);
    EXPECT_NE(answers[3].head.find("Connection: close"), std::string::npos);

    // A client that stops sending once its requests are out gets every answer.
    const int halfClosed = connectTo(port);
    ASSERT_GE(halfClosed, 0);
    ASSERT_TRUE(sendAll(halfClosed, "GET /api/station" + end + "GET /app.js" + end));
    shutdown(halfClosed, SHUT_WR);
    const std::vector<RawAnswer> both = readAnswers(halfClosed, 3);
    close(halfClosed);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].body, api->get("/app.js", {}).body);
}

TEST_F(HttpServiceTest, TheLogEscapesControlBytesAndSpaces) {
    EXPECT_EQ(rawExchange(port, "GET /log%0aFAKE%20200%20line HTTP/1.1\r\n\r\n"),
              "HTTP/1.1 404 Not Found");
    EXPECT_EQ(rawExchange(port, "GET /%1b[31mred%c3%a9 HTTP/1.1\r\n\r\n"),
              "HTTP/1.1 404 Not Found");
    const std::string lines = loggedOnce("red");
    EXPECT_NE(lines.find("GET /log\\x0aFAKE\\x20200\\x20line 404 "), std::string::npos) << lines;
    EXPECT_NE(lines.find("GET /\\x1b[31mred\\xc3\\xa9 404 "), std::string::npos) << lines;
    EXPECT_EQ(lines.find('\x1b'), std::string::npos);
    EXPECT_EQ(lines.find("\nFAKE"), std::string::npos);
}

TEST_F(HttpServiceTest, HeadBoundsAreCountedAsTheBytesArrive) {
    // None of these heads is ever finished: each is refused on the bytes that break its bound.
    std::string manyLines = "GET /api/station HTTP/1.1\r\n";
    for (int i = 0; i < 70; ++i) manyLines += "X-" + std::to_string(i) + ": v\r\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* status;
    } cases[] = {
        {"header lines", manyLines, "HTTP/1.1 431 Request Header Fields Too Large"},
        {"one long header", "GET / HTTP/1.1\r\nX-Long: " + std::string(9000, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"request line", "GET /" + std::string(3000, 'a'), "HTTP/1.1 414 URI Too Long"},
    };
    for (const auto& c : cases) EXPECT_EQ(rawExchange(port, c.bytes), c.status) << c.name;
}

TEST_F(HttpServiceTest, TricklingClientsAreCutOffAndOthersStillServed) {
    halt();
    ServiceLimits limits;
    limits.workers = 2;
    limits.headSeconds = 1;
    start(limits);
    // 200 connections that each send one byte of a head every 100 ms hold no worker, and each
    // is refused once its head is late.
    std::vector<int> slow;
    for (int i = 0; i < 200; ++i) slow.push_back(connectTo(port));
    std::atomic<bool> trickling{true};
    std::thread trickler([&] {
        const std::string head = "GET /api/station HTTP/1.1\r\nX-Slow: " + std::string(400, 'a');
        for (std::size_t at = 0; trickling && at < head.size(); ++at) {
            for (const int fd : slow)
                if (fd >= 0) send(fd, &head[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    client->set_read_timeout(10, 0);
    for (int i = 0; i < 5; ++i) {
        auto res = client->Get("/api/predict?to=35.7,-139.7");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    int late = 0;
    for (const int fd : slow) {
        const std::vector<RawAnswer> answer = readAnswers(fd, 1);
        late += !answer.empty() && answer[0].statusLine == "HTTP/1.1 408 Request Timeout";
        close(fd);
    }
    trickling = false;
    trickler.join();
    EXPECT_EQ(late, 200);
}

TEST_F(HttpServiceTest, ASecondServerCannotTakeTheAddress) {
    HttpService second(*api, nullptr);
    EXPECT_EQ(second.bind("127.0.0.1", port), -1);
    EXPECT_NE(second.bindError().find("address in use"), std::string::npos) << second.bindError();
    auto res = client->Get("/api/station");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(HttpServiceTest, CoverageMapsBeyondTheirShareAreRefusedForASecond) {
    api->limitDrawing(0);
    auto refused = client->Get("/coverage.png?show=muf&step=10");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_EQ(refused->get_header_value("Retry-After"), "1");
    auto cheap = client->Get("/api/station");
    ASSERT_TRUE(cheap);
    EXPECT_EQ(cheap->status, 200);
}

TEST_F(HttpServiceTest, CrossOriginCallsOnlyWhenAllowed) {
    auto none = client->Get("/api/station");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_header("Access-Control-Allow-Origin"));
    halt();
    start({}, "http://logger.local:8080");
    auto allowed = client->Get("/api/station");
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "http://logger.local:8080");
}

TEST_F(HttpServiceTest, AMissingSolarFileIsTheClientsAndAFaultNamesNoServerPath) {
    halt();
    ScratchDirectory station(ScratchDirectory::Entered);
    station.copyFixtureFolder("station");
    start({});
    auto missing = client->Get("/api/predict?to=1,1&ssn=auto");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 409);
    EXPECT_NE(missing->body.find("SOLAR.JSON"), std::string::npos) << missing->body;
    EXPECT_NE(missing->body.find("skyhop solar import"), std::string::npos) << missing->body;

    station.write("SOLAR.JSON", "{\"months\": 7}");
    auto broken = client->Get("/api/predict?to=1,1&ssn=auto");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->status, 500);
    EXPECT_EQ(broken->body.find('/'), std::string::npos) << broken->body;
    // The detail, with the file's place, is the server's log alone.
    const std::string lines = loggedOnce("Bad solar file");
    EXPECT_NE(lines.find("/api/predict: Bad solar file"), std::string::npos) << lines;
    halt();
}

}  // namespace
}  // namespace skyhop::test
