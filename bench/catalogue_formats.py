"""The formats that Hebrew text comes in inside Debian packages, read into texts, texts by key or
pairs of an English original and its Hebrew translation; and gettext's .mo, read and written."""
import os
import re
import struct
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def debconf_fields(text):
    """The templates of a package, each a dict of its fields' lines."""
    for block in text.split("\n\n"):
        fields, key = {}, None
        for line in block.split("\n"):
            if line.startswith(" ") and key:
                fields[key].append(line[1:])
            elif ":" in line:
                key, _, value = line.partition(":")
                fields[key] = [value.strip()]
        if fields:
            yield fields


def debconf_text(lines):
    """A description as lines of text: its first line, then each paragraph of the long one as a line
    (the file's wrapping is no part of the text), a verbatim line as it stands."""
    text, paragraph = [lines[0]], []
    for line in lines[1:] + ["."]:
        if line == "." or line.startswith(" "):
            if paragraph:
                text.append(" ".join(paragraph))
            paragraph = []
            if line.startswith(" "):
                text.append(line.strip())
        else:
            paragraph.append(line.strip())
    return "\n".join(l for l in text if l)


DESKTOP_FILES = (".desktop", ".directory", ".notifyrc", ".protocol", ".knsrc")


def desktop_pairs(text):
    """The Hebrew values of a desktop entry's keys, each with the English value of its key."""
    english, hebrew, section = {}, {}, ""
    for line in text.splitlines():
        if line.startswith("["):
            section = line
            continue
        m = re.match(r"^([A-Za-z][\w-]*)(?:\[([^\]]+)\])?\s*=\s*(.*)$", line)
        if m:
            key, language, value = m.groups()
            if language is None:
                english[(section, key)] = value
            elif language in ("he", "he_IL"):
                hebrew[(section, key)] = value
    return [(english.get(key, ""), value) for key, value in hebrew.items()]


def metadata_pairs(tree):
    """The Hebrew values of a plugin's JSON metadata, as in "Name[he]", with their English ones."""
    if isinstance(tree, dict):
        for key, value in tree.items():
            m = re.match(r"^(\w+)\[he\]$", key)
            if m and isinstance(value, str):
                english = tree.get(m.group(1), "")
                yield english if isinstance(english, str) else "", value
            else:
                yield from metadata_pairs(value)
    elif isinstance(tree, list):
        for value in tree:
            yield from metadata_pairs(value)


def element_text(element):
    """The text of an XML element and all it holds, its blanks and line feeds one blank each."""
    return " ".join("".join(element.itertext()).split())


def appstream_pairs(text):
    """The Hebrew elements of AppStream data, each with the English element of its tag before it;
    none where the data is no XML."""
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError:
        return []
    out = []

    def walk(element):
        english = {}
        for child in element:
            if child.get(XML_LANG) is None:
                english[child.tag] = child
            elif child.get(XML_LANG) in ("he", "he_IL"):
                out.append((element_text(english[child.tag]) if child.tag in english else "", element_text(child)))
            walk(child)

    walk(root)
    return out


def js_value(token):
    """A quoted JavaScript string's text."""
    escapes = {"n": "\n", "t": "\t", "r": "\r"}
    return re.sub(r"\\(u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|.)", lambda m: chr(int(m.group(1)[1:], 16))
                  if len(m.group(1)) > 1 else escapes.get(m.group(1), m.group(1)), token[1:-1])


def js_strings(text):
    """The strings of a JavaScript object literal, each with the path of keys (or places in an
    array) that leads to it; strings outside any object are not its data."""
    tokens = re.findall(r"""'(?:[^'\\]|\\.)*'|"(?:[^"\\]|\\.)*"|[A-Za-z_$][\w$]*|\d+|[{}\[\]:,]""", text)
    stack, key = [], None  # each open bracket: the key it is under, and the count of an array's items
    for i, t in enumerate(tokens):
        if t in ("{", "["):
            in_array = stack and stack[-1][1] is not None
            stack.append([key if key is not None else str(stack[-1][1]) if in_array else "", 0 if t == "[" else None])
            key = None
        elif t in ("}", "]"):
            stack = stack[:-1]
            key = None
        elif i + 1 < len(tokens) and tokens[i + 1] == ":":
            key = js_value(t) if t[0] in "'\"" else t
        elif t == "," and stack and stack[-1][1] is not None:
            stack[-1][1] += 1
        elif t[0] in "'\"" and any(level[1] is None for level in stack):
            place = key if key is not None else str(stack[-1][1])
            yield ".".join([str(level[0]) for level in stack[1:]] + [place]), js_value(t)
            key = None


