<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Categories</name>
    <message>
        <source>Ones</source>
        <extracomment>upper-section category label on the score sheet, Arial 16 px bold in 61 px, about 7 characters; also quoted in &quot;Enter 0 for your %1?&quot;</extracomment>
        <translation>Uns</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <extracomment>lower-section category label on the score sheet, Arial 16 px bold in 148 px, about 15 characters; also quoted in &quot;Enter 0 for your %1?&quot;</extracomment>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Sequência menor</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Sequência maior</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>the game&apos;s name used as the five-of-a-kind category; keep it as it is</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Count and add only ones</source>
        <extracomment>small grey description beside an upper category on the sheet, Arial 11 px, two lines in 73 x 27 px (about 12 characters a line); also read by a screen reader</extracomment>
        <translation>Some só os uns</translation>
    </message>
    <message>
        <source>Count and add only twos</source>
        <translation>Some só os dois</translation>
    </message>
    <message>
        <source>Count and add only threes</source>
        <translation>Some só os três</translation>
    </message>
    <message>
        <source>Count and add only fours</source>
        <translation>Some só os quatros</translation>
    </message>
    <message>
        <source>Count and add only fives</source>
        <translation>Some só os cincos</translation>
    </message>
    <message>
        <source>Count and add only sixes</source>
        <translation>Some só os seis</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A dice game for one player or two who share a screen. Without options, the game starts.</source>
        <extracomment>first line of quintaro --help, in a terminal</extracomment>
        <translation>Um jogo de dados para um jogador ou para dois que dividem a mesma tela. Sem opções, o jogo começa.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>quintaro --help: what -h, --help does</extracomment>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>quintaro --help: what -v, --version does</extracomment>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>quintaro&apos;s refusal of a word it does not take, in a terminal; %1 is that word</extracomment>
        <translation>Argumento inesperado: “%1”.</translation>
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
        <translation>Jogo de dados</translation>
    </message>
    <message>
        <source>Roll five dice and fill the score sheet, alone or with a friend</source>
        <extracomment>desktop menu entry&apos;s tooltip, one short sentence without a full stop (key Comment)</extracomment>
        <translation>Jogue cinco dados e preencha a cartela de pontos, sozinho ou a dois</translation>
    </message>
    <message>
        <source>dice;roll;score;sheet;high score;two players;</source>
        <extracomment>desktop search words, separated by &apos;;&apos; and ending in &apos;;&apos; (no spaces around the &apos;;&apos;) (key Keywords)</extracomment>
        <translation>dados;jogar;pontuação;cartela;recorde;dois jogadores;</translation>
    </message>
    <message>
        <source>Roll five dice and fill the score sheet</source>
        <extracomment>software centre&apos;s one-line summary, no full stop, under about 40 characters (key summary)</extracomment>
        <translation>Jogue cinco dados e preencha a cartela</translation>
    </message>
    <message>
        <source>Quintaro is a dice game for one player, or for two players sharing one screen. Each turn you roll five dice up to three times, hold the ones you like between rolls, and enter the result in one of thirteen categories of the score sheet.</source>
        <extracomment>software centre&apos;s description, first paragraph (plain text) (key p1)</extracomment>
        <translation>Quintaro é um jogo de dados para um jogador ou para dois jogadores dividindo a mesma tela. Em cada rodada, você joga cinco dados até três vezes, retém os que quiser entre as jogadas e marca o resultado em uma das treze categorias da cartela de pontos.</translation>
    </message>
    <message>
        <source>Score 63 or more in the upper section for a bonus of 35, chase the straights and the full house in the lower section, and roll five of a kind for the Quintaro itself. The ten best totals are kept in a high-score table.</source>
        <extracomment>software centre&apos;s description, second paragraph (plain text) (key p2)</extracomment>
        <translation>Faça 63 pontos ou mais na parte superior para ganhar um bônus de 35, corra atrás das sequências e do full house na parte inferior e tire cinco iguais para conseguir o próprio Quintaro. Os dez melhores totais ficam guardados em uma tabela de recordes.</translation>
    </message>
    <message>
        <source>A solo game: two dice held, the open categories showing what they would score</source>
        <extracomment>software centre&apos;s screenshot caption (key caption)</extracomment>
        <translation>Um jogo solo: dois dados retidos e as categorias livres mostrando quanto valeriam</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>caption of the yes/no confirmation boxes</extracomment>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>one</source>
        <extracomment>a die&apos;s face as a screen reader says it, in &quot;Die 2: four&quot; and &quot;Roll 2: four, two, ...&quot;</extracomment>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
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
    <name>Rolls</name>
    <message>
        <source>Roll Dice</source>
        <extracomment>caption above the dice, Tahoma 24 px bold in 177 px, about 11 characters</extracomment>
        <translation>Jogar dados</translation>
    </message>
    <message>
        <source>Roll 1</source>
        <translation>Jogada 1</translation>
    </message>
    <message>
        <source>Roll 2</source>
        <translation>Jogada 2</translation>
    </message>
    <message>
        <source>Roll 3</source>
        <translation>Jogada 3</translation>
    </message>
    <message>
        <source>Game Over</source>
        <extracomment>caption above the dice once the game has ended, Tahoma 24 px bold in 177 px, about 11 characters</extracomment>
        <translation>Fim de jogo</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quintaro - Current User</source>
        <translation>Erro ao criar os dados do jogo:<byte value="xd"/>Quintaro – usuário atual</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quintaro - High Scores</source>
        <translation>Erro ao criar os dados do jogo:<byte value="xd"/>Quintaro – melhores pontuações</translation>
    </message>
    <message>
        <source>Could not set up the game&apos;s registry settings:<byte value="xd"/>
