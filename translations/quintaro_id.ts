<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <extracomment>upper-section category label on the score sheet, Arial 16 px bold in 61 px, about 7 characters; also quoted in &quot;Enter 0 for your %1?&quot;</extracomment>
        <translation>Satu</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dua</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Tiga</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Empat</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Enam</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <extracomment>lower-section category label on the score sheet, Arial 16 px bold in 148 px, about 15 characters; also quoted in &quot;Enter 0 for your %1?&quot;</extracomment>
        <translation>Tiga Kembar</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Empat Kembar</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Urutan Kecil</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Urutan Besar</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>the game&apos;s name used as the five-of-a-kind category; keep it as it is</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Bebas</translation>
    </message>
    <message>
        <source>Count and add only ones</source>
        <extracomment>small grey description beside an upper category on the sheet, Arial 11 px, two lines in 73 x 27 px (about 12 characters a line); also read by a screen reader</extracomment>
        <translation>Jumlahkan angka 1 saja</translation>
    </message>
    <message>
        <source>Count and add only twos</source>
        <translation>Jumlahkan angka 2 saja</translation>
    </message>
    <message>
        <source>Count and add only threes</source>
        <translation>Jumlahkan angka 3 saja</translation>
    </message>
    <message>
        <source>Count and add only fours</source>
        <translation>Jumlahkan angka 4 saja</translation>
    </message>
    <message>
        <source>Count and add only fives</source>
        <translation>Jumlahkan angka 5 saja</translation>
    </message>
    <message>
        <source>Count and add only sixes</source>
        <translation>Jumlahkan angka 6 saja</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A dice game for one player or two who share a screen. Without options, the game starts.</source>
        <extracomment>first line of quintaro --help, in a terminal</extracomment>
        <translation>Permainan dadu untuk satu pemain atau dua pemain yang berbagi satu layar. Tanpa opsi, permainan langsung dimulai.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>quintaro --help: what -h, --help does</extracomment>
        <translation>Tampilkan bantuan ini lalu keluar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>quintaro --help: what -v, --version does</extracomment>
        <translation>Tampilkan versi lalu keluar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>quintaro&apos;s refusal of a word it does not take, in a terminal; %1 is that word</extracomment>
        <translation>Argumen tidak terduga: “%1”.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Quintaro</source>
        <extracomment>desktop menu entry&apos;s name: the game&apos;s name; keep it unless your script needs a transliteration (key Name)</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Dice Game</source>
        <extracomment>desktop menu entry&apos;s generic name, a few words (key GenericName)</extracomment>
        <translation>Permainan Dadu</translation>
    </message>
    <message>
        <source>Roll five dice and fill the score sheet, alone or with a friend</source>
        <extracomment>desktop menu entry&apos;s tooltip, one short sentence without a full stop (key Comment)</extracomment>
        <translation>Lempar lima dadu dan isi lembar skor, sendiri atau bersama teman</translation>
    </message>
    <message>
        <source>dice;roll;score;sheet;high score;two players;</source>
        <extracomment>desktop search words, separated by &apos;;&apos; and ending in &apos;;&apos; (no spaces around the &apos;;&apos;) (key Keywords)</extracomment>
        <translation>dadu;lempar;skor;lembar skor;skor tertinggi;dua pemain;</translation>
    </message>
    <message>
        <source>Roll five dice and fill the score sheet</source>
        <extracomment>software centre&apos;s one-line summary, no full stop, under about 40 characters (key summary)</extracomment>
        <translation>Lempar lima dadu dan isi lembar skor</translation>
    </message>
    <message>
        <source>Quintaro is a dice game for one player, or for two players sharing one screen. Each turn you roll five dice up to three times, hold the ones you like between rolls, and enter the result in one of thirteen categories of the score sheet.</source>
        <extracomment>software centre&apos;s description, first paragraph (plain text) (key p1)</extracomment>
        <translation>Quintaro adalah permainan dadu untuk satu pemain, atau untuk dua pemain yang berbagi satu layar. Di setiap giliran, kamu melempar lima dadu hingga tiga kali, menahan dadu yang kamu suka di antara lemparan, lalu mencatat hasilnya di salah satu dari tiga belas kategori pada lembar skor.</translation>
    </message>
    <message>
        <source>Score 63 or more in the upper section for a bonus of 35, chase the straights and the full house in the lower section, and roll five of a kind for the Quintaro itself. The ten best totals are kept in a high-score table.</source>
        <extracomment>software centre&apos;s description, second paragraph (plain text) (key p2)</extracomment>
        <translation>Raih 63 poin atau lebih di bagian atas untuk bonus 35, kejar urutan dan full house di bagian bawah, dan lempar lima dadu kembar untuk meraih Quintaro itu sendiri. Sepuluh total terbaik disimpan dalam tabel skor tertinggi.</translation>
    </message>
    <message>
        <source>A solo game: two dice held, the open categories showing what they would score</source>
        <extracomment>software centre&apos;s screenshot caption (key caption)</extracomment>
        <translation>Permainan sendiri: dua dadu ditahan, kategori yang masih terbuka menunjukkan nilai yang akan didapat</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>caption of the yes/no confirmation boxes</extracomment>
        <translation>Konfirmasi</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>one</source>
        <extracomment>a die&apos;s face as a screen reader says it, in &quot;Die 2: four&quot; and &quot;Roll 2: four, two, ...&quot;</extracomment>
        <translation>satu</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dua</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tiga</translation>
    </message>
    <message>
        <source>four</source>
        <translation>empat</translation>
    </message>
    <message>
        <source>five</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>six</source>
        <translation>enam</translation>
    </message>
