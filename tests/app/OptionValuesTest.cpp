// The command-line value parsers: whole texts only, real dates, times within the day, positions
// on the globe.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "options/OptionValues.h"
#include "options/TimeOptions.h"

namespace skyhop {
namespace {

TEST(OptionValues, DatesOfBothFormsWithARealDay) {
    struct Case {
        const char* text;
        int year, month, day;
        const char* dateText;
    };
    for (const Case& c :
         {Case{"06-21", 0, 6, 21, "06-21"}, Case{"2026-06-21", 2026, 6, 21, "06-21-2026"},
          Case{"02-29", 0, 2, 29, "02-29"}, Case{"2024-02-29", 2024, 2, 29, "02-29-2024"},
          Case{"12-31", 0, 12, 31, "12-31"}, Case{"0001-01-01", 1, 1, 1, "01-01-0001"}}) {
        const Parsed<OptionDate> date = parseOptionDate(c.text);
        ASSERT_TRUE(date) << c.text << ": " << date.error;
        EXPECT_EQ(date.value->year, c.year) << c.text;
        EXPECT_EQ(date.value->month, c.month) << c.text;
        EXPECT_EQ(date.value->day, c.day) << c.text;
        EXPECT_EQ(date.value->dateText(), c.dateText);
    }
    for (const char* text : {"", "6-21", "06-1", "2026-6-21", "13-01", "00-10", "06-00", "06-31",
                             "02-30", "2025-02-29", "2100-02-29", "0000-01-01", "06/21", "06-21 ",
                             " 06-21", "+6-21", "06-2a", "2026-06-21x", "06-21-2026"}) {
        const Parsed<OptionDate> date = parseOptionDate(text);
        EXPECT_FALSE(date) << "'" << text << "'";
        EXPECT_NE(date.error.find(std::string("'") + text + "'"), std::string::npos) << date.error;
        EXPECT_NE(date.error.find("MM-DD or YYYY-MM-DD"), std::string::npos) << date.error;
    }
}

TEST(OptionValues, TimesWithinTheDay) {
    for (const char* text : {"00:00", "14:00", "23:59", "09:05"}) {
        const Parsed<OptionTime> time = parseOptionTime(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(time.value->timeText(), text);
    }
    for (const char* text : {"", "1400", "1E39", "12:1E39", "24:00", "23:60", "1:30", "01:3",
                             "-1:00", "12:00:00", "12.30", "12:3a", " 12:00"}) {
        const Parsed<OptionTime> time = parseOptionTime(text);
        EXPECT_FALSE(time) << "'" << text << "'";
        EXPECT_NE(time.error.find("HH:MM"), std::string::npos) << time.error;
    }
}

TEST(OptionValues, PositionsOnTheGlobe) {
    struct Case {
        const char* text;
        float lat, lonWest;
    };
    for (const Case& c :
         {Case{"51.5,0", 51.5f, 0}, Case{"-33.9,-151.2", -33.9f, -151.2f}, Case{"90,180", 90, 180},
          Case{"-90,-180", -90, -180}, Case{" 51.5 , 0.1 ", 51.5f, 0.1f}, Case{"+10,.5", 10, 0.5f},
          Case{"10.,5", 10, 5}}) {
        const Parsed<OptionPosition> p = parseOptionPosition(c.text);
        ASSERT_TRUE(p) << c.text << ": " << p.error;
        EXPECT_EQ(p.value->latitude, c.lat) << c.text;
        EXPECT_EQ(p.value->longitudeWest, c.lonWest) << c.text;
    }
    for (const char* text :
         {"", "51.5", "95,0", "-90.1,0", "20,10000", "20,180.01", "20,1e3", "nan,0", "inf,0",
          "51.5,0,1", "51.5;0", ",", "51.5,", ".,0", "1-2,3", "0x10,0", "51,5 0"}) {
        const Parsed<OptionPosition> p = parseOptionPosition(text);
        EXPECT_FALSE(p) << "'" << text << "'";
        EXPECT_NE(p.error.find("LAT,LON"), std::string::npos) << p.error;
    }
}

// Hams write UTC as 1900, 1900Z or 19:00Z as often as 19:00.
TEST(OptionValues, UtcTakesTheFormsHamsWrite) {
    for (const char* text : {"19:00", "1900", "1900Z", "19:00Z", "19:00z", "1900z"}) {
        const Parsed<OptionTime> t = parseOptionUtc(text);
        ASSERT_TRUE(t) << text << ": " << t.error;
        EXPECT_EQ(t.value->hour, 19) << text;
        EXPECT_EQ(t.value->minute, 0) << text;
    }
    EXPECT_EQ(parseOptionUtc("0000Z").value->hour, 0);
    for (const char* text : {"", "Z", "2400", "1960Z", "190Z", "19000", "19:00ZZ", "19Z00",
                             "1900 Z", "19:0Z", "Z1900", "+1900"}) {
        const Parsed<OptionTime> t = parseOptionUtc(text);
        EXPECT_FALSE(t) << text;
        EXPECT_NE(t.error.find("HHMMZ"), std::string::npos) << t.error;
    }
}

TEST(OptionValues, ErrorsQuoteUnprintableBytesReadably) {
    const Parsed<OptionTime> time = parseOptionTime(std::string("1\n:\xff", 4));
    ASSERT_FALSE(time);
    EXPECT_EQ(time.error.find('\n'), std::string::npos);
    EXPECT_NE(time.error.find("'1\\x0a:\\xff'"), std::string::npos) << time.error;
}

// --utc: the UTC date and time give the home's local date and time, by the summer-hour rule.
TEST(TimeOptions, UtcGivesTheHomesLocalDateAndTime) {
    LocalTime now;
    now.year = 2026, now.month = 12, now.day = 22, now.hour = 9, now.minute = 41;
    now.utc = true;
    struct Case {
        TimeOptions options;
        float homeLongitudeEast;
        const char* date;
        const char* time;
    };
    const OptionDate june{0, 6, 21}, newYear{2027, 1, 1};
    for (const Case& c : {Case{{june, {}, OptionTime{16, 0}}, -75, "06-21-2026", "12:00"},
                          Case{{newYear, {}, OptionTime{2, 30}}, -75, "12-31-2026", "21:30"},
                          Case{{{}, {}, OptionTime{23, 30}}, 139.75f, "12-23-2026", "08:49"},
                          Case{{june, OptionTime{7, 15}, {}}, -75, "06-21", "07:15"},
                          // What is not given is the home clock's: 09:41Z at 75° W.
                          Case{{june, {}, {}}, -75, "06-21", "04:41:00"},
                          Case{{{}, OptionTime{7, 15}, {}}, -75, "12-22-2026", "07:15"},
                          Case{{{}, {}, {}}, -75, "12-22-2026", "04:41:00"}}) {
        const SelectedDateTime texts = selectedTexts(c.options, now, c.homeLongitudeEast);
        EXPECT_EQ(texts.dateText, c.date);
        EXPECT_EQ(texts.timeText, c.time);
    }
}

// The day of --hours: the UTC date given (a year of its own or the clock's), or the clock's; a
// yearless 29 February is refused for a UTC day of a common year, as no such day exists.
TEST(TimeOptions, DayHoursRunOverTheDateGivenOrTheClocks) {
    LocalTime now;
    now.year = 2026, now.month = 12, now.day = 31, now.hour = 23, now.minute = 30;
    now.utc = true;
    struct Case {
        std::optional<OptionDate> date;
        HourDay day;
        int clockYear;
        const char* first;  // the first hour's utcIso and local date, or the error
    };
    for (const Case& c : {
             Case{OptionDate{0, 6, 21}, HourDay::Utc, 2026, "2026-06-21T00:00Z 2026-06-20"},
             Case{OptionDate{2027, 1, 1}, HourDay::Utc, 2026, "2027-01-01T00:00Z 2026-12-31"},
             Case{std::nullopt, HourDay::Utc, 2026, "2026-12-31T00:00Z 2026-12-30"},
             // 23:30Z on 31 December is 19:30 at 75° W: the home's date is still the 31st.
             Case{std::nullopt, HourDay::Local, 2026, "2026-12-31T05:00Z 2026-12-31"},
             Case{OptionDate{0, 2, 29}, HourDay::Utc, 2026,
                  "02-29: 2026 has no 29 February; give the year, YYYY-02-29"},
             Case{OptionDate{0, 2, 29}, HourDay::Utc, 2028, "2028-02-29T00:00Z 2028-02-28"},
             Case{OptionDate{0, 2, 29}, HourDay::Local, 2026, "2026-03-01T05:00Z 2026-02-29"},
         }) {
        LocalTime clock = now;
        clock.year = c.clockYear;
        const std::string error = dayHoursError(c.date, c.day, clock);
        if (!error.empty()) {
            EXPECT_EQ(error, c.first);
            continue;
        }
        const std::vector<ListedHour> hours = dayHours(c.date, c.day, clock, -75);
        ASSERT_EQ(hours.size(), 24u);
        EXPECT_EQ(hours.front().utcIso() + " " + hours.front().localDateIso(), c.first);
    }
}

}  // namespace
}  // namespace skyhop
