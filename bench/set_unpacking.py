"""A set's packages downloaded with apt-get and their Hebrew made into gettext catalogues in a
folder, for bench/hebrew_text to read."""
import glob
import io
import json
import lzma
import os
import re
import shutil
import subprocess
import sys
import tarfile
import urllib.request
import zipfile

import accuracy_sets
import catalogue_formats as formats

PROGRAM = "bench/guess_accuracy"


def write_catalogue(pairs, mo):
    """Pairs of an original and its translation as a catalogue."""
    write_entries(formats.catalogue_entries(pairs), mo)


def write_entries(entries, mo):
    with open(mo, "wb") as out:
        out.write(formats.mo_data(entries))


def catalogue_by_key(hebrew, english, mo):
    """Texts by key as a catalogue, each with the English text of its key as the original."""
    write_catalogue(((english.get(key) or "", text) for key, text in hebrew.items()), mo)


def texts_by_key(path, read):
    """What read makes of a file's text, its texts by key; none where there is no such file."""
    return read(open(path, encoding="utf-8-sig").read()) if os.path.exists(path) else {}


def fetch_udebs(names, into):
    """The installer's packages from the mirror that apt uses, by the index of its own component."""
    mirror = "http://deb.debian.org/debian"
    suite = subprocess.run(["sh", "-c", ". /etc/os-release && echo $VERSION_CODENAME"], capture_output=True,
                           text=True, check=True).stdout.strip()
    index = lzma.decompress(urllib.request.urlopen(
        f"{mirror}/dists/{suite}/main/debian-installer/binary-amd64/Packages.xz").read()).decode("utf-8")
    where = dict(re.findall(r"^Package: (\S+)$.*?^Filename: (\S+)$", index, re.M | re.S))
    for name in names:
        if name not in where:
            sys.exit(f"{PROGRAM}: the installer has no package {name}")
        try:
            data = urllib.request.urlopen(f"{mirror}/{where[name]}").read()
        except OSError as error:
            sys.exit(f"{PROGRAM}: {mirror}/{where[name]}: {error}")
        with open(os.path.join(into, os.path.basename(where[name])), "wb") as out:
            out.write(data)


def debconf_to_mo(debs, folder):
    """The Hebrew descriptions of each package's debconf templates as a catalogue, the English ones
    their originals; a template that two packages share is taken once."""
    seen = set()
    for deb in sorted(os.listdir(debs)):
        control = subprocess.run(["dpkg-deb", "--ctrl-tarfile", os.path.join(debs, deb)], capture_output=True,
                                 check=True).stdout
        templates = subprocess.run(["tar", "-xO", "./templates"], input=control, capture_output=True).stdout
        pairs = []
        for fields in formats.debconf_fields(templates.decode("utf-8")):
            if "Description-he.UTF-8" not in fields or "Description" not in fields:
                continue
            pair = (formats.debconf_text(fields["Description"]), formats.debconf_text(fields["Description-he.UTF-8"]))
            if pair not in seen:
                seen.add(pair)
                pairs.append(pair)
        if pairs:
            write_catalogue(pairs, os.path.join(folder, "debconf-" + deb.split("_")[0] + ".mo"))


def desktop_entries_to_mo(debs, folder):
    """The Hebrew of each package's desktop entries, notifications and AppStream data as a
    catalogue; text that the package's own catalogues hold is theirs, and the lists of languages,
    countries and currencies under usr/share/locale are left out, as the lists of places are."""
    seen = set()
    for deb in sorted(os.listdir(debs)):
        files = subprocess.run(["dpkg-deb", "--fsys-tarfile", os.path.join(debs, deb)], capture_output=True,
                               check=True).stdout
        pairs, known = [], set()
        with tarfile.open(fileobj=io.BytesIO(files)) as archive:
            for member in archive.getmembers():
                name = member.name.lstrip("./")
                if not member.isfile():
                    continue
                if name.startswith("usr/share/locale/"):
                    if name.startswith("usr/share/locale/he/LC_MESSAGES/") and name.endswith(".mo"):
                        known |= formats.mo_texts(archive.extractfile(member).read())
                    continue
                if name.endswith(formats.DESKTOP_FILES):
                    pairs += formats.desktop_pairs(archive.extractfile(member).read().decode("utf-8", "replace"))
                elif name.endswith("/metadata.json"):
                    try:
                        pairs += formats.metadata_pairs(json.loads(archive.extractfile(member).read()))
                    except ValueError:
                        pass
                elif re.search(r"/(metainfo|appdata)/[^/]+\.xml$", name):
                    pairs += formats.appstream_pairs(archive.extractfile(member).read())
        new = [(english, hebrew) for english, hebrew in pairs
               if hebrew.strip() and hebrew.strip() not in known and (english, hebrew) not in seen]
        seen |= set(new)
        if new:
            write_catalogue(new, os.path.join(folder, "desktop-" + deb.split("_")[0] + ".mo"))


