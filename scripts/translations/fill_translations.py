#!/usr/bin/env python3
"""Fills the translation sources from the translation tables.

usage: fill_translations.py <folder of ondrix_<code>.ts> <table.txt>...

A table holds blocks separated by blank lines. A block starts with "= <source text>"
(or "=[<context>] <source text>" for a text that reads differently in one context) and
has one line "<code> <translation>" per language. Texts are taken as they stand after the
single blank; "\\n" stands for a line break. Lines starting with "#" are comments.

A message with a table entry becomes finished with the table's translation; every other
message is marked unfinished, so lrelease leaves it in English. Entries whose place
markers (%1, %2, ...) or accelerator (&) do not match the source are refused.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = {
    "zh_tw": "zh_TW", "zh_cn": "zh_CN", "tr": "tr_TR", "ru": "ru_RU", "pl": "pl_PL",
    "fr": "fr_FR", "es": "es_ES", "de": "de_DE", "ja": "ja_JP", "it": "it_IT", "ko": "ko_KR",
}
MARKER = re.compile(r"%(\d+)")
ACCELERATOR = re.compile(r"&(?![&\s])")


def unescape(text):
    return text.replace("\\n", "\n")


def read_tables(paths):
    """{(context or None, source): {code: translation}}"""
    table = {}
    for path in paths:
        key = None
        with open(path, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                line = line.rstrip("\n")
                where = "%s:%d" % (path, number)
                if not line.strip() or line.startswith("#"):
                    key = None if not line.strip() else key
                    continue
                if line.startswith("="):
                    context = None
                    rest = line[1:]
                    if rest.startswith("["):
                        context, _, rest = rest[1:].partition("]")
                    if not rest.startswith(" "):
                        sys.exit("%s: expected '= <source text>'" % where)
                    key = (context, unescape(rest[1:]))
                    if key in table:
                        sys.exit("%s: %r is listed twice" % (where, key[1]))
                    table[key] = {}
                    continue
                if key is None:
                    sys.exit("%s: translation outside a block" % where)
                code, _, text = line.partition(" ")
                if code not in LANGUAGES or not text:
                    sys.exit("%s: expected '<code> <translation>'" % where)
                table[key][code] = unescape(text)
    return table


def mismatch(source, translation):
    if sorted(set(MARKER.findall(source))) != sorted(set(MARKER.findall(translation))):
        return "place markers differ"
    if bool(ACCELERATOR.search(source.replace("&&", ""))) != bool(ACCELERATOR.search(translation.replace("&&", ""))):
        return "accelerator differs"
    return None


def fill(ts_path, code, table, used):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    root.set("language", LANGUAGES[code])
    root.set("sourcelanguage", "en")
    finished = unfinished = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            for key in ((name, source), (None, source)):
                text = table.get(key, {}).get(code)
                if text is not None:
                    break
            if text is not None:
                problem = mismatch(source, text)
                if problem:
                    sys.exit("%s: %s in %r -> %r" % (code, problem, source, text))
                used.add(key)
                translation.text = text
                translation.attrib.pop("type", None)
                finished += 1
            else:
                translation.text = None
                translation.set("type", "unfinished")
                unfinished += 1
    ET.indent(tree, space="    ")
    with open(ts_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    print("%-16s %4d finished, %4d unfinished" % (os.path.basename(ts_path), finished, unfinished))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    folder, paths = sys.argv[1], sys.argv[2:]
    table = read_tables(paths)
    for key, entries in table.items():
        missing = sorted(set(LANGUAGES) - set(entries))
        if missing:
            print("warning: %r lacks %s" % (key[1], ", ".join(missing)))
    used = set()
    for code in LANGUAGES:
        fill(os.path.join(folder, "ondrix_%s.ts" % code), code, table, used)
    for key in table:
        if key not in used:
            print("warning: no source text %r%s" % (key[1], " in " + key[0] if key[0] else ""))


if __name__ == "__main__":
    main()
