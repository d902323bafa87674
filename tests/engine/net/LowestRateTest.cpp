#include <cctype>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/net/LowestRate.h"

namespace Vorn {
namespace {

using namespace std::chrono_literals;

/// Bytes that have arrived by a time, in tenths of a second from the start.
struct Arrival {
    int tenth;
    std::size_t received;
};

struct Case {
    const char* what;
    std::vector<Arrival> arrivals;
    int firstBelow;  ///< The tenth at which it is first below, or -1.
};

class LowestRateTest : public testing::TestWithParam<Case> {};

TEST_P(LowestRateTest, IsBelowOnlyWhenAWholeStretchBroughtLessThanItsShare) {
    // 1,000 bytes a second, over two seconds; asked every tenth of a second for five seconds.
    const auto start = LowestRate::Clock::now();
    LowestRate rate(1000, 2s, start);
    int firstBelow = -1;
    std::size_t received = 0;
    auto next = GetParam().arrivals.begin();
    for (int tenth = 1; tenth <= 50 && firstBelow < 0; ++tenth) {
        for (; next != GetParam().arrivals.end() && next->tenth <= tenth; ++next) received = next->received;
        if (rate.IsBelow(received, start + tenth * 100ms)) firstBelow = tenth;
    }
    EXPECT_EQ(firstBelow, GetParam().firstBelow);
}

INSTANTIATE_TEST_SUITE_P(
    , LowestRateTest,
    testing::Values(Case{"silent", {}, 20},
                    Case{"steady", {{10, 1000}, {20, 2000}, {30, 3000}, {40, 4000}, {50, 5000}}, -1},
                    Case{"slow but steady", {{10, 950}, {20, 1950}, {30, 2950}, {40, 3950}}, 20},
                    Case{"a burst, then silence", {{5, 10000}}, 25},
                    Case{"a trickle", {{10, 100}, {20, 200}, {30, 300}, {40, 400}}, 20},
                    Case{"late but quick", {{15, 2500}, {35, 5000}}, -1}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

}  // namespace
}  // namespace Vorn
