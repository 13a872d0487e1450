#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// Sound synthesis for the game's effects: mono float samples at one rate,
// written out as 16-bit PCM WAV.
namespace synth {

constexpr int kRate = 44100;
using Samples = std::vector<float>;

// A small generator of our own rather than <random>: its sequence does not
// depend on the standard library, so the same seed gives the same files
// on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : FState(seed ? seed : 1) {}
  double Uniform();                       // [0, 1)
  double Range(double low, double high);  // [low, high)
  double Noise() { return 2.0 * Uniform() - 1.0; }

 private:
  std::uint64_t FState;
};

inline int Frames(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
inline double Time(int frame) { return static_cast<double>(frame) / kRate; }

// Adds source into target starting at the given time, growing target as needed.
void MixAt(Samples& target, const Samples& source, double at, double gain = 1.0);

// A decaying sine, the basic ring of a struck object.
Samples DampedSine(double freq, double decaySeconds, double lengthSeconds, double phase = 0.0);

// A small room: a few comb and all-pass filters, blended in at `wet`.
void Reverb(Samples& samples, double wet, double roomScale = 1.0);

void HighPass(Samples& samples, double cutoffHz);
void LowPass(Samples& samples, double cutoffHz);

// Scales the loudest sample to the given level in dB below full scale.
void NormalizePeak(Samples& samples, double peakDb);

// Short fades at both ends so that no clip starts or stops with a click.
void FadeEdges(Samples& samples, double inSeconds, double outSeconds);

bool WriteWav(const QString& path, const Samples& samples);

}  // namespace synth
