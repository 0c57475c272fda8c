#!/usr/bin/env python3
"""Writes the display texts of the coupler profile as QT_TRANSLATE_NOOP entries, so that
lupdate puts them into the translation sources under the contexts that look them up.

usage: profile_texts.py <Kesto.xml> <output.cpp>
"""
import sys
import xml.etree.ElementTree as ET

# Which texts of the profile are shown, and the contexts that translate them.
PARAMETER_NAME_CONTEXTS = ("ItemManagerImpl", "Communicator")   # Ref DisplayName
MENU_TEXT_CONTEXTS = ("ItemManagerImpl",)                       # MenuList Assign Description
CODE_TEXT_CONTEXTS = ("ItemManagerImpl", "TavrelOndrix")        # UnionList/ValueList Assign Description


def profile_texts(root):
    """(context, text) pairs in profile order, without repeats."""
    pairs = []

    def add(contexts, text):
        if text is None or not text.strip():
            return
        for context in contexts:
            if (context, text) not in pairs:
                pairs.append((context, text))

    for ref in root.iter("Ref"):
        add(PARAMETER_NAME_CONTEXTS, ref.get("DisplayName"))
    for menu in root.iter("MenuList"):
        for assign in menu.iter("Assign"):
            add(MENU_TEXT_CONTEXTS, assign.get("Description"))
    for tag in ("UnionList", "ValueList"):
        for codes in root.iter(tag):
            for assign in codes.iter("Assign"):
                add(CODE_TEXT_CONTEXTS, assign.get("Description"))
    return pairs


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root = ET.parse(sys.argv[1]).getroot()
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("// Display texts of the coupler profile, for lupdate only.\n")
        out.write("static const char *const profile_texts[] = {\n")
        for context, text in profile_texts(root):
            out.write("    QT_TRANSLATE_NOOP(%s, %s),\n" % (c_string(context), c_string(text)))
        out.write("};\n")


if __name__ == "__main__":
    main()
