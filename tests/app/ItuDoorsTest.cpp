// The ITU engine at the doors that judge many paths: open --engine itu and map --engine itu,
// with the properties no model of noise and reliability may break, held where the doors ask.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SessionTestStation.h"
#include "service/ItuData.h"
#include "service/ItuReach.h"

namespace skyhop::test {
namespace {

// The mode must be a name that findOperatingMode knows, because its result is dereferenced
// unchecked. Month, noise and mode vary between calls; sunspot number and power stay fixed, so
// differences in reliability come from those three.
ItuReachSettings settings(int month, itu::NoiseEnvironment noise, const char* mode) {
    ItuReachSettings s;
    s.month = month;
    s.sunspotNumber = 100;
    s.mode = {*itu::findOperatingMode(mode), noise, 50};
    s.powerWatts = 100;  // isotropic antennas at both ends
    return s;
}

// On the same path and hour, per band: a quieter site never lowers the reliability, and FT8
// (which copies far below the noise) is never less reliable than SSB.
TEST(ItuDoors, QuieterSitesAndWeakerModesNeverLowerTheReliability) {
    // Loaded once and shared by all the ItuReach objects of the test.
    ItuData data(std::string(SKYHOP_STATION) + "/itu");
    const GeoPoint home{40, -75};
    // Tokyo is listed twice with the same position, once for each way round the globe.
    const struct {
        const char* name;
        GeoPoint dx;
        bool longPath;
    } paths[] = {{"Bermuda", {32.3f, -64.8f}, false},      {"London", {51.5f, 0}, false},
                 {"Tokyo", {35.7f, 139.7f}, false},        {"Tokyo long", {35.7f, 139.7f}, true},
                 {"Sydney", {-33.9f, 151.2f}, false},      {"Anchorage", {61.2f, -149.9f}, false},
                 {"Buenos Aires", {-34.6f, -58.4f}, false}};
    const std::vector<double> hours{0.5, 6.5, 12.5, 18.5};
    // The order matters: the last loops require that reliability does not fall from one entry to
    // the next. A further category has to be placed by how noisy it is.
    const itu::NoiseEnvironment quietestLast[] = {
        itu::NoiseEnvironment::City, itu::NoiseEnvironment::Residential,
        itu::NoiseEnvironment::Rural, itu::NoiseEnvironment::QuietRural};
    for (const int month : {3, 6, 12}) {
        // Made anew for each month, so noise levels are compared within one month only.
        std::vector<std::vector<std::vector<ItuPathReach>>> ssb;  // [noise][path][hour]
        for (const itu::NoiseEnvironment noise : quietestLast) {
            const ItuReach reachSsb(data, settings(month, noise, "SSB"));
            const ItuReach reachFt8(data, settings(month, noise, "FT8"));
            // Opens the list for this noise level. The path loop then appends one entry per path,
            // which makes ssb.back().back() the SSB answer for the very path that FT8 has just
            // been asked about. The SSB result must be stored before the comparison.
            ssb.emplace_back();
            for (const auto& p : paths) {
                ssb.back().push_back(reachSsb.predict(home, p.dx, p.longPath, hours));
                const std::vector<ItuPathReach> ft8 =
                    reachFt8.predict(home, p.dx, p.longPath, hours);
                for (std::size_t h = 0; h < hours.size(); ++h) {
                    for (std::size_t b = 0; b < kBandCount; ++b) {
                        EXPECT_GE(ft8[h].bands[b].reliabilityPercent,
                                  ssb.back().back()[h].bands[b].reliabilityPercent)
                            << p.name << " month " << month << " UTC " << hours[h] << " band "
                            << b + 1;
                    }
                }
            }
        }
        // Starts at 1 because each level is compared with the one before it; four levels give
        // three steps, and together they order the whole range.
        for (std::size_t n = 1; n < ssb.size(); ++n) {
            for (std::size_t p = 0; p < std::size(paths); ++p) {
                for (std::size_t h = 0; h < hours.size(); ++h) {
                    for (std::size_t b = 0; b < kBandCount; ++b) {
                        // The small allowance forgives rounding in the last digits: 80 followed by
                        // 79.9999999995 passes, 80 followed by 79.9 does not.
                        EXPECT_GE(ssb[n][p][h].bands[b].reliabilityPercent + 1e-9,
                                  ssb[n - 1][p][h].bands[b].reliabilityPercent)
                            << paths[p].name << " month " << month << " UTC " << hours[h]
                            << " band " << b + 1 << " noise step " << n;
                    }
                }
            }
        }
    }
}

// A station that has the shipped SKYHOP.ATL in place before its first command, with a shortcut for
// reading JSON answers.
class ItuStation : public TestStation {
public:
    ItuStation() { copyShippedStation({"SKYHOP.ATL"}); }
    // Adds --json itself, so callers leave it out. A failed run is recorded with EXPECT, since
    // ASSERT cannot be used in a function that returns a value, and gives an empty object, because
    // parsing output that is not JSON would throw.
    nlohmann::json json(const std::string& arguments) const {
        const ProgramRun run = this->run(arguments + " --json");
        EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
        return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
    }
};

constexpr const char* kOpenItu = "open --engine itu --date 2026-06-21 --time 12:00";

// Listed: the stations with a band whose reliability reaches the minimum, most reliable first;
// a higher minimum keeps a subset, --band keeps that band only, and threads change nothing.
TEST(ItuDoors, OpenListsTheUsableStationsMostReliableFirst) {
    ItuStation station;
    for (const char* mode : {"SSB", "FT8"}) {
        SCOPED_TRACE(mode);
        const std::string open = std::string(kOpenItu) + " --mode " + mode;
        const nlohmann::json all = station.json(open);
        EXPECT_EQ(all["engine"], "itu");
        EXPECT_EQ(all["mode"], mode);
        EXPECT_EQ(all["noise"], "residential");
        const nlohmann::json& stations = all["stations"];
        ASSERT_FALSE(stations.empty());
        // Starting at 100 also bounds the first station, as a percentage. Equal neighbours are
        // allowed.
        double previous = 100;
        for (const nlohmann::json& s : stations) {
            const double best = s["bestReliability"].get<double>();
            EXPECT_LE(best, previous) << s["prefix"];
            previous = best;
            // lastMhz starts above any frequency in use so that the first entry passes. The
            // comparison is strict, so a frequency listed twice for one station fails.
            double highest = 0, lastMhz = 1e9;
            for (const nlohmann::json& f : s["frequencies"]) {
                // 50 is the minimum that holds when --min-reliability is not given.
                EXPECT_GE(f["reliability"].get<double>(), 50) << s["prefix"];
                EXPECT_LT(f["mhz"].get<double>(), lastMhz) << s["prefix"];  // highest first
                EXPECT_LE(f["snrLower"].get<double>(), f["snr"].get<double>());
                EXPECT_LE(f["snr"].get<double>(), f["snrUpper"].get<double>());
                lastMhz = f["mhz"].get<double>();
                highest = std::max(highest, f["reliability"].get<double>());
            }
            // The station's headline figure must be the figure of one of its listed bands,
            // exactly.
            EXPECT_EQ(highest, best) << s["prefix"];
        }
        const nlohmann::json strict = station.json(open + " --min-reliability 80")["stations"];
        // Strictly fewer, which shows that the option took effect: some station listed at 50 % has
        // to drop out at 80 %.
        EXPECT_LT(strict.size(), stations.size());
        for (const nlohmann::json& s : strict) EXPECT_GE(s["bestReliability"].get<double>(), 80);
        const nlohmann::json twenty = station.json(open + " --band 20m")["stations"];
        for (const nlohmann::json& s : twenty) {
            ASSERT_EQ(s["frequencies"].size(), 1u);
            EXPECT_EQ(s["frequencies"][0]["band"], "20m");
        }
        // The raw output is compared, so the order of the stations and every printed digit must
        // not depend on how the work was shared out.
        EXPECT_EQ(station.run(open + " --threads 1").out, station.run(open + " --threads 5").out);
    }
    // FT8 reaches more of the world than SSB at the same hour.
    EXPECT_GT(station.json(std::string(kOpenItu) + " --mode FT8")["stations"].size(),
              station.json(kOpenItu)["stations"].size());
    // The UTC day at 75° W in June: 00:00Z is 20:00 of the day before at home, judged as the
    // one-time list then; --local gives the home's hours.
    const nlohmann::json day =
        station.json("open --engine itu --date 2026-06-21 --hours --mode ft4");
    ASSERT_EQ(day["hours"].size(), 24u);
    // substr(4) cuts off the year, so only month and day are compared.
    EXPECT_EQ(day["utcDate"].get<std::string>().substr(4), "-06-21");
    // Home is four hours behind in June: 12:00Z is 08:00.
    EXPECT_EQ(day["hours"][12]["localTime"], "08:00");
    EXPECT_EQ(day["hours"][0]["localDate"].get<std::string>().substr(4), "-06-20");
    EXPECT_EQ(
        day["hours"][0]["stations"],
        station.json("open --engine itu --date 2026-06-20 --time 20:00 --mode ft4")["stations"]);
    // The mode was typed as ft4; the answer writes its name in capitals.
    EXPECT_EQ(day["mode"], "FT4");
    const nlohmann::json local =
        station.json("open --engine itu --date 2026-06-21 --hours --mode ft4 --local");
    EXPECT_EQ(local["hours"][12]["localTime"], "12:00");
    // With --local the index counts home hours. Entry 12 is noon at home, which is 16:00Z, so it
    // must equal entry 16 of the UTC day.
    EXPECT_EQ(local["hours"][12]["stations"], day["hours"][16]["stations"]);
}

// Each quantity of the map is the cell's own: the best band's reliability reaches the
// minimum there; reliability lies in 0 … 100; the cells are the same for any thread count.
TEST(ItuDoors, MapCellsAgreeAcrossQuantitiesAndThreads) {
    ItuStation station;
    const std::string map = "map --engine itu --mode FT8 --date 2026-06-21 --time 12:00 --step 15";
    const nlohmann::json best = station.json(map + " --show best-band");
    const nlohmann::json twenty = station.json(map + " --show reliability --band 20m");
    const nlohmann::json snr = station.json(map + " --show snr --band 20m --threads 1");
    // The cells are matched by index below, so the three maps must have the same number of them.
    // The snr map runs on one thread and the others on the default, so the loop also compares
    // across thread counts.
    ASSERT_EQ(best["cells"].size(), twenty["cells"].size());
    ASSERT_EQ(snr["cells"].size(), twenty["cells"].size());
    int bestOnTwenty = 0;
    for (std::size_t i = 0; i < best["cells"].size(); ++i) {
        const double reliability = twenty["cells"][i]["reliability"].get<double>();
        EXPECT_GE(reliability, 0);
        EXPECT_LE(reliability, 100);
        // bestBand is a number, and 4 is the 20m band that the other two maps were asked for. The
        // check goes one way only: 20m may well reach 50 % in a cell where another band is better.
        if (best["cells"][i]["bestBand"] == 4) {
            ++bestOnTwenty;
            EXPECT_GE(reliability, 50) << i;
        }
        // A cell without a signal-to-noise ratio must have reliability 0. The reverse is not
        // required.
        if (snr["cells"][i]["snr"].is_null()) {
            EXPECT_EQ(reliability, 0) << i;
        }
    }
    // Without one such cell the check against the minimum would never have run.
    EXPECT_GT(bestOnTwenty, 0);
    EXPECT_EQ(station.run(map + " --show reliability --band 20m --csv --threads 1").out,
              station.run(map + " --show reliability --band 20m --csv --threads 7").out);
    // A day, swept at once, gives each hour the cells that hour gives alone.
    const std::string day =
        "map --engine itu --show reliability --band 15m --date 2026-06-21 --step 20";
    const nlohmann::json hours = station.json(day + " --hours");
    ASSERT_EQ(hours["hours"].size(), 24u);
    for (const int hour : {0, 5, 17}) {
        char time[8];
        std::snprintf(time, sizeof time, "%02d:00", hour);
        // Here the index equals the hour given to --time: entry 5 must match a run at 05:00. That
        // differs from the open list above, whose entry 0 matched 20:00 of the day before.
        EXPECT_EQ(hours["hours"][hour]["cells"], station.json(day + " --time " + time)["cells"])
            << time;
    }
}

// Each parameter is a whole command line, since both open and map are tried.
class ItuArguments : public ::testing::TestWithParam<std::string> {};
TEST_P(ItuArguments, BadArgumentsGiveOneLineAndStatusTwo) {
    TestStation station;
    const ProgramRun run = station.run(GetParam());
    EXPECT_EQ(run.status, 2) << GetParam();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
// "--mode FT8" and "--noise quiet" are good values with --engine itu, so it is the lacking engine
// that is refused there. Others give a bad value to the right engine, such as 101, just past the
// top of a percentage.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItuArguments,
    ::testing::Values("open --mode FT8", "open --noise quiet", "open --min-reliability 60",
                      "open --engine itu --mode FT9", "open --engine itu --min-reliability 101",
                      "open --engine itu --noise loud", "open --engine itu --hours --csv",
                      "open --engine itu --sort name", "open --engine other",
                      "map --show reliability --band 5 --csv",
                      "map --engine itu --show reliability --csv",
                      "map --engine itu --show pr --band 5 --csv",
                      "map --engine itu --show best-band --band 5 --csv",
                      "map --show best-band --mode FT8 --csv"));

}  // namespace
}  // namespace skyhop::test
