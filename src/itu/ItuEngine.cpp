#include "itu/ItuEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "itu/AbsorptionTables.h"
#include "itu/BasicMuf.h"
#include "itu/CompositeField.h"
#include "itu/HopGeometry.h"
#include "itu/ModeLoss.h"
#include "itu/OperationalMuf.h"
#include "itu/ScreeningFrequency.h"
#include "itu/Sun.h"

namespace skyhop::itu {

namespace {

constexpr int MaxF2Hops = 6;
constexpr int MaxEHops = 3;
constexpr double MagneticStepKm = 200;
constexpr double PenetrationHeightKm = 90;
constexpr double ShortestPathKm = 10;

struct ControlPoint {
    LatLon at;
    double distanceKm = 0;
    F2Layer f2;
    double foEMhz = 0;
    MagneticFigures magnetic;
};

// One penetration of the absorbing layer: its share of the absorption term apart from the
// penetration factor, and the foE that factor needs.
struct Penetration {
    double weight = 0;  // ATnoon F(χ)/F(χnoon)
    double foEMhz = 0;
};

struct ModePlan {
    Mode mode;
    double hopKm = 0;
    double basicMufMhz = 0;
    double incidence110Rad = 0;
    double slantKm = 0;
    double fixedLossDb = 0;  // Lg + Lh + Lz
    double gyroMhz = 0;      // fL, the longitudinal gyrofrequency
    std::vector<Penetration> penetrations;
};

double powerFromField(double fieldDbuV, double rxGainDbi, double frequencyMhz) {
    return fieldDbuV + rxGainDbi - 20 * std::log10(frequencyMhz) - 107.2;
}

double sumDb(std::span<const double> levelsDb) {
    double sum = 0;
    for (double level : levelsDb) sum += std::pow(10.0, level / 10);
    return 10 * std::log10(sum);
}

}  // namespace

struct PathPlan::HourState {
    double utcHours = 0;
    ControlPoint mid, t1000, r1000, tHalf, rHalf;
    bool beyondDmax = false;
    int n0F2 = 0;
    int n0E = 0;
    double dmaxKm = 4000;
    std::vector<ModePlan> eModes;
    std::vector<ModePlan> f2Modes;
    FoF2Deciles deciles;
    double rop = 1;
    double txLowGainDbi = 0;  // the antennas' gains at low angles, for the composite method
    double rxLowGainDbi = 0;
};

PathPlan::PathPlan(const PathPlan& plan, const IonosphereSource& source)
    : request_(plan.request_),
      source_(source),
      path_(plan.path_),
      distanceKm_(plan.distanceKm_),
      stepKm_(plan.stepKm_),
      magnetic_(plan.magnetic_),
      compositeHops_(plan.compositeHops_),
      compositeHopKm_(plan.compositeHopKm_),
      compositeElevationRad_(plan.compositeElevationRad_),
      compositeSlantKm_(plan.compositeSlantKm_),
      incidence90Rad_(plan.incidence90Rad_),
      fL_(plan.fL_),
      fBM_(plan.fBM_),
      fBMnoon_(plan.fBMnoon_),
      fBMmin_(plan.fBMmin_),
      compositePoints_(plan.compositePoints_),
      compositeGyroMhz_(plan.compositeGyroMhz_) {}

PathPlan::PathPlan(PathRequest request, const IonosphereSource& source)
    : request_(std::move(request)), source_(source) {
    path_ = makePath(request_.tx, request_.rx, request_.longPath);
    distanceKm_ = std::max(path_.distanceKm, ShortestPathKm);
    int steps = std::max(1, static_cast<int>(std::ceil(distanceKm_ / MagneticStepKm)));
    stepKm_ = distanceKm_ / steps;
    magnetic_.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        magnetic_.push_back(source_.magneticField(pointAlongPath(path_, i * stepKm_)));
    if (distanceKm_ >= 7000) prepareComposite();
}

MagneticFigures PathPlan::magneticAt(double distanceKm) const {
    double s = std::clamp(distanceKm / stepKm_, 0.0, static_cast<double>(magnetic_.size() - 1));
    auto i = std::min(static_cast<std::size_t>(s), magnetic_.size() - 2);
    double t = s - static_cast<double>(i);
    const MagneticFigures& a = magnetic_[i];
    const MagneticFigures& b = magnetic_[i + 1];
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(a.dip100Rad, b.dip100Rad), mix(a.gyro100Mhz, b.gyro100Mhz),
            mix(a.dip300Rad, b.dip300Rad), mix(a.gyro300Mhz, b.gyro300Mhz)};
}

