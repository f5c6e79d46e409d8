#!/usr/bin/env python3
"""Makes the C++ catalogue of finished translations from Qt .ts files.

    make_catalogue.py NAME OUTPUT_CPP OUTPUT_H TS_FILE...

Writes OUTPUT_CPP holding, for each .ts file, the language's finished
translations as a table of script::CatalogueMessage sorted by (context,
source) as bytes, which is the order Translate() searches in, and
AddCatalogues_NAME(), which registers them; OUTPUT_H declares that function.
Unfinished, vanished and obsolete messages are left out: Translate() then
falls back on the English text. Plural forms are refused, as the catalogue
has no way to choose among them.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

SKIPPED_TYPES = {"unfinished", "vanished", "obsolete"}


class CatalogueError(Exception):
    pass


def language_of(root, path):
    """ "de" for language="de_DE" or "de"; from the file name when the
    attribute is missing (name_de.ts)."""
    language = root.get("language") or ""
    if not language:
        match = re.search(r"_([A-Za-z]{2,3})(?:_[A-Za-z]+)?\.ts$", os.path.basename(path))
        if not match:
            raise CatalogueError(f"{path}: no language attribute and none in the file name")
        language = match.group(1)
    return re.split(r"[_\-.@]", language)[0].lower()


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def read_ts(path):
    """(language, {(context, source): translation}) of one .ts file."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise CatalogueError(f"{path}: {error}") from error
    if root.tag != "TS":
        raise CatalogueError(f"{path}: not a .ts file (root element <{root.tag}>)")
    messages = {}
    for context in root.iter("context"):
        context_name = text_of(context.find("name"))
        for message in context.iter("message"):
            translation_element = message.find("translation")
            if translation_element is None or translation_element.get("type") in SKIPPED_TYPES:
                continue
            source = text_of(message.find("source"))
            if message.get("numerus") == "yes":
                raise CatalogueError(f"{path}: {context_name}: \"{source}\" has plural forms, "
                                     "which the catalogue does not support")
            variants = translation_element.findall("lengthvariant")
            translation = text_of(variants[0]) if variants else text_of(translation_element)
            if not translation:
                continue
            key = (context_name, source)
            if key in messages and messages[key] != translation:
                raise CatalogueError(f"{path}: {context_name}: \"{source}\" has two different "
                                     "translations (the catalogue has no disambiguation)")
            messages[key] = translation
    return language_of(root, path), messages


def cpp_literal(text):
    """A C++ string literal holding the UTF-8 bytes of `text`. Every byte that
    is not printable ASCII is written as a three-digit octal escape, which no
    following character can extend."""
    out = ['"']
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif char == "?":
            out.append("\\?")  # never part of a trigraph in any dialect
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    out.append('"')
    return "".join(out)


def identifier(name):
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
        raise CatalogueError(f"catalogue name \"{name}\" is not a C++ identifier")
    return name


def byte_key(item):
    (context, source), _ = item
    return (context.encode("utf-8"), source.encode("utf-8"))


def make_cpp(name, header, catalogues):
    lines = [
        "// Made by tools/make_catalogue.py from the .ts files; edits are lost.",
        f'#include "{header}"',
        "",
        '#include "script/translation.h"',
        "",
        "namespace {",
        "",
    ]
    registrations = []
    for language, messages in catalogues:
        if not messages:
            # A language with nothing translated yet still counts as shipped.
            registrations.append(f'    script::AddCatalogue({{"{language}", {{}}}});')
            continue
        table = f"k{name}_{language}"
        lines.append(f"constexpr script::CatalogueMessage {table}[] = {{")
        for (context, source), translation in sorted(messages.items(), key=byte_key):
            lines.append(f"    {{{cpp_literal(context)}, {cpp_literal(source)},")
            lines.append(f"     {cpp_literal(translation)}}},")
        lines.append("};")
        lines.append("")
        registrations.append(f'    script::AddCatalogue({{"{language}", {table}}});')
    lines += [
        "}  // namespace",
        "",
        f"void AddCatalogues_{name}()",
        "{",
        "    static const bool added = [] {",
        *["    " + line for line in registrations],
        "        return true;",
        "    }();",
        "    (void)added;",
        "}",
        "",
    ]
    return "\n".join(lines)


def make_header(name):
    return "\n".join([
        "// Made by tools/make_catalogue.py; edits are lost.",
        "#pragma once",
        "",
        f"// Registers the {name} catalogues with script::AddCatalogue; a second call",
        "// does nothing.",
        f"void AddCatalogues_{name}();",
        "",
    ])


def write(path, text):
    # Always written, even unchanged: an output older than the .ts files it
    # is made from would be made again on every build.
    with open(path, "w", encoding="utf-8", newline="\n") as output:
        output.write(text)


def main(arguments):
    if len(arguments) < 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    name, output_cpp, output_h, *ts_files = arguments
    try:
        name = identifier(name)
        catalogues = []
        for path in ts_files:
            language, messages = read_ts(path)
            if any(language == seen for seen, _ in catalogues):
                raise CatalogueError(f"{path}: a second catalogue for \"{language}\"")
            catalogues.append((language, messages))
    except CatalogueError as error:
        print(f"make_catalogue: {error}", file=sys.stderr)
        return 1
    write(output_h, make_header(name))
    write(output_cpp, make_cpp(name, os.path.basename(output_h), catalogues))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