def webmail_to_mo(root, folder):
    """Roundcube's PHP arrays, SOGo's .strings and the JavaScript of CKEditor and TinyMCE as
    catalogues, the English file beside each giving the originals by key (TinyMCE's keys are
    the English). Roundcube's time zones, a list of places, are left out."""
    pairs = {}
    roundcube = os.path.join(root, "usr/share/roundcube")
    for hebrew in sorted(glob.glob(roundcube + "/program/localization/he_IL/*.inc") +
                         glob.glob(roundcube + "/plugins/*/localization/he_IL.inc")):
        if hebrew.endswith("timezones.inc"):
            continue
        pairs["roundcube-" + os.path.relpath(hebrew, roundcube)] = (
            texts_by_key(hebrew, formats.php_array), texts_by_key(hebrew.replace("he_IL", "en_US"), formats.php_array))
    for hebrew in sorted(glob.glob(os.path.join(root, "usr/share/GNUstep/SOGo/*/Resources/Hebrew.lproj/*.strings"))):
        pairs["sogo-" + hebrew.split("/SOGo/")[1]] = (
            texts_by_key(hebrew, formats.gnustep_strings),
            texts_by_key(hebrew.replace("Hebrew.lproj", "English.lproj"), formats.gnustep_strings))
    ckeditor = os.path.join(root, "usr/share/javascript/ckeditor")
    read_js = lambda text: dict(formats.js_strings(text))
    for hebrew in sorted(glob.glob(ckeditor + "/lang/he.js") + glob.glob(ckeditor + "/plugins/**/lang/he.js",
                                                                          recursive=True)):
        pairs["ckeditor-" + os.path.relpath(hebrew, ckeditor)] = (
            texts_by_key(hebrew, read_js), texts_by_key(hebrew[:-5] + "en.js", read_js))
    tinymce = read_js(open(roundcube + "/program/js/tinymce/langs/he_IL.js", encoding="utf-8").read())
    tinymce.pop("_dir", None)  # the direction of the language, no text
    pairs["tinymce"] = (tinymce, {k: k for k in tinymce})
    for name, (hebrew, english) in pairs.items():
        catalogue_by_key({key: text for key, text in hebrew.items() if text.strip()}, english,
                         os.path.join(folder, name.replace("/", "-") + ".mo"))


def mediawiki_to_mo(root, folder):
    """Each Hebrew file of MediaWiki's messages as a catalogue, the English file beside it giving
    the originals."""
    for path, _, names in os.walk(os.path.join(root, "usr/share/mediawiki")):
        if "he.json" not in names:
            continue
        hebrew = json.load(open(os.path.join(path, "he.json"), encoding="utf-8"))
        english = texts_by_key(os.path.join(path, "en.json"), json.loads)
        relative = os.path.relpath(path, os.path.join(root, "usr/share/mediawiki"))
        catalogue_by_key(formats.mediawiki_messages(hebrew), english,
                         os.path.join(folder, "mediawiki-" + relative.replace("/", "-") + ".mo"))