</context>
<context>
    <name>Rolls</name>
    <message>
        <source>Roll Dice</source>
        <extracomment>caption above the dice, Tahoma 24 px bold in 177 px, about 11 characters</extracomment>
        <translation>Lempar Dadu</translation>
    </message>
    <message>
        <source>Roll 1</source>
        <translation>Lemparan 1</translation>
    </message>
    <message>
        <source>Roll 2</source>
        <translation>Lemparan 2</translation>
    </message>
    <message>
        <source>Roll 3</source>
        <translation>Lemparan 3</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>caption above the dice once the game has ended, Tahoma 24 px bold in 177 px, about 11 characters</extracomment>
        <translation>Permainan Usai</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quintaro - Current User</source>
        <translation>Gagal membuat nilai tersimpan:<byte value="xd"/>Quintaro – Pengguna Saat Ini</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quintaro - High Scores</source>
        <translation>Gagal membuat nilai tersimpan:<byte value="xd"/>Quintaro – Skor Tertinggi</translation>
    </message>
    <message>
        <source>Could not set up the game&apos;s registry settings:<byte value="xd"/>
</source>
        <translation>Pengaturan tersimpan permainan tidak dapat disiapkan:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error Saving Registry Value:<byte value="xd"/>Quintaro - Current User</source>
        <translation>Gagal menyimpan nilai:<byte value="xd"/>Quintaro – Pengguna Saat Ini</translation>
    </message>
    <message>
        <source>Could not save the player names:<byte value="xd"/>
</source>
        <translation>Nama pemain tidak dapat disimpan:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quintaro - HighScores</source>
        <translation>Gagal membuka nilai tersimpan:<byte value="xd"/>Quintaro – Skor Tertinggi</translation>
    </message>
    <message>
        <source>Could not save the high score:<byte value="xd"/>
</source>
        <translation>Skor tertinggi tidak dapat disimpan:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Scores and player names cannot be saved: the game&apos;s store cannot be written.<byte value="xd"/></source>
        <translation>Skor dan nama pemain tidak dapat disimpan: data permainan tidak dapat ditulisi.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Make the folder %1 and the files in it writable to keep scores and names, or move the folder aside to start afresh.</source>
        <translation>Agar skor dan nama tetap tersimpan, buat folder %1 beserta berkas di dalamnya dapat ditulisi, atau pindahkan folder itu ke tempat lain untuk memulai dari awal.</translation>
    </message>
    <message>
        <source>The file %1 beside the game&apos;s store was not written by the game, so both were left as they are. Move the folder %2 aside to start afresh.</source>
        <translation>Berkas %1 di samping data permainan tidak ditulis oleh permainan ini, jadi keduanya dibiarkan apa adanya. Pindahkan folder %2 ke tempat lain untuk memulai dari awal.</translation>
    </message>
    <message>
        <source>The game&apos;s store %1 is damaged or belongs to another program; it was left as it is. Move the folder %2 aside to start afresh.</source>
        <translation>Data permainan %1 rusak atau milik program lain; data itu dibiarkan apa adanya. Pindahkan folder %2 ke tempat lain untuk memulai dari awal.</translation>
    </message>
    <message>
        <source>Another copy of the game is holding its store %1. Close that copy, then try again.</source>
        <translation>Salinan lain permainan ini sedang memakai datanya di %1. Tutup salinan itu, lalu coba lagi.</translation>
    </message>
    <message>
        <source>There is no place for the game&apos;s store %1. Make sure that your home folder exists and can be written to.</source>
        <translation>Tidak ada tempat untuk data permainan %1. Pastikan folder rumahmu ada dan dapat ditulisi.</translation>
    </message>
    <message>
        <source>The game&apos;s store is %1. If this keeps happening, move the folder %2 aside to start afresh.</source>
        <translation>Data permainan ada di %1. Jika ini terus terjadi, pindahkan folder %2 ke tempat lain untuk memulai dari awal.</translation>
    </message>
    <message>
        <source>The game&apos;s store could not be read or written.</source>
        <extracomment>shown under &quot;Could not save the high score:&quot; and the like, in place of the system&apos;s English report of what failed (which names an inner value); the game&apos;s English shows that report instead</extracomment>
        <translation>Data permainan tidak dapat dibaca atau ditulis.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Quintaro - About</source>
        <extracomment>window caption of the about box</extracomment>
        <translation>Quintaro – Tentang</translation>
    </message>
    <message>
        <source>Proudly Presented By</source>
        <extracomment>line in the about box above the maker&apos;s name, Arial Black 13 px bold, 159 px wide (may wrap to two lines)</extracomment>
        <translation>Dipersembahkan oleh</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>about box&apos;s last line, Arial 12 px, 159 px wide; %1 is the version number (1.0.0)</extracomment>
        <translation>Versi: %1</translation>
    </message>
    <message>
        <source>A click opens %1</source>
        <extracomment>screen reader description of the about box&apos;s texts; %1 is the maker&apos;s web address</extracomment>
        <translation>Klik untuk membuka %1</translation>
    </message>