PHP_ITEM = re.compile(r"""\$\w+\[['"]([^'"]+)['"]\]\s*=\s*('(?:[^'\\]|\\.)*'|"(?:[^"\\]|\\.)*")\s*;""")


def php_array(text):
    """The texts by key of a PHP file that sets an array's items to quoted strings."""
    unquote = lambda t: re.sub(r"\\(['\\])", r"\1", t[1:-1]) if t[0] == "'" else \
        t[1:-1].replace("\\n", "\n").replace('\\"', '"')
    return {key: unquote(value) for key, value in PHP_ITEM.findall(text)}


GNUSTEP_ITEM = re.compile(r'"((?:[^"\\]|\\.)*)"\s*=\s*"((?:[^"\\]|\\.)*)"\s*;')


def gnustep_strings(text):
    """The texts by key of a GNUstep .strings file."""
    return {key: value.replace("\\n", "\n").replace('\\"', '"') for key, value in GNUSTEP_ITEM.findall(text)}


def flat(tree, prefix=""):
    """The strings of a tree of YAML or JSON by their paths of keys and places, each ending in a dot."""
    if isinstance(tree, dict):
        return {k: v for key, value in tree.items() for k, v in flat(value, f"{prefix}{key}.").items()}
    if isinstance(tree, list):
        return {k: v for n, value in enumerate(tree) for k, v in flat(value, f"{prefix}{n}.").items()}
    return {prefix: tree} if isinstance(tree, str) else {}


def mediawiki_messages(tree):
    """The messages of a MediaWiki JSON file by key; the keys that start with @ are about the file."""
    return {key: text for key, text in tree.items() if not key.startswith("@") and isinstance(text, str)}


# An access key or a shortcut's key is a letter to press, not text; the packs name them so.
ACCESS_KEY = re.compile(r"(?i)[\w.-]*(?:access-?key|\.key|command-?key|keycode)\w*\s*=")


def fluent_values(text):
    """The lines of a Fluent file's messages, attributes and variants."""
    for line in text.splitlines():
        stripped = line.strip()
        if not stripped or line.startswith("#") or stripped == "}" or stripped.endswith("->") or \
                ACCESS_KEY.match(stripped):
            continue
        m = re.match(r"(?:[A-Za-z][\w-]*|-[\w-]+|\.[\w-]+)\s*=\s*(.*)$", stripped) if not line[0].isspace() or \
            stripped.startswith(".") else None
        m = m or re.match(r"\*?\[[^\]]+\]\s*(.*)$", stripped)
        value = m.group(1) if m else stripped
        if value:
            yield value


def properties_values(text):
    """The lines of a .properties file's values."""
    for line in text.splitlines():
        m = re.match(r"\s*[^#!\s][^=]*?\s*=\s*(.*)$", line)
        if m and m.group(1) and not ACCESS_KEY.match(line.strip()):
            value = re.sub(r"\\u([0-9a-fA-F]{4})", lambda u: chr(int(u.group(1), 16)), m.group(1))
            yield from (v for v in value.replace("\\n", "\n").split("\n") if v)


def dtd_values(text):
    """The texts of a DTD's entities, their blanks and line feeds one blank each."""
    for m in re.finditer(r'<!ENTITY\s+(\S+)\s+"([^"]*)"', text):
        if ACCESS_KEY.match(m.group(1) + "="):
            continue
        value = " ".join(m.group(2).split())
        if value:
            yield value


HELP_BLOCKS = {"p", "title", "desc", "subtitle", "para", "simpara", "term", "entry", "screen", "code",
               "programlisting", "literallayout", "member", "td", "th", "glossterm", "caption"}


