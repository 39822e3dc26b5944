// The answers the page's map is drawn from: now=, the sun, the geography, the coverage cells, the
// explained prediction and the icon.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerTestStation.h"
#include "server/HttpService.h"
#include "server/StationApi.h"
#include "server/UtcInstant.h"
#include "support/ScratchDirectory.h"
#include "support/TestPaths.h"

namespace skyhop::test {
namespace {

using nlohmann::json;

TEST(UtcInstant, ReadsIsoUtcTimesOfRealDaysOnly) {
    struct Case {
        const char* text;
        std::optional<std::time_t> seconds;
    };
    const Case cases[] = {
        {"1970-01-01T00:00Z", 0},
        {"2026-06-21T12:00Z", kSolstice},
        {"2026-06-21T12:00:59Z", kSolstice + 59},
        {"2026-06-21T12:00+00:00", kSolstice},
        {"2028-02-29T00:00Z", 1835395200},   // a leap day
        {"2000-03-01T00:00Z", 951868800},    // after the leap day of a year divisible by 400
        {"1900-03-01T00:00Z", -2203891200},  // 1900 has no 29 February
        {"2199-12-31T23:59:59Z", 7258118399},
        {"2026-02-29T00:00Z", std::nullopt},
        {"1900-02-29T00:00Z", std::nullopt},
        {"2026-04-31T00:00Z", std::nullopt},
        {"2026-13-01T00:00Z", std::nullopt},
        {"2026-12-21T24:00Z", std::nullopt},
        {"2026-12-21T12:60Z", std::nullopt},
        {"2026-12-21T12:00:60Z", std::nullopt},
        {"2026-12-21T12:00", std::nullopt},  // no zone: not known to be UTC
        {"2026-12-21T12:00+01:00", std::nullopt},
        {"2026-12-21 12:00Z", std::nullopt},
        {"2026-12-21T12Z", std::nullopt},
        {"2026-12-21T1:00Z", std::nullopt},
        {"2026-12-21T12:00ZZ", std::nullopt},
        {"1899-12-31T23:59Z", std::nullopt},
        {"2200-01-01T00:00Z", std::nullopt},
        {"+026-12-21T12:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseUtcInstant(c.text), c.seconds) << c.text;
}

class DashboardApiTest : public InStation {
protected:
    void SetUp() override {
        InStation::SetUp();
        source = std::make_unique<StationSource>();
        api = std::make_unique<StationApi>(*source, [] { return kSolstice; });
    }
    json getJson(const std::string& path, const QueryParams& params) {
        const ApiReply reply = api->get(path, params);
        EXPECT_EQ(reply.status, 200) << path << " " << reply.body;
        EXPECT_EQ(reply.contentType, kJsonType);
        return json::parse(reply.body);
    }
    std::unique_ptr<StationSource> source;
    std::unique_ptr<StationApi> api;
};

TEST_F(DashboardApiTest, NowStandsEveryAnswerAtItsMoment) {
    const char* now = "2026-12-01T03:30Z";
    EXPECT_EQ(getJson("/api/station", {{"now", now}})["clock"]["utc"], "2026-12-01T03:30:00Z");
    EXPECT_EQ(getJson("/api/sun", {{"now", now}})["utc"], now);
    const ApiReply predict = api->get("/api/predict", {{"to", "35.7,-139.7"}, {"now", now}});
    EXPECT_EQ(predict.body,
              commandOutput("predict --to 35.7,-139.7 --date 2026-12-01 --utc 03:30 --json"));
    // The parameters of date and time still win over the moment, as over the clock.
    EXPECT_EQ(
        api->get("/api/predict",
                 {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}, {"now", now}})
            .body,
        commandOutput("predict --to 35.7,-139.7 --date 2026-06-21 --time 12:00 --json"));
    const json cells = getJson("/api/coverage", {{"show", "muf"}, {"step", "30"}, {"now", now}});
    EXPECT_EQ(cells["utcTime"], "03:30");
    EXPECT_EQ(cells["localDate"], "2026-11-30");  // 75° W: the evening before
    // Without now= the clock's moment, cached apart from the fixed one.
    EXPECT_NE(api->get("/api/predict", {{"to", "35.7,-139.7"}}).body, predict.body);
    EXPECT_EQ(api->cache().entries(), 4u);

    struct Bad {
        const char* path;
        QueryParams params;
        const char* errorStart;
    };
    const Bad bad[] = {
        {"/api/sun", {{"now", "2026-12-21T12:00"}}, "now: '2026-12-21T12:00' is not a UTC time"},
        {"/api/predict", {{"to", "10,10"}, {"now", "tomorrow"}}, "now: 'tomorrow'"},
        {"/api/station",
         {{"now", "2026-12-21T12:00Z"}, {"now", "2026-12-21T13:00Z"}},
         "now: given more than once"},
        {"/api/sun", {{"at", "1"}}, "unknown parameter 'at'; accepted: none"},
        {"/api/geography", {{"to", "JA"}}, "unknown parameter 'to'"},
        {"/api/coverage", {}, "show: use best-band"},
        {"/api/coverage", {{"show", "muf"}, {"scale", "2"}}, "unknown parameter 'scale'"},
        {"/style.css", {{"to", "JA"}}, "the page's files take no parameters"},
        {"/favicon.ico", {{"x", ""}}, "the icon takes no parameters"},
    };
    for (const Bad& b : bad) {
        const ApiReply reply = api->get(b.path, b.params);
        EXPECT_EQ(reply.status, 400) << b.path;
        EXPECT_EQ(json::parse(reply.body)["error"].get<std::string>().rfind(b.errorStart, 0), 0u)
            << reply.body;
    }
}

// The subsolar point of the sun model: the solstice's declination, and the sun over Greenwich at
// noon UTC within the equation of time (the model's noon swings by up to a quarter of an hour,
// about 4°), a quarter turn west six hours later.
TEST_F(DashboardApiTest, SunStandsWhereTheModelPutsIt) {
    struct Case {
        const char* now;
        float latDeg, lonDeg, lonToleranceDeg;
    };
    const Case cases[] = {
        {"2026-06-21T12:00Z", 23.43f, 0.0f, 4.0f},
        {"2026-06-21T18:00Z", 23.43f, -90.0f, 4.0f},
        {"2026-12-21T06:00Z", -23.43f, 90.0f, 4.0f},
        {"2026-03-20T00:00Z", 0.0f, 180.0f, 4.0f},
    };
    for (const Case& c : cases) {
        const json sun = getJson("/api/sun", {{"now", c.now}});
        EXPECT_NEAR(sun["subsolar"]["lat"].get<float>(), c.latDeg, 0.8f) << c.now;
        const float lon = sun["subsolar"]["lon"].get<float>();
        EXPECT_LE(lon, 180.0f);
        EXPECT_GE(lon, -180.0f);
        EXPECT_NEAR(std::remainder(lon - c.lonDeg, 360.0f), 0.0f, c.lonToleranceDeg) << c.now;
        EXPECT_EQ(sun["twilightDeg"]["astronomical"], -18);
    }
}

// The runs of a land row decoded: land at the cell of lat, lon.
bool landAt(const json& land, float latDeg, float lonDeg) {
    const float step = land["stepDeg"];
    const int row = static_cast<int>(std::floor((90.0f - latDeg) / step));
    float east = std::fmod(lonDeg - land["west"].get<float>(), 360.0f);
    if (east < 0) east += 360.0f;
    int column = static_cast<int>(std::floor(east / step));
    bool sea = true;
    for (int run : land["rows"][row]) {
        if (column < run) return !sea;
        column -= run;
        sea = !sea;
    }
    ADD_FAILURE() << "row " << row << " is short";
    return false;
}

TEST_F(DashboardApiTest, GeographyHoldsTheOutlinesAndTheLandAndSeaOfThePredictions) {
    std::filesystem::current_path(shippedStationPath());
    StationSource shipped;
    StationApi shippedApi(shipped, [] { return kSolstice; });
    const ApiReply reply = shippedApi.get("/api/geography", {});
    ASSERT_EQ(reply.status, 200) << reply.body;
    const json g = json::parse(reply.body);
    EXPECT_EQ(g["home"]["lon"], -75);
    // 273 lines of the mesh; longitudes East within one turn.
    const json& lines = g["outlines"]["coordinates"];
    EXPECT_EQ(g["outlines"]["type"], "MultiLineString");
    EXPECT_EQ(lines.size(), 273u);
    std::size_t points = 0;
    for (const json& line : lines) {
        points += line.size();
        for (const json& p : line) {
            ASSERT_LE(std::fabs(p[0].get<float>()), 180.0f);
            ASSERT_LE(std::fabs(p[1].get<float>()), 90.0f);
        }
    }
    EXPECT_EQ(points, 7912u);

    const json& land = g["land"];
    EXPECT_EQ(land["west"], 105);  // the home-centred map's left edge
    ASSERT_EQ(land["rows"].size(), 360u);
    for (const json& row : land["rows"]) {
        int sum = 0;
        for (int run : row) sum += run;
        ASSERT_EQ(sum, 720);
    }
    struct Place {
        const char* name;
        float lat, lon;
        bool land;
    };
    const Place places[] = {
        {"Kansas", 38.5f, -98.0f, true},
        {"Sahara", 23.0f, 10.0f, true},
        {"Siberia", 62.0f, 100.0f, true},
        {"Australia", -25.0f, 134.0f, true},
        {"Brazil", -10.0f, -52.0f, true},
        {"North Atlantic", 35.0f, -40.0f, false},
        {"South Pacific", -30.0f, -130.0f, false},
        {"Indian Ocean", -20.0f, 80.0f, false},
        {"Hudson Bay", 60.0f, -86.0f, false},
        {"Mediterranean", 35.0f, 18.0f, false},
        // Along the map's edges the frame's border is no land: the home's antimeridian, the pole.
        {"Indian Ocean on the edge", -40.0f, 105.0f, false},
        {"Indian Ocean by the edge", -40.0f, 105.3f, false},
        {"Arctic Ocean", 89.9f, 0.0f, false},
        {"Antarctica", -89.9f, 0.0f, true},
    };
    for (const Place& p : places) EXPECT_EQ(landAt(land, p.lat, p.lon), p.land) << p.name;
    // Read once for the station's files: the same answer again.
    EXPECT_EQ(shippedApi.get("/api/geography", {}).body, reply.body);
}

// The cells are those of `map --json`, each with the bin of its colour in the legend.
TEST_F(DashboardApiTest, CoverageCellsAreTheMapCommandsCells) {
    struct Case {
        QueryParams params;
        const char* arguments;
        const char* key;
    };
    const Case cases[] = {
        {{{"show", "best-band"}, {"step", "10"}, {"date", "2026-06-21"}, {"time", "12:00"}},
         "--show best-band --step 10 --date 2026-06-21 --time 12:00",
         "bestBand"},
        {{{"show", "pr"},
          {"band", "20m"},
          {"step", "15"},
          {"date", "2026-12-01"},
          {"utc", "03:30"},
          {"long", ""}},
         "--show pr --band 20m --step 15 --date 2026-12-01 --utc 03:30 --long",
         "pr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const json answer = getJson("/api/coverage", c.params);
        const json command =
            json::parse(commandOutput(std::string("map --json ") + c.arguments))["cells"];
        EXPECT_EQ(answer["quantity"], c.key);
        const json& cells = answer["cells"];
        ASSERT_EQ(cells.size(), command.size());
        const std::size_t bins = answer["legend"].size();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ASSERT_EQ(cells[i]["lat"], command[i]["lat"]) << i;
            ASSERT_EQ(cells[i]["lon"], command[i]["lon"]) << i;
            ASSERT_EQ(cells[i][c.key], command[i][c.key]) << i;
            ASSERT_LT(cells[i]["bin"].get<std::size_t>(), bins) << i;
        }
        for (const json& bin : answer["legend"])
            EXPECT_EQ(bin["rgb"].get<std::string>().size(), 7u);
    }
    // Best band's bin is the band itself, 0 where none is open.
    const json best = getJson("/api/coverage", cases[0].params);
    for (const json& cell : best["cells"]) ASSERT_EQ(cell["bin"], cell["bestBand"]);
}

TEST_F(DashboardApiTest, PredictionExplainedAsTheCommandLineExplainsIt) {
    const ApiReply reply = api->get(
        "/api/predict",
        {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}, {"explain", ""}});
    EXPECT_EQ(
        reply.body,
        commandOutput("predict --to 35.7,-139.7 --date 2026-06-21 --time 12:00 --explain --json"));
    EXPECT_EQ(json::parse(reply.body)["explain"].size(), 8u);
}

TEST_F(DashboardApiTest, ThePageTakesDeepLinksAndHasItsIcon) {
    const ApiReply page = api->get("/", {{"to", "JA1ABC"}, {"long", "1"}, {"band", "20m"}});
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("href=\"/favicon.ico\""), std::string::npos);
    EXPECT_NE(page.body.find("href=\"/map.png\""), std::string::npos);  // the classic screen
    const ApiReply icon = api->get("/favicon.ico", {});
    EXPECT_EQ(icon.status, 200);
    EXPECT_EQ(icon.contentType, "image/x-icon");
    // One 32 × 32 image, a PNG right after the header and its directory entry.
    ASSERT_GT(icon.body.size(), 30u);
    EXPECT_EQ(icon.body.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(icon.body[6], 32);
    EXPECT_EQ(icon.body.substr(22, 8), "\x89PNG\r\n\x1a\n");
}

// The classic screen is the window's main screen, byte for byte, at the moment of now= as at a
// date and time given.
TEST_F(DashboardApiTest, ClassicScreenIsTheWindowsMainScreen) {
    const ScratchDirectory station;
    station.copyFixtureFolder("station");
    // Title, defaults, then the main screen asks for a key; the first run saves SKYHOP.SCR, so
    // that the second draws no progress line, as the server never does.
    station.write("session.txt",
                  "clock 06-21-2026 08:00:00\nkey Enter\nkey Enter\nscreen main.png\n");
    for (int run = 0; run < 2; ++run) ASSERT_EQ(station.run({"--script", "session.txt"}).status, 0);
    std::filesystem::current_path(station.path());
    StationSource scratchSource;
    StationApi window(scratchSource, [] { return kSolstice; });
    // 75° W with the summer hour: 08:00 at home is 12:00 UTC.
    for (const QueryParams& params : {QueryParams{{"date", "2026-06-21"}, {"time", "08:00"}},
                                      QueryParams{{"now", "2026-06-21T12:00Z"}}}) {
        const ApiReply map = window.get("/map.png", params);
        ASSERT_EQ(map.status, 200) << map.body;
        EXPECT_EQ(map.body, station.read("main.png")) << params.begin()->first;
    }
    std::filesystem::current_path(fixtureStation());  // before the scratch directory goes
}

// The same answers over loopback HTTP, with their media types, as the browser gets them.
TEST_F(DashboardApiTest, NewPathsOverLoopback) {
    HttpService service(*api, nullptr);
    const int port = service.bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    std::thread runner([&] { service.run(); });
    httplib::Client client("127.0.0.1", port);
    struct Case {
        const char* target;
        const char* path;
        QueryParams params;
        const char* type;
    };
    const Case cases[] = {
        {"/?to=JA1ABC&long=1&band=20m", "/", {{"to", "JA1ABC"}}, "text/html; charset=utf-8"},
        {"/api/sun?now=2026-12-21T12%3A00Z",
         "/api/sun",
         {{"now", "2026-12-21T12:00Z"}},
         "application/json"},
        {"/api/geography", "/api/geography", {}, "application/json"},
        {"/api/coverage?show=muf&step=20&now=2026-12-21T12:00Z",
         "/api/coverage",
         {{"show", "muf"}, {"step", "20"}, {"now", "2026-12-21T12:00Z"}},
         "application/json"},
        {"/favicon.ico", "/favicon.ico", {}, "image/x-icon"},
    };
    for (const Case& c : cases) {
        const auto got = client.Get(c.target);
        ASSERT_TRUE(got) << c.target;
        EXPECT_EQ(got->status, 200) << c.target << " " << got->body;
        EXPECT_EQ(got->get_header_value("Content-Type"), c.type) << c.target;
        EXPECT_EQ(got->body, api->get(c.path, c.params).body) << c.target;
    }
    const auto bad = client.Get("/api/predict?to=10,10&now=2026-12-21");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_NE(bad->body.find("now: '2026-12-21' is not a UTC time"), std::string::npos);
    service.stop();
    runner.join();
}

}  // namespace
}  // namespace skyhop::test
