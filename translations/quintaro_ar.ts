<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <extracomment>upper-section category label on the score sheet, Arial 16 px bold in 61 px, about 7 characters; also quoted in &quot;Enter 0 for your %1?&quot;</extracomment>
        <translation>آحاد</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>ثنائيات</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>ثلاثيات</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>رباعيات</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>خماسيات</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>سداسيات</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <extracomment>lower-section category label on the score sheet, Arial 16 px bold in 148 px, about 15 characters; also quoted in &quot;Enter 0 for your %1?&quot;</extracomment>
        <translation>ثلاثة متماثلة</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>أربعة متماثلة</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>فل هاوس</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>تسلسل صغير</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>تسلسل كبير</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>the game&apos;s name used as the five-of-a-kind category; keep it as it is</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>فرصة</translation>
    </message>
    <message>
        <source>Count and add only ones</source>
        <extracomment>small grey description beside an upper category on the sheet, Arial 11 px, two lines in 73 x 27 px (about 12 characters a line); also read by a screen reader</extracomment>
        <translation>جمع الآحاد فقط</translation>
    </message>
    <message>
        <source>Count and add only twos</source>
        <translation>جمع الثنائيات فقط</translation>
    </message>
    <message>
        <source>Count and add only threes</source>
        <translation>جمع الثلاثيات فقط</translation>
    </message>
    <message>
        <source>Count and add only fours</source>
        <translation>جمع الرباعيات فقط</translation>
    </message>
    <message>
        <source>Count and add only fives</source>
        <translation>جمع الخماسيات فقط</translation>
    </message>
    <message>
        <source>Count and add only sixes</source>
        <translation>جمع السداسيات فقط</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A dice game for one player or two who share a screen. Without options, the game starts.</source>
        <extracomment>first line of quintaro --help, in a terminal</extracomment>
        <translation>لعبة نرد للاعب واحد أو للاعبَين يتشاركان شاشة واحدة. دون خيارات، تبدأ اللعبة.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>quintaro --help: what -h, --help does</extracomment>
        <translation>عرض هذه المساعدة ثم الخروج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>quintaro --help: what -v, --version does</extracomment>
        <translation>عرض الإصدار ثم الخروج.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>quintaro&apos;s refusal of a word it does not take, in a terminal; %1 is that word</extracomment>
        <translation>وسيط غير متوقع «%1».</translation>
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
        <translation>لعبة نرد</translation>
    </message>
    <message>
        <source>Roll five dice and fill the score sheet, alone or with a friend</source>
        <extracomment>desktop menu entry&apos;s tooltip, one short sentence without a full stop (key Comment)</extracomment>
        <translation>ارمِ خمسة أحجار نرد واملأ ورقة النقاط، وحدك أو مع صديق</translation>
    </message>
    <message>
        <source>dice;roll;score;sheet;high score;two players;</source>
        <extracomment>desktop search words, separated by &apos;;&apos; and ending in &apos;;&apos; (no spaces around the &apos;;&apos;) (key Keywords)</extracomment>
        <translation>نرد;زهر;رمي;نقاط;ورقة النقاط;أفضل النتائج;لاعبان;</translation>
    </message>
    <message>
        <source>Roll five dice and fill the score sheet</source>
        <extracomment>software centre&apos;s one-line summary, no full stop, under about 40 characters (key summary)</extracomment>
        <translation>ارمِ خمسة أحجار نرد واملأ ورقة النقاط</translation>
    </message>
    <message>
        <source>Quintaro is a dice game for one player, or for two players sharing one screen. Each turn you roll five dice up to three times, hold the ones you like between rolls, and enter the result in one of thirteen categories of the score sheet.</source>
        <extracomment>software centre&apos;s description, first paragraph (plain text) (key p1)</extracomment>
        <translation>Quintaro لعبة نرد للاعب واحد، أو للاعبَين يتشاركان شاشة واحدة. في كل دور ترمي خمسة أحجار نرد حتى ثلاث مرات، وتحتفظ بما يعجبك منها بين الرميات، ثم تسجّل النتيجة في إحدى فئات ورقة النقاط الثلاث عشرة.</translation>
    </message>
    <message>
        <source>Score 63 or more in the upper section for a bonus of 35, chase the straights and the full house in the lower section, and roll five of a kind for the Quintaro itself. The ten best totals are kept in a high-score table.</source>
        <extracomment>software centre&apos;s description, second paragraph (plain text) (key p2)</extracomment>
        <translation>اجمع 63 نقطة أو أكثر في القسم العلوي لتنال مكافأة قدرها 35، وطارد التسلسلات والفل هاوس في القسم السفلي، وارمِ خمسة متماثلة لتنال خانة Quintaro نفسها. تُحفظ أفضل عشرة مجاميع في جدول أفضل النتائج.</translation>
    </message>
    <message>
        <source>A solo game: two dice held, the open categories showing what they would score</source>
        <extracomment>software centre&apos;s screenshot caption (key caption)</extracomment>
        <translation>لعبة فردية: حجرا نرد محتفَظ بهما، والفئات المفتوحة تعرض ما ستسجّله</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>caption of the yes/no confirmation boxes</extracomment>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>one</source>
        <extracomment>a die&apos;s face as a screen reader says it, in &quot;Die 2: four&quot; and &quot;Roll 2: four, two, ...&quot;</extracomment>
        <translation>واحد</translation>
    </message>
    <message>
        <source>two</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ستة</translation>
    </message>
