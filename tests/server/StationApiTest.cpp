#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerTestStation.h"
#include "server/RequestMoment.h"
#include "server/StationApi.h"
#include "support/ScratchDirectory.h"
#include "support/TestPaths.h"

namespace skyhop::test {
namespace {

class StationApiTest : public InStation {
protected:
    void SetUp() override {
        InStation::SetUp();
        source = std::make_unique<StationSource>();
        api = std::make_unique<StationApi>(*source, [this] { return now.load(); });
    }
    std::atomic<std::time_t> now{kSolstice};
    std::unique_ptr<StationSource> source;
    std::unique_ptr<StationApi> api;
};

struct BadCase {
    const char* path;
    QueryParams params;
    int status;
    const char* errorStart;  // the start of the error text
};

TEST_F(StationApiTest, BadParametersAndPathsAreRefusedWithTheAcceptedForm) {
    const BadCase cases[] = {
        {"/api/predict",
         {},
         400,
         "to: missing; use a call sign, prefix, locator, country or LAT,LON"},
        {"/api/predict", {{"to", "abc"}}, 400, "to: no country file"},
        {"/api/predict", {{"to", "91,0"}}, 400, "to: '91,0'"},
        {"/api/predict", {{"to", "0,-180.5"}}, 400, "to: '0,-180.5'"},
        {"/api/predict", {{"to", "1e39,0"}}, 400, "to: "},
        {"/api/predict", {{"to", "-99999999999999999999,0"}}, 400, "to: '-9999"},
        {"/api/predict", {{"to", "nan,0"}}, 400, "to: "},
        {"/api/predict", {{"to", "10,10"}, {"date", "13-01"}}, 400, "date: '13-01'"},
        {"/api/predict", {{"to", "10,10"}, {"date", "6-21"}}, 400, "date: '6-21'"},
        {"/api/predict", {{"to", "10,10"}, {"time", "24:00"}}, 400, "time: '24:00'"},
        {"/api/predict",
         {{"to", "10,10"}, {"time", "12:00"}, {"utc", "12:00"}},
         400,
         "time, utc: give one"},
        {"/api/predict", {{"to", "10,10"}, {"ssn", "-1"}}, 400, "ssn: '-1' is not a sunspot"},
        {"/api/predict", {{"to", "10,10"}, {"ssn", "1e9"}}, 400, "ssn: '1e9' is not a sunspot"},
        {"/api/predict", {{"to", "10,10"}, {"long", "maybe"}}, 400, "long: 'maybe' is not a flag"},
        {"/api/predict", {{"to", "10,10"}, {"to", "20,20"}}, 400, "to: given more than once"},
        {"/api/predict", {{"to", "10,10"}, {"x", "1"}}, 400, "unknown parameter 'x'"},
        {"/api/hours", {{"to", "10,10"}, {"time", "12:00"}}, 400, "unknown parameter 'time'"},
        {"/api/hours",
         {{"to", "10,10"}, {"date", "2026-03-20"}, {"utc", "2026-03-20"}},
         400,
         "date, utc: give one"},
        {"/api/hours",
         {{"to", "10,10"}, {"utc", "2026-03-20"}, {"local", ""}},
         400,
         "utc, local: the local day takes date="},
        {"/api/hours", {{"to", "10,10"}, {"utc", "03/20"}}, 400, "utc: '03/20' is not a UTC date"},
        {"/chart.png", {{"to", "10,10"}, {"utc", "2026-02-30"}}, 400, "utc: '2026-02-30'"},
        {"/api/open", {{"band", "0"}}, 400, "band: '0' is not a band: use 1 to 8, 80m"},
        {"/api/open", {{"band", "2.5"}}, 400, "band: '2.5'"},
        {"/api/open", {{"band", "99999999999"}}, 400, "band: '99999999999'"},
        {"/api/station", {{"x", ""}}, 400, "unknown parameter"},
        {"/app.js", {{"x", ""}}, 400, "the page's files take no parameters"},
        {"/nothing", {}, 404, "no such page"},
        {"/../SKYHOP.DEF", {}, 404, "no such page"},
        {"/api/../SKYHOP.DEF", {}, 404, "no such page"},
        {"/SKYHOP.DEF", {}, 404, "no such page"},
        {"/api/predict/", {}, 404, "no such page"},
        {"/api/lookup", {{"q", "G"}}, 400, "q: no country file"},
        {"/api/lookup", {}, 400, "q: missing"},
        {"/coverage.png", {}, 400, "show: use best-band, muf, bands-open or pr"},
        {"/coverage.png", {{"show", "pr"}}, 400, "band: show=pr needs a band"},
        {"/coverage.png", {{"show", "muf"}, {"band", "3"}}, 400, "band: goes with show=pr"},
        {"/coverage.png", {{"show", "muf"}, {"step", "0.5"}}, 400, "step: use degrees from 1"},
        {"/coverage.png", {{"show", "muf"}, {"step", "-5"}}, 400, "step: use degrees from 1"},
        {"/coverage.png", {{"show", "muf"}, {"step", "1e9"}}, 400, "step: use degrees from 1"},
        {"/coverage.png", {{"show", "muf"}, {"scale", "4"}}, 400, "scale: use 1, 2 or 3"},
        {"/coverage.png", {{"show", "muf"}, {"hours", ""}}, 400, "unknown parameter 'hours'"},
        // the engine and the ITU engine's operating mode
        {"/api/predict", {{"to", "10,10"}, {"engine", "peer"}}, 400, "engine: 'peer' is not"},
        {"/api/predict", {{"to", "10,10"}, {"mode", "FT8"}}, 400, "engine: mode, snr"},
        {"/api/open", {{"noise", "quiet"}, {"engine", "classic"}}, 400, "engine: mode, snr"},
        {"/api/predict",
         {{"to", "10,10"}, {"engine", "itu"}, {"mode", "FT9"}},
         400,
         "mode: 'FT9' is not a mode: use CW"},
        {"/api/hours",
         {{"to", "10,10"}, {"engine", "itu"}, {"noise", "loud"}},
         400,
         "noise: 'loud' is not a noise category"},
        {"/api/predict", {{"to", "10,10"}, {"engine", "itu"}, {"snr", "-20"}}, 400, "bandwidth: "},
        {"/api/predict",
         {{"to", "10,10"}, {"engine", "itu"}, {"mode", "CW"}, {"bandwidth", "500"}},
         400,
         "mode, snr: give a mode"},
        {"/api/predict",
         {{"to", "10,10"}, {"engine", "itu"}, {"snr", "x"}, {"bandwidth", "500"}},
         400,
         "snr: 'x'"},
        {"/api/predict",
         {{"to", "10,10"}, {"engine", "itu"}, {"snr", "3"}, {"bandwidth", "0"}},
         400,
         "bandwidth: '0'"},
        {"/api/predict", {{"to", "10,10"}, {"engine", "itu"}, {"explain", ""}}, 400, "explain: "},
        {"/api/predict",
         {{"to", "10,10"}, {"engine", "itu"}, {"min-reliability", "80"}},
         400,
         "unknown parameter 'min-reliability'"},
        {"/api/open",
         {{"engine", "itu"}, {"min-reliability", "101"}},
         400,
         "min-reliability: '101'"},
        {"/coverage.png", {{"show", "reliability"}}, 400, "show: use best-band, muf, bands-open"},
        {"/coverage.png", {{"show", "pr"}, {"band", "3"}, {"engine", "itu"}}, 400, "show: use rel"},
        {"/api/coverage", {{"show", "snr"}, {"engine", "itu"}}, 400, "band: show=snr needs a band"},
    };
    for (const BadCase& c : cases) {
        const ApiReply reply = api->get(c.path, c.params);
        SCOPED_TRACE(std::string(c.path) + " " + reply.body);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.contentType, kJsonType);
        const auto j = nlohmann::json::parse(reply.body);
        EXPECT_EQ(j.at("error").get<std::string>().rfind(c.errorStart, 0), 0u);
    }
    EXPECT_EQ(api->cache().entries(), 0u);
}

// The API's JSON is the command line's, byte for byte.
TEST_F(StationApiTest, JsonIsTheCommandLinesJson) {
    struct Case {
        const char* path;
        QueryParams params;
        const char* arguments;
    };
    const Case cases[] = {
        {"/api/predict",
         {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}},
         "predict --to 35.7,-139.7 --date 2026-06-21 --time 12:00 --json"},
        {"/api/predict",
         {{"to", "-33.9,-18.4"}, {"date", "2026-12-01"}, {"time", "03:30"}, {"long", ""}},
         "predict --to -33.9,-18.4 --date 2026-12-01 --time 03:30 --long --json"},
        {"/api/hours",
         {{"to", "40.7,74"}, {"date", "2026-03-20"}},
         "predict --to 40.7,74 --date 2026-03-20 --hours --json"},
        {"/api/hours",
         {{"to", "PM95"}, {"date", "2026-03-20"}},
         "predict --to PM95 --date 2026-03-20 --hours --json"},
        // The UTC date by utc=, as a date or as a moment of it; the local day by local.
        {"/api/hours",
         {{"to", "40.7,74"}, {"utc", "2026-03-20"}},
         "predict --to 40.7,74 --date 2026-03-20 --hours --json"},
        {"/api/hours",
         {{"to", "40.7,74"}, {"utc", "2026-03-20T23:59Z"}},
         "predict --to 40.7,74 --date 2026-03-20 --hours --json"},
        {"/api/hours",
         {{"to", "40.7,74"}, {"date", "2026-03-20"}, {"local", ""}},
         "predict --to 40.7,74 --date 2026-03-20 --hours --local --json"},
        {"/api/open",
         {{"date", "2026-06-21"}, {"time", "18:00"}, {"band", "5"}},
         "open --date 2026-06-21 --time 18:00 --band 5 --json"},
        // The ITU engine: mode names in any case, a mode of one's own, the noise categories.
        {"/api/predict",
         {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}, {"engine", "itu"}},
         "predict --to 35.7,-139.7 --date 2026-06-21 --time 12:00 --engine itu --json"},
        {"/api/predict",
         {{"to", "-33.9,-18.4"},
          {"date", "2026-12-01"},
          {"utc", "03:30"},
          {"long", ""},
          {"engine", "itu"},
          {"mode", "ft8"},
          {"noise", "Quiet"}},
         "predict --to -33.9,-18.4 --date 2026-12-01 --utc 03:30 --long --engine itu --mode FT8 "
         "--noise quiet --json"},
        {"/api/hours",
         {{"to", "40.7,74"},
          {"date", "2026-03-20"},
          {"engine", "itu"},
          {"snr", "-10"},
          {"bandwidth", "500"},
          {"ssn", "40"}},
         "predict --to 40.7,74 --date 2026-03-20 --hours --engine itu --snr -10 --bandwidth 500 "
         "--ssn 40 --json"},
        {"/api/open",
         {{"date", "2026-06-21"},
          {"time", "18:00"},
          {"engine", "itu"},
          {"mode", "CW"},
          {"band", "20m"}},
         "open --date 2026-06-21 --time 18:00 --engine itu --mode CW --band 20m --json"},
        {"/api/open",
         {{"date", "2026-06-21"}, {"time", "06:00"}, {"engine", "itu"}, {"min-reliability", "80"}},
         "open --date 2026-06-21 --time 06:00 --engine itu --min-reliability 80 --json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ApiReply reply = api->get(c.path, c.params);
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.body, commandOutput(c.arguments));
        // A named DX says what named it, in every hour's object as in predict's.
        if (const auto to = c.params.find("to"); to != c.params.end() && to->second == "PM95") {
            EXPECT_EQ(nlohmann::json::parse(reply.body)["hours"][23]["to"]["text"], "PM95");
        }
    }
}

