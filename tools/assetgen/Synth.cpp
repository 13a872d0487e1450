/*
 * Fills sample buffers with tones and seeded random values, then mixes, filters, levels and saves
 * them. Sounds are layered with MixAt, and later steps rework the buffer in place. Reverb
 * lengthens it, so a closing fade has to come afterwards. Samples may pass full scale on the way,
 * because only WriteWav clamps them.
 */
#include "Synth.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace synth {

double Rng::Uniform() {
  // xorshift64*: small, fast and fully specified.
  FState ^= FState >> 12;
  FState ^= FState << 25;
  FState ^= FState >> 27;
  const std::uint64_t value = FState * 2685821657736338717ULL;
  // The top 53 bits fit a double exactly, so dividing by 2^53 stays below 1 and never rounds up to
  // it.
  return static_cast<double>(value >> 11) / 9007199254740992.0;
}

double Rng::Range(double low, double high) { return low + (high - low) * Uniform(); }

void MixAt(Samples& target, const Samples& source, double at, double gain) {
  // A negative time starts at frame 0; 0.038 s starts at frame 1676. A gap before the start is
  // left silent.
  const size_t start = static_cast<size_t>(std::max(0, Frames(at)));
  if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(gain * source[i]);
}

Samples DampedSine(double freq, double decaySeconds, double lengthSeconds, double phase) {
  Samples out(static_cast<size_t>(Frames(lengthSeconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(static_cast<int>(i));
    out[i] = static_cast<float>(std::exp(-t / decaySeconds) * std::sin(2 * M_PI * freq * t + phase));
  }
  return out;
}

namespace {

// A delay line feeding back on itself: an input returns after `length` frames, then repeatedly and
// weaker. The low-pass inside the loop dulls each echo further. The length must be at least 1, as
// the index wraps by the buffer size.
class Comb {
 public:
  Comb(int length, double feedback, double damping)
      : FBuffer(static_cast<size_t>(length), 0.0f), FFeedback(feedback), FDamping(damping) {}
  float Process(float input) {
    const float output = FBuffer[FIndex];
    FFiltered = static_cast<float>(output * (1.0 - FDamping) + FFiltered * FDamping);
    FBuffer[FIndex] = static_cast<float>(input + FFiltered * FFeedback);
    FIndex = (FIndex + 1) % FBuffer.size();
    return output;
  }

 private:
  std::vector<float> FBuffer;
  double FFeedback;
  double FDamping;
  float FFiltered = 0.0f;
  size_t FIndex = 0;
};

class AllPass {
 public:
  explicit AllPass(int length) : FBuffer(static_cast<size_t>(length), 0.0f) {}
  float Process(float input) {
    const float delayed = FBuffer[FIndex];
    // A lone 1 comes out as -1 at once, then as 1, 0.5, 0.25 at intervals of the buffer length,
    // which thickens the comb echoes.
    const float output = -input + delayed;
    FBuffer[FIndex] = static_cast<float>(input + delayed * 0.5);
    FIndex = (FIndex + 1) % FBuffer.size();
    return output;
  }

 private:
  std::vector<float> FBuffer;
  size_t FIndex = 0;
};

}  // namespace

void Reverb(Samples& samples, double wet, double roomScale) {
  // Mutually prime delays keep the echoes from piling up into a tone.
  const int combDelays[] = {1116, 1188, 1277, 1356};
  const int allPassDelays[] = {556, 441};
  std::vector<Comb> combs;
  for (int d : combDelays) combs.emplace_back(static_cast<int>(d * roomScale), 0.78, 0.3);
  std::vector<AllPass> allPasses;
  for (int d : allPassDelays) allPasses.emplace_back(static_cast<int>(d * roomScale));
  // Room for the tail to ring out.
  samples.resize(samples.size() + static_cast<size_t>(Frames(0.25 * roomScale)), 0.0f);
  for (float& s : samples) {
    float sum = 0.0f;
    // The combs run side by side on a quarter of the input each, the all-passes one after the
    // other on their sum.
    for (Comb& c : combs) sum += c.Process(s * 0.25f);
    for (AllPass& a : allPasses) sum = a.Process(sum);
    s = static_cast<float>(s * (1.0 - wet) + sum * wet);
  }
}

void HighPass(Samples& samples, double cutoffHz) {
  const double rc = 1.0 / (2 * M_PI * cutoffHz);
  const double alpha = rc / (rc + 1.0 / kRate);
  double previousIn = 0.0, previousOut = 0.0;
  for (float& s : samples) {
    // Only changes in the input get through; a steady level decays towards zero.
    const double out = alpha * (previousOut + s - previousIn);
    previousIn = s;
    previousOut = out;
    s = static_cast<float>(out);
  }
}

void LowPass(Samples& samples, double cutoffHz) {
  const double dt = 1.0 / kRate;
  const double alpha = dt / (1.0 / (2 * M_PI * cutoffHz) + dt);
  double state = 0.0;
  for (float& s : samples) {
    // The state moves a fixed share of the way to each sample, about 0.42 of it at a 5000 Hz
    // cutoff.
    state += alpha * (s - state);
    s = static_cast<float>(state);
  }
}

void NormalizePeak(Samples& samples, double peakDb) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // Silence has no peak to divide by and stays as it is.
  if (peak <= 0.0f) return;
  const double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (float& s : samples) s = static_cast<float>(s * gain);
}

void FadeEdges(Samples& samples, double inSeconds, double outSeconds) {
  // In a clip shorter than both fades together they overlap and multiply. A zero length skips its
  // loop, so nothing is divided by zero.
  const size_t in = std::min(samples.size(), static_cast<size_t>(Frames(inSeconds)));
  const size_t out = std::min(samples.size(), static_cast<size_t>(Frames(outSeconds)));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {
void PutU16(QByteArray& b, unsigned v) {
  // Low byte first, as WAV requires, whatever the machine's own byte order.
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>((v >> 8) & 0xff));
}
void PutU32(QByteArray& b, std::uint32_t v) {
  PutU16(b, v & 0xffff);
  PutU16(b, v >> 16);
}
}  // namespace

bool WriteWav(const QString& path, const Samples& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  QByteArray wav;
  wav.reserve(static_cast<int>(44 + dataBytes));
  wav.append("RIFF");
  // The RIFF size leaves out the first eight of the 44 header bytes.
  PutU32(wav, 36 + dataBytes);
  wav.append("WAVEfmt ");
  PutU32(wav, 16);  // size of the format chunk
  PutU16(wav, 1);   // PCM
  PutU16(wav, 1);   // mono
  PutU32(wav, kRate);
  PutU32(wav, kRate * 2);  // bytes per second
  PutU16(wav, 2);          // bytes per frame
  PutU16(wav, 16);         // bits per sample
  wav.append("data");
  PutU32(wav, dataBytes);
  for (float s : samples) {
    // Clamping first keeps loud samples from wrapping to the opposite sign. -0.5 becomes -16384,
    // stored as 0xC000.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0);
    PutU16(wav, static_cast<unsigned>(value) & 0xffff);
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

}  // namespace synth
