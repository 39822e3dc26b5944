// The model against its own recorded figures: 200 paths with every input drawn at random, each
// prediction's outputs (the path, every band, every control and reflection point) reduced to one
// 64-bit digest of their bit patterns. A change to how the model is arranged must leave every
// digest as it is; a change to what it computes records them afresh (SKYHOP_RECORD_PREDICTIONS=
// FILE writes the digests there instead of comparing).

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "PredictionRun.h"
#include "core/BandTable.h"
#include "support/TestPaths.h"

namespace skyhop {
namespace {

using testing_support::FakeSea;
using testing_support::PredictionRun;

// A generator of its own (xorshift64*), so that the inputs do not depend on the standard
// library's distributions.
class Inputs {
public:
    float unit() {  // [0, 1) with 24 bits
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<float>((state_ * 2685821657736338717ull) >> 40) / 16777216.0f;
    }
    float between(float low, float high) { return low + unit() * (high - low); }

private:
    std::uint64_t state_ = 0x5EED5EED5EEDull;
};

class Digest {
public:
    void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }
    void add(std::uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            hash_ = (hash_ ^ ((bits >> (8 * i)) & 0xFF)) * 0x100000001B3ull;  // FNV-1a
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::uint64_t digestOf(const PredictionRun& p) {
    Digest d;
    const PropagationResults& r = p.results;
    d.add(static_cast<std::uint32_t>(p.hops));
    for (float v :
         {p.Fmuf, p.F_LUF, p.E_CUTOFF, r.ELEV, r.D, r.GMT, r.R_SLANT, r.PHID, r.PATH_LOSS})
        d.add(v);
    for (const BandPrediction& b : r.bands) {
        for (float v : {b.TX_LOSS, b.RX_LOSS, b.REF_LOSS, b.ABSORB, b.PR}) d.add(v);
    }
    for (const ControlPointTrace& c : r.controlPoints) {
        for (float v : {c.C_LAT, c.C_LON, c.T_SUN, c.T_RISE, c.T_SET, c.MUF, c.E_SCREEN, c.E_LUF,
                        c.absorptionIndexA, c.fH})
            d.add(v);
        d.add(static_cast<std::uint32_t>(c.polarNight));
    }
    for (const ReflectionPointTrace& q : r.reflectionPoints) {
        for (float v : {q.R_LAT, q.R_LON, q.x, q.y}) d.add(v);
        d.add(static_cast<std::uint32_t>(q.sea));
    }
    return d.value();
}

std::vector<std::uint64_t> predictionDigests() {
    Inputs in;
    const FakeSea sea([](float x, float y) { return std::sin(x * 0.1f + y * 0.07f) > 0; });
    std::vector<std::uint64_t> digests;
    for (int n = 0; n < 200; ++n) {
        PredictionRun p;
        p.TLAT = in.between(-90, 90);
        p.TLON = in.between(-180, 180);
        p.RLAT = in.between(-90, 90);
        p.RLON = in.between(-180, 180);
        p.pathMode = in.unit() < 0.3f ? -1 : 0;
        p.extraHops = static_cast<std::int16_t>(in.unit() * 3);
        p.month = static_cast<std::int16_t>(1 + static_cast<int>(in.unit() * 12));
        p.day = 1 + std::floor(in.unit() * 31);
        p.localTime = std::floor(in.unit() * 24 * 60) / 60;
        p.SSN = in.between(-20, 300);
        p.defaults.homeLongitude = p.TLON;
        p.defaults.minElevationDeg = in.unit() * 40;
        p.defaults.txPowerWatts = in.unit() * 1500;
        for (int i = 0; i < kBandCount; ++i) {
            p.defaults.homeAntenna[i].heightMetres = in.unit() * 40;
            p.defaults.homeAntenna[i].gainDbi = in.between(-5, 15);
            p.defaults.dxAntenna[i].heightMetres = in.unit() * 40;
            p.defaults.dxAntenna[i].gainDbi = in.between(-5, 15);
            p.defaults.homeVertical[i] = in.unit() < 0.3f;
            p.defaults.dxVertical[i] = in.unit() < 0.3f;
        }
        digests.push_back(digestOf(p.run(sea)));
    }
    return digests;
}

TEST(RecordedPredictions, EveryFigureAsRecorded) {
    const std::vector<std::uint64_t> digests = predictionDigests();
    if (const char* record = std::getenv("SKYHOP_RECORD_PREDICTIONS")) {
        std::ofstream out(record);
        for (std::uint64_t digest : digests) out << std::hex << digest << "\n";
        GTEST_SKIP() << "recorded " << digests.size() << " digests in " << record;
    }
    std::ifstream recorded(test::fixturePath("predictions/digests.txt"));
    ASSERT_TRUE(recorded) << "no recorded digests";
    std::size_t n = 0;
    for (std::string line; std::getline(recorded, line); ++n) {
        ASSERT_LT(n, digests.size()) << "more digests recorded than paths";
        EXPECT_EQ(std::stoull(line, nullptr, 16), digests[n]) << "path " << n;
    }
    EXPECT_EQ(n, digests.size());
}

}  // namespace
}  // namespace skyhop