void PathPlan::prepareComposite() {
    const double D = distanceKm_;
    const double hr = CompositeMirrorHeightKm;
    // hops of at most 3000 km for the penetration points of fL
    int nL = static_cast<int>(std::ceil(D / 3000));
    double dL = D / nL;
    double deltaL = elevationAngleRad(dL, hr);
    incidence90Rad_ = incidenceAngleRad(deltaL, PenetrationHeightKm);
    double dh90 = EarthRadiusKm * (Pi / 2 - deltaL - incidence90Rad_);
    // hops of at most 4000 km, one more when that leaves below the minimum elevation
    int nM = static_cast<int>(std::ceil(D / 4000));
    if (elevationAngleRad(D / nM, hr) < MinimumElevationRad) ++nM;
    compositeHops_ = nM;
    compositeHopKm_ = D / nM;
    compositeElevationRad_ = elevationAngleRad(compositeHopKm_, hr);
    compositeSlantKm_ = slantRangeKm(nM, compositeHopKm_, compositeElevationRad_);

    std::vector<LatLon> penetrations;
    for (int i = 0; i < nL; ++i) {
        penetrations.push_back(pointAlongPath(path_, i * dL + dh90));
        penetrations.push_back(pointAlongPath(path_, (i + 1) * dL - dh90));
    }
    std::array<double, 24> sumRootCos{};
    for (int t = 0; t < 24; ++t) {
        const SolarDay day = solarDay(request_.month, t);
        for (const LatLon& p : penetrations) {
            double chi = solarZenithRad(p, day, t);
            if (chi < Pi / 2) sumRootCos[static_cast<std::size_t>(t)] += std::sqrt(std::cos(chi));
        }
    }

    std::array<double, 2> at{compositeHopKm_ / 2, D - compositeHopKm_ / 2};
    double fD = distanceReductionFactor(compositeHopKm_);
    compositeGyroMhz_ = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        compositePoints_[k] = pointAlongPath(path_, at[k]);
        double gyro = magneticAt(at[k]).gyro300Mhz;
        compositeGyroMhz_ += gyro / 2;
        fBMmin_[k] = std::numeric_limits<double>::max();
        for (int t = 0; t < 24; ++t) {
            F2Layer f2 = source_.f2Layer(compositePoints_[k], t);
            double v = compositeBasicMufMhz(f2.foF2Mhz, f2.m3000, gyro, fD);
            fBM_[k][static_cast<std::size_t>(t)] = v;
            fBMmin_[k] = std::min(fBMmin_[k], v);
        }
        // the UTC hour nearest the point's local noon
        double noon = 12 - compositePoints_[k].lonRad * DegreesPerRadian / 15;
        int noonHour = (static_cast<int>(std::lround(noon)) % 24 + 24) % 24;
        fBMnoon_[k] = fBM_[k][static_cast<std::size_t>(noonHour)];
    }
    LatLon midPoint = pointAlongPath(path_, D / 2);
    fL_ = lowerReferenceMhz(sumRootCos, request_.r12, incidence90Rad_, compositeSlantKm_,
                            compositeGyroMhz_, winterAnomalyFactor(midPoint.latRad, request_.month),
                            D);
}

PathPlan::Hour::Hour(const PathPlan& plan, double utcHours)
    : plan_(&plan), state_(std::make_unique<HourState>()) {
    plan.prepareHour(utcHours, *state_, summary_);
}

PathPlan::Hour::~Hour() = default;
PathPlan::Hour::Hour(Hour&&) noexcept = default;
PathPlan::Hour& PathPlan::Hour::operator=(Hour&&) noexcept = default;

FrequencySignal PathPlan::Hour::signal(double frequencyMhz) const {
    return plan_->signalAt(*state_, summary_, frequencyMhz);
}

HourPrediction PathPlan::Hour::predict(std::span<const double> frequenciesMhz) const {
    HourPrediction out = summary_;
    out.frequencies.reserve(frequenciesMhz.size());
    for (double f : frequenciesMhz) out.frequencies.push_back(signal(f));
    return out;
}

PathPlan::Hour PathPlan::hour(double utcHours) const {
    return Hour(*this, utcHours);
}

