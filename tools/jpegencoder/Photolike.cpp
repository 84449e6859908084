#include "Photolike.h"

#include <algorithm>
#include <cmath>

namespace jpegencoder {

namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t layer) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ layer * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// -1 .. 1 at a lattice point.
float Lattice(int x, int y, std::uint32_t layer) {
    return static_cast<float>(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), layer) >> 8) *
               (2.0f / 16777216.0f) -
           1.0f;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Adds amplitude x value noise of the given cell size along row y into out.
void AddNoiseRow(std::vector<float>& out, int y, float cell, float amplitude, std::uint32_t layer) {
    const float fy = static_cast<float>(y) / cell;
    const int iy = static_cast<int>(std::floor(fy));
    const float ty = Smooth(fy - static_cast<float>(iy));
    const int width = static_cast<int>(out.size());
    const int cells = static_cast<int>(static_cast<float>(width) / cell) + 2;
    // The row of the lattice between the two lattice rows, once per lattice column.
    std::vector<float> column(static_cast<size_t>(cells) + 1);
    for (int i = 0; i <= cells; ++i) {
        const float a = Lattice(i, iy, layer), b = Lattice(i, iy + 1, layer);
        column[i] = a + (b - a) * ty;
    }
    for (int x = 0; x < width; ++x) {
        const float fx = static_cast<float>(x) / cell;
        const int ix = static_cast<int>(fx);
        const float tx = Smooth(fx - static_cast<float>(ix));
        out[x] += amplitude * (column[ix] + (column[ix + 1] - column[ix]) * tx);
    }
}

// A hard edge: +amplitude where low-frequency noise is above the level, -amplitude
// below, with a transition one or two pixels wide, as an object's outline.
void AddEdgeRow(std::vector<float>& out, int y, float cell, float amplitude, std::uint32_t layer) {
    std::vector<float> field(out.size(), 0.0f);
    AddNoiseRow(field, y, cell, 1.0f, layer);
    AddNoiseRow(field, y, cell / 3.0f, 0.35f, layer + 1);
    for (size_t x = 0; x < out.size(); ++x) out[x] += amplitude * std::clamp(field[x] * 40.0f, -1.0f, 1.0f);
}

unsigned char Byte(float v) { return static_cast<unsigned char>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

}  // namespace

PhotoLikeRows::PhotoLikeRows(int width, int height, std::uint32_t seed)
    : width_(width), height_(height), seed_(seed * 64),
      row_(static_cast<size_t>(width) * 3),
      luma_(width),
      chroma1_(width),
      chroma2_(width),
      texture_(width),
      mask_(width) {}

const unsigned char* PhotoLikeRows::Row(int y) {
    // Scales follow the picture's size, so that a smaller picture looks like the
    // same scene taken with fewer pixels.
    const float scale = static_cast<float>(std::max(width_, height_)) / 4000.0f;
    std::fill(luma_.begin(), luma_.end(), 118.0f);
    std::fill(chroma1_.begin(), chroma1_.end(), 0.0f);
    std::fill(chroma2_.begin(), chroma2_.end(), 0.0f);
    AddEdgeRow(luma_, y, 900.0f * scale, 34.0f, seed_ + 1);
    AddEdgeRow(luma_, y, 260.0f * scale, 20.0f, seed_ + 3);
    AddEdgeRow(luma_, y, 70.0f * scale, 12.0f, seed_ + 5);
    // Detail at every scale; its strength falls off slower than the size, as in
    // foliage, stone or fabric.
    std::uint32_t layer = seed_ + 10;
    for (float cell = 1200.0f * scale, amplitude = 40.0f; cell >= 1.5f; cell /= 2.0f, amplitude *= 0.66f)
        AddNoiseRow(luma_, y, cell, amplitude, layer++);
    // Fine texture (leaves, grass, gravel) over part of the scene; the rest stays
    // as smooth as sky or skin.
    std::fill(texture_.begin(), texture_.end(), 0.0f);
    std::fill(mask_.begin(), mask_.end(), 0.5f);
    AddNoiseRow(mask_, y, 500.0f * scale, 1.6f, layer++);
    for (float cell = 16.0f * scale; cell >= 1.5f; cell /= 2.0f) AddNoiseRow(texture_, y, cell, 40.0f, layer++);
    for (int x = 0; x < width_; ++x) luma_[x] += std::clamp(mask_[x], 0.0f, 1.0f) * texture_[x];
    for (float cell = 1500.0f * scale, amplitude = 22.0f; cell >= 12.0f; cell /= 2.0f, amplitude *= 0.6f) {
        AddNoiseRow(chroma1_, y, cell, amplitude, layer++);
        AddNoiseRow(chroma2_, y, cell, amplitude, layer++);
    }
    unsigned char* out = row_.data();
    for (int x = 0; x < width_; ++x) {
        const std::uint32_t g = Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed_ + 63);
        const float grain = (static_cast<float>(g & 7) - 3.5f) * 3.5f;
        const float l = luma_[x] + grain, cb = chroma1_[x] - 6.0f, cr = chroma2_[x] + 8.0f;
        out[3 * x] = Byte(l + 1.402f * cr);
        out[3 * x + 1] = Byte(l - 0.344f * cb - 0.714f * cr);
        out[3 * x + 2] = Byte(l + 1.772f * cb);
    }
    return out;
}

}  // namespace jpegencoder
