// Smooth value noise for procedural pictures: deterministic for a seed, so
// every build makes the same files.
#pragma once
#include <cmath>
#include <cstdint>

namespace assets {

class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed) : seed_(seed) {}
    // Noise in 0..1 on a lattice of `cell` pixels.
    float at(float x, float y, float cell) const {
        x /= cell;
        y /= cell;
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
    // Octaves of at(), each at half the cell and half the weight; 0..1.
    float fbm(float x, float y, float cell, int octaves) const {
        float sum = 0, amp = 0.5f, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * at(x, y, cell);
            norm += amp;
            cell /= 2;
            amp /= 2;
        }
        return sum / norm;
    }
    // Noise around a circle: 0..1 for an angle in radians, wrapping smoothly,
    // `bumps` lattice cells per turn.
    float around(float angle, float bumps, int octaves) const {
        const float r = bumps / 6.2831853f;
        return fbm(std::cos(angle) * r + 50.0f, std::sin(angle) * r + 50.0f, 1.0f, octaves);
    }

private:
    float lattice(int x, int y) const {
        uint32_t h = seed_ ^ (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    }
    uint32_t seed_;
};

}  // namespace assets
