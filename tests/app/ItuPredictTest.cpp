// predict --engine itu|both: the ITU engine's answer on the command line, its options and their
// faults; the classic engine's answer stays as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

// Has no time, so that --hours can be added for a whole day. kCaracas adds noon for the single
// answers, and is a std::string so that options can be joined to it with +.
constexpr const char* kCaracasDay = "predict --to 10.48,66.9W --date 2026-05-15";
const std::string kCaracas = std::string(kCaracasDay) + " --time 12:00";

TEST(ItuPredict, FrequenciesCarryFieldPowerModeAndThePathsMufSpread) {
    TestStation station;
    const ProgramRun run = station.run(kCaracas +
                                       " --engine itu --json --freq 7.1,14.175 --antennas "
                                       "isotropic --power 1000");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j.at("engine"), "itu");
    // The spread must stay in order, lower to upper, and the path's MUF may not fall below the
    // basic one.
    EXPECT_LE(j.at("mufLowerMhz").get<double>(), j.at("mufMhz").get<double>());
    EXPECT_LE(j.at("mufMhz").get<double>(), j.at("mufUpperMhz").get<double>());
    EXPECT_GE(j.at("mufMhz").get<double>(), j.at("basicMufMhz").get<double>());
    ASSERT_EQ(j.at("frequencies").size(), 2u);
    // Entry 1 is 14.175 MHz because the answer keeps the order of --freq.
    const nlohmann::json& f = j.at("frequencies").at(1);
    EXPECT_EQ(f.at("mhz").get<double>(), 14.175);
    // 1 kW isotropic: power = field − 20 log f − 107.2 over the 0 dBi receiving antenna
    EXPECT_NEAR(f.at("powerDbw").get<double>(),
                f.at("fieldStrength").get<double>() - 20 * std::log10(14.175) - 107.2, 0.11);
    EXPECT_TRUE(f.at("mode").at("layer") == "E" || f.at("mode").at("layer") == "F2");

    // ten times the power, 10 dB more field
    const ProgramRun stronger = station.run(kCaracas +
                                            " --engine itu --json --freq 7.1,14.175 --antennas "
                                            "isotropic --power 10000");
    const nlohmann::json k = nlohmann::json::parse(stronger.out);
    // From 1000 W to 10000 W is 10 log 10 = 10 dB, and nothing else differs between the two runs.
    EXPECT_NEAR(k["frequencies"][1]["fieldStrength"].get<double>(),
                f.at("fieldStrength").get<double>() + 10, 0.11);

    const ProgramRun hours = station.run(std::string(kCaracasDay) + " --engine itu --hours --json");
    ASSERT_EQ(hours.status, 0) << hours.err;
    const nlohmann::json day = nlohmann::json::parse(hours.out).at("hours");
    ASSERT_EQ(day.size(), 24u);
    // Without --freq each hour carries ten frequencies.
    EXPECT_EQ(day[0].at("frequencies").size(), 10u);
    // 12:00 local in May at 40° N 75° W (the summer hour) is 16:00Z
    EXPECT_EQ(j.at("utc").get<std::string>().substr(4), "-05-15T16:00Z");
    EXPECT_EQ(j.at("gmtHours"), 16);
    // The UTC day: 23:00Z is 19:00 at home; the local day's 23:00 is 03:00Z of the next day.
    EXPECT_EQ(day[23].at("localTime"), "19:00");
    EXPECT_EQ(day[23].at("utc").get<std::string>().substr(10), "T23:00Z");
    const ProgramRun local =
        station.run(std::string(kCaracasDay) + " --engine itu --hours --json --local");
    ASSERT_EQ(local.status, 0) << local.err;
    const nlohmann::json localDay = nlohmann::json::parse(local.out).at("hours");
    EXPECT_EQ(localDay[23].at("localTime"), "23:00");
    // substr(7) keeps the day of the month, since the date is the point here: 23:00 plus four
    // hours passes midnight, from the 15th to the 16th.
    EXPECT_EQ(localDay[23].at("utc").get<std::string>().substr(7), "-16T03:00Z");
    // Noon at home and 16:00Z are the same moment, so the whole lists must be equal.
    EXPECT_EQ(localDay[12].at("frequencies"), day[16].at("frequencies"));
}

// The positions are the classic answer's figures, written alike: a home stored with 7 digits
// (41.72917) keeps them, without the digits of its float widened.
TEST(ItuPredict, PositionsAreWrittenAsTheClassicAnswerWritesThem) {
    TestStation station;
    // The home is set by a command of its own and stays with the station, so both answers below
    // start from the same stored position.
    ASSERT_EQ(station.run("home FN31pr").status, 0);
    const ProgramRun classic = station.run(std::string(kCaracas) + " --json");
    const ProgramRun itu = station.run(std::string(kCaracas) + " --engine itu --json");
    ASSERT_EQ(itu.status, 0) << itu.err;
    const nlohmann::json c = nlohmann::json::parse(classic.out);
    const nlohmann::json i = nlohmann::json::parse(itu.out);
    for (const char* end : {"home", "dx"}) {
        // dump() compares the numbers as they are written, so digits gained by widening a float to
        // a double show up as a difference.
        for (const char* key : {"lat", "lon"})
            EXPECT_EQ(i.at(end).at(key).dump(), c.at(end).at(key).dump()) << end << "." << key;
    }
    // Pins the digits themselves, as two answers that were wrong in the same way would still
    // agree.
    EXPECT_EQ(i.at("home").at("lat").dump(), "41.72917");
}

TEST(ItuPredict, ClassicStaysAsItWasAndBothAddsTheItuAnswer) {
    TestStation station;
    const ProgramRun plain = station.run(kCaracas);
    const ProgramRun classic = station.run(kCaracas + " --engine classic");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(classic.out, plain.out);
    const ProgramRun both = station.run(kCaracas + " --engine both");
    ASSERT_EQ(both.status, 0) << both.err;
    // The combined answer must begin with the classic text, character for character; the ITU part
    // can only come after it.
    EXPECT_EQ(both.out.substr(0, plain.out.size()), plain.out);
    EXPECT_NE(both.out.find("ITU engine (P.533)"), std::string::npos);
    const ProgramRun json = station.run(kCaracas + " --engine both --json");
    // In JSON the second answer sits under its own "itu" key.
    EXPECT_EQ(nlohmann::json::parse(json.out).at("itu").at("engine"), "itu");
}

// Two kinds of failure are told apart: an option that cannot be accepted ends with status 2, an
// antenna file that cannot be used with status 1.
TEST(ItuPredict, BadOptionsAndAntennaFilesAreRefused) {
    TestStation station;
    const std::string itu = kCaracas + " --engine itu";
    EXPECT_EQ(station.run(itu + " --freq 40").status, 2);
    // One bad entry refuses the whole list, even though 7.1 is good.
    EXPECT_EQ(station.run(itu + " --freq 7.1,x").status, 2);
    // The same 7.1 is accepted with --engine itu, so here it is the classic engine that does not
    // take --freq.
    EXPECT_EQ(station.run(kCaracas + " --freq 7.1").status, 2);
    EXPECT_EQ(station.run(itu + " --explain").status, 2);
    EXPECT_EQ(station.run(kCaracas + " --engine peer").status, 2);
    const ProgramRun missing = station.run(itu + " --antennas none.13");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.13"), std::string::npos) << missing.err;
    station.write("bad.13", "Dipole\n 1 parameter\n x\n0 1 2 3\n");
    const ProgramRun bad = station.run(itu + " --antennas bad.13");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("bad.13: line 4"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace skyhop::test
