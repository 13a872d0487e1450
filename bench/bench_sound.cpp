// The sound side: how long libsndfile takes to decode a second of each shape
// of file the game accepts, and the game's resident memory after its first
// sound against the floor, a program that plays one WAV with libsndfile and
// libpulse-simple and nothing else. Both play on a PulseAudio server of the
// bench's own (a null sink).
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PulseServer.h"
#include "sound/Decode.h"

namespace {

// A row of the table. The name serves twice, as the last part of the benchmark's name and as the
// base of the clip's file name; format joins a libsndfile container with a sample coding.
struct Shape {
  const char* name;
  int format;
  int channels;
  int rate;
};

const Shape kShapes[] = {
    {"pcm_u8/mono/22050", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 22050},
    {"pcm_16/mono/44100", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100},
    {"pcm_16/stereo/48000", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000},
    {"pcm_24/stereo/96000", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 96000},
    {"pcm_32/stereo/44100", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2, 44100},
    {"float/stereo/44100", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100},
    {"double/mono/44100", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 44100},
    {"alaw/mono/8000", SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, 8000},
    {"ulaw/mono/8000", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000},
    {"ima_adpcm/mono/22050", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 22050},
    {"ms_adpcm/stereo/44100", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 44100},
    {"extensible_16/5.1/48000", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 6, 48000},
    {"ogg_vorbis/stereo/44100", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100},
};
// Sizes the written clip and scales the ms_per_audio_s counter, so both must use this one value.
// That counter is inverted seconds of audio per second of run time: 500 decodes in 1 s give 2.0 *
// 500 / 1000 = 1, hence 1 ms per audio second.
constexpr double kSeconds = 2.0;

// Made on first use and removed with its contents when the static is destroyed at exit.
QTemporaryDir& Files() {
  static QTemporaryDir dir;
  return dir;
}

// Two seconds of a chord with some noise, so that no coding has it easy.
QByteArray Written(const Shape& shape) {
  // A slash would point into a subdirectory that does not exist, so "pcm_u8/mono/22050" is written
  // as "pcm_u8-mono-22050".
  const QString path = Files().filePath(QString::fromLatin1(shape.name).replace(QLatin1Char('/'), QLatin1Char('-')));
  SF_INFO info{};
  info.samplerate = shape.rate;
  info.channels = shape.channels;
  info.format = shape.format;
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
  // The empty result makes Decode skip this shape and leaves the other benchmarks running.
  if (!file) return {};
  const auto frames = static_cast<std::size_t>(kSeconds * shape.rate);
  // Interleaved, one float per channel in each frame: the 5.1 shape has 96000 frames and 576000
  // samples.
  std::vector<float> samples(frames * static_cast<std::size_t>(shape.channels));
  unsigned noise = 1;
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < shape.channels; ++c) {
      // Unsigned wrap-around is intended, and the fixed seed gives the same clip on every run. The
      // top 16 bits are scaled to -1 up to just under 1, so the sum below stays within 0.3 + 0.2 +
      // 0.05 = 0.55 and does not clip.
      noise = noise * 1103515245u + 12345u;
      const double t = static_cast<double>(i) / shape.rate;
      samples[i * static_cast<std::size_t>(shape.channels) + static_cast<std::size_t>(c)] =
          static_cast<float>(0.3 * std::sin(2 * M_PI * 440 * t) + 0.2 * std::sin(2 * M_PI * (660 + 110 * c) * t) +
                             0.05 * ((noise >> 16) / 32768.0 - 1));
    }
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
  // Closing completes the header and writes out what is buffered, so it has to come before the
  // file is read back.
  sf_close(file);
  QFile read(path);
  return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// Writing the clip and one trial decode happen before the timed loop, which then works from bytes
// in memory, with no disk access for the clip.
void Decode(benchmark::State& state, const Shape& shape) {
  const QByteArray file = Written(shape);
  if (file.isEmpty() || !sound::DecodeSound(file)) {
    state.SkipWithError("libsndfile cannot write or read this shape here");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(sound::DecodeSound(file));
  // Milliseconds of decoding for each second of audio.
  state.counters["ms_per_audio_s"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()) / 1000.0,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["file_kB"] = static_cast<double>(file.size()) / 1024.0;
}

struct Resident {
  long rss = 0, hwm = 0, anon = 0;
};

// The "after" line of one run of a program; nothing when it failed.
bool Run(const char* program, const QString& clip, const QString& server, Resident& after, Resident& before) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PULSE_SERVER"), server);
  // Keeps a driver chosen in the caller's environment, such as the dummy one, from replacing the
  // PulseAudio server in the measured program.
  env.remove(QStringLiteral("QUINTARO_AUDIO_DRIVER"));
  run.setProcessEnvironment(env);
  run.start(QString::fromLocal8Bit(program), {clip});
  if (!run.waitForFinished(30000) || run.exitCode() != 0) return false;
  for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
    Resident r;
    char when[16] = {};
    // Lines without a word and three numbers are passed over. Any first word other than "after"
    // lands in before, and a later line of the same kind replaces an earlier one.
    if (std::sscanf(line.constData(), "%15s %ld %ld %ld", when, &r.rss, &r.hwm, &r.anon) != 4) continue;
    (std::string(when) == "after" ? after : before) = r;
  }
  return after.rss > 0;
}

