// predict --engine itu --mode M --noise N: per frequency the noise, signal-to-noise ratio,
// reliability and verdict for the mode, and the mode, its required ratio and the noise at the
// top; the options' faults.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

constexpr const char* kCaracasDay =
    "predict --to 10.48,66.9W --date 2026-05-15 --engine itu --antennas isotropic";
const std::string kCaracas = std::string(kCaracasDay) + " --time 18:00";

nlohmann::json predictJson(TestStation& station, const std::string& options) {
    const ProgramRun run = station.run(std::string(kCaracas) + " --json " + options);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

// The keys of each frequency and their consistency: usable is the reliability at 50 % and more
// below the upper decile of the MUF, and the verdict says it; FT8 is never less reliable than
// SSB; a quiet site never gives a lower ratio than a city.
TEST(ItuPredictMode, FrequenciesCarryNoiseRatioReliabilityAndVerdict) {
    TestStation station;
    const nlohmann::json ssb = predictJson(station, "");
    EXPECT_EQ(ssb.at("mode"), "SSB");
    EXPECT_EQ(ssb.at("requiredSnr"), 44.0);
    EXPECT_EQ(ssb.at("noise"), "residential");
    const nlohmann::json ft8 = predictJson(station, "--mode ft8");
    EXPECT_EQ(ft8.at("mode"), "FT8");
    EXPECT_NEAR(ft8.at("requiredSnr").get<double>(), 13.0, 0.05);
    const nlohmann::json city = predictJson(station, "--mode FT8 --noise city");
    const nlohmann::json quiet = predictJson(station, "--mode FT8 --noise quiet");
    const double mufUpper = ssb.at("mufUpperMhz");
    ASSERT_EQ(ssb.at("frequencies").size(), 10u);
    bool someUsable = false;
    for (std::size_t i = 0; i < 10; ++i) {
        const nlohmann::json& f = ssb["frequencies"][i];
        SCOPED_TRACE(f.at("mhz").dump());
        for (const char* key : {"noiseDbw", "noiseSMeter", "noiseSource", "snr", "snrLower",
                                "snrUpper", "reliability", "usable", "verdict"})
            EXPECT_TRUE(f.contains(key)) << key;
        const double reliability = f.at("reliability");
        const bool usable = f.at("usable");
        const bool belowMuf = f.at("mhz").get<double>() <= mufUpper;
        EXPECT_EQ(usable, reliability >= 50 && belowMuf);
        someUsable = someUsable || ft8["frequencies"][i].at("usable").get<bool>();
        if (!belowMuf) {
            EXPECT_EQ(f.at("verdict"), "closed: above the MUF");
        }
        if (usable) {
            EXPECT_EQ(f.at("verdict").get<std::string>().substr(0, 4), "SSB ");
        }
        if (!f.at("snr").is_null()) {
            EXPECT_LE(f.at("snrLower").get<double>(), f.at("snr").get<double>());
            EXPECT_GE(f.at("snrUpper").get<double>(), f.at("snr").get<double>());
            EXPECT_GE(quiet["frequencies"][i].at("snr").get<double>(),
                      city["frequencies"][i].at("snr").get<double>());
        }
        EXPECT_GE(ft8["frequencies"][i].at("reliability").get<double>(),
                  f.at("reliability").get<double>());
    }
    EXPECT_TRUE(someUsable);
}

TEST(ItuPredictMode, HoursTextAndAModeOfOnesOwn) {
    TestStation station;
    const ProgramRun day = station.run(std::string(kCaracasDay) + " --hours --json --mode CW");
    ASSERT_EQ(day.status, 0) << day.err;
    const nlohmann::json hours = nlohmann::json::parse(day.out).at("hours");
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(hours[0].at("mode"), "CW");
    EXPECT_TRUE(hours[12].at("frequencies")[5].contains("reliability"));
    EXPECT_TRUE(hours[12].contains("lufMhz"));

    // --snr 10 --bandwidth 2500 is SSB's 44 dB-Hz but for 0.02 dB
    const nlohmann::json own = predictJson(station, "--snr 10 --bandwidth 2500");
    const nlohmann::json ssb = predictJson(station, "--mode SSB");
    EXPECT_EQ(own.at("mode"), "custom");
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(own["frequencies"][i].at("reliability").get<double>(),
                    ssb["frequencies"][i].at("reliability").get<double>(), 0.5);

    const ProgramRun text = station.run(std::string(kCaracas) + " --mode FT8 --noise rural");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Mode FT8: 13.0 dB-Hz (-21.0 dB in 2500 Hz), rural noise"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("verdict"), std::string::npos);
}

TEST(ItuPredictMode, BadModesAndNoiseAreRefused) {
    TestStation station;
    struct Case {
        const char* options;
        const char* says;
    };
    for (const Case c :
         {Case{"--mode FT9", "is not a mode"}, Case{"--noise loud", "is not a noise category"},
          Case{"--snr 10", "--bandwidth"}, Case{"--snr 10 --bandwidth 0", "is not a bandwidth"},
          Case{"--mode FT8 --snr 3 --bandwidth 50", "--mode"}}) {
        const ProgramRun run = station.run(std::string(kCaracas) + " " + c.options);
        EXPECT_EQ(run.status, 2) << c.options;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.options << ": " << run.err;
    }
    // the classic engine has no mode
    EXPECT_EQ(station.run("predict --to 10.48,66.9W --mode FT8").status, 2);
}

}  // namespace
}  // namespace skyhop::test