</context>
<context>
    <name>TfrmHighScores</name>
    <message>
        <source>Quintaro - High Scores</source>
        <extracomment>window caption of the high-scores window</extracomment>
        <translation>Quintaro – Skor Tertinggi</translation>
    </message>
    <message>
        <source>The Top 10</source>
        <extracomment>caption of the high-scores window&apos;s top panel, Tahoma 24 px bold, 404 px wide</extracomment>
        <translation>10 Besar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>column heading of the top ten, Tahoma 19 px bold, about 10 characters (up to about 110 px)</extracomment>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>column heading of the top ten, right-aligned over the scores, Tahoma 19 px bold, about 8 characters</extracomment>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>column heading of the top ten, Tahoma 19 px bold, about 9 characters (up to about 120 px)</extracomment>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>button, 92 px wide, about 11 characters; &amp; marks the Alt+ key, keep one &amp; on a letter of the text</extracomment>
        <translation>&amp;Main Lagi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>button, 94 px wide, about 11 characters; &amp; marks the Alt+ key, keep one &amp; on a letter other than New Game&apos;s</extracomment>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>Places 1 to 10</source>
        <extracomment>screen reader name of the column of place numbers</extracomment>
        <translation>Peringkat 1 sampai 10</translation>
    </message>
    <message>
        <source>Place %1: %2, %3 points, %4</source>
        <extracomment>screen reader name of a row of the top ten; %1 the place 1-10, %2 the name, %3 the score, %4 the date</extracomment>
        <translation>Peringkat %1: %2, %3 poin, %4</translation>
    </message>
    <message>
        <source>, new entry</source>
        <extracomment>screen reader, after a row&apos;s name when it is the entry just made</extracomment>
        <translation>, entri baru</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>%1: %2</source>
        <extracomment>screen reader name of a total on the sheet; %1 is its name (&quot;Upper total&quot;), %2 its value or &quot;none&quot;
----------
screen reader name of a category cell; %1 is its label (&quot;Fives&quot;), %2 its state or points</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>kosong</translation>
    </message>
    <message>
        <source>Current player</source>
        <extracomment>screen reader names of the main window&apos;s groups</extracomment>
        <translation>Pemain saat ini</translation>
    </message>
    <message>
        <source>Other player</source>
        <translation>Pemain lain</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Lemparan</translation>
    </message>
    <message>
        <source>Upper section</source>
        <extracomment>screen reader names of the score sheet&apos;s halves, with their totals, in &quot;Upper section, total: 23&quot;</extracomment>
        <translation>Bagian atas</translation>
    </message>
    <message>
        <source>Lower section</source>
        <translation>Bagian bawah</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadu</translation>
    </message>
    <message>
        <source>If total score is 63 or higher</source>
        <extracomment>small description beside &quot;Bonus&quot;, 73 x 27 px, two short lines of about 12 characters each</extracomment>
        <translation>Jika total skor 63 atau lebih</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <extracomment>screen reader: the state of the sound button, also said (with a full stop) when it changes</extracomment>
        <translation>Suara mati</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Suara menyala</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>screen reader: the state of a die, in &quot;Die %1: %2&quot;</extracomment>
        <translation>bergulir</translation>
    </message>
    <message>
        <source>not rolled</source>
        <extracomment>screen reader: the state of a die before the turn&apos;s first roll, in &quot;Die %1: %2&quot;</extracomment>
        <translation>belum dilempar</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>screen reader name of a die; %1 is a die number 1-5, %2 a face word (&quot;four&quot;) or the die&apos;s state (&quot;rolling&quot;)</extracomment>
        <translation>Dadu %1: %2</translation>
    </message>
    <message>
        <source>Release die %1</source>
        <extracomment>screen reader name of the button under a die; %1 is a die number 1-5</extracomment>
        <translation>Lepas dadu %1</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Tahan dadu %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>Permainan usai</translation>
    </message>
    <message>
        <source>The dice are rolling</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>Dadu sedang bergulir</translation>
    </message>
    <message>
        <source>No roll left this turn</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>Tidak ada lemparan tersisa di giliran ini</translation>
    </message>
    <message>
        <source>Roll %1 of %2 comes next</source>
        <extracomment>screen reader description of the ROLL picture; %1 is the next roll 1-3, %2 the rolls a turn (3)</extracomment>
        <translation>Berikutnya lemparan %1 dari %2</translation>
    </message>
    <message>
        <source>Roll dice</source>
        <extracomment>screen reader name of the ROLL picture, a button</extracomment>
        <translation>Lempar dadu</translation>
    </message>
    <message>
        <source>0, scratched</source>
        <extracomment>screen reader: a category cell&apos;s state, in &quot;Fives: 0, scratched&quot;</extracomment>
        <translation>0, dicoret</translation>
    </message>
    <message>
        <source>open, would score %1</source>
        <extracomment>screen reader: a category cell&apos;s state, in &quot;Fives: open, would score 15&quot;; %1 the points</extracomment>
        <translation>terbuka, akan bernilai %1</translation>
    </message>
    <message>
        <source>open, would score 0</source>
        <extracomment>screen reader: a category cell&apos;s state after a roll that scores nothing there</extracomment>
        <translation>terbuka, akan bernilai 0</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>screen reader: a category cell&apos;s state before the turn&apos;s first roll</extracomment>
        <translation>terbuka</translation>
    </message>
    <message>
        <source>Upper section total</source>
        <extracomment>screen reader names of the sheet&apos;s totals, in &quot;Upper total: 23&quot;</extracomment>
        <translation>Total bagian atas</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 8 characters (about 65 px)</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Upper total</source>
        <translation>Total atas</translation>
    </message>
    <message>
        <source>Upper total, repeated</source>
        <translation>Total atas, diulang</translation>
    </message>
    <message>
        <source>Lower total</source>
        <translation>Total bawah</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total akhir</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>screen reader: between the items of a spoken list (&quot;four, four, two&quot;); a comma and a space in most languages
