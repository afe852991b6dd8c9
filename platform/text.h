// Numbers and text.
#pragma once
#include <string>

namespace platform {

// RandomBetween accepts its bounds in either order and returns a value from the lower bound up to,
// but below, the higher one; SeedRandom with 0 restarts the built-in starting sequence.
float RandomBetween(float a, float b);
void SeedRandom(int seed);
int TruncateToInt(float value);
int TruncateToInt(double value);
float SinDegrees(float degrees);
float CosDegrees(float degrees);
std::string StringFromInt(int value);
std::string StringFromFloat(float value);
std::string ConcatStrings(const std::string& a, const std::string& b);
int CompareStrings(const std::string& a, const std::string& b);
std::string LeftOfString(const std::string& text, int n);
std::string StringFromCharCode(int code);
int FirstCharCode(const std::string& text);

}  // namespace platform