def web_messages_to_mo(root, folder):
    """Redmine's YAML and LemonLDAP::NG's JSON messages as catalogues, the English files beside
    them giving the originals."""
    import yaml  # of python3-yaml, which only this set needs

    redmine = os.path.join(root, "usr/share/redmine/config/locales")
    catalogue_by_key(formats.flat(yaml.safe_load(open(os.path.join(redmine, "he.yml"), encoding="utf-8"))["he"]),
                     formats.flat(yaml.safe_load(open(os.path.join(redmine, "en.yml"), encoding="utf-8"))["en"]),
                     os.path.join(folder, "redmine.mo"))
    portal = os.path.join(root, "usr/share/lemonldap-ng/portal")
    for name, path in (("lemonldap-portal", "htdocs/static/languages"), ("lemonldap-mail", "templates/common/mail")):
        catalogue_by_key(formats.flat(json.load(open(os.path.join(portal, path, "he.json"), encoding="utf-8"))),
                         formats.flat(json.load(open(os.path.join(portal, path, "en.json"), encoding="utf-8"))),
                         os.path.join(folder, name + ".mo"))


def catalogues_outside_locale(root, package, folder, tmp):
    """The Hebrew catalogues of a package that are not in usr/share/locale/he (.mo, .po made into
    one with msgfmt, Qt's .qm; a .po beside a .mo of the same name is its source), each named by
    the package and its path. Lists of names (stellarium's sky cultures and planetary features)
    are left out, as the lists of places are."""
    for path, _, names in os.walk(root):
        relative = os.path.relpath(path, root)
        if relative.startswith("usr/share/locale/he/") or re.search(r"stellarium-(skycultures|planetary-features)", relative):
            continue
        for name in names:
            stem, extension = os.path.splitext(name)
            # electrum keeps its .po in a folder he_IL.
            in_hebrew = re.search(r"(^|/)(he|he_IL)/LC_MESSAGES$", relative) is not None
            if not ((in_hebrew and extension == ".mo") or (relative.endswith("/he_IL") and extension == ".po") or
                    (stem in ("he", "he_IL") and extension in (".mo", ".po", ".qm"))):
                continue
            if extension == ".po" and os.path.exists(os.path.join(path, stem + ".mo")):
                continue
            target = os.path.join(folder, package + "-" + (relative + "/" + stem).replace("/", "-") + ".mo")
            if extension == ".mo":
                shutil.copyfile(os.path.join(path, name), target)
            elif extension == ".qm":
                qm_to_mo(os.path.join(path, name), target, tmp)
            elif subprocess.run(["msgfmt", "-o", target, os.path.join(path, name)]).returncode != 0:
                print(f"{PROGRAM}: {package}: {name} is no catalogue msgfmt reads, left out", file=sys.stderr)


def language_packs_to_mo(root, folder):
    """Each text file of the language packs as a catalogue of its values, a line of each value's
    lines; the packs hold no English, so the keys are blank lines."""
    readers = {".ftl": formats.fluent_values, ".properties": formats.properties_values, ".dtd": formats.dtd_values}
    seen = set()
    for pack in sorted(glob.glob(os.path.join(root, "usr/lib/*/**/langpack-he@*.xpi"), recursive=True),
                       key=lambda p: "thunderbird" in p):
        with zipfile.ZipFile(pack) as z:
            for member in sorted(z.namelist()):
                if not member.endswith(tuple(readers)) or member in seen:
                    continue
                seen.add(member)
                values = list(readers[os.path.splitext(member)[1]](z.read(member).decode("utf-8")))
                if values:
                    name = ("thunderbird-" if "thunderbird" in pack else "firefox-") + member.replace("/", "-")
                    write_catalogue((("", value) for value in values), os.path.join(folder, name + ".mo"))


def pak_to_mo(pak, folder):
    """The messages of a Chromium .pak, a catalogue for each source file that the .info beside it
    names; the pack holds no English, so the keys are blank lines."""
    try:
        messages = formats.pak_messages(open(pak, "rb").read(), open(pak + ".info", encoding="utf-8").read())
    except ValueError as error:
        sys.exit(f"{PROGRAM}: {pak}: {error}")
    for name, lines in messages.items():
        write_catalogue((("", line) for line in lines), os.path.join(folder, "chromium-" + name + ".mo"))


