// Settings files whose pad calibration holds zeros, as a file cut short and
// read as 0, or a reading such as -0.99 stored truncated, leaves it. With no
// pad connected, whose axes read 0.0, none of them may move anything.
#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace brindle_test {

struct ZeroCalibration {
    std::string name;
    std::vector<int> fields;  // the 18 integers of the settings file
};

inline std::vector<ZeroCalibration> zero_calibrations() {
    std::vector<ZeroCalibration> out;
    auto with_zeros = [](std::vector<int> indexes) {
        std::vector<int> f = ArcadeHarness::settings_fields();
        for (int i : indexes) f[static_cast<std::size_t>(i)] = 0;
        return f;
    };
    out.push_back({"every calibration 0", with_zeros({8, 9, 10, 11, 12, 13, 14, 15})});
    out.push_back({"left and up 0", with_zeros({8, 10, 12, 14})});
    out.push_back({"right and down 0", with_zeros({9, 11, 13, 15})});
    return out;
}

}  // namespace brindle_test
