#!/usr/bin/env python3
"""The translators' exchange: the game's texts out as one tab-separated list,
their translations back in as the project's .ts files.

  exchange.py export TEMPLATE.ts STRINGS.tsv
      TEMPLATE.ts is what lupdate extracts from src/ and
      translations/DesktopTexts.h (no translations). Rows: id, context, source, note. An id once given stays with
      its (context, source): an existing STRINGS.tsv is read first, and new
      texts take new numbers.

  exchange.py import TEMPLATE.ts STRINGS.tsv LANG.tsv OUT.ts LANG
      Builds translations/quintaro_LANG.ts from a translator's rows (id,
      translation). Refuses (exit status 1, naming what is wrong) a file that
      leaves any text untranslated or gets its placeholders wrong.

  exchange.py desktop STRINGS.tsv TRANSLATIONS_DIR DESKTOP METAINFO
      Writes the Desktop context's translations of every .ts file in
      TRANSLATIONS_DIR into the desktop entry and the metainfo template.

Texts are escaped in the rows: backslash, newline, carriage return and tab
as \\\\, \\n, \\r and \\t. Every file is written to a .tmp beside it first,
then moved into place.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# The desktop entry's and metainfo's texts (translations/DesktopTexts.h lists
# the same for lupdate): key, source, note.
DESKTOP_TEXTS = [
    ("Name", "Quintaro", "desktop menu entry's name: the game's name; keep it unless your script needs a transliteration"),
    ("GenericName", "Dice Game", "desktop menu entry's generic name, a few words"),
    ("Comment", "Roll five dice and fill the score sheet, alone or with a friend",
     "desktop menu entry's tooltip, one short sentence without a full stop"),
    ("Keywords", "dice;roll;score;sheet;high score;two players;",
     "desktop search words, separated by ';' and ending in ';' (no spaces around the ';')"),
    ("summary", "Roll five dice and fill the score sheet",
     "software centre's one-line summary, no full stop, under about 40 characters"),
    ("p1", "Quintaro is a dice game for one player, or for two players sharing one screen. "
           "Each turn you roll five dice up to three times, hold the ones you like between rolls, "
           "and enter the result in one of thirteen categories of the score sheet.",
     "software centre's description, first paragraph (plain text)"),
    ("p2", "Score 63 or more in the upper section for a bonus of 35, chase the straights and the "
           "full house in the lower section, and roll five of a kind for the Quintaro itself. "
           "The ten best totals are kept in a high-score table.",
     "software centre's description, second paragraph (plain text)"),
    ("caption", "A solo game: two dice held, the open categories showing what they would score",
     "software centre's screenshot caption"),
]
DESKTOP_CONTEXT = "Desktop"


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def write_atomically(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(tmp, path)


def text_of(element):
    """An element's text, lupdate's <byte value="xd"/> for a control character included."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def read_template(path):
    """(context, source, comment, extracomment, locations) in the file's order."""
    root = ET.parse(path).getroot()
    entries = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            locations = [(loc.get("filename"), loc.get("line")) for loc in message.iter("location")]
            entries.append((name, text_of(message.find("source")), text_of(message.find("comment")),
                            text_of(message.find("extracomment")), locations))
    return entries


def read_rows(path, columns):
    rows = []
    with open(path, encoding="utf-8", newline="") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.endswith("\r"):
                line = line[:-1]
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < columns:
                raise ValueError(f"{path}:{number}: expected {columns} tab-separated fields, got {len(fields)}")
            rows.append((number, fields))
    return rows


def read_strings(path):
    """id -> (context, source, note); the header row is skipped."""
    strings = {}
    if not os.path.exists(path):
        return strings
    for number, fields in read_rows(path, 3):
        if fields[0] == "id":
            continue
        strings[int(fields[0])] = (fields[1], unescape(fields[2]), fields[3] if len(fields) > 3 else "")
    return strings


