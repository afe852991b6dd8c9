// Numbers and text: the random number generator, conversions, degree-based
// sine and cosine, and small string helpers.
#include "platform/text.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

// Park-Miller minimal standard generator with multiplier 48271.
constexpr std::int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::int64_t kMultiplier = 48271;
constexpr std::int64_t kStartState = 0x1234;

std::int64_t g_state = kStartState;

std::int64_t NextState() {
    g_state = (g_state * kMultiplier) % kModulus;
    return g_state;
}

int Truncate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return INT_MAX;
    if (v <= -2147483649.0) return INT_MIN;
    return static_cast<int>(v);
}

// The angle's place in one turn, [0, 360), found exactly.
double Turn(float degrees) {
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < 0) d += 360.0;
    return d;
}

constexpr double kPi = 3.14159265358979323846;

}  // namespace

float RandomBetween(float a, float b) {
    float lo = std::fmin(a, b);
    float hi = std::fmax(a, b);
    // (state - 1) runs over 0 .. 2^31 - 3, so u lies in [0, 1).
    double u = static_cast<double>(NextState() - 1) / static_cast<double>(kModulus - 1);
    float r = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * u);
    if (r >= hi && hi > lo) r = std::nextafter(hi, lo);  // rounding never reaches the top
    if (r < lo) r = lo;
    return r;
}

void SeedRandom(int seed) {
    std::int64_t s = static_cast<std::int64_t>(seed) % kModulus;
    if (s < 0) s += kModulus;
    // 0 would keep the generator at 0 for ever.
    g_state = (s == 0) ? kStartState : s;
}

int TruncateToInt(float value) { return Truncate(value); }
int TruncateToInt(double value) { return Truncate(value); }

float SinDegrees(float degrees) {
    double d = Turn(degrees);
    if (d == 0.0 || d == 180.0) return 0.0f;
    if (d == 90.0) return 1.0f;
    if (d == 270.0) return -1.0f;
    return static_cast<float>(std::sin(d * kPi / 180.0));
}

float CosDegrees(float degrees) {
    double d = Turn(degrees);
    if (d == 90.0 || d == 270.0) return 0.0f;
    if (d == 0.0) return 1.0f;
    if (d == 180.0) return -1.0f;
    return static_cast<float>(std::cos(d * kPi / 180.0));
}

std::string StringFromInt(int value) { return std::to_string(value); }

// Nine significant digits with the decimal point and trailing zeros kept:
// 1.0 gives "1.00000000", 0.1 gives "0.100000001".
std::string StringFromFloat(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
    return buf;
}

std::string ConcatStrings(const std::string& a, const std::string& b) { return a + b; }

int CompareStrings(const std::string& a, const std::string& b) {
    int c = a.compare(b);
    return (c > 0) - (c < 0);
}

std::string LeftOfString(const std::string& text, int n) {
    if (n <= 0) return {};
    return text.substr(0, static_cast<std::size_t>(n));
}

// One 8-bit character; codes outside 0..255 give the empty text.
std::string StringFromCharCode(int code) {
    if (code < 0 || code > 255) return {};
    return std::string(1, static_cast<char>(code));
}

// The code (0..255) of the first character; -1 for the empty text.
int FirstCharCode(const std::string& text) {
    if (text.empty()) return -1;
    return static_cast<unsigned char>(text[0]);
}

}  // namespace platform
