#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

struct ExplainCase {
    const char* name;
    const char* time;
    bool weakTransmitter;  // 1 nW instead of the fixture's power
};

class Explain : public ::testing::TestWithParam<ExplainCase> {};

// Each band's limit is the first of MUF, LUF and strength that the band fails, and the hop named
// is the control point that sets that limit.
TEST_P(Explain, TheDecidingLimitMatchesTheNumbers) {
    TestStation station;
    if (GetParam().weakTransmitter) {
        std::string defaults = station.read("SKYHOP.DEF");
        const std::size_t lastLine = defaults.rfind('\n', defaults.size() - 2) + 1;
        defaults.replace(lastLine, std::string::npos, "0.000000001 , 3\r\n");
        station.write("SKYHOP.DEF", defaults);
    }
    const ProgramRun run =
        station.run(std::string("predict --to 51.5,0 --date 2026-06-21 --time ") + GetParam().time +
                    " --json --explain");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    const float Fmuf = j["fMuf"], F_LUF = j["fLuf"];
    const nlohmann::json& points = j["controlPoints"];
    std::set<std::string> limits;
    ASSERT_EQ(j["explain"].size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const nlohmann::json& e = j["explain"][i];
        const nlohmann::json& band = j["frequencies"][i];
        const float f = band["mhz"], PR = band["pr"];
        const std::string limit = e["limit"];
        SCOPED_TRACE(e["text"].get<std::string>());
        limits.insert(limit);
        EXPECT_EQ(e["band"], band["band"]);
        EXPECT_EQ(e["mhz"], band["mhz"]);
        EXPECT_EQ(limit == "open", band["usable"].get<bool>());
        if (limit == "above MUF") {
            EXPECT_FALSE(f < 1.2f * Fmuf);
            EXPECT_EQ(points[e["hop"].get<int>() - 1]["muf"].get<float>(), Fmuf);
        } else if (limit == "below LUF") {
            EXPECT_TRUE(f < 1.2f * Fmuf);
            EXPECT_FALSE(f > 0.8f * F_LUF);
            EXPECT_EQ(points[e["hop"].get<int>() - 1]["eLuf"].get<float>(), F_LUF);
        } else if (limit == "too weak") {
            EXPECT_TRUE(f < 1.2f * Fmuf && f > 0.8f * F_LUF);
            EXPECT_LE(PR, -20.0f);
            EXPECT_FALSE(e.contains("hop"));
        }
    }
    EXPECT_TRUE(limits.count(GetParam().name)) << "expected a band that is " << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Cases, Explain,
                         ::testing::Values(ExplainCase{"open", "12:00", false},
                                           ExplainCase{"below LUF", "12:00", false},
                                           ExplainCase{"above MUF", "03:00", false},
                                           ExplainCase{"too weak", "12:00", true}));

TEST(ExplainText, FollowsTheReportOneLinePerBandHighestFirst) {
    TestStation station;
    const std::string base = "predict --to 51.5,0 --date 2026-06-21 --time 03:00";
    const std::vector<std::string> plain = station.run(base).outLines();
    const std::vector<std::string> lines = station.run(base + " --explain").outLines();
    ASSERT_EQ(lines.size(), plain.size() + 10);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + plain.size()), plain);
    EXPECT_EQ(lines[plain.size()], "");
    EXPECT_EQ(lines[plain.size() + 1], "Why each band is open or shut:");
    EXPECT_EQ(lines[plain.size() + 2].substr(0, 19), "28.5 MHz shut: abov");
    EXPECT_NE(lines[plain.size() + 2].find("lowest MUF"), std::string::npos);
    EXPECT_EQ(lines.back().substr(0, 9), " 3.5 MHz ");
}

}  // namespace
}  // namespace skyhop::test