</source>
        <translation>Não foi possível preparar as configurações salvas do jogo:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error Saving Registry Value:<byte value="xd"/>Quintaro - Current User</source>
        <translation>Erro ao salvar os dados do jogo:<byte value="xd"/>Quintaro – usuário atual</translation>
    </message>
    <message>
        <source>Could not save the player names:<byte value="xd"/>
</source>
        <translation>Não foi possível salvar os nomes dos jogadores:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quintaro - HighScores</source>
        <translation>Erro ao abrir os dados do jogo:<byte value="xd"/>Quintaro – melhores pontuações</translation>
    </message>
    <message>
        <source>Could not save the high score:<byte value="xd"/>
</source>
        <translation>Não foi possível salvar a pontuação:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Scores and player names cannot be saved: the game&apos;s store cannot be written.<byte value="xd"/></source>
        <translation>Não é possível salvar as pontuações nem os nomes dos jogadores: os dados do jogo não podem ser gravados.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Make the folder %1 and the files in it writable to keep scores and names, or move the folder aside to start afresh.</source>
        <translation>Permita a gravação na pasta %1 e nos arquivos dela para manter as pontuações e os nomes, ou mova a pasta para outro lugar para recomeçar do zero.</translation>
    </message>
    <message>
        <source>The file %1 beside the game&apos;s store was not written by the game, so both were left as they are. Move the folder %2 aside to start afresh.</source>
        <translation>O arquivo %1, ao lado dos dados do jogo, não foi gravado pelo jogo, por isso os dois foram deixados como estavam. Mova a pasta %2 para outro lugar para recomeçar do zero.</translation>
    </message>
    <message>
        <source>The game&apos;s store %1 is damaged or belongs to another program; it was left as it is. Move the folder %2 aside to start afresh.</source>
        <translation>Os dados do jogo %1 estão danificados ou pertencem a outro programa; foram deixados como estavam. Mova a pasta %2 para outro lugar para recomeçar do zero.</translation>
    </message>
    <message>
        <source>Another copy of the game is holding its store %1. Close that copy, then try again.</source>
        <translation>O jogo já está aberto em outra janela e está usando os dados %1. Feche-a e tente novamente.</translation>
    </message>
    <message>
        <source>There is no place for the game&apos;s store %1. Make sure that your home folder exists and can be written to.</source>
        <translation>Não há onde guardar os dados do jogo %1. Verifique se a sua pasta pessoal existe e se pode ser gravada.</translation>
    </message>
    <message>
        <source>The game&apos;s store is %1. If this keeps happening, move the folder %2 aside to start afresh.</source>
        <translation>Os dados do jogo estão em %1. Se isso voltar a acontecer, mova a pasta %2 para outro lugar para recomeçar do zero.</translation>
    </message>
    <message>
        <source>The game&apos;s store could not be read or written.</source>
        <extracomment>shown under &quot;Could not save the high score:&quot; and the like, in place of the system&apos;s English report of what failed (which names an inner value); the game&apos;s English shows that report instead</extracomment>
        <translation>Não foi possível ler ou gravar os dados do jogo.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Quintaro - About</source>
        <extracomment>window caption of the about box</extracomment>
        <translation>Sobre o Quintaro</translation>
    </message>
    <message>
        <source>Proudly Presented By</source>
        <extracomment>line in the about box above the maker&apos;s name, Arial Black 13 px bold, 159 px wide (may wrap to two lines)</extracomment>
        <translation>Um jogo de</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>about box&apos;s last line, Arial 12 px, 159 px wide; %1 is the version number (1.0.0)</extracomment>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>A click opens %1</source>
        <extracomment>screen reader description of the about box&apos;s texts; %1 is the maker&apos;s web address</extracomment>
        <translation>Um clique abre %1</translation>
    </message>