// Sorts its own copy. An even count gives the upper of the two middle values: 10, 20, 30, 40
// yields 30.
long Median(std::vector<long> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void CompareMemory() {
  const std::optional<PulseServer::Kind> kind = PulseServer::Chosen();
  if (!kind || !PulseServer::Missing(*kind).isEmpty()) {
    std::printf("memory after the first sound: skipped, %s\n",
                qPrintable(kind ? PulseServer::Missing(*kind) + QStringLiteral(" not installed")
                                : PulseServer::NoneInstalled()));
    return;
  }
  PulseServer server(*kind);
  if (!server.Start()) {
    std::printf("memory after the first sound: skipped, the server did not start\n%s", qPrintable(server.Log()));
    return;
  }
  const QString clip = QStringLiteral(QUINTARO_GAME_DIR "Sounds/DiceRattle1.wav");
  std::vector<long> floorRss, floorHwm, floorAnon, gameRss, gameHwm, gameAnon, gameBefore;
  // The two programs alternate, so a drift in the machine's state falls on both. A failed run is
  // left out of its own series, which is why the two counts are printed separately.
  for (int i = 0; i < 7; ++i) {
    Resident after, before;
    if (Run(QUINTARO_SOUND_FLOOR, clip, server.Address(), after, before)) {
      floorRss.push_back(after.rss);
      floorHwm.push_back(after.hwm);
      floorAnon.push_back(after.anon);
    }
    // Run assigns these only from lines it can parse; without the reset, a game run that printed
    // no "after" line would pass with the floor's figures.
    after = before = {};
    if (Run(QUINTARO_SOUND_FIRST, clip, server.Address(), after, before)) {
      gameRss.push_back(after.rss);
      gameHwm.push_back(after.hwm);
      gameAnon.push_back(after.anon);
      gameBefore.push_back(before.rss);
    }
  }
  std::printf("\nresident memory after the first sound (DiceRattle1.wav, medians of %zu and %zu runs, kB):\n",
              floorRss.size(), gameRss.size());
  std::printf("  floor (libsndfile + libpulse-simple): VmRSS %ld  VmHWM %ld  RssAnon %ld\n", Median(floorRss),
              Median(floorHwm), Median(floorAnon));
  // The increase is the difference of two medians, not the median of the differences within each
  // run.
  std::printf(
      "  game's sound side (Qt Core + quintaro_sound): VmRSS %ld  VmHWM %ld  RssAnon %ld  (before the sound: %ld, so "
      "+%ld)\n",
      Median(gameRss), Median(gameHwm), Median(gameAnon), Median(gameBefore), Median(gameRss) - Median(gameBefore));
}

}  // namespace

int main(int argc, char** argv) {
  // The lambda keeps a reference to the table row and runs later, inside RunSpecifiedBenchmarks;
  // that works because kShapes has static storage.
  for (const Shape& shape : kShapes)
    benchmark::RegisterBenchmark((std::string("DecodeSound/") + shape.name).c_str(), [&shape](benchmark::State& state) {
      Decode(state, shape);
    })->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The figures come from child processes, so what the decoding benchmarks left in this one's
  // memory does not enter them.
  CompareMemory();
  return 0;
}