</context>
<context>
    <name>Rolls</name>
    <message>
        <source>Roll Dice</source>
        <extracomment>caption above the dice, Tahoma 24 px bold in 177 px, about 11 characters</extracomment>
        <translation>ارمِ النرد</translation>
    </message>
    <message>
        <source>Roll 1</source>
        <translation>الرمية 1</translation>
    </message>
    <message>
        <source>Roll 2</source>
        <translation>الرمية 2</translation>
    </message>
    <message>
        <source>Roll 3</source>
        <translation>الرمية 3</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>caption above the dice once the game has ended, Tahoma 24 px bold in 177 px, about 11 characters</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quintaro - Current User</source>
        <translation>خطأ في إنشاء قيمة محفوظة:<byte value="xd"/>Quintaro – المستخدم الحالي</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quintaro - High Scores</source>
        <translation>خطأ في إنشاء قيمة محفوظة:<byte value="xd"/>Quintaro – أفضل النتائج</translation>
    </message>
    <message>
        <source>Could not set up the game&apos;s registry settings:<byte value="xd"/>
</source>
        <translation>تعذّرت تهيئة إعدادات اللعبة المحفوظة:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error Saving Registry Value:<byte value="xd"/>Quintaro - Current User</source>
        <translation>خطأ في حفظ قيمة:<byte value="xd"/>Quintaro – المستخدم الحالي</translation>
    </message>
    <message>
        <source>Could not save the player names:<byte value="xd"/>
</source>
        <translation>تعذّر حفظ أسماء اللاعبين:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quintaro - HighScores</source>
        <translation>خطأ في فتح قيمة محفوظة:<byte value="xd"/>Quintaro – أفضل النتائج</translation>
    </message>
    <message>
        <source>Could not save the high score:<byte value="xd"/>
</source>
        <translation>تعذّر حفظ النتيجة في جدول أفضل النتائج:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Scores and player names cannot be saved: the game&apos;s store cannot be written.<byte value="xd"/></source>
        <translation>لا يمكن حفظ النقاط وأسماء اللاعبين: تتعذّر الكتابة في بيانات اللعبة.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Make the folder %1 and the files in it writable to keep scores and names, or move the folder aside to start afresh.</source>
        <translation>لتُحفظ النقاط والأسماء، اجعل المجلد ⁦%1⁩ والملفات التي فيه قابلة للكتابة، أو انقل المجلد إلى مكان آخر لتبدأ من جديد.</translation>
    </message>
    <message>
        <source>The file %1 beside the game&apos;s store was not written by the game, so both were left as they are. Move the folder %2 aside to start afresh.</source>
        <translation>الملف ⁦%1⁩ المجاور لبيانات اللعبة لم تكتبه اللعبة، لذا تُرك كلاهما على حاله. انقل المجلد ⁦%2⁩ إلى مكان آخر لتبدأ من جديد.</translation>
    </message>
    <message>
        <source>The game&apos;s store %1 is damaged or belongs to another program; it was left as it is. Move the folder %2 aside to start afresh.</source>
        <translation>بيانات اللعبة ⁦%1⁩ تالفة أو تخص برنامجًا آخر، وقد تُركت على حالها. انقل المجلد ⁦%2⁩ إلى مكان آخر لتبدأ من جديد.</translation>
    </message>
    <message>
        <source>Another copy of the game is holding its store %1. Close that copy, then try again.</source>
        <translation>نسخة أخرى من اللعبة تستخدم بياناتها ⁦%1⁩. أغلق تلك النسخة ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>There is no place for the game&apos;s store %1. Make sure that your home folder exists and can be written to.</source>
        <translation>لا يوجد مكان لبيانات اللعبة ⁦%1⁩. تأكد من وجود مجلد المنزل ومن أنه قابل للكتابة.</translation>
    </message>
    <message>
        <source>The game&apos;s store is %1. If this keeps happening, move the folder %2 aside to start afresh.</source>
        <translation>بيانات اللعبة موجودة في ⁦%1⁩. إن تكرر هذا، فانقل المجلد ⁦%2⁩ إلى مكان آخر لتبدأ من جديد.</translation>
    </message>
    <message>
        <source>The game&apos;s store could not be read or written.</source>
        <extracomment>shown under &quot;Could not save the high score:&quot; and the like, in place of the system&apos;s English report of what failed (which names an inner value); the game&apos;s English shows that report instead</extracomment>
        <translation>تعذّرت قراءة بيانات اللعبة أو كتابتها.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Quintaro - About</source>
        <extracomment>window caption of the about box</extracomment>
        <translation>عن Quintaro</translation>
    </message>
    <message>
        <source>Proudly Presented By</source>
        <extracomment>line in the about box above the maker&apos;s name, Arial Black 13 px bold, 159 px wide (may wrap to two lines)</extracomment>
        <translation>من تقديم</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>about box&apos;s last line, Arial 12 px, 159 px wide; %1 is the version number (1.0.0)</extracomment>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>A click opens %1</source>
        <extracomment>screen reader description of the about box&apos;s texts; %1 is the maker&apos;s web address</extracomment>
        <translation>النقر يفتح %1</translation>
    </message>
