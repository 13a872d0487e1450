// The game's sound effects and the sound on/off button.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "media/Pictures.h"
#include "sound/Sound.h"
#include "support/Fixture.h"
#include "support/MainProbe.h"
#include "ui/Main.h"
#include "ui/mainwindow/Controls.h"

using namespace sound;

namespace {

class SoundEffects : public MainWindowTest {
 protected:
  // GameDir has to end in a separator, since the folder name is appended directly.
  QString Sound(const char* name) const { return GameDir() + QStringLiteral("Sounds/") + QLatin1String(name); }
  QImage MuteGlyph() const { return Ui(w).btnMute->icon().pixmap(24, 24).toImage(); }
};

TEST_F(SoundEffects, EachEffectPlaysItsFileAsTheGameAsks) {
  // SND_FILENAME marks the string as a path; SND_NODEFAULT keeps a missing file silent instead of
  // playing the system's default sound.
  constexpr unsigned file = SND_FILENAME | SND_NODEFAULT;
  struct Case {
    std::function<void(TfrmMain&)> play;
    const char* sound;
    unsigned flags;
  };
  // The last row passes false to PlaySoundFile and so expects no SND_ASYNC; the click and select
  // effects return while they play.
  const Case cases[] = {
      {[](TfrmMain& m) { m.DiceClickSound(true); }, "Hold.wav", file | SND_ASYNC},
      {[](TfrmMain& m) { m.DiceClickSound(false); }, "Release.wav", file | SND_ASYNC},
      {[](TfrmMain& m) { m.PlaySelectSound(); }, "Select.wav", file | SND_ASYNC},
      {[](TfrmMain& m) { m.PlaySoundFile(QStringLiteral("DiceRattle1.wav"), false); }, "DiceRattle1.wav", file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    // The cases share one window and one recorder, so earlier sounds would spoil the count of 1.
    sounds.played.clear();
    c.play(*w);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].file, Sound(c.sound));
    EXPECT_EQ(sounds.played[0].flags, c.flags);
    EXPECT_EQ(Session(w).FSoundFile, Sound(c.sound));
  }
}

TEST_F(SoundEffects, MutingStopsTheSoundAndSilencesEveryEffectUntilUnmuted) {
  // The button toggles, so a muted start would turn every expectation below around.
  ASSERT_FALSE(Session(w).pMute);  // every run starts with sound on
  w->btnMuteClick();
  EXPECT_TRUE(Session(w).pMute);
  ASSERT_EQ(sounds.played.size(), 1u);
  EXPECT_TRUE(sounds.played[0].file.isEmpty());  // the stop

  w->DiceClickSound(true);
  w->DiceClickSound(false);
  w->PlaySelectSound();
  w->PlaySoundFile(QStringLiteral("DiceRattle2.wav"), false);
  // Still the one stop entry: none of the four effects reached the recorder.
  EXPECT_EQ(sounds.played.size(), 1u);

  w->btnMuteClick();
  EXPECT_FALSE(Session(w).pMute);
  EXPECT_EQ(sounds.played.size(), 1u);  // switching sound on plays nothing by itself
  w->PlaySelectSound();
  // Files leaves out the stop, so only Select.wav is listed although two entries were recorded.
  EXPECT_EQ(sounds.Files(), std::vector<QString>{Sound("Select.wav")});
  EXPECT_EQ(Ui(w).btnMute->toolTip(), "Sound On/Off");
}

TEST_F(SoundEffects, ButtonShowsTheGlyphOfItsStateWithWhiteTransparent) {
  // The glyph shows the present state, not what a click would do: the first click mutes and brings
  // up Mute.bmp.
  w->btnMuteClick();
  QImage glyph = MuteGlyph();
  EXPECT_EQ(glyph, media::LoadGlyph(GameDir() + QStringLiteral("Images/Mute.bmp")).toImage());
  // The bottom left corner, and below it the top right one, must have alpha 0, so the button's own
  // background shows there.
  EXPECT_EQ(qAlpha(glyph.pixel(0, 23)), 0);
  EXPECT_EQ(qAlpha(glyph.pixel(23, 0)), 0);

  w->btnMuteClick();
  glyph = MuteGlyph();
  EXPECT_EQ(glyph, media::LoadGlyph(GameDir() + QStringLiteral("Images/Sound.bmp")).toImage());
  EXPECT_EQ(qAlpha(glyph.pixel(0, 23)), 0);
}

TEST_F(SoundEffects, WithoutTheGlyphFilesTogglingOnlyFlipsTheState) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // Points the window at an empty folder, where neither glyph file can be found.
  Session(w).FAppDir = empty.path() + QLatin1Char('/');
  // The cache key changes when an icon is replaced, so an equal key after a click means the old
  // icon was kept. The check for null below keeps this from comparing two missing icons.
  const qint64 builtIn = Ui(w).btnMute->icon().cacheKey();
  ASSERT_FALSE(Ui(w).btnMute->icon().isNull());
  for (bool muted : {true, false, true}) {
    w->btnMuteClick();
    EXPECT_EQ(Session(w).pMute, muted);
    EXPECT_EQ(Ui(w).btnMute->icon().cacheKey(), builtIn);
    EXPECT_EQ(Ui(w).btnMute->toolTip(), "Sound On/Off");
  }
}

TEST_F(SoundEffects, MutingCutsOffASoundStillPlayingOnTheDevice) {
  // Without the recorder the sound is really played, so SoundPlaying can report on it.
  SetSoundRecorder(nullptr);
  // True lets the call return while the sound still plays; a blocking one would leave nothing to
  // cut off.
  w->PlaySoundFile(QStringLiteral("Quintaro.wav"), true);
  ASSERT_TRUE(SoundPlaying());
  w->btnMuteClick();
  EXPECT_FALSE(SoundPlaying());
  w->DiceClickSound(true);
  EXPECT_FALSE(SoundPlaying());
}

}  // namespace