// The coverage picture is the one `skyhop map --png` writes, byte for byte.
TEST_F(StationApiTest, CoverageIsTheMapCommandsPicture) {
    struct Case {
        QueryParams params;
        const char* arguments;
    };
    const Case cases[] = {
        {{{"show", "best-band"}, {"step", "10"}, {"date", "2026-06-21"}, {"time", "12:00"}},
         "--show best-band --step 10 --date 2026-06-21 --time 12:00"},
        {{{"show", "pr"},
          {"band", "20m"},
          {"step", "7.5"},
          {"scale", "2"},
          {"date", "2026-12-01"},
          {"utc", "03:30"},
          {"long", ""},
          {"ssn", "150"}},
         "--show pr --band 20m --step 7.5 --scale 2 --date 2026-12-01 --utc 03:30 --long --ssn "
         "150"},
        {{{"show", "reliability"},
          {"band", "15m"},
          {"step", "15"},
          {"date", "2026-06-21"},
          {"time", "12:00"},
          {"engine", "itu"},
          {"mode", "FT8"},
          {"noise", "city"},
          {"min-reliability", "30"}},
         "--show reliability --band 15m --step 15 --date 2026-06-21 --time 12:00 --engine itu "
         "--mode "
         "FT8 --noise city --min-reliability 30"},
    };
    const ScratchDirectory scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ApiReply reply = api->get("/coverage.png", c.params);
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.contentType, kPngType);
        const ProgramRun run = runProgram(
            words(std::string("map --png ") + (scratch / "c.png").string() + " " + c.arguments),
            {.directory = fixtureStation()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(reply.body, scratch.read("c.png"));
    }
    EXPECT_EQ(api->cache().entries(), 3u);
}