CONTEXT_NOTES = {
    "Categories": "score sheet",
    "Rolls": "caption above the dice",
    "Faces": "a die's face as a screen reader says it",
    "Store": "message box about the saved data; \\r is a line break, keep the line breaks; "
             "\"Quintaro - Current User\" and the like name stored settings",
    "CommandLine": "quintaro --help in a terminal, no length limit",
    "Dialogs": "message box caption",
    "TfrmMain": "main window",
    "TfrmNew": "new-game dialog",
    "TfrmHighScores": "high-scores window",
    "TfrmAbout": "about box",
    "TfrmQuintaro": "five-of-a-kind celebration",
}


SPOKEN_FILES = {"accessible.cpp", "announce.cpp"}


def note_for(context, source, extracomment, locations):
    parts = []
    files = sorted({os.path.basename(f) for f, _ in locations if f})
    if extracomment:
        parts.append(extracomment)
    elif context == "Categories" and source.startswith("Count and add"):
        parts.append("small grey description beside an upper category on the sheet, two lines in 73 x 27 px")
    elif context == "Categories" and source in ("Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"):
        parts.append("upper-section category label on the score sheet, Arial 16 px bold in 61 px, about 7 characters")
    elif context == "Categories":
        parts.append("lower-section category label on the score sheet, Arial 16 px bold in 148 px, about 15 characters")
    elif context == "Rolls":
        parts.append("caption above the dice, Tahoma 24 px bold in 177 px, about 11 characters")
    elif files and set(files) <= SPOKEN_FILES:
        parts.append("screen reader text, heard not seen (no length limit)")
    else:
        parts.append(CONTEXT_NOTES.get(context, context))
    placeholders = sorted(set(re.findall(r"%\d", source)))
    if placeholders and not re.search(r"%\d", extracomment):
        parts.append("placeholders " + ", ".join(placeholders) + " must stay")
    if "&" in source and "&" not in extracomment:
        parts.append("& marks the Alt+ key letter")
    if files:
        parts.append("in " + ", ".join(files))
    return re.sub(r"[\t\r\n]+", " ", "; ".join(parts))


def all_texts(template):
    return [(c, s, note_for(c, s, x, l)) for c, s, _, x, l in read_template(template)]


def export(template, strings_path):
    known = read_strings(strings_path)
    ids = {(c, s): i for i, (c, s, _) in known.items()}
    next_id = max(known, default=0) + 1
    lines = ["id\tcontext\tsource\tnote\n"]
    for context, source, note in all_texts(template):
        key = (context, source)
        if key not in ids:
            ids[key] = next_id
            next_id += 1
        lines.append(f"{ids[key]}\t{context}\t{escape(source)}\t{note}\n")
    write_atomically(strings_path, "".join(lines))
    print(f"{strings_path}: {len(lines) - 1} texts")


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def problems_of(source, translation):
    found = []
    if placeholders(source) != placeholders(translation):
        found.append(f"placeholders {placeholders(source)} became {placeholders(translation)}")
    if source.count("\r") != translation.count("\r") and "\r" in source:
        found.append("line breaks (\\r) differ")
    if source.startswith("&") or re.search(r"&\w", source):
        if len(re.findall(r"&(?!&)", translation)) != 1:
            found.append("needs exactly one & before its Alt+ letter")
    # The layout's spaces around a word stay; a separator (", ") is the
    # language's own.
    words = any(c.isalnum() for c in source)
    if words and (source.startswith(" ") != translation.startswith(" ") or
                  source.endswith(" ") != translation.endswith(" ")):
        found.append("leading or trailing space differs")
    return found


def load_translations(strings_path, lang_path):
    strings = read_strings(strings_path)
    translated, errors = {}, []
    for number, fields in read_rows(lang_path, 2):
        if fields[0] == "id":
            continue
        try:
            key = int(fields[0])
        except ValueError:
            errors.append(f"{lang_path}:{number}: id {fields[0]!r} is not a number")
            continue
        if key not in strings:
            errors.append(f"{lang_path}:{number}: unknown id {key}")
            continue
        text = unescape(fields[1])
        if not text.strip():
            errors.append(f"{lang_path}:{number}: id {key} is empty")
            continue
        context, source, _ = strings[key]
        for problem in problems_of(source, text):
            errors.append(f"{lang_path}:{number}: id {key} ({source!r}): {problem}")
        translated[(context, source)] = text
    return strings, translated, errors