</context>
<context>
    <name>TfrmHighScores</name>
    <message>
        <source>Quintaro - High Scores</source>
        <extracomment>window caption of the high-scores window</extracomment>
        <translation>Quintaro – أفضل النتائج</translation>
    </message>
    <message>
        <source>The Top 10</source>
        <extracomment>caption of the high-scores window&apos;s top panel, Tahoma 24 px bold, 404 px wide</extracomment>
        <translation>العشرة الأوائل</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>column heading of the top ten, Tahoma 19 px bold, about 10 characters (up to about 110 px)</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>column heading of the top ten, right-aligned over the scores, Tahoma 19 px bold, about 8 characters</extracomment>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>column heading of the top ten, Tahoma 19 px bold, about 9 characters (up to about 120 px)</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>button, 92 px wide, about 11 characters; &amp; marks the Alt+ key, keep one &amp; on a letter of the text</extracomment>
        <translation>لعبة &amp;أخرى</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>button, 94 px wide, about 11 characters; &amp; marks the Alt+ key, keep one &amp; on a letter other than New Game&apos;s</extracomment>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>Places 1 to 10</source>
        <extracomment>screen reader name of the column of place numbers</extracomment>
        <translation>المراتب من 1 إلى 10</translation>
    </message>
    <message>
        <source>Place %1: %2, %3 points, %4</source>
        <extracomment>screen reader name of a row of the top ten; %1 the place 1-10, %2 the name, %3 the score, %4 the date</extracomment>
        <translation>المرتبة %1: %2، النقاط %3، %4</translation>
    </message>
    <message>
        <source>, new entry</source>
        <extracomment>screen reader, after a row&apos;s name when it is the entry just made</extracomment>
        <translation>، إدخال جديد</translation>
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
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Current player</source>
        <extracomment>screen reader names of the main window&apos;s groups</extracomment>
        <translation>اللاعب الحالي</translation>
    </message>
    <message>
        <source>Other player</source>
        <translation>اللاعب الآخر</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>الرميات</translation>
    </message>
    <message>
        <source>Upper section</source>
        <extracomment>screen reader names of the score sheet&apos;s halves, with their totals, in &quot;Upper section, total: 23&quot;</extracomment>
        <translation>القسم العلوي</translation>
    </message>
    <message>
        <source>Lower section</source>
        <translation>القسم السفلي</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>النرد</translation>
    </message>
    <message>
        <source>If total score is 63 or higher</source>
        <extracomment>small description beside &quot;Bonus&quot;, 73 x 27 px, two short lines of about 12 characters each</extracomment>
        <translation>إذا بلغ المجموع 63 أو أكثر</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <extracomment>screen reader: the state of the sound button, also said (with a full stop) when it changes</extracomment>
        <translation>الصوت مُطفأ</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>الصوت مُشغَّل</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>screen reader: the state of a die, in &quot;Die %1: %2&quot;</extracomment>
        <translation>يتدحرج</translation>
    </message>
    <message>
        <source>not rolled</source>
        <extracomment>screen reader: the state of a die before the turn&apos;s first roll, in &quot;Die %1: %2&quot;</extracomment>
        <translation>لم يُرمَ بعد</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>screen reader name of a die; %1 is a die number 1-5, %2 a face word (&quot;four&quot;) or the die&apos;s state (&quot;rolling&quot;)</extracomment>
        <translation>حجر النرد %1: %2</translation>
    </message>
    <message>
        <source>Release die %1</source>
        <extracomment>screen reader name of the button under a die; %1 is a die number 1-5</extracomment>
        <translation>إفلات حجر النرد %1</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>الاحتفاظ بحجر النرد %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>The dice are rolling</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>أحجار النرد تتدحرج</translation>
    </message>
    <message>
        <source>No roll left this turn</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>لا رميات متبقية في هذا الدور</translation>
    </message>
    <message>
        <source>Roll %1 of %2 comes next</source>
        <extracomment>screen reader description of the ROLL picture; %1 is the next roll 1-3, %2 the rolls a turn (3)</extracomment>
        <translation>التالية: الرمية %1 من %2</translation>
    </message>
    <message>
        <source>Roll dice</source>
        <extracomment>screen reader name of the ROLL picture, a button</extracomment>
        <translation>رمي النرد</translation>
    </message>
    <message>
        <source>0, scratched</source>
        <extracomment>screen reader: a category cell&apos;s state, in &quot;Fives: 0, scratched&quot;</extracomment>
        <translation>0، مشطوبة</translation>
    </message>
    <message>
        <source>open, would score %1</source>
        <extracomment>screen reader: a category cell&apos;s state, in &quot;Fives: open, would score 15&quot;; %1 the points</extracomment>
        <translation>مفتوحة، تمنحك %1</translation>
    </message>
    <message>
        <source>open, would score 0</source>
        <extracomment>screen reader: a category cell&apos;s state after a roll that scores nothing there</extracomment>
        <translation>مفتوحة، تمنحك 0</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>screen reader: a category cell&apos;s state before the turn&apos;s first roll</extracomment>
        <translation>مفتوحة</translation>
    </message>
    <message>
        <source>Upper section total</source>
        <extracomment>screen reader names of the sheet&apos;s totals, in &quot;Upper total: 23&quot;</extracomment>
        <translation>مجموع القسم العلوي</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 8 characters (about 65 px)</extracomment>
        <translation>مكافأة</translation>
    </message>
    <message>
        <source>Upper total</source>
        <translation>المجموع العلوي</translation>
    </message>
    <message>
        <source>Upper total, repeated</source>
        <translation>المجموع العلوي، مكرر</translation>
    </message>
    <message>
        <source>Lower total</source>
        <translation>المجموع السفلي</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>المجموع الكلي</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>screen reader: between the items of a spoken list (&quot;four, four, two&quot;); a comma and a space in most languages
