#!/usr/bin/env python3
"""Writes the seed inputs near the size limits of each reader into
fuzz/corpus/<target>/ (the limits are read from src/model/FileLimits.h and
src/model/SavedGame.h), and copies the test fixtures that the container and
data-file targets start from. Run from the repository's top folder."""

import io
import os
import re
import shutil
import zipfile

ROOT = os.getcwd()
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def limits():
    text = open(os.path.join(ROOT, "src/model/FileLimits.h")).read()
    values = {}
    for name, expr in re.findall(r"inline constexpr qint64 (k\w+) = ([^;]+);", text):
        values[name] = eval(expr, {}, dict(values))
    saved = open(os.path.join(ROOT, "src/model/SavedGame.h")).read()
    slack = re.search(r"kLogLimit = kMemberLimit - ([^;]+);", saved).group(1)
    values["kLogLimit"] = values["kSavedGameBytes"] - eval(slack)
    return values


L = limits()


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def archive(member):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("game data.txt", member)
    return out.getvalue()


# The saved game's member: a new game with its name and log at their limits
# and one past them.
new_game = open(os.path.join(CORPUS, "savedgame", "new game"), "rb").read()
fixed = new_game.split(b"\n")[1:500]
name_at = ("é" * L["kNameLength"]).encode()
# Names are counted in whole characters: an emoji is one, of four bytes.
emoji_at = ("\U0001F600" * L["kNameLength"]).encode()


def member(name, log):
    return b"\n".join([name] + fixed) + b"\n" + log + b"\n"


put("savedgame", "name at the limit", member(name_at, b""))
put("savedgame", "name past the limit", member(name_at + "é".encode(), b""))
put("savedgame", "emoji name at the limit", member(emoji_at, b""))
put("savedgame", "emoji name past the limit", member(emoji_at + "\U0001F600".encode(), b""))
put("savedgame", "log at the limit", member(b"Limit Ltd", b"x" * L["kLogLimit"]))
put("savedgame", "log past the limit", member(b"Limit Ltd", b"x" * (L["kLogLimit"] + 1)))

# The container: the test fixtures, and archives whose member is at and past
# the largest a game may be.
fixtures = os.path.join(ROOT, "tests", "fixtures", "games")
for name in sorted(os.listdir(fixtures)):
    if name.endswith(".marlet"):
        shutil.copyfile(os.path.join(fixtures, name), os.path.join(CORPUS, "container", name))
put("container", "member at the limit", archive(member(b"Limit Ltd", b"x" * L["kLogLimit"])))
put("container", "member past the limit", archive(b"x" * (L["kSavedGameBytes"] + 1)))

# The preference file: the defaults, a short file, names and lines at and past
# their limits, numbers out of range.
defaults = [b"0", b"Revov Adiduvira", b"Rav Arod Ered Uruzozoze", b"T", b"2", b"T"] + [b""] * 20 + \
    [b"F", b"0", b"", b"", b"", b"", b"1000", b"1", b"", b"10"]


def prefs(changes):
    lines = list(defaults)
    for line, value in changes.items():
        lines[line - 1] = value
    return b"\n".join(lines) + b"\n"


put("preferences", "defaults", prefs({}))
put("preferences", "26 lines", b"\n".join(defaults[:26]) + b"\n")
put("preferences", "names at the limit", prefs({2: name_at, 7: b"n" * L["kNameLength"], 35: b"S" * L["kCurrencySymbolLength"]}))
put("preferences", "names past the limit", prefs({2: name_at + b"e", 7: b"n" * (L["kNameLength"] + 1), 35: b"S" * 9}))
put("preferences", "emoji names at the limit",
    prefs({2: emoji_at, 9: emoji_at, 35: ("\U0001F600" * L["kCurrencySymbolLength"]).encode()}))
put("preferences", "emoji names past the limit",
    prefs({2: emoji_at + "\U0001F600".encode(), 35: ("\U0001F600" * (L["kCurrencySymbolLength"] + 1)).encode()}))
put("preferences", "line at the byte limit", prefs({3: b"b" * (L["kPreferenceLineBytes"] - 1)}))
put("preferences", "line past the byte limit", prefs({3: b"b" * L["kPreferenceLineBytes"]}))
put("preferences", "numbers out of range", prefs({1: b"7", 5: b"0", 28: b"9", 33: b"749", 34: b"4", 36: b"1e400"}))

# The data files: the first byte chooses the head lines (its value modulo 3)
# and the currency; then the file's text.
resources = os.path.join(ROOT, "resources")
for name, head in [("Parts_Info.txt", 2), ("staffdialog_0.txt", 0), ("MarketingAdvice.txt", 3),
                   ("Newspaper.txt", 1), ("WorksheetsJnr.txt", 4)]:
    path = os.path.join(resources, name)
    if os.path.exists(path):
        put("datafile", name, bytes([head]) + open(path, "rb").read())
put("datafile", "records at the limit", bytes([0]) + b"Advice.\n*\n" * L["kDataFileRecords"])
put("datafile", "records past the limit", bytes([0]) + b"Advice.\n*\n" * (L["kDataFileRecords"] + 1))
put("datafile", "parts at the limit", bytes([2]) + b"p.jpg\nPart\n$1\n*\n" * L["kCatalogueRecords"])
put("datafile", "parts past the limit", bytes([2]) + b"p.jpg\nPart\n$1\n*\n" * (L["kCatalogueRecords"] + 1))
put("datafile", "no star", bytes([1]) + b"Headline\nA story without its end.\n")
# The forms a teacher's editor may save a file in: a line in Windows-1252,
# UTF-16 of either byte order after its mark, control characters in lines;
# the first byte's top bit keeps TABs, as the answers file does.
story = "Prices in \u00a3\n\u201cDear\u201d, it\u2019s \u20ac5\tor so.\n*\n"
put("datafile", "a Windows-1252 line", bytes([1]) + "Prices\n*\n".encode() + story.encode("cp1252"))
put("datafile", "UTF-16 little end first", bytes([1]) + b"\xff\xfe" + story.encode("utf-16-le"))
put("datafile", "UTF-16 big end first", bytes([0x80 | 1]) + b"\xfe\xff" + story.encode("utf-16-be"))
put("datafile", "control characters", bytes([0x80]) + b"key\tanswer\x0c\x1b[0m\x07\r\n\xc2\x85*\n")
# Line ends of every kind (LF, CR LF, a lone CR as old Mac editors write,
# mixed) and byte-order marks where two files were joined, in the record
# files and in the answers file.
mark = b"\xef\xbb\xbf"
put("datafile", "old Mac line ends", bytes([0]) + b"Hire early.\r*\rKeep them.\r*\rPay fairly.\r*\r")
put("datafile", "files joined, each with its mark",
    bytes([1]) + mark + b"Prices rise\r\nA chip costs more.\r\n*\r\n" + mark + b"Exports grow\rOrders.\r*\r")
put("datafile", "answers with mixed line ends and marks",
    bytes([0x80]) + mark + b"pound\tIn pounds./Pounds.\r\n\tPardon?\r" + mark + b"loan/bank\tSee the bank.\n\t\xe2\x80\x8b")