----------
screen reader: between the dice of a list said for the computer (&quot;5, 5, 2&quot;)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>die %1</source>
        <extracomment>screen reader, in &quot;Held: die 2.&quot;; %1 is a die number 1-5</extracomment>
        <translation>dadu %1</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <extracomment>screen reader, in &quot;Held: dice 1, 3 and 4.&quot;; %1 is a list of die numbers (&quot;1, 3&quot;), %2 the last one</extracomment>
        <translation>dadu %1 dan %2</translation>
    </message>
    <message>
        <source>Roll %1: %2.</source>
        <extracomment>screen reader after a roll; %1 is the roll&apos;s number 1-3, %2 the five faces as words (&quot;four, four, two, six, one&quot;)</extracomment>
        <translation>Lemparan %1: %2.</translation>
    </message>
    <message>
        <source>Held: %1.</source>
        <extracomment>screen reader, after &quot;Roll 2: ...&quot;; %1 is &quot;die 2&quot; or &quot;dice 1 and 2&quot;</extracomment>
        <translation>Ditahan: %1.</translation>
    </message>
    <message>
        <source>Die %1 held, %2.</source>
        <extracomment>screen reader; %1 is a die number 1-5, %2 its face as a word (&quot;four&quot;)</extracomment>
        <translation>Dadu %1 ditahan, %2.</translation>
    </message>
    <message>
        <source>Die %1 released, %2.</source>
        <extracomment>screen reader; %1 is a die number 1-5, %2 its face as a word (&quot;four&quot;)</extracomment>
        <translation>Dadu %1 dilepas, %2.</translation>
    </message>
    <message>
        <source>Die %1 held.</source>
        <extracomment>screen reader, while the die still tumbles; %1 is a die number 1-5</extracomment>
        <translation>Dadu %1 ditahan.</translation>
    </message>
    <message>
        <source>Die %1 released.</source>
        <extracomment>screen reader, while the die still tumbles; %1 is a die number 1-5</extracomment>
        <translation>Dadu %1 dilepas.</translation>
    </message>
    <message>
        <source>All holds cleared.</source>
        <extracomment>screen reader, after Clear All Holds</extracomment>
        <translation>Semua dadu dilepas.</translation>
    </message>
    <message>
        <source>%1: 0, scratched.</source>
        <extracomment>screen reader after an entry of 0; %1 is a category label (&quot;Ones&quot;)</extracomment>
        <translation>%1: 0, dicoret.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>screen reader after an entry; %1 is a category label (&quot;Threes&quot;), %2 the points entered</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Upper bonus %1.</source>
        <extracomment>screen reader, when an entry earns the bonus; %1 is the bonus&apos;s points</extracomment>
        <translation>Bonus bagian atas %1.</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>screen reader after an entry; %1 is the player&apos;s grand total</extracomment>
        <translation>Total akhir %1.</translation>
    </message>
    <message>
        <source>Turn %1 of %2.</source>
        <extracomment>screen reader at a turn&apos;s start; %1 is the turn 1-13, %2 the number of turns (13)</extracomment>
        <translation>Giliran %1 dari %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 of %3.</source>
        <extracomment>screen reader at a turn&apos;s start in a game for two; %1 is the player&apos;s name, %2 the turn 1-13, %3 the number of turns (13)</extracomment>
        <translation>Giliran %1, %2 dari %3.</translation>
    </message>
    <message>
        <source>%1&apos;s final total: %2.</source>
        <extracomment>screen reader at a player&apos;s end; %1 is the player&apos;s name, %2 the total</extracomment>
        <translation>Total akhir %1: %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <extracomment>screen reader at the game&apos;s end, before &quot;Ann&apos;s final total: 187.&quot;
