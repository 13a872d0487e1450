#include "Sounds.h"

#include <algorithm>
#include <cmath>

using synth::DampedSine;
using synth::Frames;
using synth::MixAt;
using synth::Rng;
using synth::Samples;
using synth::Time;

namespace sounds {
namespace {

// A die striking something: a burst of bright noise and the short ring of
// the die's own body. On the table a dull knock of the wood joins in.
Samples Impact(Rng& rng, double strength, bool onTable) {
  Samples hit(static_cast<size_t>(Frames(0.06)), 0.0f);
  const double noiseDecay = rng.Range(0.0008, 0.0018);
  for (size_t i = 0; i < hit.size(); ++i)
    hit[i] = static_cast<float>(rng.Noise() * std::exp(-Time(static_cast<int>(i)) / noiseDecay));
  synth::HighPass(hit, 1800.0);
  const int modes = 3;
  for (int m = 0; m < modes; ++m) {
    const Samples ring = DampedSine(rng.Range(2400.0, 7200.0), rng.Range(0.004, 0.012), 0.06, rng.Range(0.0, 2 * M_PI));
    MixAt(hit, ring, 0.0, rng.Range(0.25, 0.5));
  }
  if (onTable) {
    const Samples knock = DampedSine(rng.Range(170.0, 280.0), 0.018, 0.06);
    MixAt(hit, knock, 0.0, 0.9);
    const Samples body = DampedSine(rng.Range(650.0, 900.0), 0.008, 0.06);
    MixAt(hit, body, 0.0, 0.35);
  }
  for (float& s : hit) s = static_cast<float>(s * strength);
  return hit;
}

// An ADSR-like envelope value at time t of a note that lasts `length`.
double NoteEnvelope(double t, double length, double attack, double release) {
  if (t < 0.0) return 0.0;
  double level = t < attack ? t / attack : 1.0 - 0.2 * std::min(1.0, (t - attack) / 0.08);
  if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
  return level;
}

// A brass-like voice: a stack of harmonics that grows brighter as the note
// swells, a little scoop up to pitch at the start and a late vibrato.
Samples BrassNote(double freq, double length, double release, double detuneCents) {
  Samples out(static_cast<size_t>(Frames(length + release)), 0.0f);
  const double tuned = freq * std::pow(2.0, detuneCents / 1200.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(static_cast<int>(i));
    const double env = NoteEnvelope(t, length, 0.03, release);
    const double scoop = 1.0 - 0.015 * std::exp(-t / 0.025);
    const double vibrato = 1.0 + 0.004 * std::min(1.0, std::max(0.0, t - 0.25) / 0.3) * std::sin(2 * M_PI * 5.3 * t);
    phase += 2 * M_PI * tuned * scoop * vibrato / synth::kRate;
    double sample = 0.0;
    const double brightness = 0.35 + 0.45 * env;
    for (int n = 1; n <= 14; ++n) {
      if (tuned * n > 16000.0) break;
      sample += std::pow(brightness, n - 1) / n * std::sin(n * phase);
    }
    out[i] = static_cast<float>(env * sample);
  }
  return out;
}

// A timpani stroke: a low ring that sinks a little in pitch, with a soft thump.
Samples Timpani(Rng& rng, double freq) {
  Samples out(static_cast<size_t>(Frames(1.2)), 0.0f);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(static_cast<int>(i));
    phase += 2 * M_PI * freq * (1.0 + 0.06 * std::exp(-t / 0.05)) / synth::kRate;
    const double tone = std::sin(phase) + 0.35 * std::sin(1.5 * phase) + 0.2 * std::sin(1.99 * phase);
    out[i] = static_cast<float>(std::exp(-t / 0.35) * tone + rng.Noise() * 0.6 * std::exp(-t / 0.01));
  }
  synth::LowPass(out, 1800.0);
  return out;
}

// A cymbal swell: bright noise that blooms and fades.
Samples Cymbal(Rng& rng, double length) {
  Samples out(static_cast<size_t>(Frames(length)), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(static_cast<int>(i));
    out[i] = static_cast<float>(rng.Noise() * std::min(1.0, t / 0.01) * std::exp(-t / 0.45));
  }
  synth::HighPass(out, 5000.0);
  return out;
}

}  // namespace

Samples DiceRattle(int dice, std::uint64_t seed) {
  Rng rng(seed);
  Samples out;
  // Shaken in the hand: the dice clack against each other, more often the more there are.
  const double shakeEnd = dice >= 3 ? 0.24 : 0.14;
  const int clacks = dice >= 3 ? 4 * dice : 2 * dice + 1;
  for (int i = 0; i < clacks; ++i) {
    const double at = shakeEnd * (i + rng.Range(0.0, 0.8)) / clacks;
    MixAt(out, Impact(rng, rng.Range(0.15, 0.4), false), at);
  }
  // Thrown: each die lands, bounces a few times lower and quicker, then rolls to a stop.
  for (int d = 0; d < dice; ++d) {
    double at = shakeEnd + 0.03 + rng.Range(0.0, 0.09);
    double strength = rng.Range(0.8, 1.0);
    double gap = rng.Range(0.075, 0.1);
    const int bounces = 3 + static_cast<int>(rng.Range(0.0, 2.0));
    for (int b = 0; b < bounces; ++b) {
      MixAt(out, Impact(rng, strength, true), at);
      at += gap;
      gap *= rng.Range(0.55, 0.7);
      strength *= rng.Range(0.45, 0.6);
    }
    for (int r = 0; r < 3; ++r) {
      MixAt(out, Impact(rng, strength * rng.Range(0.3, 0.6), false), at);
      at += rng.Range(0.02, 0.035);
    }
  }
  synth::Reverb(out, 0.12, 0.45);
  synth::NormalizePeak(out, -3.0);
  synth::FadeEdges(out, 0.001, 0.05);
  return out;
}

