// The floor for the game's memory after its first sound: the least a
// program can be that plays one WAV through a sound server, with libsndfile
// and libpulse-simple linked. Prints its resident memory once it has.
#include <pulse/simple.h>
#include <sndfile.h>

#include <cstdio>
#include <vector>

#include "Resident.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SF_INFO info{};
  SNDFILE* file = sf_open(argv[1], SFM_READ, &info);
  if (!file) return 1;
  std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
  sf_readf_short(file, samples.data(), info.frames);
  sf_close(file);
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, static_cast<uint32_t>(info.samplerate),
                                    static_cast<uint8_t>(info.channels)};
  int error = 0;
  pa_simple* stream =
      pa_simple_new(nullptr, "floor", PA_STREAM_PLAYBACK, nullptr, "clip", &sampleFormat, nullptr, nullptr, &error);
  if (!stream) return 1;
  pa_simple_write(stream, samples.data(), samples.size() * sizeof(short), &error);
  pa_simple_drain(stream, &error);
  PrintResident("after");
  pa_simple_free(stream);
  return 0;
}