def import_language(template, strings_path, lang_path, out_path, language):
    strings, translated, errors = load_translations(strings_path, lang_path)
    for context, source, _ in all_texts(template):
        if (context, source) not in translated:
            ids = [i for i, (c, s, _) in strings.items() if (c, s) == (context, source)]
            errors.append(f"{lang_path}: no translation of id {ids[0] if ids else '?'} ({source!r})")
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="en")
    contexts = {}
    for context, source, comment, extracomment, locations in read_template(template):
        if context not in contexts:
            element = ET.SubElement(root, "context")
            ET.SubElement(element, "name").text = context
            contexts[context] = element
        message = ET.SubElement(contexts[context], "message")
        for filename, line in locations:
            ET.SubElement(message, "location", filename=filename, line=line)
        ET.SubElement(message, "source").text = source
        if comment:
            ET.SubElement(message, "comment").text = comment
        if extracomment:
            ET.SubElement(message, "extracomment").text = extracomment
        ET.SubElement(message, "translation").text = translated[(context, source)]
    ET.indent(root)
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
    # The game breaks lines with a lone \r, which XML would read as a newline:
    # written as lupdate writes it.
    text = text.replace("\r", '<byte value="xd"/>')
    write_atomically(out_path, text)
    print(f"{out_path}: {len(translated)} texts")
    return 0


def desktop_translations(ts_path):
    root = ET.parse(ts_path).getroot()
    language = root.get("language")
    out = {}
    for context in root.iter("context"):
        if context.findtext("name") != DESKTOP_CONTEXT:
            continue
        for message in context.iter("message"):
            out[text_of(message.find("source"))] = text_of(message.find("translation"))
    return language, out


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def desktop(translations_dir, desktop_path, metainfo_path):
    languages = []
    for name in sorted(os.listdir(translations_dir)):
        if name.startswith("quintaro_") and name.endswith(".ts"):
            languages.append(desktop_translations(os.path.join(translations_dir, name)))
    sources = {key: source for key, source, _ in DESKTOP_TEXTS}

    # The desktop entry: every localised key right after its English one.
    lines = [l for l in open(desktop_path, encoding="utf-8").read().splitlines() if not re.match(r"^\w+\[", l)]
    out = []
    for line in lines:
        out.append(line)
        key = line.split("=", 1)[0]
        if key in ("Name", "GenericName", "Comment", "Keywords"):
            for language, texts in languages:
                out.append(f"{key}[{language}]={texts[sources[key]]}")
    write_atomically(desktop_path, "\n".join(out) + "\n")

    # The metainfo: xml:lang twins of the summary, the paragraphs and the caption.
    text = open(metainfo_path, encoding="utf-8").read()
    text = re.sub(r"\n *<(summary|p|caption) xml:lang=\"[^\"]+\">.*?</\1>", "", text, flags=re.S)

    def twin(tag, key, indent):
        source = sources[key]
        return "".join(f"\n{indent}<{tag} xml:lang=\"{language}\">{xml_escape(texts[source])}</{tag}>"
                       for language, texts in languages)

    text = re.sub(r"(\n( *)<summary>.*?</summary>)", lambda m: m.group(1) + twin("summary", "summary", m.group(2)),
                  text, count=1, flags=re.S)
    paragraphs = list(re.finditer(r"\n( *)<p>\s*(.*?)\s*</p>", text, flags=re.S))
    for match, key in reversed(list(zip(paragraphs, ["p1", "p2"]))):
        text = text[:match.end()] + twin("p", key, match.group(1)) + text[match.end():]
    text = re.sub(r"(\n( *)<caption>.*?</caption>)", lambda m: m.group(1) + twin("caption", "caption", m.group(2)),
                  text, count=1, flags=re.S)
    write_atomically(metainfo_path, text)
    print(f"{desktop_path}, {metainfo_path}: {len(languages)} languages")


def main(argv):
    if len(argv) == 4 and argv[1] == "export":
        export(argv[2], argv[3])
        return 0
    if len(argv) == 7 and argv[1] == "import":
        return import_language(*argv[2:7])
    if len(argv) == 6 and argv[1] == "desktop":
        desktop(argv[3], argv[4], argv[5])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