Samples HoldClick() {
  Rng rng(0x401d);
  Samples out = DampedSine(1650.0, 0.009, 0.07);
  MixAt(out, DampedSine(3300.0, 0.004, 0.07, 0.5), 0.0, 0.5);
  MixAt(out, DampedSine(420.0, 0.012, 0.07), 0.0, 0.45);
  Samples snap(static_cast<size_t>(Frames(0.004)));
  for (size_t i = 0; i < snap.size(); ++i)
    snap[i] = static_cast<float>(rng.Noise() * (1.0 - static_cast<double>(i) / snap.size()));
  MixAt(out, snap, 0.0, 0.6);
  synth::NormalizePeak(out, -6.0);
  synth::FadeEdges(out, 0.0005, 0.01);
  return out;
}

Samples ReleaseClick() {
  Samples out = DampedSine(980.0, 0.007, 0.05);
  MixAt(out, DampedSine(240.0, 0.01, 0.05), 0.0, 0.4);
  Samples second = DampedSine(700.0, 0.008, 0.06);
  MixAt(second, DampedSine(180.0, 0.012, 0.06), 0.0, 0.4);
  MixAt(out, second, 0.038, 0.6);
  synth::LowPass(out, 5000.0);
  synth::NormalizePeak(out, -8.0);
  synth::FadeEdges(out, 0.0005, 0.01);
  return out;
}

Samples SelectChime() {
  // Two bell strokes a fifth apart; the partials of a small bell are not quite harmonic.
  const double partials[][2] = {{1.0, 1.0}, {2.01, 0.35}, {2.76, 0.18}, {5.40, 0.06}};
  Samples out;
  const double notes[][2] = {{0.0, 1318.5}, {0.085, 1975.5}};
  for (const auto& note : notes) {
    Samples bell;
    for (const auto& p : partials) MixAt(bell, DampedSine(note[1] * p[0], 0.22 / p[0], 0.65), 0.0, p[1]);
    for (size_t i = 0; i < bell.size(); ++i)
      bell[i] = static_cast<float>(bell[i] * std::min(1.0, Time(static_cast<int>(i)) / 0.003));
    MixAt(out, bell, note[0], note[0] == 0.0 ? 0.8 : 1.0);
  }
  synth::Reverb(out, 0.18, 0.6);
  synth::NormalizePeak(out, -9.0);
  synth::FadeEdges(out, 0.001, 0.08);
  return out;
}

Samples Fanfare() {
  Rng rng(0xfa9fa2e);
  constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, G4 = 392.0, C4 = 261.63;
  struct Note {
    double at, freq, length, release, gain;
  };
  // A rising call, a short answer and a held major chord.
  const Note melody[] = {
      {0.00, C5, 0.11, 0.05, 0.8}, {0.14, E5, 0.11, 0.05, 0.8},  {0.28, G5, 0.11, 0.05, 0.85},
      {0.42, C6, 0.36, 0.08, 1.0}, {0.86, G5, 0.12, 0.05, 0.85}, {1.02, C6, 1.45, 0.5, 1.0},
  };
  const Note chord[] = {{1.02, G5, 1.45, 0.5, 0.55}, {1.02, E5, 1.45, 0.5, 0.55}, {1.02, C5, 1.45, 0.5, 0.6},
                        {1.02, G4, 1.45, 0.5, 0.5},  {1.02, C4, 1.45, 0.5, 0.55}, {0.42, G4, 0.36, 0.08, 0.4},
                        {0.42, E5, 0.36, 0.08, 0.35}};
  Samples out;
  for (const Note& n : melody) {
    MixAt(out, BrassNote(n.freq, n.length, n.release, -4.0), n.at, n.gain);
    MixAt(out, BrassNote(n.freq, n.length, n.release, +4.0), n.at + 0.004, n.gain * 0.8);
  }
  for (const Note& n : chord) MixAt(out, BrassNote(n.freq, n.length, n.release, 2.0), n.at, n.gain);
  MixAt(out, Timpani(rng, 98.0), 0.42, 0.9);
  MixAt(out, Timpani(rng, 65.4), 1.02, 1.2);
  MixAt(out, Cymbal(rng, 1.9), 1.02, 0.35);
  synth::Reverb(out, 0.22, 1.0);
  // The tail of the room is cut to keep the whole at about three seconds.
  out.resize(std::min(out.size(), static_cast<size_t>(Frames(3.05))));
  synth::NormalizePeak(out, -1.5);
  synth::FadeEdges(out, 0.002, 0.4);
  return out;
}

}  // namespace sounds