// The shipped station has the country file: call signs and locators resolve.
class ShippedStationApiTest : public StationApiTest {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(shippedStationPath());
        source = std::make_unique<StationSource>();
        api = std::make_unique<StationApi>(*source, [this] { return now.load(); });
    }
    void TearDown() override { std::filesystem::current_path(previous); }
    std::filesystem::path previous;
};

TEST_F(ShippedStationApiTest, CallSignsLocatorsAndCountriesAsTheLookupCommandTellsThem) {
    const ApiReply lookup =
        api->get("/api/lookup", {{"q", "JA1ABC"}, {"date", "2026-06-21"}, {"utc", "12:00"}});
    ASSERT_EQ(lookup.status, 200) << lookup.body;
    EXPECT_EQ(lookup.body, commandOutput("lookup JA1ABC --date 2026-06-21 --utc 12:00 --json",
                                         shippedStationPath()));

    const ApiReply call =
        api->get("/api/predict", {{"to", "JA1ABC"}, {"date", "2026-06-21"}, {"time", "12:00"}});
    EXPECT_EQ(call.body, commandOutput("predict --to JA1ABC --date 2026-06-21 --time 12:00 --json",
                                       shippedStationPath()));
    for (const char* to : {"JA1ABC", "PM95", "Japan"}) {
        const ApiReply predict = api->get("/api/predict", {{"to", to}, {"date", "2026-06-21"}});
        ASSERT_EQ(predict.status, 200) << to << " " << predict.body;
        const auto j = nlohmann::json::parse(predict.body);
        EXPECT_NEAR(j["dx"]["lat"].get<float>(), 35.5f, 1.5f) << to;
        EXPECT_NEAR(j["dx"]["lon"].get<float>(), 139.5f, 2.0f) << to;
        EXPECT_NE(j["report"].dump().find("Signal"), std::string::npos);
    }
    EXPECT_TRUE(api->get("/chart.png", {{"to", "JA1ABC"}}).status == 200);
    // as= wherever to= is taken, as --as: JA is the prefix of Japan, or with as=locator a field.
    struct AsCase {
        const char* path;
        const char* as;
        const char* command;  // the command whose --json the answer is; empty for a picture
    };
    for (const AsCase& c :
         {AsCase{"/api/predict", "call",
                 "predict --to JA --as call --date 2026-06-21 --time 12:00 --json"},
          AsCase{"/api/predict", "locator",
                 "predict --to JA --as locator --date 2026-06-21 --time 12:00 --json"},
          AsCase{"/api/hours", "locator",
                 "predict --to JA --as locator --date 2026-06-21 --hours --json"},
          AsCase{"/chart.png", "call", ""}, AsCase{"/map.png", "locator", ""}}) {
        QueryParams params{{"to", "JA"}, {"as", c.as}, {"date", "2026-06-21"}};
        if (std::string(c.path) != "/api/hours" && std::string(c.path) != "/chart.png")
            params.insert({"time", "12:00"});
        const ApiReply reply = api->get(c.path, params);
        ASSERT_EQ(reply.status, 200) << c.path << " " << c.as << ": " << reply.body;
        if (*c.command) {
            EXPECT_EQ(reply.body, commandOutput(c.command, shippedStationPath())) << c.path;
        }
    }
    const ApiReply badAs = api->get("/api/predict", {{"to", "JA"}, {"as", "town"}});
    EXPECT_EQ(badAs.status, 400);
    EXPECT_NE(badAs.body.find("as 'town': use call, locator or country"), std::string::npos)
        << badAs.body;
    const ApiReply unknown = api->get("/api/predict", {{"to", "#?!"}});
    EXPECT_EQ(unknown.status, 400);
    EXPECT_EQ(nlohmann::json::parse(unknown.body)["error"].get<std::string>().rfind("to: ", 0), 0u);
}

