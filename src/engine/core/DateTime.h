#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn {

/// A length of time in ticks of 100 ns. It never overflows: what is longer than four million days is cut to that.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks < -Limit ? -Limit : ticks > Limit ? Limit : ticks) {}

    /// Not a number gives no time.
    static constexpr TimeSpan FromSeconds(double seconds) {
        const double ticks = seconds * TicksPerSecond;
        if (ticks >= Limit) return TimeSpan(Limit);
        if (ticks <= -Limit) return TimeSpan(-Limit);
        return ticks == ticks ? TimeSpan(static_cast<std::int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5)) : TimeSpan();
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3'600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3'600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86'400; }

    // The parts of "days.hours:minutes:seconds", each with the span's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerSecond / 3'600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerSecond / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t Limit = 4'000'000 * TicksPerDay;  // Spans every date, and twice this still fits.

    std::int64_t _ticks = 0;
};

/// A local date and time of day, in ticks of 100 ns since 0001-01-01 00:00. Whatever would lie outside the years 1 to
/// 9999 becomes Min or Max. The present one is Device::Now.
class DateTime {
public:
    /// The minimum date.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    /// Throws std::out_of_range when the calendar or the clock has no such value.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(MaxTicks); }

    /// Reads "2027-01-05", also with "/" or "." between, and then perhaps " 10:00", " 10:00:30" or "T10:00:30".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern.
    std::string Format(std::string_view pattern) const;
    std::string ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

    /// The same moment in UTC, by the system's time zone. East of Greenwich it is negative for the minimum date.
    std::int64_t ToUtcTicks() const;
    static DateTime FromUtcTicks(std::int64_t ticks);
    /// The local time of the moment that long after 1970-01-01 00:00 UTC.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    /// Of the month, from 1.
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day: equal for two times of one calendar date.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t _ticks = 0;
};

}  // namespace Vorn
