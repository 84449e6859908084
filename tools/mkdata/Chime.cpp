#include "Chime.h"

#include <algorithm>
#include <cmath>

#include "Procedural.h"

namespace mkdata {

namespace {

struct Partial {
    double ratio;      // of the note's frequency
    double amplitude;
    double decay;      // seconds to fall to 1/e
};

// A small bell: a strong fundamental, an octave and two inharmonic partials that
// die away quickly and give the strike its shine.
const Partial kBell[] = {{1.0, 1.0, 0.55}, {2.0, 0.32, 0.30}, {3.01, 0.12, 0.16}, {4.23, 0.06, 0.08}};

struct Note {
    double start;      // seconds
    double frequency;  // Hz
    double gain;
};

// C6, E6, G6: a rising major chord.
const Note kNotes[] = {{0.00, 1046.50, 0.80}, {0.14, 1318.51, 0.70}, {0.28, 1567.98, 0.75}};

}  // namespace

std::vector<int16_t> SynthesiseChime() {
    const double length = 1.6;
    const int count = static_cast<int>(length * kChimeRate);
    std::vector<double> mix(count, 0.0);
    for (const Note& note : kNotes) {
        const int first = static_cast<int>(note.start * kChimeRate);
        for (const Partial& p : kBell) {
            const double f = note.frequency * p.ratio;
            // The envelope falls by the same factor every sample.
            const double fall = Exp(-1.0 / (p.decay * kChimeRate));
            double envelope = note.gain * p.amplitude;
            for (int i = first; i < count; ++i) {
                const double t = static_cast<double>(i - first) / kChimeRate;
                const double attack = t < 0.004 ? t / 0.004 : 1.0;
                const double cycles = f * t;
                mix[i] += attack * envelope * Sine(2 * kPi * (cycles - std::floor(cycles)));
                envelope *= fall;
            }
        }
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    std::vector<int16_t> out(count);
    const double fadeOut = 0.08 * kChimeRate;
    for (int i = 0; i < count; ++i) {
        const double tail = i > count - fadeOut ? (count - i) / fadeOut : 1.0;
        const double v = mix[i] / peak * 0.70 * tail * 32767.0;
        out[i] = static_cast<int16_t>(std::floor(v + 0.5));
    }
    return out;
}

}  // namespace mkdata