TEST_F(StationApiTest, SunspotAndUtcParametersChangeThePrediction) {
    const auto predict = [&](QueryParams extra) {
        QueryParams p = {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}};
        p.merge(extra);
        const ApiReply reply = api->get("/api/predict", p);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return nlohmann::json::parse(reply.body);
    };
    EXPECT_EQ(predict({{"time", "12:00"}, {"ssn", "10"}}).at("ssn"), 10);
    // 10:00 UTC is the home clock's time for the same UTC moment.
    const auto station = nlohmann::json::parse(api->get("/api/station", {}).body);
    const float homeLon = station["home"]["lon"];
    TimeOptions when;
    when.date = OptionDate{0, 6, 21};
    when.utc = OptionTime{10, 0};
    const SelectedDateTime home = selectedTexts(when, momentAt(kSolstice).utc, homeLon);
    EXPECT_EQ(predict({{"utc", "10:00"}}).dump(), predict({{"time", home.timeText}}).dump());
}

TEST_F(StationApiTest, StationTellsHomeSunspotsDefaultsAndTheClock) {
    const ApiReply reply = api->get("/api/station", {});
    ASSERT_EQ(reply.status, 200);
    const auto j = nlohmann::json::parse(reply.body);
    EXPECT_TRUE(j["home"].contains("lat"));
    EXPECT_TRUE(j.contains("ssn"));
    EXPECT_EQ(j["antennas"].size(), 8u);
    EXPECT_EQ(j["antennas"][7]["mhz"], 28.5f);
    EXPECT_EQ(j["antennas"][7]["band"], "10m");
    EXPECT_GT(j["atlasEntries"].get<int>(), 0);
    EXPECT_EQ(j["clock"]["utc"], "2026-06-21T12:00:00Z");
}