def help_to_mo(document, mo):
    """A help document as a gettext catalogue: each Hebrew block the translation of the English
    block in the same place, for the English lines; where the two differ in length the pairs only
    stand in for each other."""
    read = lambda path: formats.help_blocks(open(path, encoding="utf-8").read())
    pairs = []
    for path, _, names in os.walk(document):
        for name in sorted(names):
            if not name.endswith((".page", ".xml", ".docbook")):
                continue
            hebrew = read(os.path.join(path, name))
            original = os.path.join(path, name).replace("/help/he/", "/help/C/", 1)
            english = read(original) if os.path.exists(original) else []
            pairs += [(english[n] if n < len(english) else "", block) for n, block in enumerate(hebrew)]
    write_catalogue(pairs, mo)


def qm_to_mo(qm, mo, tmp):
    """A Qt catalogue as a gettext one, through lconvert's .ts."""
    ts = os.path.join(tmp, "catalogue.ts")
    subprocess.run(["lconvert", "-i", qm, "-o", ts], check=True)
    write_entries(formats.ts_entries(open(ts, "rb").read()), mo)


def move_catalogues(found, folder):
    for name in os.listdir(found):
        # Moved, not renamed: the build may be on another file system than the temporary folder.
        shutil.move(os.path.join(found, name), os.path.join(folder, name))


def unpack(name, folder, tmp):
    """Downloads the packages of the set called name into tmp and makes its catalogues in folder."""
    packages = accuracy_sets.SETS[name][0]
    debs = os.path.join(tmp, "debs")
    os.makedirs(debs)
    subprocess.run(["apt-get", "download", *packages], cwd=debs, check=True)
    root = os.path.join(tmp, "root")
    os.makedirs(folder, exist_ok=True)
    if name in ("held-out-apps", "held-out-wesnoth", "held-out-tools-games"):
        for deb in sorted(os.listdir(debs)):
            unpacked = os.path.join(root, deb)
            os.makedirs(unpacked)
            subprocess.run(["dpkg-deb", "-x", os.path.join(debs, deb), unpacked], check=True)
            catalogues_outside_locale(unpacked, deb.split("_")[0], folder, tmp)
        return
    if name == "held-out-desktop":
        desktop_entries_to_mo(debs, folder)
        return
    if name == "held-out-debconf":
        fetch_udebs(accuracy_sets.INSTALLER_UDEBS, debs)
        debconf_to_mo(debs, folder)
        return
    for deb in os.listdir(debs):
        subprocess.run(["dpkg-deb", "-x", os.path.join(debs, deb), root], check=True)
    if name == "held-out-webmail":
        webmail_to_mo(root, folder)
    elif name == "held-out-calibre":
        with zipfile.ZipFile(os.path.join(root, "usr/share/calibre/localization/locales.zip")) as z, \
                open(os.path.join(folder, "calibre.mo"), "wb") as out:
            out.write(z.read("he/messages.mo"))
    elif name == "held-out-qt":
        for mo, (_, path) in accuracy_sets.QT_CATALOGUES.items():
            qm_to_mo(os.path.join(root, path), os.path.join(folder, mo), tmp)
    elif name == "held-out-help":
        for document in accuracy_sets.HELP_DOCUMENTS:
            help_to_mo(os.path.join(root, "usr/share/help/he", document), os.path.join(folder, document + ".mo"))
    elif name == "held-out-mozilla":
        language_packs_to_mo(root, folder)
    elif name == "held-out-mediawiki":
        mediawiki_to_mo(root, folder)
    elif name == "held-out-web":
        web_messages_to_mo(root, folder)
    elif name == "held-out-chromium":
        pak_to_mo(os.path.join(root, "usr/lib/chromium/locales/he.pak"), folder)
    elif name == "held-out-libreoffice":
        move_catalogues(os.path.join(root, "usr/lib/libreoffice/program/resource/he/LC_MESSAGES"), folder)
    else:
        move_catalogues(os.path.join(root, "usr/share/locale/he/LC_MESSAGES"), folder)
    if name == "tuning":
        for mo in os.listdir(accuracy_sets.INSTALLED):
            if not os.path.exists(os.path.join(folder, mo)):
                os.symlink(os.path.join(accuracy_sets.INSTALLED, mo), os.path.join(folder, mo))
