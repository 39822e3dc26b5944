#include "app/HoursCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "core/BandTable.h"
#include "data/Lookup.h"
#include "frontend/MachineClock.h"
#include "options/BadArgument.h"
#include "options/TimeOptions.h"
#include "pictures/HoursChart.h"
#include "propagation/SMeter.h"
#include "service/ClassicEngine.h"
#include "service/Engines.h"
#include "service/GmtText.h"
#include "service/PredictionJson.h"
#include "service/Station.h"
#include "surface/Format.h"

namespace skyhop {

namespace {

std::string shortest(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

std::string bandHeading(int i) {
    return formatNumberField(BandTable[i].frequencyMHz, 2, 1, true);
}

}  // namespace

std::string hoursTable(const std::vector<HourOfDay>& hours, const std::string& call) {
    std::string table = call.empty() ? std::string() : "Station " + call + "\n";
    std::vector<ListedHour> listed;
    listed.reserve(hours.size());
    for (const HourOfDay& h : hours) listed.push_back(h.hour);
    const bool utcDay = !hours.empty() && hours.front().hour.day == HourDay::Utc;
    if (utcDay) table += utcDayLine(listed) + '\n';
    table += utcDay ? "UTC    Local  Hops   ELEV  Fmuf F.LUF E.CUTOFF"
                    : "Local  GMT   Hops   ELEV  Fmuf F.LUF E.CUTOFF";
    for (int i = 0; i < kBandCount; ++i) table.append("  ").append(bandHeading(i)).append(" ");
    table.pop_back();
    table += '\n';
    for (const HourOfDay& h : hours) {
        const ClassicDetail& o = classicDetail(h.prediction);
        if (utcDay) {
            table.append(h.hour.utcLabel()).append(" ").append(h.timeText).append("  ");
        } else {
            table.append(h.timeText).append("  ").append(gmtText(o.results.GMT)).append(" ");
        }
        table += formatNumberField(static_cast<float>(o.hops), 3, 0, false) + "  ";
        table += formatNumberField(o.results.ELEV, 3, 1, true) + " ";
        table += formatNumberField(o.Fmuf, 3, 1, true) + " ";
        table += formatNumberField(o.F_LUF, 3, 1, true) + "    ";
        table += formatNumberField(o.E_CUTOFF, 3, 1, true) + " ";
        for (const FrequencyResult& f : h.prediction.frequencies) {
            const float PR = f.receivedPowerDb;
            const bool open = f.usable;
            const std::string cell =
                PR >= kLowestShownPrDb ? formatNumberField(PR, 5, 0, false) : "<-100";
            table.append(" ").append(cell).append(open ? "*" : " ");
        }
        table.erase(table.find_last_not_of(' ') + 1);
        table += '\n';
    }
    table +=
        "PR in dB per band (MHz), <-100 below -100; * open: PR > -20, f > 0.8 x F.LUF, f < 1.2 x "
        "Fmuf\n";
    return table;
}

std::string hoursCsv(const std::vector<HourOfDay>& hours) {
    std::string csv = "utc,localDate,localTime,hops,ELEV,Fmuf,F.LUF,E.CUTOFF";
    for (int i = 0; i < kBandCount; ++i) {
        const std::string f = shortest(BandTable[i].frequencyMHz);
        csv.append(",PR_").append(f).append(",open_").append(f);
    }
    csv += '\n';
    for (const HourOfDay& h : hours) {
        const ClassicDetail& o = classicDetail(h.prediction);
        csv.append(predictionUtcIso(h.prediction, h.hour.local.year))
            .append(",")
            .append(h.hour.localDateIso())
            .append(",")
            .append(h.timeText)
            .append(",")
            .append(std::to_string(o.hops));
        for (float value : {o.results.ELEV, o.Fmuf, o.F_LUF, o.E_CUTOFF})
            csv.append(",").append(shortest(value));
        for (const FrequencyResult& f : h.prediction.frequencies) {
            const float PR = f.receivedPowerDb;
            const bool open = f.usable;
            csv.append(",").append(shortest(PR)).append(open ? ",1" : ",0");
        }
        csv += '\n';
    }
    return csv;
}

int runHours(const HoursRequest& request) {
    const Station station = readStation(AtlasPart::Without, request.home);
    const LocalTime clock = machineUtc();
    if (const std::string error = dayHoursError(request.date, request.day, clock); !error.empty())
        throw BadArgument{"--date " + error};
    const std::vector<ListedHour> listed =
        dayHours(request.date, request.day, clock, station.defaults.homeLongitude);
    const LocalTime& day = listed.front().listed();
    const SunspotUsed sunspots =
        chooseSunspots(request.ssn, station.defaults.sunspotNumber, day.year, day.month);
    CandidateList candidates;
    fillDxSlot(candidates, request.dx);  // a named DX's label is the chart's title
    const DxStation& dx = candidates.slot(1);
    const std::vector<HourOfDay> hours =
        predictDay(station, classicEngine(), {dx.latitude, dx.longitude},
                   request.longPath ? PathMode::Long : PathMode::Short, listed, sunspots.ssn);
    if (!request.chartPath.empty()) {
        writeHoursChart(hours, dx.label, request.chartPath);
    }
    switch (request.format) {
        case HoursFormat::Table:
            std::cout << hoursTable(hours, request.call) << sunspotsLine(sunspots) << '\n';
            break;
        case HoursFormat::Csv:
            std::cout << hoursCsv(hours);
            break;
        case HoursFormat::Json: {
            FloatJson j = hoursJson(hours, sunspots.source, request.dx.named);
            if (!request.call.empty())
                for (FloatJson& hour : j["hours"]) hour["home"]["call"] = request.call;
            std::cout << j.dump(2) << '\n';
            break;
        }
    }
    return 0;
}

}  // namespace skyhop