bool isPng(const ApiReply& reply) {
    return reply.status == 200 && reply.contentType == kPngType &&
           reply.body.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

TEST_F(StationApiTest, PicturesOfTheMapWithAndWithoutPathAndTheChart) {
    const ApiReply map = api->get("/map.png", {{"date", "2026-06-21"}, {"time", "12:00"}});
    const ApiReply path =
        api->get("/map.png", {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}});
    const ApiReply chart = api->get("/chart.png", {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}});
    EXPECT_TRUE(isPng(map));
    EXPECT_TRUE(isPng(path));
    EXPECT_TRUE(isPng(chart));
    EXPECT_NE(map.body, path.body);
    EXPECT_EQ(api->get("/chart.png", {}).status, 400);
    // The UTC day by default; the local day is another picture.
    EXPECT_EQ(api->get("/chart.png", {{"to", "35.7,-139.7"}, {"utc", "06-21"}}).body, chart.body);
    const ApiReply local =
        api->get("/chart.png", {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"local", "1"}});
    EXPECT_TRUE(isPng(local));
    EXPECT_NE(local.body, chart.body);
    // The ITU engine's chart for a mode is the one predict --engine itu --chart draws.
    const ApiReply itu = api->get(
        "/chart.png",
        {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"engine", "itu"}, {"mode", "FT8"}});
    ASSERT_EQ(itu.status, 200) << itu.body;
    const ScratchDirectory scratch;
    const ProgramRun run = runProgram(words("predict --to 35.7,-139.7 --date 2026-06-21 --hours "
                                            "--engine itu --mode FT8 --chart " +
                                            (scratch / "itu.png").string()),
                                      {.directory = fixtureStation()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(itu.body, scratch.read("itu.png"));
}

TEST_F(StationApiTest, AnswersAreCachedForTheMinuteAndWithinBounds) {
    const QueryParams q = {{"to", "35.7,-139.7"}, {"date", "2026-06-21"}, {"time", "12:00"}};
    const ApiReply first = api->get("/api/predict", q);
    EXPECT_EQ(api->cache().entries(), 1u);
    EXPECT_EQ(api->get("/api/predict", q).body, first.body);
    EXPECT_EQ(api->cache().entries(), 1u);
    now = kSolstice + 60;  // the next minute: the old answers go
    api->get("/api/predict", {{"to", "10,10"}});
    EXPECT_EQ(api->cache().entries(), 1u);

    StationApi small(
        *source, [] { return kSolstice; }, 2, 1u << 20);
    for (const char* to : {"10,10", "20,20", "30,30"}) small.get("/api/predict", {{"to", to}});
    EXPECT_EQ(small.cache().entries(), 2u);
    small.get("/map.png", {});
    EXPECT_LE(small.cache().bytes(), 1u << 20);
    EXPECT_LE(small.cache().entries(), 2u);
}

TEST_F(StationApiTest, ThePageAndItsFilesAreBuiltIn) {
    const ApiReply page = api->get("/", {});
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_NE(page.body.find("<html"), std::string::npos);
    EXPECT_EQ(api->get("/app.js", {}).contentType, "text/javascript; charset=utf-8");
    EXPECT_EQ(api->get("/style.css", {}).contentType, "text/css; charset=utf-8");
}

TEST(StationSourceTest, TheLookupFilesAreReadAgainWhenTheyChange) {
    ScratchDirectory station(ScratchDirectory::Entered);
    station.copyFixtureFolder("station");
    station.copyFixture("lookup/mini_cty.dat", "cty.dat");
    StationSource source;
    StationApi api(source, [] { return kSolstice; });
    const auto looked = [&](const std::string& q) {
        return api.get("/api/lookup", {{"q", q}}).body;
    };
    EXPECT_NE(looked("JA1ABC").find("Japan"), std::string::npos);
    EXPECT_EQ(looked("K6ABC").find("California"), std::string::npos);

    std::string countries = station.read("cty.dat");
    countries.replace(countries.find("Japan:   "), 9, "Nippon:  ");
    station.write("cty.dat", countries);
    station.copyFixture("lookup/mini_callareas.txt", "callareas.txt");
    // The files' times are looked at once a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_NE(looked("JA1ABC").find("Nippon"), std::string::npos) << looked("JA1ABC");
    EXPECT_NE(looked("K6ABC").find("California"), std::string::npos);

    station.write("cty.dat", "Broken: line\n");  // refused: the last good read stays
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_NE(looked("JA1ABC").find("Nippon"), std::string::npos);
}

// The station's call of SKYHOP.CALL, once written, in the home of /api/station; none while the
// file is missing or holds no call.
TEST(StationSourceTest, TheStationsCallIsTheHomesOnceKnown) {
    ScratchDirectory station(ScratchDirectory::Entered);
    station.copyFixtureFolder("station");
    StationSource source;
    StationApi api(source, [] { return kSolstice; });
    const auto home = [&] {
        return nlohmann::json::parse(api.get("/api/station", {}).body)["home"];
    };
    EXPECT_FALSE(home().contains("call"));
    station.write("SKYHOP.CALL", "\xEF\xBB\xBFw1 aw\r\n");
    // The files' times are looked at once a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(home()["call"], "W1AW");
    for (const char* text : {"HELLO\r\n", "", "W1AW/P/QRP/EXTRA/LONG1\n"}) {
        station.write("SKYHOP.CALL", text);
        source.readAgain();
        EXPECT_FALSE(home().contains("call")) << text;
    }
}

}  // namespace
}  // namespace skyhop::test
