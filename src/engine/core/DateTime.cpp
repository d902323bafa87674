/*
 * Turns local calendar time into ticks counted from the start of year 1 and back, and converts
 * between local and UTC ticks by the system's time zone. Parse and the constructor both check
 * their parts through FromParts: for a bad date one returns nothing and the other throws. Year,
 * Month and Day work the date out from the ticks on each call.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

namespace Vorn {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;

std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    // Rejects days that the month lacks, such as 30 February, which pass the check against 31.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + (hour * 3'600 + minute * 60 + second) * TimeSpan::TicksPerSecond);
}

chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// How far the system's zone is ahead of UTC at a moment, in ticks.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    // Each side is cut to whole seconds before the subtraction, so half a second before 1970 gives
    // -1. Dividing the difference would give 0.
    const std::time_t moment = utcTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

/// Takes one of the separators, if any are given, and then a number off the front of the text.
bool TakeNumber(std::string_view& text, std::string_view separators, int& number) {
    // Works on a copy, so a failed attempt leaves the text as it was. Parse relies on this for the
    // parts that may be absent.
    std::string_view rest = text;
    if (!separators.empty()) {
        if (rest.empty() || separators.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) return false;
    text = rest.substr(end - rest.data());
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto time = FromParts(year, month, day, hour, minute, second);
    if (!time) {
        throw std::out_of_range(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!TakeNumber(text, "", year) || !TakeNumber(text, "-/.", month) || !TakeNumber(text, "-/.", day)) return {};
    // The time may be left out, and so may the seconds, but an hour needs its minutes.
    if (TakeNumber(text, " T", hour)) {
        if (!TakeNumber(text, ":", minute)) return {};
        TakeNumber(text, ":", second);
    }
    // Whatever could not be read is still in the text, so "2024-03-05 12:30:" fails on its last
    // colon.
    return text.empty() ? FromParts(year, month, day, hour, minute, second) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
    const int millisecond = static_cast<int>(_ticks % TimeSpan::TicksPerSecond / 10'000);
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},    {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},      {"mm", Minute()}, {"ss", Second()},
                                                       {"fff", millisecond}};
    std::string text;
    while (!pattern.empty()) {
        // Case matters: "MM" is the month and "mm" the minute. A character that starts no field is
        // copied, so 5 March 2024 in "dd.MM.yyyy" gives "05.03.2024".
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        if (field == std::end(fields)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // The field's length is the width to fill with zeros: 7 in "fff" gives "007".
            text += fmt::format("{:0{}}", field->second, field->first.size());
            pattern.remove_prefix(field->first.size());
        }
    }
    return text;
}

// Say the zone goes from 1 to 2 hours ahead at 01:00 UTC. For 01:30 local, the inner round finds 2
// hours and tries 23:30 UTC; the offset there is 1 hour, which gives 00:30.
std::int64_t DateTime::ToUtcTicks() const {
    // The offset belongs to the UTC moment, which is what is sought: a second round settles it near a clock change.
    return _ticks - ZoneOffset(_ticks - ZoneOffset(_ticks));
}

DateTime DateTime::FromUtcTicks(std::int64_t ticks) {
    // Keeps the sum below from overflowing. The spare day at each end lets the offset bring a
    // moment just outside the range back into it.
    ticks = std::clamp(ticks, -TimeSpan::TicksPerDay, MaxTicks + TimeSpan::TicksPerDay);
    return DateTime(ticks + ZoneOffset(ticks));
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) { return FromUtcTicks(UnixEpochTicks + sinceEpoch.Ticks()); }

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

}  // namespace Vorn
