#!/usr/bin/env python3
"""Writes the texts a player reads in the layouts (every label's "text", buttons' captions too)
as a .pot fragment on stdout, each with the files it stands in. The layouts stay in
English; the game translates these texts as it loads them."""
import sys
import xml.parsers.expat


def po_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return '"' + escaped + '"'


def layout_texts(path):
    found = []
    parser = xml.parsers.expat.ParserCreate("UTF-8")

    def start(name, attributes):
        # A text without a letter (a number the game fills in, a space) has nothing to translate.
        text = attributes.get("text", "") if name == "label" else ""
        if any(c.isalpha() for c in text):
            found.append(text)

    parser.StartElementHandler = start
    with open(path, "rb") as layout:
        parser.ParseFile(layout)
    return found


def main(paths):
    # One entry for each text, with each file it stands in once.
    places = {}
    for path in paths:
        for text in layout_texts(path):
            where = places.setdefault(text, [])
            if path not in where:
                where.append(path)
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for text, where in places.items():
        out.append("#: " + " ".join(where))
        out.append("msgid " + po_string(text))
        out.append('msgstr ""')
        out.append("")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1:])