----------
screen reader, when a key does nothing because the game has ended</extracomment>
        <translation>Permainan usai.</translation>
    </message>
    <message>
        <source>Some game files are missing or could not be read:</source>
        <extracomment>message box at start; a list of file paths follows on its own lines</extracomment>
        <translation>Beberapa berkas permainan hilang atau tidak dapat dibaca:</translation>
    </message>
    <message>
        <source>You still have more rolls.<byte value="xd"/><byte value="xd"/>Are you sure you want to finish your turn?</source>
        <extracomment>confirmation box before the third roll; keep the two line breaks</extracomment>
        <translation>Kamu masih punya lemparan.<byte value="xd"/><byte value="xd"/>Yakin ingin mengakhiri giliranmu?</translation>
    </message>
    <message>
        <source>Enter 0 for your %1?</source>
        <extracomment>confirmation box; %1 is a category label as the sheet shows it (&quot;Full House&quot;)</extracomment>
        <translation>Isi 0 untuk %1?</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>main window caption, the game&apos;s name
----------
the game&apos;s name, caption of its message boxes</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>button under a die, 59 px wide, about 8 characters</extracomment>
        <translation>Tahan</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>button under a held die, 59 px wide, about 8 characters</extracomment>
        <translation>Lepas</translation>
    </message>
    <message>
        <source>Player -</source>
        <extracomment>caption above the score sheet before the first game starts, Tahoma 24 px bold in 415 px</extracomment>
        <translation>Pemain –</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>side panel of a game for two before its first turn, Tahoma 13 px bold in 127 px</extracomment>
        <translation>Pemain 2</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <extracomment>heading of the score sheet&apos;s left half, Tahoma 17 px bold, 122 px wide, about 13 characters</extracomment>
        <translation>Bagian Atas</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <extracomment>heading of the score sheet&apos;s right half, Tahoma 17 px bold, 122 px wide, about 13 characters</extracomment>
        <translation>Bagian Bawah</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>score sheet row name (upper section&apos;s sum), Arial 16 px bold, about 9 characters (75 px)</extracomment>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 12 characters (may wrap)</extracomment>
        <translation>Total Atas</translation>
    </message>
    <message>
        <source>of Upper Section</source>
        <extracomment>hidden description, 73 x 27 px, two short lines</extracomment>
        <translation>dari bagian atas</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 12 characters (may wrap)</extracomment>
        <translation>Total Bawah</translation>
    </message>
    <message>
        <source>Grand Total </source>
        <extracomment>score sheet&apos;s last row, Arial 19 px bold, about 12 characters; the trailing space is the layout&apos;s, keep it</extracomment>
        <translation>Total Akhir </translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <extracomment>button below the dice, 129 px wide, about 16 characters</extracomment>
        <translation>Lepas Semua</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <extracomment>tooltip of the New Game button</extracomment>
        <translation>Mulai permainan baru</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>button at the bottom right, Tahoma 13 px bold, 147 px wide, about 16 characters</extracomment>
        <translation>Permainan Baru</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>tooltip and screen-reader name of a picture button</extracomment>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <extracomment>tooltip and screen-reader name of the trophy button</extracomment>
        <translation>Lihat skor tertinggi</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <extracomment>tooltip and screen-reader name of the speaker button</extracomment>
        <translation>Suara nyala/mati</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>tooltip and screen-reader name of the about button</extracomment>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>You have all your dice on hold.<byte value="xd"/><byte value="xd"/>Remove at least one hold and roll again.</source>
        <extracomment>message box when every die is held; keep the two line breaks</extracomment>
        <translation>Semua dadumu sedang ditahan.<byte value="xd"/><byte value="xd"/>Lepas setidaknya satu, lalu lempar lagi.</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2 - %3</source>
        <extracomment>side panel of a game for two, Tahoma 13 px bold, two lines in 127 px, keep the line break; %1 the player&apos;s number, %2 the name (shortened when long), %3 the total</extracomment>
        <translation>Pemain %1<byte value="xd"/>%2 – %3</translation>
    </message>
    <message>
        <source>Player %1 - %2</source>
        <extracomment>caption above the score sheet, Tahoma 24 px bold in 415 px; %1 is the player&apos;s number 1 or 2, %2 the player&apos;s name (shortened with … when long)</extracomment>
        <translation>Pemain %1 – %2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>the first player&apos;s name when none was typed</extracomment>
        <translation>Pemain 1</translation>
    </message>
    <message>
        <source>Player %1 - %2&apos;s Turn</source>
        <extracomment>message box between turns of a game for two; %1 is the player&apos;s number 1 or 2, %2 the name</extracomment>
        <translation>Pemain %1 – Giliran %2</translation>
    </message>
    <message>
        <source>%2&apos;s Score %1</source>
        <extracomment>caption of the high-scores window&apos;s top panel, about 30 characters in 284 px; %1 is the total, %2 the player&apos;s name (shortened when long)</extracomment>
        <translation>Skor %2: %1</translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <extracomment>question box at the end of a game</extracomment>
        <translation>Mau main lagi?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <extracomment>caption of that question box</extracomment>
        <translation>Main lagi?</translation>
    </message>
    <message>
        <source>Do you really want to quit the current game?</source>
        <extracomment>confirmation box on New Game during a game</extracomment>
        <translation>Yakin ingin menghentikan permainan yang sedang berjalan?</translation>
    </message>
    <message>
        <source>%1, total: %2</source>
        <extracomment>screen reader name of a half of the score sheet; %1 is its name (&quot;Upper section&quot;), %2 its total or &quot;none&quot;</extracomment>
        <translation>%1, total: %2</translation>
    </message>
    <message>
        <source>Working out the best play…</source>
        <extracomment>over the dice and to a screen reader, while the advisor&apos;s table is made (a second or two, once)</extracomment>
        <translation>Mencari langkah terbaik…</translation>
    </message>
    <message>
        <source>Advise</source>
        <extracomment>the main window&apos;s context menu: advice for the dice now (the H key)</extracomment>
        <translation>Saran</translation>
    </message>
    <message>
        <source>Review my play</source>
        <extracomment>the main window&apos;s context menu: the choices of this game so far against the best play</extracomment>
        <translation>Tinjau permainanku</translation>
    </message>
    <message>
        <source>roll the dice</source>
        <extracomment>advice, after &quot;Best: &quot;: the choice before a turn&apos;s first roll</extracomment>
        <translation>lempar dadu</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;: hold nothing and roll all five dice</extracomment>
        <translation>lempar kelima dadu lagi</translation>
    </message>
    <message>
        <source>hold %1 and roll again</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;; %1 is &quot;die 2&quot; or &quot;dice 1 and 2&quot;</extracomment>
        <translation>tahan %1 lalu lempar lagi</translation>
    </message>
    <message>
        <source>enter %1 in %2</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;; %1 is the points, %2 a category label (&quot;Full House&quot;)</extracomment>
        <translation>isi %1 di %2</translation>
    </message>
    <message>
        <source>Best: %1. Expected final total %2.</source>
        <extracomment>advice, over the dice; %1 is the best choice (&quot;hold dice 1 and 2 and roll again&quot;), %2 the expected final total with one decimal (&quot;231.4&quot;)</extracomment>
        <translation>Terbaik: %1. Perkiraan total akhir %2.</translation>
    </message>
    <message>
        <source>Your last choice was the best.</source>
        <extracomment>advice, after &quot;Best: ... .&quot;</extracomment>
        <translation>Pilihan terakhirmu adalah yang terbaik.</translation>
    </message>
    <message>
        <source>Your last choice cost %1 points.</source>
        <extracomment>advice, after &quot;Best: ... .&quot;; %1 is the expected points lost, one decimal (&quot;2.3&quot;)</extracomment>
        <translation>Pilihan terakhirmu membuang %1 poin.</translation>
    </message>
    <message>
        <source>%1&apos;s choices cost %2 points against the best play.</source>
        <extracomment>review at a game&apos;s end; %1 is the player&apos;s name, %2 the expected points lost in all, one decimal (&quot;14.2&quot;)</extracomment>
        <translation>Pilihan %1 membuang %2 poin dibanding permainan terbaik.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <extracomment>review, after &quot;Ann&apos;s choices cost 0.0 points against the best play.&quot;</extracomment>
        <translation>Setiap pilihan adalah yang terbaik.</translation>
    </message>
    <message>
        <source>The costliest moments:</source>
        <extracomment>review, the heading of the list of the (up to three) costliest choices</extracomment>
        <translation>Momen yang paling merugikan:</translation>
    </message>
    <message>
        <source>Turn %1: you chose to %2; the best was to %3. Cost %4 points.</source>
        <extracomment>review, one costly choice; %1 is the player&apos;s turn 1-13, %2 the choice made (&quot;hold die 2 and roll again&quot;), %3 the best choice, %4 the expected points lost, one decimal (&quot;6.1&quot;)</extracomment>
        <translation>Giliran %1: kamu memilih %2; yang terbaik adalah %3. Rugi %4 poin.</translation>
    </message>
    <message>
        <source>ROLL</source>
        <extracomment>the word on the red roll button, a picture 76 px square that starts a roll: one short word, in capitals where the script has them; it is fitted to about 55 x 18 px, so a word longer than about 6 letters is drawn smaller</extracomment>
        <translation>LEMPAR</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <extracomment>screen reader when the computer holds dice; %1 is its name, %2 the held faces as digits (&quot;5, 5, 5&quot;)</extracomment>
        <translation>%1 menahan %2.</translation>
    </message>
    <message>
        <source>%1 rolls %2.</source>
        <extracomment>screen reader after the computer&apos;s roll; %1 is its name, %2 the faces the roll turned up as digits (&quot;6, 2&quot;)</extracomment>
        <translation>%1 melempar: %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3, total %4.</source>
        <extracomment>screen reader after the computer&apos;s entry; %1 is its name, %2 the category label (&quot;Three of a Kind&quot;), %3 the points entered, %4 its grand total</extracomment>
        <translation>%1: %2 %3, total %4.</translation>
    </message>
    <message>
        <source>The dice are rolling.</source>
        <extracomment>screen reader, when a key does nothing while the dice tumble</extracomment>
        <translation>Dadu sedang bergulir.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <extracomment>screen reader, when a hold or an entry is asked for before the turn&apos;s first roll</extracomment>
        <translation>Lempar dadu dulu.</translation>
    </message>
    <message>
        <source>No roll left this turn.</source>
        <extracomment>screen reader, when a roll or a hold is asked for after the turn&apos;s third roll</extracomment>
        <translation>Tidak ada lemparan tersisa di giliran ini.</translation>
    </message>
    <message>
        <source>No die is held.</source>
        <extracomment>screen reader, when Clear All Holds is asked for with no die held</extracomment>
        <translation>Tidak ada dadu yang ditahan.</translation>
    </message>
    <message>
        <source>%1. No other category is open.</source>
        <extracomment>screen reader, when the category cursor cannot move; %1 is the cell (&quot;Chance: open, would score 18&quot;)</extracomment>
        <translation>%1. Tidak ada kategori lain yang terbuka.</translation>
    </message>
    <message>
        <source>Not rolled yet, %1 rolls left.</source>
        <extracomment>screen reader on the key that repeats the dice, before the turn&apos;s first roll; %1 is the rolls left (3)</extracomment>
        <translation>Belum dilempar, sisa %1 lemparan.</translation>
    </message>
    <message>
        <source>Rolls left: %1.</source>
        <extracomment>screen reader on the key that repeats the dice; %1 is the rolls left this turn (0-2)</extracomment>
        <translation>Sisa lemparan: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>screen reader, in &quot;Best: Three of a Kind 17, Chance 17.&quot;; %1 is a category label, %2 its points
