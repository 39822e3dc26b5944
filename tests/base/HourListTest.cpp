#include <gtest/gtest.h>

#include <string>

#include "base/HomeClock.h"
#include "base/HourList.h"

namespace skyhop {
namespace {

long long minutesOf(const LocalTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60LL + t.minute;
}

std::string both(const ListedHour& h) {
    return h.utcIso() + " " + h.localDateIso() + " " + h.localTimeText();
}

struct HourListCase {
    HourDay day;
    CivilDate date;
    float homeLongitudeEast;
    const char* first;  // utc, local date and local time of 00:00 and of 23:00
    const char* last;
};

class HourListDay : public testing::TestWithParam<HourListCase> {};

TEST_P(HourListDay, RunsOverTheDayWithBothReadings) {
    const HourListCase& c = GetParam();
    const std::vector<ListedHour> hours = hourList(c.day, c.date, c.homeLongitudeEast);
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(both(hours.front()), c.first);
    EXPECT_EQ(both(hours.back()), c.last);
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const LocalTime& listed = c.day == HourDay::Utc ? hours[i].utc : hours[i].local;
        EXPECT_EQ(listed.hour, static_cast<int>(i));
        EXPECT_EQ(listed.minute, 0);
        EXPECT_TRUE(hours[i].utc.utc);
        EXPECT_FALSE(hours[i].local.utc);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HourListDay,
    testing::Values(
        // 75° W in June: four hours behind, so the UTC day starts on the local evening before.
        HourListCase{HourDay::Utc,
                     {2026, 6, 21},
                     -75,
                     "2026-06-21T00:00Z 2026-06-20 20:00",
                     "2026-06-21T23:00Z 2026-06-21 19:00"},
        HourListCase{HourDay::Local,
                     {2026, 6, 21},
                     -75,
                     "2026-06-21T04:00Z 2026-06-21 00:00",
                     "2026-06-22T03:00Z 2026-06-21 23:00"},
        // East of Greenwich the local day runs into the next one; 139.7° is 9 h 19 min.
        HourListCase{HourDay::Utc,
                     {2026, 12, 21},
                     139.7f,
                     "2026-12-21T00:00Z 2026-12-21 09:19",
                     "2026-12-21T23:00Z 2026-12-22 08:19"},
        HourListCase{HourDay::Local,
                     {2026, 12, 21},
                     139.7f,
                     "2026-12-20T14:41Z 2026-12-21 00:00",
                     "2026-12-21T13:41Z 2026-12-21 23:00"},
        // New Year: the local date is still the old year's.
        HourListCase{HourDay::Utc,
                     {2027, 1, 1},
                     -75,
                     "2027-01-01T00:00Z 2026-12-31 19:00",
                     "2027-01-01T23:00Z 2027-01-01 18:00"},
        // The summer hour starts with April at home: the last UTC hour of March reads 00:00 of
        // 1 April, an hour past standard time.
        HourListCase{HourDay::Utc,
                     {2026, 3, 31},
                     0,
                     "2026-03-31T00:00Z 2026-03-31 00:00",
                     "2026-03-31T23:00Z 2026-04-01 00:00"}));

TEST(HourList, UtcHoursReadBackFromTheHomeClock) {
    // The model derives Greenwich time from the local reading by the summer hour of its month:
    // every listed UTC hour comes back from its local one, but for the hour after 23:00 standard
    // time on 31 October, which has no summer reading of its own (HomeClock) and so carries the
    // hour the engines are to run past it.
    for (const float lon : {-179.9f, -75.0f, -0.4f, 0.0f, 33.3f, 139.7f, 180.0f}) {
        int leads = 0;
        for (const CivilDate date :
             {CivilDate{2026, 1, 1}, CivilDate{2026, 3, 31}, CivilDate{2026, 7, 15},
              CivilDate{2026, 10, 31}, CivilDate{2026, 11, 1}, CivilDate{2026, 12, 31}}) {
            for (const ListedHour& h : hourList(HourDay::Utc, date, lon)) {
                EXPECT_EQ(minutesOf(utcFromHomeClock(h.local, lon)) + h.engineLeadMinutes,
                          minutesOf(h.utc))
                    << lon << " " << h.utcIso();
                if (h.engineLeadMinutes != 0) {
                    ++leads;
                    EXPECT_EQ(h.engineLeadMinutes, 60);
                    EXPECT_EQ(h.local.month * 100 + h.local.day, 1031) << h.utcIso();
                    EXPECT_EQ(h.local.hour, 23) << h.utcIso();  // the last standard hour of October
                }
            }
        }
        EXPECT_EQ(leads, 1) << lon;  // one such hour a year
    }
    for (const ListedHour& h : hourList(HourDay::Local, {2026, 10, 31}, -75))
        EXPECT_EQ(h.engineLeadMinutes, 0);
}

TEST(HourList, DayOfClockIsTheUtcOrTheHomeDate) {
    LocalTime now;
    now.year = 2026, now.month = 12, now.day = 31, now.hour = 23, now.minute = 30;
    now.utc = true;
    const CivilDate utc = dayOfClock(HourDay::Utc, now, 139.7f);
    const CivilDate home = dayOfClock(HourDay::Local, now, 139.7f);
    EXPECT_EQ(utc.year * 10000 + utc.month * 100 + utc.day, 20261231);
    EXPECT_EQ(home.year * 10000 + home.month * 100 + home.day, 20270101);
}

}  // namespace
}  // namespace skyhop