HourPrediction PathPlan::predict(double utcHours, std::span<const double> frequenciesMhz) const {
    return hour(utcHours).predict(frequenciesMhz);
}

void PathPlan::prepareHour(double utcHours, HourState& s, HourPrediction& out) const {
    const double D = distanceKm_;
    const int month = request_.month;
    out.utcHours = utcHours;
    s.utcHours = utcHours;
    const SolarDay sun = solarDay(month, utcHours);
    const double noonDeclinationRad = solarDay(month, 12).declinationRad;

    auto controlPoint = [&](double distanceKm) {
        ControlPoint cp;
        cp.distanceKm = distanceKm;
        cp.at = pointAlongPath(path_, distanceKm);
        cp.f2 = source_.f2Layer(cp.at, utcHours);
        cp.foEMhz = source_.foEMhz(cp.at, utcHours);
        cp.magnetic = magneticAt(distanceKm);
        return cp;
    };

    const bool modeMethod = D <= 9000;
    const bool composite = D >= 7000;
    s.mid = controlPoint(D / 2);
    double midLocalHours = localMeanHours(s.mid.at.lonRad, utcHours);

    // Table 1b: the points of absorption, gyrofrequency and Lh by distance
    std::vector<const ControlPoint*> lossPoints;
    if (modeMethod) {
        double hrMid = f2MirrorHeightKm(s.mid.f2.m3000);
        s.n0F2 = lowestOrderHops(D, hrMid, MaxF2Hops);
        F2MufFactors midMuf =
            f2MufFactors(s.mid.f2.foF2Mhz, s.mid.f2.m3000, s.mid.foEMhz, s.mid.magnetic.gyro300Mhz);
        s.dmaxKm = std::min(midMuf.dmaxKm, 4000.0);
        s.beyondDmax = D > s.dmaxKm;
        if (D > 2000) {
            s.t1000 = controlPoint(std::min(1000.0, D / 2));
            s.r1000 = controlPoint(std::max(D - 1000.0, D / 2));
        }
        if (s.beyondDmax && s.n0F2 > 0) {
            double halfHop = D / s.n0F2 / 2;
            s.tHalf = controlPoint(halfHop);
            s.rHalf = controlPoint(D - halfHop);
        }
        if (D <= 2000) {
            lossPoints = {&s.mid};
        } else if (!s.beyondDmax) {
            lossPoints = {&s.t1000, &s.mid, &s.r1000};
        } else {
            lossPoints = {&s.t1000, &s.tHalf, &s.mid, &s.rHalf, &s.r1000};
        }

        // deciles of foF2 at mid-path, by its local time
        s.deciles = source_.foF2Deciles(s.mid.at.latRad, midLocalHours);
        bool day = solarZenithRad(s.mid.at, sun, utcHours) < Pi / 2;
        s.rop = operationalMufRatio(seasonAt(month, s.mid.at.latRad), day);

        // F2 modes: basic MUF of each order
        if (s.n0F2 > 0) {
            F2MufFactors tMuf, rMuf;
            if (s.beyondDmax) {
                tMuf = f2MufFactors(s.tHalf.f2.foF2Mhz, s.tHalf.f2.m3000, s.tHalf.foEMhz,
                                    s.tHalf.magnetic.gyro300Mhz);
                rMuf = f2MufFactors(s.rHalf.f2.foF2Mhz, s.rHalf.f2.m3000, s.rHalf.foEMhz,
                                    s.rHalf.magnetic.gyro300Mhz);
            }
            double n0Muf = 0;
            for (int n = s.n0F2; n <= MaxF2Hops; ++n) {
                ModePlan m;
                m.mode = {Layer::F2, n, 0};
                m.hopKm = D / n;
                if (!s.beyondDmax) {
                    m.basicMufMhz = f2MufMhz(midMuf, m.hopKm, s.dmaxKm);
                } else if (n == s.n0F2) {
                    // the lower of the two control points' F2(d)MUF
                    m.basicMufMhz = std::min(f2MufMhz(tMuf, m.hopKm, s.dmaxKm),
                                             f2MufMhz(rMuf, m.hopKm, s.dmaxKm));
                    n0Muf = m.basicMufMhz;
                } else {
                    // higher orders scale the lowest-order MUF by the ratio of their F2(d)MUF,
                    // each control point's own dmax unlimited
                    double d0 = D / s.n0F2;
                    double tRatio =
                        f2MufMhz(tMuf, m.hopKm, tMuf.dmaxKm) / f2MufMhz(tMuf, d0, tMuf.dmaxKm);
                    double rRatio =
                        f2MufMhz(rMuf, m.hopKm, rMuf.dmaxKm) / f2MufMhz(rMuf, d0, rMuf.dmaxKm);
                    m.basicMufMhz = n0Muf * std::min(tRatio, rRatio);
                }
                s.f2Modes.push_back(std::move(m));
            }
        }
        // E modes up to 4000 km
        if (D < 4000) {
            s.n0E = lowestOrderHops(D, EMirrorHeightKm, MaxEHops);
            double foE = D < 2000 ? s.mid.foEMhz : std::min(s.t1000.foEMhz, s.r1000.foEMhz);
            for (int n = std::max(s.n0E, 1); s.n0E > 0 && n <= MaxEHops; ++n) {
                ModePlan m;
                m.mode = {Layer::E, n, 0};
                m.hopKm = D / n;
                m.basicMufMhz = eMufMhz(foE, m.hopKm);
                s.eModes.push_back(std::move(m));
            }
        }

        // F2 mirror height of the field strength: mid-path, or beyond dmax the control point
        // of lowest foF2
        double hrField = hrMid;
        if (s.beyondDmax) {
            const ControlPoint* lowest = lossPoints.front();
            for (const ControlPoint* cp : lossPoints)
                if (cp->f2.foF2Mhz < lowest->f2.foF2Mhz) lowest = cp;
            hrField = f2MirrorHeightKm(lowest->f2.m3000);
        }
        double gyro = 0;
        for (const ControlPoint* cp : lossPoints)
            gyro += std::abs(cp->magnetic.gyro100Mhz * std::sin(cp->magnetic.dip100Rad));
        gyro /= static_cast<double>(lossPoints.size());

        // the geomagnetic latitude of each loss point, for every mode's Lh
        std::array<double, 5> lossGeomagneticLatRad{};
        for (std::size_t i = 0; i < lossPoints.size(); ++i)
            lossGeomagneticLatRad[i] =
                geomagneticLatitudeRad(lossPoints[i]->at.latRad, lossPoints[i]->at.lonRad);

        auto planLosses = [&](ModePlan& m, double heightKm) {
            m.mode.elevationRad = elevationAngleRad(m.hopKm, heightKm);
            m.incidence110Rad = incidenceAngleRad(m.mode.elevationRad, EMirrorHeightKm);
            m.slantKm = slantRangeKm(m.mode.hops, m.hopKm, m.mode.elevationRad);
            m.gyroMhz = gyro;
            double lh = 0;
            for (std::size_t i = 0; i < lossPoints.size(); ++i)
                lh += auroralLossDb(lossGeomagneticLatRad[i], midLocalHours, month,
                                    lossPoints[i]->at.latRad, m.hopKm);
            lh /= static_cast<double>(lossPoints.size());
            m.fixedLossDb = groundReflectionLossDb(m.mode.hops) + lh + ShortPathExcessLossDb;
            // two penetrations of the absorbing layer (at 90 km) in each hop
            double i90 = incidenceAngleRad(m.mode.elevationRad, PenetrationHeightKm);
            double dh90 = EarthRadiusKm * (Pi / 2 - m.mode.elevationRad - i90);
            for (int i = 0; i < m.mode.hops; ++i)
                for (double d : {i * m.hopKm + dh90, (i + 1) * m.hopKm - dh90}) {
                    LatLon p = pointAlongPath(path_, d);
                    MagneticFigures field = magneticAt(d);
                    double pExp = diurnalAbsorptionExponent(field.dip100Rad, p.latRad, month);
                    double ratio =
                        diurnalAbsorptionRatio(solarZenithRad(p, sun, utcHours),
                                               std::abs(p.latRad - noonDeclinationRad), pExp);
                    m.penetrations.push_back({noonAbsorptionFactor(p.latRad, month) * ratio,
                                              source_.foEMhz(p, utcHours)});
                }
        };
        for (ModePlan& m : s.eModes) planLosses(m, EMirrorHeightKm);
        for (ModePlan& m : s.f2Modes) planLosses(m, hrField);

        // the path's MUFs: the largest over the modes
        MufSpread& muf = out.muf;
        double lowestF2Muf = s.f2Modes.empty() ? 0 : s.f2Modes.front().basicMufMhz;
        double lowestEMuf = s.eModes.empty() ? 0 : s.eModes.front().basicMufMhz;
        muf.basicMhz = std::max(lowestF2Muf, lowestEMuf);
        for (const ModePlan& m : s.f2Modes) {
            muf.basicLowerMhz = std::max(muf.basicLowerMhz, m.basicMufMhz * s.deciles.lower);
            muf.basicUpperMhz = std::max(muf.basicUpperMhz, m.basicMufMhz * s.deciles.upper);
            double op = m.basicMufMhz * s.rop;
            muf.operationalMhz = std::max(muf.operationalMhz, op);
            muf.operationalLowerMhz = std::max(muf.operationalLowerMhz, op * s.deciles.lower);
            muf.operationalUpperMhz = std::max(muf.operationalUpperMhz, op * s.deciles.upper);
        }
        for (const ModePlan& m : s.eModes) {
            muf.basicLowerMhz = std::max(muf.basicLowerMhz, m.basicMufMhz * EMufLowerDecile);
            muf.basicUpperMhz = std::max(muf.basicUpperMhz, m.basicMufMhz * EMufUpperDecile);
            muf.operationalMhz = std::max(muf.operationalMhz, m.basicMufMhz);
            muf.operationalLowerMhz =
                std::max(muf.operationalLowerMhz, m.basicMufMhz * EMufLowerDecile);
            muf.operationalUpperMhz =
                std::max(muf.operationalUpperMhz, m.basicMufMhz * EMufUpperDecile);
        }
        if (!s.f2Modes.empty()) out.lowestF2 = s.f2Modes.front().mode;
        if (!s.eModes.empty()) out.lowestE = s.eModes.front().mode;
        out.dmaxKm = s.dmaxKm;
    }

    std::size_t hourIndex =
        static_cast<std::size_t>((static_cast<long>(std::lround(utcHours)) % 24 + 24) % 24);
    if (composite) {
        CompositeFigures& c = out.composite;
        for (std::size_t k = 0; k < 2; ++k)
            c.correction[k] = mufCorrectionFactor(fBM_[k][hourIndex], fBMnoon_[k], fBMmin_[k],
                                                  path_.midBearingRad);
        c.upperReferenceMhz =
            std::min(c.correction[0] * fBM_[0][hourIndex], c.correction[1] * fBM_[1][hourIndex]);
        c.lowerReferenceMhz = fL_[hourIndex];
        c.gyroMhz = compositeGyroMhz_;
        c.freeSpaceDbuV = freeSpaceFieldDbuV(compositeSlantKm_);
        c.focusingDb = focusingGainDb(D);
        c.hops = compositeHops_;
        c.elevationRad = compositeElevationRad_;
        if (!modeMethod) {
            std::size_t lower = fBM_[0][hourIndex] < fBM_[1][hourIndex] ? 0 : 1;
            double localHours = localMeanHours(compositePoints_[lower].lonRad, utcHours);
            FoF2Deciles d = source_.foF2Deciles(compositePoints_[lower].latRad, localHours);
            MufSpread& muf = out.muf;
            muf.basicMhz = fBM_[lower][hourIndex];
            muf.basicLowerMhz = muf.basicMhz * d.lower;
            muf.basicUpperMhz = muf.basicMhz * d.upper;
            muf.operationalMhz = c.upperReferenceMhz;
            muf.operationalLowerMhz = muf.operationalMhz * d.lower;
            muf.operationalUpperMhz = muf.operationalMhz * d.upper;
        }
    }

    const double azimuth = 0;  // antennas face along the path
    if (composite) {
        s.txLowGainDbi = request_.txAntenna.lowAngleGainDbi(azimuth);
        s.rxLowGainDbi = request_.rxAntenna.lowAngleGainDbi(azimuth);
    }
}

