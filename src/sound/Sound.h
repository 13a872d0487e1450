#pragma once
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

// Sound effects as the game asks for them: a file name and a few flags.
namespace sound {

enum TSoundFlags : unsigned {
  SND_SYNC = 0x0000,       // return only when the sound has ended
  SND_ASYNC = 0x0001,      // return at once; the sound plays on
  SND_NODEFAULT = 0x0002,  // a missing or unplayable file stays silent
  SND_FILENAME = 0x20000   // the name is a file path
};

// The largest file taken as a sound: a minute of CD audio is about 10 MB.
// A larger file, or one that cannot be decoded, is treated as missing.
inline constexpr qint64 kMaxSoundFileBytes = 32 * 1024 * 1024;

// Starting a sound stops the one that plays. An empty file name only stops.
// Without SND_NODEFAULT a file that cannot be played gives the default sound:
// the desktop's own where a sound theme is installed, else a chirp of ours.
// No sound device means silence, never an error, and a blocking sound then
// returns within a fraction of a second of the clip's own length, and never
// after kLongestBlocking.
bool PlaySoundW(const QString& fileName, unsigned flags);

// The longest clip a blocking sound holds its caller for (and a fraction of a
// second more): twice the game's own fanfare, so that a fanfare of six
// seconds still keeps the celebration open for its length. What a longer
// clip has left then is cut off.
inline constexpr std::chrono::milliseconds kLongestBlocking{6000};

// Called every few milliseconds while a blocking sound holds the caller, so
// that the program can answer what must not wait (a window's repaint, a
// screen reader's question). Not called again from within itself. Null: the
// caller only waits.
void SetWhileBlocked(std::function<void()> service);

// Whether the device still has sound queued to play (false while recording).
bool SoundPlaying();

// Whether the audio device is open. It is opened for a sound and released
// once that sound has ended or been stopped, so an idle game costs nothing.
bool SoundDeviceOpen();

struct TPlayedSound {
  QString file;  // empty for "stop"
  unsigned flags = 0;
};

// Test seam: while a recorder is set, nothing reaches the device; every call
// is recorded, and a blocking play holds the caller for blockingMs.
struct TSoundRecorder {
  std::vector<TPlayedSound> played;
  int blockingMs = 0;
  std::vector<QString> Files() const;  // the played file names, stops left out
};
void SetSoundRecorder(TSoundRecorder* recorder);

// Releases the audio device; called once at exit. The next sound chooses the
// output again, so a changed QUINTARO_AUDIO_DRIVER takes effect after this:
// "pulse" (a sound server), "alsa" (the sound card), "dummy" (nothing heard,
// but every sound takes its time); unset, the server and else the card.
void ShutdownSound();

}  // namespace sound