----------
screen reader, in &quot;Ann: Large Straight 40, total 88.&quot;; %1 is a category label, %2 its points</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No open category scores.</source>
        <extracomment>screen reader on the key that repeats the dice, when no open category scores anything</extracomment>
        <translation>Tidak ada kategori terbuka yang memberi poin.</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>screen reader on the key that repeats the dice; %1 is a list (&quot;Three of a Kind 17, Chance 17&quot;)</extracomment>
        <translation>Terbaik: %1.</translation>
    </message>
    <message>
        <source>%1: upper %2, lower %3, total %4.</source>
        <extracomment>screen reader on the totals key; %1 is the player&apos;s name, %2 the upper section with its bonus, %3 the lower section, %4 the grand total</extracomment>
        <translation>%1: atas %2, bawah %3, total %4.</translation>
    </message>
    <message>
        <source>%1 scratched</source>
        <extracomment>screen reader, in &quot;Ann: Ones scratched, total 88.&quot;; %1 is a category label (&quot;Ones&quot;)</extracomment>
        <translation>%1 dicoret</translation>
    </message>
    <message>
        <source>%1, upper bonus %2</source>
        <extracomment>screen reader, in &quot;Ann: Sixes 18, upper bonus 35, total 116.&quot;; %1 is the entry (&quot;Sixes 18&quot;), %2 the bonus</extracomment>
        <translation>%1, bonus atas %2</translation>
    </message>
    <message>
        <source>%1: %2, total %3.</source>
        <extracomment>screen reader after an entry in a game for two; %1 is the player&apos;s name, %2 the entry (&quot;Large Straight 40&quot;), %3 the player&apos;s new grand total</extracomment>
        <translation>%1: %2, total %3.</translation>
    </message>
    <message>
        <source>Both on %1.</source>
        <extracomment>screen reader between turns of a game for two, when both totals are equal; %1 is the total</extracomment>
        <translation>Skor sama: %1.</translation>
    </message>
    <message>
        <source>%1 leads by %2.</source>
        <extracomment>screen reader between turns of a game for two; %1 is the leading player&apos;s name, %2 the points between them</extracomment>
        <translation>%1 unggul %2 poin.</translation>
    </message>
    <message>
        <source>Game over. A draw, %1 each.</source>
        <extracomment>screen reader at the end of a game for two that ends level; %1 is the total both have</extracomment>
        <translation>Permainan usai. Seri, masing-masing %1.</translation>
    </message>
    <message>
        <source>Game over. %1 wins, %2 to %3.</source>
        <extracomment>screen reader at the end of a game for two; %1 is the winner&apos;s name, %2 the winner&apos;s total, %3 the other&apos;s</extracomment>
        <translation>Permainan usai. %1 menang, %2 lawan %3.</translation>
    </message>
    <message>
        <source>The computer is playing.</source>
        <extracomment>screen reader, when a key does nothing because the computer opponent is playing its turn</extracomment>
        <translation>Komputer sedang bermain.</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>Quintaro - New Game</source>
        <extracomment>window caption of the new-game dialog</extracomment>
        <translation>Quintaro – Permainan Baru</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>small grey text at the dialog&apos;s bottom right, Tahoma 11 px, about 18 characters (120 px); %1 is the version number (1.0.0)</extracomment>
        <translation>Versi: %1</translation>
    </message>
    <message>
        <source> Player </source>
        <extracomment>title of the group box around the names, Tahoma 13 px bold; the spaces around it are the layout&apos;s, keep them</extracomment>
        <translation> Pemain </translation>
    </message>
    <message>
        <source>Play Solo</source>
        <extracomment>radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)</extracomment>
        <translation>Main Sendiri</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>label above the first name field, Arial 13 px, about 12 characters</extracomment>
        <translation>Pemain 1</translation>
    </message>
    <message>
        <source>With Friend</source>
        <extracomment>radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)</extracomment>
        <translation>Main Berdua</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>label above the second name field, Arial 13 px, about 12 characters</extracomment>
        <translation>Pemain 2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the dialog&apos;s default button, Tahoma 13 px bold, 137 px wide, about 14 characters</extracomment>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>screen reader name of the banner picture, the game&apos;s name</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <extracomment>screen reader name of the first name field</extracomment>
        <translation>Nama pemain 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <extracomment>screen reader name of the second name field</extracomment>
        <translation>Nama pemain 2</translation>
    </message>
    <message>
        <source>Require a name for Player 1</source>
        <extracomment>message box when Start is pressed without a first name</extracomment>
        <translation>Masukkan nama Pemain 1</translation>
    </message>
    <message>
        <source>Require a name for Player 2</source>
        <extracomment>message box when Start is pressed with a friend but without a second name</extracomment>
        <translation>Masukkan nama Pemain 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>the computer opponent&apos;s name on the sheet and in what is said, about 12 characters</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>With Computer</source>
        <extracomment>radio button below &quot;With Friend&quot;, Tahoma 13 px bold, about 14 characters (125 px with its circle)</extracomment>
        <translation>Lawan Komputer</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how well the computer plays: the best it can</extracomment>
        <translation>Ahli</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>how well the computer plays: like a good player</extracomment>
        <translation>Mahir</translation>
    </message>
    <message>
        <source>Casual</source>
        <extracomment>how well the computer plays: like a casual player</extracomment>
        <translation>Santai</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>screen reader name of the list of the computer&apos;s strengths</extracomment>
        <translation>Kekuatan komputer</translation>
    </message>
    <message>
        <source>Play Solo is chosen; Alt+F plays with a friend.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>“Main Sendiri” dipilih; Alt+F untuk main berdua.</translation>
    </message>
    <message>
        <source>With Friend is chosen; Alt+S plays solo.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>“Main Berdua” dipilih; Alt+S untuk main sendiri.</translation>
    </message>
    <message>
        <source>With Friend is chosen, Player 2: %1; Alt+S plays solo.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; %1 is the second player&apos;s name; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>“Main Berdua” dipilih, Pemain 2: %1; Alt+S untuk main sendiri.</translation>
    </message>
</context>
<context>
    <name>TfrmQuintaro</name>
    <message>
        <source>Five of a kind</source>
        <extracomment>screen reader name of the celebration window shown on five of a kind</extracomment>
        <translation>Lima kembar</translation>
    </message>
    <message>
        <source>Quintaro! Five of a kind</source>
        <extracomment>screen reader name of the celebration picture; Quintaro is the game&apos;s name</extracomment>
        <translation>Quintaro! Lima kembar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR or RTL</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a question&apos;s button, as on every desktop box of the language; the letter after &amp; answers it</extracomment>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a question&apos;s button, as on every desktop box of the language; the letter after &amp; answers it</extracomment>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>a message&apos;s only button, as on every desktop box of the language</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