FrequencySignal PathPlan::signalAt(const HourState& s, const HourPrediction& out, double f) const {
    const double D = distanceKm_;
    const double r12 = request_.r12;
    const bool modeMethod = D <= 9000;
    const bool composite = D >= 7000;
    const double azimuth = 0;  // antennas face along the path
    // E-layer screening, by frequency, only up to 4000 km
    auto screeningMhz = [&](const ModePlan& m) {
        if (D > 4000) return 0.0;
        auto height = [&](const ControlPoint& cp) {
            return f2ReflectionHeightKm({cp.f2.foF2Mhz, cp.foEMhz, cp.f2.m3000, r12}, f, m.hopKm);
        };
        double hr =
            s.beyondDmax ? (height(s.tHalf) + height(s.mid) + height(s.rHalf)) / 3 : height(s.mid);
        double foE = D <= 2000 ? s.mid.foEMhz : std::max(s.t1000.foEMhz, s.r1000.foEMhz);
        return eScreeningMhz(foE, elevationAngleRad(m.hopKm, hr));
    };

    FrequencySignal sig;
    sig.frequencyMhz = f;
    if (modeMethod) {
        // at most three E and six F2 modes
        std::array<double, MaxEHops + MaxF2Hops> fields{}, powers{};
        std::size_t count = 0;
        sig.modes.reserve(s.eModes.size() + s.f2Modes.size());
        double bestPower = -std::numeric_limits<double>::infinity();
        auto addMode = [&](const ModePlan& m, double lmDb, double screening) {
            double fv = f * std::cos(m.incidence110Rad);
            double at = 0;
            for (const Penetration& p : m.penetrations)
                at += p.weight * penetrationFactor(p.foEMhz > 0 ? fv / p.foEMhz : 10.0);
            at /= static_cast<double>(m.penetrations.size());
            double li = absorptionLossDb(m.mode.hops, r12, at, f, m.gyroMhz, m.incidence110Rad);
            ModeSignal ms;
            ms.mode = m.mode;
            ms.basicMufMhz = m.basicMufMhz;
            ms.screeningMhz = screening;
            ms.lossDb = basicTransmissionLossDb(f, m.slantKm, li + lmDb + m.fixedLossDb);
            double elevationDeg = m.mode.elevationRad * DegreesPerRadian;
            ms.fieldDbuV = modeFieldStrengthDbuV(request_.powerDbkW,
                                                 request_.txAntenna.gainDbi(azimuth, elevationDeg),
                                                 f, ms.lossDb);
            ms.powerDbw =
                powerFromField(ms.fieldDbuV, request_.rxAntenna.gainDbi(azimuth, elevationDeg), f);
            fields[count] = ms.fieldDbuV;
            powers[count] = ms.powerDbw;
            ++count;
            if (ms.powerDbw > bestPower) {
                bestPower = ms.powerDbw;
                sig.dominant = ms.mode;
            }
            sig.modes.push_back(ms);
        };
        // E: the lowest order (hops of at most 2000 km) and the higher orders up to three hops
        for (const ModePlan& m : s.eModes) {
            if (m.mode.hops == s.n0E && m.hopKm > 2000) break;
            addMode(m, eAboveMufLossDb(f, m.basicMufMhz), 0);
        }
        // F2: the lowest order with hops of at most dmax and the higher orders, each unless
        // the E layer screens it
        for (const ModePlan& m : s.f2Modes) {
            if (m.mode.hops == s.n0F2 && m.hopKm > s.dmaxKm) continue;
            double fs = screeningMhz(m);
            if (fs >= f) continue;
            addMode(m, f2AboveMufLossDb(f, m.basicMufMhz, D), fs);
        }
        if (count > 0) {
            sig.hasModeMethod = true;
            sig.modeMethodDbuV = sumDb(std::span<const double>(fields.data(), count));
        }
        if (D <= 7000 && count > 0) {
            sig.hasSignal = true;
            sig.fieldDbuV = sig.modeMethodDbuV;
            sig.powerDbw = sumDb(std::span<const double>(powers.data(), count));
        }
    }
    if (composite) {
        const CompositeFigures& c = out.composite;
        double scale = compositeScale(f, c.upperReferenceMhz, c.lowerReferenceMhz, c.gyroMhz);
        sig.hasComposite = true;
        sig.compositeDbuV = compositeFieldDbuV(c.freeSpaceDbuV, scale, request_.powerDbkW,
                                               s.txLowGainDbi, c.focusingDb);
        sig.fieldDbuV = D < 9000 ? interpolatedFieldDbuV(D, sig.modeMethodDbuV, sig.hasModeMethod,
                                                         sig.compositeDbuV)
                                 : sig.compositeDbuV;
        sig.hasSignal = std::isfinite(sig.fieldDbuV);
        sig.powerDbw = powerFromField(sig.fieldDbuV, s.rxLowGainDbi, f);
        if (!sig.hasModeMethod || D >= 9000) sig.dominant = {Layer::F2, c.hops, c.elevationRad};
    }
    return sig;
}

}  // namespace skyhop::itu