----------
screen reader: between the dice of a list said for the computer (&quot;5, 5, 2&quot;)</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>die %1</source>
        <extracomment>screen reader, in &quot;Held: die 2.&quot;; %1 is a die number 1-5</extracomment>
        <translation>حجر النرد %1</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <extracomment>screen reader, in &quot;Held: dice 1, 3 and 4.&quot;; %1 is a list of die numbers (&quot;1, 3&quot;), %2 the last one</extracomment>
        <translation>أحجار النرد %1 و%2</translation>
    </message>
    <message>
        <source>Roll %1: %2.</source>
        <extracomment>screen reader after a roll; %1 is the roll&apos;s number 1-3, %2 the five faces as words (&quot;four, four, two, six, one&quot;)</extracomment>
        <translation>الرمية %1: %2.</translation>
    </message>
    <message>
        <source>Held: %1.</source>
        <extracomment>screen reader, after &quot;Roll 2: ...&quot;; %1 is &quot;die 2&quot; or &quot;dice 1 and 2&quot;</extracomment>
        <translation>تم الاحتفاظ بما يلي: %1.</translation>
    </message>
    <message>
        <source>Die %1 held, %2.</source>
        <extracomment>screen reader; %1 is a die number 1-5, %2 its face as a word (&quot;four&quot;)</extracomment>
        <translation>تم الاحتفاظ بحجر النرد %1، %2.</translation>
    </message>
    <message>
        <source>Die %1 released, %2.</source>
        <extracomment>screen reader; %1 is a die number 1-5, %2 its face as a word (&quot;four&quot;)</extracomment>
        <translation>تم إفلات حجر النرد %1، %2.</translation>
    </message>
    <message>
        <source>Die %1 held.</source>
        <extracomment>screen reader, while the die still tumbles; %1 is a die number 1-5</extracomment>
        <translation>تم الاحتفاظ بحجر النرد %1.</translation>
    </message>
    <message>
        <source>Die %1 released.</source>
        <extracomment>screen reader, while the die still tumbles; %1 is a die number 1-5</extracomment>
        <translation>تم إفلات حجر النرد %1.</translation>
    </message>
    <message>
        <source>All holds cleared.</source>
        <extracomment>screen reader, after Clear All Holds</extracomment>
        <translation>تم إفلات كل أحجار النرد.</translation>
    </message>
    <message>
        <source>%1: 0, scratched.</source>
        <extracomment>screen reader after an entry of 0; %1 is a category label (&quot;Ones&quot;)</extracomment>
        <translation>%1: 0، مشطوبة.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>screen reader after an entry; %1 is a category label (&quot;Threes&quot;), %2 the points entered</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Upper bonus %1.</source>
        <extracomment>screen reader, when an entry earns the bonus; %1 is the bonus&apos;s points</extracomment>
        <translation>مكافأة القسم العلوي %1.</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>screen reader after an entry; %1 is the player&apos;s grand total</extracomment>
        <translation>المجموع الكلي %1.</translation>
    </message>
    <message>
        <source>Turn %1 of %2.</source>
        <extracomment>screen reader at a turn&apos;s start; %1 is the turn 1-13, %2 the number of turns (13)</extracomment>
        <translation>الدور %1 من %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 of %3.</source>
        <extracomment>screen reader at a turn&apos;s start in a game for two; %1 is the player&apos;s name, %2 the turn 1-13, %3 the number of turns (13)</extracomment>
        <translation>دور %1، %2 من %3.</translation>
    </message>
    <message>
        <source>%1&apos;s final total: %2.</source>
        <extracomment>screen reader at a player&apos;s end; %1 is the player&apos;s name, %2 the total</extracomment>
        <translation>المجموع النهائي للاعب %1: %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <extracomment>screen reader at the game&apos;s end, before &quot;Ann&apos;s final total: 187.&quot;