</context>
<context>
    <name>TfrmHighScores</name>
    <message>
        <source>Quintaro - High Scores</source>
        <extracomment>window caption of the high-scores window</extracomment>
        <translation>Quintaro – melhores pontuações</translation>
    </message>
    <message>
        <source>The Top 10</source>
        <extracomment>caption of the high-scores window&apos;s top panel, Tahoma 24 px bold, 404 px wide</extracomment>
        <translation>Os 10 melhores</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>column heading of the top ten, Tahoma 19 px bold, about 10 characters (up to about 110 px)</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>column heading of the top ten, right-aligned over the scores, Tahoma 19 px bold, about 8 characters</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>column heading of the top ten, Tahoma 19 px bold, about 9 characters (up to about 120 px)</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>button, 92 px wide, about 11 characters; &amp; marks the Alt+ key, keep one &amp; on a letter of the text</extracomment>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>button, 94 px wide, about 11 characters; &amp; marks the Alt+ key, keep one &amp; on a letter other than New Game&apos;s</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Places 1 to 10</source>
        <extracomment>screen reader name of the column of place numbers</extracomment>
        <translation>Posições de 1 a 10</translation>
    </message>
    <message>
        <source>Place %1: %2, %3 points, %4</source>
        <extracomment>screen reader name of a row of the top ten; %1 the place 1-10, %2 the name, %3 the score, %4 the date</extracomment>
        <translation>Posição %1: %2, %3 pontos, %4</translation>
    </message>
    <message>
        <source>, new entry</source>
        <extracomment>screen reader, after a row&apos;s name when it is the entry just made</extracomment>
        <translation>, nova entrada</translation>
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
        <translation>vazio</translation>
    </message>
    <message>
        <source>Current player</source>
        <extracomment>screen reader names of the main window&apos;s groups</extracomment>
        <translation>Jogador atual</translation>
    </message>
    <message>
        <source>Other player</source>
        <translation>Outro jogador</translation>
    </message>
    <message>
        <source>Rolls</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Upper section</source>
        <extracomment>screen reader names of the score sheet&apos;s halves, with their totals, in &quot;Upper section, total: 23&quot;</extracomment>
        <translation>Parte superior</translation>
    </message>
    <message>
        <source>Lower section</source>
        <translation>Parte inferior</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>If total score is 63 or higher</source>
        <extracomment>small description beside &quot;Bonus&quot;, 73 x 27 px, two short lines of about 12 characters each</extracomment>
        <translation>Se a soma for 63 ou mais</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <extracomment>screen reader: the state of the sound button, also said (with a full stop) when it changes</extracomment>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>rolling</source>
        <extracomment>screen reader: the state of a die, in &quot;Die %1: %2&quot;</extracomment>
        <translation>rolando</translation>
    </message>
    <message>
        <source>not rolled</source>
        <extracomment>screen reader: the state of a die before the turn&apos;s first roll, in &quot;Die %1: %2&quot;</extracomment>
        <translation>ainda não jogado</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <extracomment>screen reader name of a die; %1 is a die number 1-5, %2 a face word (&quot;four&quot;) or the die&apos;s state (&quot;rolling&quot;)</extracomment>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>Release die %1</source>
        <extracomment>screen reader name of the button under a die; %1 is a die number 1-5</extracomment>
        <translation>Soltar o dado %1</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Reter o dado %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>The dice are rolling</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>Os dados estão rolando</translation>
    </message>
    <message>
        <source>No roll left this turn</source>
        <extracomment>screen reader description of the ROLL picture</extracomment>
        <translation>Não há mais jogadas nesta rodada</translation>
    </message>
    <message>
        <source>Roll %1 of %2 comes next</source>
        <extracomment>screen reader description of the ROLL picture; %1 is the next roll 1-3, %2 the rolls a turn (3)</extracomment>
        <translation>A seguir: jogada %1 de %2</translation>
    </message>
    <message>
        <source>Roll dice</source>
        <extracomment>screen reader name of the ROLL picture, a button</extracomment>
        <translation>Jogar dados</translation>
    </message>
    <message>
        <source>0, scratched</source>
        <extracomment>screen reader: a category cell&apos;s state, in &quot;Fives: 0, scratched&quot;</extracomment>
        <translation>0, riscado</translation>
    </message>
    <message>
        <source>open, would score %1</source>
        <extracomment>screen reader: a category cell&apos;s state, in &quot;Fives: open, would score 15&quot;; %1 the points</extracomment>
        <translation>livre, valeria %1</translation>
    </message>
    <message>
        <source>open, would score 0</source>
        <extracomment>screen reader: a category cell&apos;s state after a roll that scores nothing there</extracomment>
        <translation>livre, valeria 0</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>screen reader: a category cell&apos;s state before the turn&apos;s first roll</extracomment>
        <translation>livre</translation>
    </message>
    <message>
        <source>Upper section total</source>
        <extracomment>screen reader names of the sheet&apos;s totals, in &quot;Upper total: 23&quot;</extracomment>
        <translation>Soma da parte superior</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 8 characters (about 65 px)</extracomment>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Upper total</source>
        <translation>Total superior</translation>
    </message>
    <message>
        <source>Upper total, repeated</source>
        <translation>Total superior, repetido</translation>
    </message>
    <message>
        <source>Lower total</source>
        <translation>Total inferior</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total geral</translation>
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
        <translation>o dado %1</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <extracomment>screen reader, in &quot;Held: dice 1, 3 and 4.&quot;; %1 is a list of die numbers (&quot;1, 3&quot;), %2 the last one</extracomment>
        <translation>os dados %1 e %2</translation>
    </message>
    <message>
        <source>Roll %1: %2.</source>
        <extracomment>screen reader after a roll; %1 is the roll&apos;s number 1-3, %2 the five faces as words (&quot;four, four, two, six, one&quot;)</extracomment>
        <translation>Jogada %1: %2.</translation>
    </message>
    <message>
        <source>Held: %1.</source>
        <extracomment>screen reader, after &quot;Roll 2: ...&quot;; %1 is &quot;die 2&quot; or &quot;dice 1 and 2&quot;</extracomment>
        <translation>Você retém %1.</translation>
    </message>
    <message>
        <source>Die %1 held, %2.</source>
        <extracomment>screen reader; %1 is a die number 1-5, %2 its face as a word (&quot;four&quot;)</extracomment>
        <translation>Dado %1 retido, %2.</translation>
    </message>
    <message>
        <source>Die %1 released, %2.</source>
        <extracomment>screen reader; %1 is a die number 1-5, %2 its face as a word (&quot;four&quot;)</extracomment>
        <translation>Dado %1 solto, %2.</translation>
    </message>
    <message>
        <source>Die %1 held.</source>
        <extracomment>screen reader, while the die still tumbles; %1 is a die number 1-5</extracomment>
        <translation>Dado %1 retido.</translation>
    </message>
    <message>
        <source>Die %1 released.</source>
        <extracomment>screen reader, while the die still tumbles; %1 is a die number 1-5</extracomment>
        <translation>Dado %1 solto.</translation>
    </message>
    <message>
        <source>All holds cleared.</source>
        <extracomment>screen reader, after Clear All Holds</extracomment>
        <translation>Todos os dados foram soltos.</translation>
    </message>
    <message>
        <source>%1: 0, scratched.</source>
        <extracomment>screen reader after an entry of 0; %1 is a category label (&quot;Ones&quot;)</extracomment>
        <translation>%1: 0, riscado.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>screen reader after an entry; %1 is a category label (&quot;Threes&quot;), %2 the points entered</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Upper bonus %1.</source>
        <extracomment>screen reader, when an entry earns the bonus; %1 is the bonus&apos;s points</extracomment>
        <translation>Bônus da parte superior: %1.</translation>
    </message>
    <message>
        <source>Grand total %1.</source>
        <extracomment>screen reader after an entry; %1 is the player&apos;s grand total</extracomment>
        <translation>Total geral: %1.</translation>
    </message>
    <message>
        <source>Turn %1 of %2.</source>
        <extracomment>screen reader at a turn&apos;s start; %1 is the turn 1-13, %2 the number of turns (13)</extracomment>
        <translation>Rodada %1 de %2.</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2 of %3.</source>
        <extracomment>screen reader at a turn&apos;s start in a game for two; %1 is the player&apos;s name, %2 the turn 1-13, %3 the number of turns (13)</extracomment>
        <translation>Vez de %1, rodada %2 de %3.</translation>
    </message>
    <message>
        <source>%1&apos;s final total: %2.</source>
        <extracomment>screen reader at a player&apos;s end; %1 is the player&apos;s name, %2 the total</extracomment>
        <translation>Total final de %1: %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <extracomment>screen reader at the game&apos;s end, before &quot;Ann&apos;s final total: 187.&quot;