def help_blocks(text):
    """The text of each block of a help page (Mallard or DocBook), in order; one inside another is
    part of it."""
    # An entity that the file does not define with its text (legal.xml, the DTD's) is its name.
    known = set(re.findall(r'<!ENTITY\s+(\S+)\s+"', text)) | {"amp", "lt", "gt", "quot", "apos"}
    text = re.sub(r"&([A-Za-z][\w.-]*);", lambda m: m.group(0) if m.group(1) in known else m.group(1), text)
    found = []

    def walk(element):
        if isinstance(element.tag, str) and element.tag.rsplit("}", 1)[-1] in HELP_BLOCKS:
            block = element_text(element)
            if block:
                found.append(block)
            return
        for child in element:
            walk(child)

    walk(ElementTree.fromstring(text))
    return found


def pak_messages(data, info):
    """The lines of the messages of a Chromium .pak (version 5, UTF-8) by the source file that its
    .info names for them ("other" where it names none). The marks of direction that Chromium puts
    before a message with Latin in it are left out: 7-bit or typed text has none."""
    version, encoding, count, _ = struct.unpack("<IIHH", data[:12])
    if version != 5 or encoding != 1:
        raise ValueError("not a pack of version 5 in UTF-8")
    index = [struct.unpack("<HI", data[12 + 6 * i: 18 + 6 * i]) for i in range(count + 1)]
    source = {}
    for line in info.split("\n"):
        parts = line.strip().split(",")
        if len(parts) == 3 and parts[1].isdigit():
            source[int(parts[1])] = os.path.splitext(os.path.basename(parts[2]))[0]
    messages = {}
    for (number, start), (_, end) in zip(index, index[1:]):
        try:
            text = re.sub("[\u200e\u200f\u202a-\u202e]", "", data[start:end].decode("utf-8"))
        except UnicodeDecodeError:  # a compressed resource, no message
            continue
        messages.setdefault(source.get(number, "other"), []).extend(l for l in text.split("\n") if l.strip())
    return messages


def ts_entries(ts):
    """A Qt .ts catalogue's translations by original as a .mo's entries, the context before the
    original as gettext keeps it; the forms of a plural are lines of one translation."""
    entries = {}
    for context in ElementTree.fromstring(ts).iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            source = message.findtext("source") or ""
            if translation is None or not source:
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            key = (name + "\x04" + source if name else source).encode("utf-8")
            entries.setdefault(key, "\n".join(forms).encode("utf-8"))
    return entries


def catalogue_entries(pairs):
    """Pairs of an original and its translation as a .mo's entries. Keys are unique: line feeds
    after an original, or in place of one the text lacks, are blank lines, which the reader drops."""
    entries = {}
    for original, text in pairs:
        while original.encode("utf-8") in entries or not original:
            original += "\n"
        entries[original.encode("utf-8")] = text.encode("utf-8")
    return entries


def mo_data(entries):
    """A .mo file of entries, UTF-8 bytes by their originals' bytes."""
    entries = {b"": b"Content-Type: text/plain; charset=UTF-8\n", **entries}
    keys = sorted(entries)
    start = 28 + 16 * len(keys)
    originals, translated, data = [], [], b""
    for table, texts in ((originals, keys), (translated, [entries[k] for k in keys])):
        for text in texts:
            table.append(struct.pack("<II", len(text), start + len(data)))
            data += text + b"\0"
    return struct.pack("<IIIIIII", 0x950412DE, 0, len(keys), 28, 28 + 8 * len(keys), 0, start) + \
        b"".join(originals) + b"".join(translated) + data


def mo_texts(data):
    """Every original and translation of a .mo, each line of them."""
    order = "<" if data[:4] == b"\xde\x12\x04\x95" else ">"
    count, originals, translations = struct.unpack(order + "III", data[8:20])
    texts = set()
    for table in (originals, translations):
        for n in range(count):
            length, at = struct.unpack(order + "II", data[table + 8 * n: table + 8 * n + 8])
            texts |= {line.strip() for part in data[at:at + length].decode("utf-8", "replace").split("\0")
                      for line in part.split("\n")}
    return texts