----------
screen reader, when a key does nothing because the game has ended</extracomment>
        <translation>انتهت اللعبة.</translation>
    </message>
    <message>
        <source>Some game files are missing or could not be read:</source>
        <extracomment>message box at start; a list of file paths follows on its own lines</extracomment>
        <translation>بعض ملفات اللعبة مفقودة أو تعذّرت قراءتها:</translation>
    </message>
    <message>
        <source>You still have more rolls.<byte value="xd"/><byte value="xd"/>Are you sure you want to finish your turn?</source>
        <extracomment>confirmation box before the third roll; keep the two line breaks</extracomment>
        <translation>ما زالت لديك رميات.<byte value="xd"/><byte value="xd"/>هل أنت متأكد أنك تريد إنهاء دورك؟</translation>
    </message>
    <message>
        <source>Enter 0 for your %1?</source>
        <extracomment>confirmation box; %1 is a category label as the sheet shows it (&quot;Full House&quot;)</extracomment>
        <translation>هل تريد تسجيل 0 في خانة %1؟</translation>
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
        <translation>احتفظ</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>button under a held die, 59 px wide, about 8 characters</extracomment>
        <translation>أفلِت</translation>
    </message>
    <message>
        <source>Player -</source>
        <extracomment>caption above the score sheet before the first game starts, Tahoma 24 px bold in 415 px</extracomment>
        <translation>اللاعب –</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>side panel of a game for two before its first turn, Tahoma 13 px bold in 127 px</extracomment>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <extracomment>heading of the score sheet&apos;s left half, Tahoma 17 px bold, 122 px wide, about 13 characters</extracomment>
        <translation>القسم العلوي</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <extracomment>heading of the score sheet&apos;s right half, Tahoma 17 px bold, 122 px wide, about 13 characters</extracomment>
        <translation>القسم السفلي</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>score sheet row name (upper section&apos;s sum), Arial 16 px bold, about 9 characters (75 px)</extracomment>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 12 characters (may wrap)</extracomment>
        <translation>المجموع العلوي</translation>
    </message>
    <message>
        <source>of Upper Section</source>
        <extracomment>hidden description, 73 x 27 px, two short lines</extracomment>
        <translation>في القسم العلوي</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 12 characters (may wrap)</extracomment>
        <translation>المجموع السفلي</translation>
    </message>
    <message>
        <source>Grand Total </source>
        <extracomment>score sheet&apos;s last row, Arial 19 px bold, about 12 characters; the trailing space is the layout&apos;s, keep it</extracomment>
        <translation>المجموع الكلي </translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <extracomment>button below the dice, 129 px wide, about 16 characters</extracomment>
        <translation>أفلِت الكل</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <extracomment>tooltip of the New Game button</extracomment>
        <translation>ابدأ لعبة جديدة</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>button at the bottom right, Tahoma 13 px bold, 147 px wide, about 16 characters</extracomment>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>tooltip and screen-reader name of a picture button</extracomment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <extracomment>tooltip and screen-reader name of the trophy button</extracomment>
        <translation>عرض أفضل النتائج</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <extracomment>tooltip and screen-reader name of the speaker button</extracomment>
        <translation>تشغيل الصوت/إطفاؤه</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>tooltip and screen-reader name of the about button</extracomment>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>You have all your dice on hold.<byte value="xd"/><byte value="xd"/>Remove at least one hold and roll again.</source>
        <extracomment>message box when every die is held; keep the two line breaks</extracomment>
        <translation>كل أحجار النرد محتفَظ بها.<byte value="xd"/><byte value="xd"/>أفلِت واحدًا منها على الأقل ثم ارمِ مجددًا.</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2 - %3</source>
        <extracomment>side panel of a game for two, Tahoma 13 px bold, two lines in 127 px, keep the line break; %1 the player&apos;s number, %2 the name (shortened when long), %3 the total</extracomment>
        <translation>اللاعب %1<byte value="xd"/>%2 – %3</translation>
    </message>
    <message>
        <source>Player %1 - %2</source>
        <extracomment>caption above the score sheet, Tahoma 24 px bold in 415 px; %1 is the player&apos;s number 1 or 2, %2 the player&apos;s name (shortened with … when long)</extracomment>
        <translation>اللاعب %1 – %2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>the first player&apos;s name when none was typed</extracomment>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player %1 - %2&apos;s Turn</source>
        <extracomment>message box between turns of a game for two; %1 is the player&apos;s number 1 or 2, %2 the name</extracomment>
        <translation>اللاعب %1 – دور %2</translation>
    </message>
    <message>
        <source>%2&apos;s Score %1</source>
        <extracomment>caption of the high-scores window&apos;s top panel, about 30 characters in 284 px; %1 is the total, %2 the player&apos;s name (shortened when long)</extracomment>
        <translation>نقاط %2: %1</translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <extracomment>question box at the end of a game</extracomment>
        <translation>هل تريد اللعب مرة أخرى؟</translation>
    </message>
    <message>
        <source>Play again?</source>
        <extracomment>caption of that question box</extracomment>
        <translation>اللعب مرة أخرى؟</translation>
    </message>
    <message>
        <source>Do you really want to quit the current game?</source>
        <extracomment>confirmation box on New Game during a game</extracomment>
        <translation>هل تريد حقًا إنهاء اللعبة الجارية؟</translation>
    </message>
    <message>
        <source>%1, total: %2</source>
        <extracomment>screen reader name of a half of the score sheet; %1 is its name (&quot;Upper section&quot;), %2 its total or &quot;none&quot;</extracomment>
        <translation>%1، المجموع: %2</translation>
    </message>
    <message>
        <source>Working out the best play…</source>
        <extracomment>over the dice and to a screen reader, while the advisor&apos;s table is made (a second or two, once)</extracomment>
        <translation>جارٍ البحث عن أفضل حركة…</translation>
    </message>
    <message>
        <source>Advise</source>
        <extracomment>the main window&apos;s context menu: advice for the dice now (the H key)</extracomment>
        <translation>نصيحة</translation>
    </message>
    <message>
        <source>Review my play</source>
        <extracomment>the main window&apos;s context menu: the choices of this game so far against the best play</extracomment>
        <translation>مراجعة أدائي</translation>
    </message>
    <message>
        <source>roll the dice</source>
        <extracomment>advice, after &quot;Best: &quot;: the choice before a turn&apos;s first roll</extracomment>
        <translation>رمي النرد</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;: hold nothing and roll all five dice</extracomment>
        <translation>إعادة رمي أحجار النرد الخمسة كلها</translation>
    </message>
    <message>
        <source>hold %1 and roll again</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;; %1 is &quot;die 2&quot; or &quot;dice 1 and 2&quot;</extracomment>
        <translation>الاحتفاظ ب%1 وإعادة الرمي</translation>
    </message>
    <message>
        <source>enter %1 in %2</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;; %1 is the points, %2 a category label (&quot;Full House&quot;)</extracomment>
        <translation>تسجيل %1 في خانة %2</translation>
    </message>
    <message>
        <source>Best: %1. Expected final total %2.</source>
        <extracomment>advice, over the dice; %1 is the best choice (&quot;hold dice 1 and 2 and roll again&quot;), %2 the expected final total with one decimal (&quot;231.4&quot;)</extracomment>
        <translation>الأفضل: %1. المجموع النهائي المتوقع %2.</translation>
    </message>
    <message>
        <source>Your last choice was the best.</source>
        <extracomment>advice, after &quot;Best: ... .&quot;</extracomment>
        <translation>كان اختيارك الأخير هو الأفضل.</translation>
    </message>
    <message>
        <source>Your last choice cost %1 points.</source>
        <extracomment>advice, after &quot;Best: ... .&quot;; %1 is the expected points lost, one decimal (&quot;2.3&quot;)</extracomment>
        <translation>كلّفك اختيارك الأخير %1 نقطة.</translation>
    </message>
    <message>
        <source>%1&apos;s choices cost %2 points against the best play.</source>
        <extracomment>review at a game&apos;s end; %1 is the player&apos;s name, %2 the expected points lost in all, one decimal (&quot;14.2&quot;)</extracomment>
        <translation>كلّفت اختيارات %1 ما مجموعه %2 نقطة مقارنةً باللعب الأمثل.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <extracomment>review, after &quot;Ann&apos;s choices cost 0.0 points against the best play.&quot;</extracomment>
        <translation>كان كل اختيار هو الأفضل.</translation>
    </message>
    <message>
        <source>The costliest moments:</source>
        <extracomment>review, the heading of the list of the (up to three) costliest choices</extracomment>
        <translation>أكثر اللحظات كلفة:</translation>
    </message>
    <message>
        <source>Turn %1: you chose to %2; the best was to %3. Cost %4 points.</source>
        <extracomment>review, one costly choice; %1 is the player&apos;s turn 1-13, %2 the choice made (&quot;hold die 2 and roll again&quot;), %3 the best choice, %4 the expected points lost, one decimal (&quot;6.1&quot;)</extracomment>
        <translation>الدور %1: اخترتَ %2، وكان الأفضل %3. الكلفة %4 نقطة.</translation>
    </message>
    <message>
        <source>ROLL</source>
        <extracomment>the word on the red roll button, a picture 76 px square that starts a roll: one short word, in capitals where the script has them; it is fitted to about 55 x 18 px, so a word longer than about 6 letters is drawn smaller</extracomment>
        <translation>ارمِ</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <extracomment>screen reader when the computer holds dice; %1 is its name, %2 the held faces as digits (&quot;5, 5, 5&quot;)</extracomment>
        <translation>%1 يحتفظ بالنرد: %2.</translation>
    </message>
    <message>
        <source>%1 rolls %2.</source>
        <extracomment>screen reader after the computer&apos;s roll; %1 is its name, %2 the faces the roll turned up as digits (&quot;6, 2&quot;)</extracomment>
        <translation>%1 يرمي النرد فتظهر %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3, total %4.</source>
        <extracomment>screen reader after the computer&apos;s entry; %1 is its name, %2 the category label (&quot;Three of a Kind&quot;), %3 the points entered, %4 its grand total</extracomment>
        <translation>%1: %2 %3، المجموع %4.</translation>
    </message>
    <message>
        <source>The dice are rolling.</source>
        <extracomment>screen reader, when a key does nothing while the dice tumble</extracomment>
        <translation>أحجار النرد تتدحرج.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <extracomment>screen reader, when a hold or an entry is asked for before the turn&apos;s first roll</extracomment>
        <translation>ارمِ النرد أولًا.</translation>
    </message>
    <message>
        <source>No roll left this turn.</source>
        <extracomment>screen reader, when a roll or a hold is asked for after the turn&apos;s third roll</extracomment>
        <translation>لا رميات متبقية في هذا الدور.</translation>
    </message>
    <message>
        <source>No die is held.</source>
        <extracomment>screen reader, when Clear All Holds is asked for with no die held</extracomment>
        <translation>لا يوجد حجر نرد محتفَظ به.</translation>
    </message>
    <message>
        <source>%1. No other category is open.</source>
        <extracomment>screen reader, when the category cursor cannot move; %1 is the cell (&quot;Chance: open, would score 18&quot;)</extracomment>
        <translation>%1. لا توجد خانة مفتوحة أخرى.</translation>
    </message>
    <message>
        <source>Not rolled yet, %1 rolls left.</source>
        <extracomment>screen reader on the key that repeats the dice, before the turn&apos;s first roll; %1 is the rolls left (3)</extracomment>
        <translation>لم ترمِ بعد، الرميات المتبقية: %1.</translation>
    </message>
    <message>
        <source>Rolls left: %1.</source>
        <extracomment>screen reader on the key that repeats the dice; %1 is the rolls left this turn (0-2)</extracomment>
        <translation>الرميات المتبقية: %1.</translation>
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
        <translation>لا تمنح أي خانة مفتوحة نقاطًا.</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>screen reader on the key that repeats the dice; %1 is a list (&quot;Three of a Kind 17, Chance 17&quot;)</extracomment>
        <translation>الأفضل: %1.</translation>
    </message>
    <message>
        <source>%1: upper %2, lower %3, total %4.</source>
        <extracomment>screen reader on the totals key; %1 is the player&apos;s name, %2 the upper section with its bonus, %3 the lower section, %4 the grand total</extracomment>
        <translation>%1: العلوي %2، السفلي %3، المجموع الكلي %4.</translation>
    </message>
    <message>
        <source>%1 scratched</source>
        <extracomment>screen reader, in &quot;Ann: Ones scratched, total 88.&quot;; %1 is a category label (&quot;Ones&quot;)</extracomment>
        <translation>%1 مشطوبة</translation>
    </message>
    <message>
        <source>%1, upper bonus %2</source>
        <extracomment>screen reader, in &quot;Ann: Sixes 18, upper bonus 35, total 116.&quot;; %1 is the entry (&quot;Sixes 18&quot;), %2 the bonus</extracomment>
        <translation>%1، مكافأة القسم العلوي %2</translation>
    </message>
    <message>
        <source>%1: %2, total %3.</source>
        <extracomment>screen reader after an entry in a game for two; %1 is the player&apos;s name, %2 the entry (&quot;Large Straight 40&quot;), %3 the player&apos;s new grand total</extracomment>
        <translation>%1: %2، المجموع الكلي %3.</translation>
    </message>
    <message>
        <source>Both on %1.</source>
        <extracomment>screen reader between turns of a game for two, when both totals are equal; %1 is the total</extracomment>
        <translation>النتيجة متعادلة: %1 لكل لاعب.</translation>
    </message>
    <message>
        <source>%1 leads by %2.</source>
        <extracomment>screen reader between turns of a game for two; %1 is the leading player&apos;s name, %2 the points between them</extracomment>
        <translation>في الصدارة: %1، بفارق %2.</translation>
    </message>
    <message>
        <source>Game over. A draw, %1 each.</source>
        <extracomment>screen reader at the end of a game for two that ends level; %1 is the total both have</extracomment>
        <translation>انتهت اللعبة. تعادل، %1 لكل لاعب.</translation>
    </message>
    <message>
        <source>Game over. %1 wins, %2 to %3.</source>
        <extracomment>screen reader at the end of a game for two; %1 is the winner&apos;s name, %2 the winner&apos;s total, %3 the other&apos;s</extracomment>
        <translation>انتهت اللعبة. الفائز: %1، بنتيجة %2 مقابل %3.</translation>
    </message>
    <message>
        <source>The computer is playing.</source>
        <extracomment>screen reader, when a key does nothing because the computer opponent is playing its turn</extracomment>
        <translation>الحاسوب يلعب دوره الآن.</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>Quintaro - New Game</source>
        <extracomment>window caption of the new-game dialog</extracomment>
        <translation>Quintaro – لعبة جديدة</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>small grey text at the dialog&apos;s bottom right, Tahoma 11 px, about 18 characters (120 px); %1 is the version number (1.0.0)</extracomment>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source> Player </source>
        <extracomment>title of the group box around the names, Tahoma 13 px bold; the spaces around it are the layout&apos;s, keep them</extracomment>
        <translation> اللاعبون </translation>
    </message>
    <message>
        <source>Play Solo</source>
        <extracomment>radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)</extracomment>
        <translation>لعب فردي</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>label above the first name field, Arial 13 px, about 12 characters</extracomment>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>With Friend</source>
        <extracomment>radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)</extracomment>
        <translation>مع صديق</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>label above the second name field, Arial 13 px, about 12 characters</extracomment>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the dialog&apos;s default button, Tahoma 13 px bold, 137 px wide, about 14 characters</extracomment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>screen reader name of the banner picture, the game&apos;s name</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <extracomment>screen reader name of the first name field</extracomment>
        <translation>اسم اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <extracomment>screen reader name of the second name field</extracomment>
        <translation>اسم اللاعب 2</translation>
    </message>
    <message>
        <source>Require a name for Player 1</source>
        <extracomment>message box when Start is pressed without a first name</extracomment>
        <translation>أدخل اسمًا للاعب 1</translation>
    </message>
    <message>
        <source>Require a name for Player 2</source>
        <extracomment>message box when Start is pressed with a friend but without a second name</extracomment>
        <translation>أدخل اسمًا للاعب 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>the computer opponent&apos;s name on the sheet and in what is said, about 12 characters</extracomment>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>With Computer</source>
        <extracomment>radio button below &quot;With Friend&quot;, Tahoma 13 px bold, about 14 characters (125 px with its circle)</extracomment>
        <translation>مع الحاسوب</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how well the computer plays: the best it can</extracomment>
        <translation>خبير</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>how well the computer plays: like a good player</extracomment>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Casual</source>
        <extracomment>how well the computer plays: like a casual player</extracomment>
        <translation>هاوٍ</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>screen reader name of the list of the computer&apos;s strengths</extracomment>
        <translation>مستوى الحاسوب</translation>
    </message>
    <message>
        <source>Play Solo is chosen; Alt+F plays with a friend.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>تم اختيار «لعب فردي»؛ Alt+F للعب مع صديق.</translation>
    </message>
    <message>
        <source>With Friend is chosen; Alt+S plays solo.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>تم اختيار «مع صديق»؛ Alt+S للعب الفردي.</translation>
    </message>
    <message>
        <source>With Friend is chosen, Player 2: %1; Alt+S plays solo.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; %1 is the second player&apos;s name; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>تم اختيار «مع صديق»، اللاعب 2: %1؛ Alt+S للعب الفردي.</translation>
    </message>
</context>
<context>
    <name>TfrmQuintaro</name>
    <message>
        <source>Five of a kind</source>
        <extracomment>screen reader name of the celebration window shown on five of a kind</extracomment>
        <translation>خمسة متماثلة</translation>
    </message>
    <message>
        <source>Quintaro! Five of a kind</source>
        <extracomment>screen reader name of the celebration picture; Quintaro is the game&apos;s name</extracomment>
        <translation>Quintaro! خمسة متماثلة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>LTR or RTL</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a question&apos;s button, as on every desktop box of the language; the letter after &amp; answers it</extracomment>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a question&apos;s button, as on every desktop box of the language; the letter after &amp; answers it</extracomment>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>a message&apos;s only button, as on every desktop box of the language</extracomment>
        <translation>موافق</translation>
    </message>
</context>
</TS>