----------
screen reader, when a key does nothing because the game has ended</extracomment>
        <translation>Fim de jogo.</translation>
    </message>
    <message>
        <source>Some game files are missing or could not be read:</source>
        <extracomment>message box at start; a list of file paths follows on its own lines</extracomment>
        <translation>Alguns arquivos do jogo estão faltando ou não puderam ser lidos:</translation>
    </message>
    <message>
        <source>You still have more rolls.<byte value="xd"/><byte value="xd"/>Are you sure you want to finish your turn?</source>
        <extracomment>confirmation box before the third roll; keep the two line breaks</extracomment>
        <translation>Você ainda tem jogadas.<byte value="xd"/><byte value="xd"/>Tem certeza de que quer encerrar a sua rodada?</translation>
    </message>
    <message>
        <source>Enter 0 for your %1?</source>
        <extracomment>confirmation box; %1 is a category label as the sheet shows it (&quot;Full House&quot;)</extracomment>
        <translation>Marcar 0 em %1?</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>main window caption, the game&apos;s name
----------
the game&apos;s name, caption of its message boxes</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Player -</source>
        <extracomment>caption above the score sheet before the first game starts, Tahoma 24 px bold in 415 px</extracomment>
        <translation>Jogador –</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>side panel of a game for two before its first turn, Tahoma 13 px bold in 127 px</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <extracomment>heading of the score sheet&apos;s left half, Tahoma 17 px bold, 122 px wide, about 13 characters</extracomment>
        <translation>Parte superior</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <extracomment>heading of the score sheet&apos;s right half, Tahoma 17 px bold, 122 px wide, about 13 characters</extracomment>
        <translation>Parte inferior</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>score sheet row name (upper section&apos;s sum), Arial 16 px bold, about 9 characters (75 px)</extracomment>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 12 characters (may wrap)</extracomment>
        <translation>Total superior</translation>
    </message>
    <message>
        <source>of Upper Section</source>
        <extracomment>hidden description, 73 x 27 px, two short lines</extracomment>
        <translation>da parte superior</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <extracomment>score sheet row name, Arial 16 px bold, about 12 characters (may wrap)</extracomment>
        <translation>Total inferior</translation>
    </message>
    <message>
        <source>Grand Total </source>
        <extracomment>score sheet&apos;s last row, Arial 19 px bold, about 12 characters; the trailing space is the layout&apos;s, keep it</extracomment>
        <translation>Total geral </translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>button under a die, 59 px wide, about 8 characters</extracomment>
        <translation>Reter</translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <extracomment>button below the dice, 129 px wide, about 16 characters</extracomment>
        <translation>Soltar todos</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <extracomment>tooltip of the New Game button</extracomment>
        <translation>Começar um novo jogo</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>button at the bottom right, Tahoma 13 px bold, 147 px wide, about 16 characters</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>tooltip and screen-reader name of a picture button</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>View High Scores</source>
        <extracomment>tooltip and screen-reader name of the trophy button</extracomment>
        <translation>Ver melhores pontuações</translation>
    </message>
    <message>
        <source>Sound On/Off</source>
        <extracomment>tooltip and screen-reader name of the speaker button</extracomment>
        <translation>Ligar ou desligar o som</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>tooltip and screen-reader name of the about button</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>button under a held die, 59 px wide, about 8 characters</extracomment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>You have all your dice on hold.<byte value="xd"/><byte value="xd"/>Remove at least one hold and roll again.</source>
        <extracomment>message box when every die is held; keep the two line breaks</extracomment>
        <translation>Todos os seus dados estão retidos.<byte value="xd"/><byte value="xd"/>Solte pelo menos um e jogue de novo.</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>%2 - %3</source>
        <extracomment>side panel of a game for two, Tahoma 13 px bold, two lines in 127 px, keep the line break; %1 the player&apos;s number, %2 the name (shortened when long), %3 the total</extracomment>
        <translation>Jogador %1<byte value="xd"/>%2 – %3</translation>
    </message>
    <message>
        <source>Player %1 - %2</source>
        <extracomment>caption above the score sheet, Tahoma 24 px bold in 415 px; %1 is the player&apos;s number 1 or 2, %2 the player&apos;s name (shortened with … when long)</extracomment>
        <translation>Jogador %1 – %2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>the first player&apos;s name when none was typed</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player %1 - %2&apos;s Turn</source>
        <extracomment>message box between turns of a game for two; %1 is the player&apos;s number 1 or 2, %2 the name</extracomment>
        <translation>Jogador %1 – %2: é a sua vez</translation>
    </message>
    <message>
        <source>%2&apos;s Score %1</source>
        <extracomment>caption of the high-scores window&apos;s top panel, about 30 characters in 284 px; %1 is the total, %2 the player&apos;s name (shortened when long)</extracomment>
        <translation>Pontos de %2: %1</translation>
    </message>
    <message>
        <source>Would you like to play again?</source>
        <extracomment>question box at the end of a game</extracomment>
        <translation>Quer jogar de novo?</translation>
    </message>
    <message>
        <source>Play again?</source>
        <extracomment>caption of that question box</extracomment>
        <translation>Jogar de novo?</translation>
    </message>
    <message>
        <source>Do you really want to quit the current game?</source>
        <extracomment>confirmation box on New Game during a game</extracomment>
        <translation>Quer mesmo abandonar o jogo atual?</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <extracomment>screen reader when the computer holds dice; %1 is its name, %2 the held faces as digits (&quot;5, 5, 5&quot;)</extracomment>
        <translation>%1 segura %2.</translation>
    </message>
    <message>
        <source>%1 rolls %2.</source>
        <extracomment>screen reader after the computer&apos;s roll; %1 is its name, %2 the faces the roll turned up as digits (&quot;6, 2&quot;)</extracomment>
        <translation>%1 tira %2.</translation>
    </message>
    <message>
        <source>%1: %2 %3, total %4.</source>
        <extracomment>screen reader after the computer&apos;s entry; %1 is its name, %2 the category label (&quot;Three of a Kind&quot;), %3 the points entered, %4 its grand total</extracomment>
        <translation>%1: %2 %3, total %4.</translation>
    </message>
    <message>
        <source>%1, total: %2</source>
        <extracomment>screen reader name of a half of the score sheet; %1 is its name (&quot;Upper section&quot;), %2 its total or &quot;none&quot;</extracomment>
        <translation>%1, total: %2</translation>
    </message>
    <message>
        <source>The dice are rolling.</source>
        <extracomment>screen reader, when a key does nothing while the dice tumble</extracomment>
        <translation>Os dados estão rolando.</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <extracomment>screen reader, when a hold or an entry is asked for before the turn&apos;s first roll</extracomment>
        <translation>Jogue os dados primeiro.</translation>
    </message>
    <message>
        <source>No roll left this turn.</source>
        <extracomment>screen reader, when a roll or a hold is asked for after the turn&apos;s third roll</extracomment>
        <translation>Não há mais jogadas nesta rodada.</translation>
    </message>
    <message>
        <source>No die is held.</source>
        <extracomment>screen reader, when Clear All Holds is asked for with no die held</extracomment>
        <translation>Nenhum dado está retido.</translation>
    </message>
    <message>
        <source>%1. No other category is open.</source>
        <extracomment>screen reader, when the category cursor cannot move; %1 is the cell (&quot;Chance: open, would score 18&quot;)</extracomment>
        <translation>%1. Nenhuma outra categoria está livre.</translation>
    </message>
    <message>
        <source>Not rolled yet, %1 rolls left.</source>
        <extracomment>screen reader on the key that repeats the dice, before the turn&apos;s first roll; %1 is the rolls left (3)</extracomment>
        <translation>Ainda sem jogar, restam %1 jogadas.</translation>
    </message>
    <message>
        <source>Rolls left: %1.</source>
        <extracomment>screen reader on the key that repeats the dice; %1 is the rolls left this turn (0-2)</extracomment>
        <translation>Jogadas restantes: %1.</translation>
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
        <translation>Nenhuma categoria livre pontua.</translation>
    </message>
    <message>
        <source>Best: %1.</source>
        <extracomment>screen reader on the key that repeats the dice; %1 is a list (&quot;Three of a Kind 17, Chance 17&quot;)</extracomment>
        <translation>O melhor: %1.</translation>
    </message>
    <message>
        <source>%1: upper %2, lower %3, total %4.</source>
        <extracomment>screen reader on the totals key; %1 is the player&apos;s name, %2 the upper section with its bonus, %3 the lower section, %4 the grand total</extracomment>
        <translation>%1: parte superior %2, parte inferior %3, total %4.</translation>
    </message>
    <message>
        <source>%1 scratched</source>
        <extracomment>screen reader, in &quot;Ann: Ones scratched, total 88.&quot;; %1 is a category label (&quot;Ones&quot;)</extracomment>
        <translation>%1 riscado</translation>
    </message>
    <message>
        <source>%1, upper bonus %2</source>
        <extracomment>screen reader, in &quot;Ann: Sixes 18, upper bonus 35, total 116.&quot;; %1 is the entry (&quot;Sixes 18&quot;), %2 the bonus</extracomment>
        <translation>%1, bônus da parte superior %2</translation>
    </message>
    <message>
        <source>%1: %2, total %3.</source>
        <extracomment>screen reader after an entry in a game for two; %1 is the player&apos;s name, %2 the entry (&quot;Large Straight 40&quot;), %3 the player&apos;s new grand total</extracomment>
        <translation>%1: %2, total %3.</translation>
    </message>
    <message>
        <source>Both on %1.</source>
        <extracomment>screen reader between turns of a game for two, when both totals are equal; %1 is the total</extracomment>
        <translation>Empate em %1.</translation>
    </message>
    <message>
        <source>%1 leads by %2.</source>
        <extracomment>screen reader between turns of a game for two; %1 is the leading player&apos;s name, %2 the points between them</extracomment>
        <translation>%1 está na frente por %2.</translation>
    </message>
    <message>
        <source>Game over. A draw, %1 each.</source>
        <extracomment>screen reader at the end of a game for two that ends level; %1 is the total both have</extracomment>
        <translation>Fim de jogo. Empate, %1 cada um.</translation>
    </message>
    <message>
        <source>Game over. %1 wins, %2 to %3.</source>
        <extracomment>screen reader at the end of a game for two; %1 is the winner&apos;s name, %2 the winner&apos;s total, %3 the other&apos;s</extracomment>
        <translation>Fim de jogo. %1 vence, %2 a %3.</translation>
    </message>
    <message>
        <source>roll the dice</source>
        <extracomment>advice, after &quot;Best: &quot;: the choice before a turn&apos;s first roll</extracomment>
        <translation>rolar os dados</translation>
    </message>
    <message>
        <source>roll all five again</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;: hold nothing and roll all five dice</extracomment>
        <translation>rolar os cinco de novo</translation>
    </message>
    <message>
        <source>hold %1 and roll again</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;; %1 is &quot;die 2&quot; or &quot;dice 1 and 2&quot;</extracomment>
        <translation>reter %1 e rolar de novo</translation>
    </message>
    <message>
        <source>enter %1 in %2</source>
        <extracomment>advice, after &quot;Best: &quot; or &quot;you chose to &quot;; %1 is the points, %2 a category label (&quot;Full House&quot;)</extracomment>
        <translation>marcar %1 em %2</translation>
    </message>
    <message>
        <source>Best: %1. Expected final total %2.</source>
        <extracomment>advice, over the dice; %1 is the best choice (&quot;hold dice 1 and 2 and roll again&quot;), %2 the expected final total with one decimal (&quot;231.4&quot;)</extracomment>
        <translation>Melhor: %1. Total final esperado: %2.</translation>
    </message>
    <message>
        <source>Your last choice was the best.</source>
        <extracomment>advice, after &quot;Best: ... .&quot;</extracomment>
        <translation>Sua última escolha foi a melhor.</translation>
    </message>
    <message>
        <source>Your last choice cost %1 points.</source>
        <extracomment>advice, after &quot;Best: ... .&quot;; %1 is the expected points lost, one decimal (&quot;2.3&quot;)</extracomment>
        <translation>Sua última escolha custou %1 pontos.</translation>
    </message>
    <message>
        <source>%1&apos;s choices cost %2 points against the best play.</source>
        <extracomment>review at a game&apos;s end; %1 is the player&apos;s name, %2 the expected points lost in all, one decimal (&quot;14.2&quot;)</extracomment>
        <translation>As escolhas de %1 custaram %2 pontos em relação ao melhor jogo.</translation>
    </message>
    <message>
        <source>Every choice was the best.</source>
        <extracomment>review, after &quot;Ann&apos;s choices cost 0.0 points against the best play.&quot;</extracomment>
        <translation>Todas as escolhas foram as melhores.</translation>
    </message>
    <message>
        <source>The costliest moments:</source>
        <extracomment>review, the heading of the list of the (up to three) costliest choices</extracomment>
        <translation>Os momentos mais caros:</translation>
    </message>
    <message>
        <source>Turn %1: you chose to %2; the best was to %3. Cost %4 points.</source>
        <extracomment>review, one costly choice; %1 is the player&apos;s turn 1-13, %2 the choice made (&quot;hold die 2 and roll again&quot;), %3 the best choice, %4 the expected points lost, one decimal (&quot;6.1&quot;)</extracomment>
        <translation>Rodada %1: você escolheu %2; o melhor era %3. Custo: %4 pontos.</translation>
    </message>
    <message>
        <source>Working out the best play…</source>
        <extracomment>over the dice and to a screen reader, while the advisor&apos;s table is made (a second or two, once)</extracomment>
        <translation>Calculando a melhor jogada…</translation>
    </message>
    <message>
        <source>Advise</source>
        <extracomment>the main window&apos;s context menu: advice for the dice now (the H key)</extracomment>
        <translation>Aconselhar</translation>
    </message>
    <message>
        <source>Review my play</source>
        <extracomment>the main window&apos;s context menu: the choices of this game so far against the best play</extracomment>
        <translation>Rever minha partida</translation>
    </message>
    <message>
        <source>ROLL</source>
        <extracomment>the word on the red roll button, a picture 76 px square that starts a roll: one short word, in capitals where the script has them; it is fitted to about 55 x 18 px, so a word longer than about 6 letters is drawn smaller</extracomment>
        <translation>ROLAR</translation>
    </message>
    <message>
        <source>The computer is playing.</source>
        <extracomment>screen reader, when a key does nothing because the computer opponent is playing its turn</extracomment>
        <translation>O computador está jogando.</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>Quintaro - New Game</source>
        <extracomment>window caption of the new-game dialog</extracomment>
        <translation>Quintaro – novo jogo</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <extracomment>small grey text at the dialog&apos;s bottom right, Tahoma 11 px, about 18 characters (120 px); %1 is the version number (1.0.0)</extracomment>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source> Player </source>
        <extracomment>title of the group box around the names, Tahoma 13 px bold; the spaces around it are the layout&apos;s, keep them</extracomment>
        <translation> Jogadores </translation>
    </message>
    <message>
        <source>Play Solo</source>
        <extracomment>radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)</extracomment>
        <translation>Sozinho</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>label above the first name field, Arial 13 px, about 12 characters</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>With Friend</source>
        <extracomment>radio button, Tahoma 13 px bold, about 11 characters (97 px with its circle, may take a little more)</extracomment>
        <translation>A dois</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>label above the second name field, Arial 13 px, about 12 characters</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the dialog&apos;s default button, Tahoma 13 px bold, 137 px wide, about 14 characters</extracomment>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Quintaro</source>
        <extracomment>screen reader name of the banner picture, the game&apos;s name</extracomment>
        <translation>Quintaro</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <extracomment>screen reader name of the first name field</extracomment>
        <translation>Nome do jogador 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <extracomment>screen reader name of the second name field</extracomment>
        <translation>Nome do jogador 2</translation>
    </message>
    <message>
        <source>Require a name for Player 1</source>
        <extracomment>message box when Start is pressed without a first name</extracomment>
        <translation>Digite um nome para o jogador 1</translation>
    </message>
    <message>
        <source>Require a name for Player 2</source>
        <extracomment>message box when Start is pressed with a friend but without a second name</extracomment>
        <translation>Digite um nome para o jogador 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>the computer opponent&apos;s name on the sheet and in what is said, about 12 characters</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>With Computer</source>
        <extracomment>radio button below &quot;With Friend&quot;, Tahoma 13 px bold, about 14 characters (125 px with its circle)</extracomment>
        <translation>Contra o PC</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>how well the computer plays: the best it can</extracomment>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>how well the computer plays: like a good player</extracomment>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Casual</source>
        <extracomment>how well the computer plays: like a casual player</extracomment>
        <translation>Casual</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>screen reader name of the list of the computer&apos;s strengths</extracomment>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Play Solo is chosen; Alt+F plays with a friend.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>“Sozinho” está escolhido; Alt+F para jogar a dois.</translation>
    </message>
    <message>
        <source>With Friend is chosen; Alt+S plays solo.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>“A dois” está escolhido; Alt+S para jogar sozinho.</translation>
    </message>
    <message>
        <source>With Friend is chosen, Player 2: %1; Alt+S plays solo.</source>
        <extracomment>screen reader, said as the new-game dialog opens and on Alt+S or Alt+F; %1 is the second player&apos;s name; the keys are Alt+S and Alt+F in every language</extracomment>
        <translation>“A dois” está escolhido, jogador 2: %1; Alt+S para jogar sozinho.</translation>
    </message>
</context>
<context>
    <name>TfrmQuintaro</name>
    <message>
        <source>Five of a kind</source>
        <extracomment>screen reader name of the celebration window shown on five of a kind</extracomment>
        <translation>Cinco iguais</translation>
    </message>
    <message>
        <source>Quintaro! Five of a kind</source>
        <extracomment>screen reader name of the celebration picture; Quintaro is the game&apos;s name</extracomment>
        <translation>Quintaro! Cinco iguais</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>a question&apos;s button, as on every desktop box of the language; the letter after &amp; answers it</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>a question&apos;s button, as on every desktop box of the language; the letter after &amp; answers it</extracomment>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>a message&apos;s only button, as on every desktop box of the language</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
