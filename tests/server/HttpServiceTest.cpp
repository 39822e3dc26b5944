#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <thread>

#include "ServerTestStation.h"
#include "server/HttpService.h"
#include "server/StationApi.h"

namespace skyhop::test {
namespace {

// The service on a free loopback port, its log in memory.
class HttpServiceTest : public InStation {
protected:
    void SetUp() override {
        InStation::SetUp();
        log = open_memstream(&logText, &logSize);
        source = std::make_unique<StationSource>();
        api = std::make_unique<StationApi>(*source, [] { return kSolstice; });
        service = std::make_unique<HttpService>(*api, log);
        port = service->bind("127.0.0.1", 0);
        ASSERT_GT(port, 0);
        runner = std::thread([this] { service->run(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    void TearDown() override {
        service->stop();
        runner.join();
        std::fclose(log);
        std::free(logText);
        InStation::TearDown();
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
    auto get = client->Get("/api/predict?to=35.7%2C-139.7&date=06-21&time=12:00");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 200);
    EXPECT_EQ(get->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(get->get_header_value("Content-Security-Policy"), "default-src 'self'");
    EXPECT_EQ(get->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(get->body, api->get("/api/predict",
                                  {{"to", "35.7,-139.7"}, {"date", "06-21"}, {"time", "12:00"}})
                             .body);

    auto head = client->Head("/map.png");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Type"), "image/png");
    EXPECT_TRUE(head->body.empty());
    EXPECT_GT(std::stoi(head->get_header_value("Content-Length")), 1000);

    // The line is written just after the answer has gone out.
    std::string lines = logged();
    for (int i = 0; i < 100 && lines.find("HEAD /map.png") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines = logged();
    }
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

}  // namespace
}  // namespace skyhop::test
