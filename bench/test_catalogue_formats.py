"""The readers of catalogue_formats on small files of each format: the text in, the texts out."""
import json
import shutil
import struct
import subprocess
import unittest

import catalogue_formats as formats


class Debconf(unittest.TestCase):
    TEMPLATES = (
        "Template: pkg/question\n"
        "Type: string\n"
        "Description: Which device?\n"
        " The boot loader goes on\n"
        " a device.\n"
        " .\n"
        " For instance:\n"
        "   /dev/sda\n"
        "Description-he.UTF-8: איזה התקן?\n"
        " מנהל האתחול\n"
        " מותקן על התקן.\n"
        "\n"
        "Template: pkg/note\n"
        "Type: note\n"
        "Description: Done\n")

    def test_templates_and_their_fields(self):
        templates = list(formats.debconf_fields(self.TEMPLATES))
        self.assertEqual([t["Template"] for t in templates], [["pkg/question"], ["pkg/note"]])
        self.assertEqual(templates[0]["Description-he.UTF-8"], ["איזה התקן?", "מנהל האתחול", "מותקן על התקן."])

    def test_a_paragraph_is_a_line_and_a_verbatim_line_stands(self):
        question = next(formats.debconf_fields(self.TEMPLATES))
        self.assertEqual(formats.debconf_text(question["Description"]),
                         "Which device?\nThe boot loader goes on a device.\nFor instance:\n/dev/sda")
        self.assertEqual(formats.debconf_text(question["Description-he.UTF-8"]),
                         "איזה התקן?\nמנהל האתחול מותקן על התקן.")


class DesktopEntries(unittest.TestCase):
    def test_hebrew_values_with_the_english_of_their_key_in_their_section(self):
        entry = ("[Desktop Entry]\nName=Files\nName[he]=קבצים\nComment[he_IL]=עיון בקבצים\nKeywords[de]=Dateien\n"
                 "[Desktop Action new]\nName=New window\nName[he]=חלון חדש\n")
        self.assertEqual(formats.desktop_pairs(entry),
                         [("Files", "קבצים"), ("", "עיון בקבצים"), ("New window", "חלון חדש")])

    def test_plugin_metadata_at_any_depth(self):
        metadata = {"KPlugin": {"Name": "Clock", "Name[he]": "שעון", "Description[he]": "מראה שעה",
                                "Authors": [{"Name": "Ada", "Name[he]": "עדה"}]},
                    "Icon": ["clock"], "Icon[he]": "שעון"}
        self.assertEqual(list(formats.metadata_pairs(metadata)),
                         [("Clock", "שעון"), ("", "מראה שעה"), ("Ada", "עדה"), ("", "שעון")])

    def test_appstream_elements_with_the_english_element_of_their_tag(self):
        data = ('<component><name>Maps</name><name xml:lang="he">מפות</name>'
                '<description><p>Find places.</p><p xml:lang="he">מציאת\n   <em>מקומות</em>.</p></description>'
                '<summary xml:lang="he_IL">מפה</summary><summary xml:lang="de">Karte</summary></component>')
        self.assertEqual(formats.appstream_pairs(data.encode("utf-8")),
                         [("Maps", "מפות"), ("Find places.", "מציאת מקומות."), ("", "מפה")])

    def test_appstream_that_is_no_xml_has_none(self):
        self.assertEqual(formats.appstream_pairs(b"<component><name>"), [])


class JavaScript(unittest.TestCase):
    def test_strings_of_an_object_by_their_path(self):
        text = """CKEDITOR.plugins.setLang('link', 'he', {
            accessKey: 'מקש',
            "target": { title: "יעד", list: ['ראשון', "שני\\u0021", {name: 'שלישי'}] },
            quoted: 'it\\'s\\nok'
        });"""
        self.assertEqual(dict(formats.js_strings(text)), {
            "accessKey": "מקש", "target.title": "יעד", "target.list.0": "ראשון", "target.list.1": "שני!",
            "target.list.2.name": "שלישי", "quoted": "it's\nok"})

    def test_keys_that_are_the_english(self):
        text = 'tinymce.addI18n("he_IL", {"Redo": "בצע שוב", "Bold": "מודגש"});'
        self.assertEqual(dict(formats.js_strings(text)), {"Redo": "בצע שוב", "Bold": "מודגש"})


class ByKey(unittest.TestCase):
    def test_php_array_items_in_either_quotes(self):
        text = ("<?php\n$labels['welcome'] = 'ברוך הבא ל-$product';\n"
                "$messages[\"sent\"] = \"ההודעה \\\"נשלחה\\\"\\nבהצלחה\";\n$labels['quote'] = 'it\\'s';\n")
        self.assertEqual(formats.php_array(text), {
            "welcome": "ברוך הבא ל-$product", "sent": 'ההודעה "נשלחה"\nבהצלחה', "quote": "it's"})

    def test_gnustep_strings(self):
        text = '/* Mail */\n"Save" = "שמירה";\n"Lines" = "שורה\\nשנייה \\"ציטוט\\"";\n'
        self.assertEqual(formats.gnustep_strings(text), {"Save": "שמירה", "Lines": 'שורה\nשנייה "ציטוט"'})

    def test_a_tree_flattened_to_its_strings(self):
        tree = {"he": {"date": {"formats": {"default": "%d/%m/%Y"}, "day_names": ["ראשון", "שני"]},
                       "count": 3, "none": None}}
        self.assertEqual(formats.flat(tree), {"he.date.formats.default.": "%d/%m/%Y",
                                              "he.date.day_names.0.": "ראשון", "he.date.day_names.1.": "שני"})

    def test_mediawiki_messages_without_the_files_own_data(self):
        tree = json.loads('{"@metadata": {"authors": ["a"]}, "@doc": "x", "edit": "עריכה", "list": ["a"]}')
        self.assertEqual(formats.mediawiki_messages(tree), {"edit": "עריכה"})


class LanguagePacks(unittest.TestCase):
    def test_fluent_messages_attributes_variants_and_lines(self):
        text = ("# A comment\n"
                "tab-close = סגירת לשונית\n"
                "    .title = סגירה\n"
                "    .accesskey = ס\n"
                "menu-open =\n"
                "    { $count ->\n"
                "        [one] קובץ אחד\n"
                "       *[other] { $count } קבצים\n"
                "    }\n"
                "-brand-name = פיירפוקס\n"
                "long-text =\n"
                "    שורה ראשונה\n"
                "    שורה שנייה\n")
        self.assertEqual(list(formats.fluent_values(text)), [
            "סגירת לשונית", "סגירה", "קובץ אחד", "{ $count } קבצים", "פיירפוקס", "שורה ראשונה", "שורה שנייה"])

    def test_properties_values_their_escapes_and_lines(self):
        text = ("# A comment\n! Another\ntitle=כותרת\ncmd.accesskey=כ\nmulti = שורה\\nשנייה\n"
                "escaped=\\u05d0\\u05d1\nempty=\n")
        self.assertEqual(list(formats.properties_values(text)), ["כותרת", "שורה", "שנייה", "אב"])

    def test_keys_to_press_are_no_text(self):
        for name, kept in (("menu.accesskey", False), ("open.access-key", False), ("find.key", False),
                           ("print.commandkey", False), ("close.keycode", False), ("keyboard.title", True),
                           ("monkey", True)):
            with self.subTest(name=name):
                self.assertEqual(list(formats.properties_values(f"{name}=ק\n")), ["ק"] if kept else [])
                self.assertEqual(list(formats.dtd_values(f'<!ENTITY {name} "ק">')), ["ק"] if kept else [])

    def test_dtd_entities_without_access_keys(self):
        text = ('<!ENTITY window.title "חלון">\n<!ENTITY window.accesskey "ח">\n'
                '<!ENTITY long.text "שורה\n     המשך">\n<!ENTITY empty "">\n')
        self.assertEqual(list(formats.dtd_values(text)), ["חלון", "שורה המשך"])


class HelpPages(unittest.TestCase):
    def test_blocks_in_order_one_inside_another_part_of_it(self):
        page = ('<?xml version="1.0"?>\n<!DOCTYPE page [ <!ENTITY app "Pluma"> ]>\n'
                '<page xmlns="http://projectmallard.org/1.0/">\n'
                '  <info><desc>על &app;</desc></info>\n'
                '  <title>עזרה לגרסה &version;</title>\n'
                '  <p>פסקה <em>עם</em>\n     הדגשה.</p>\n'
                '  <note><p>בתוך הערה</p></note>\n'
                '  <table><tr><td><p>תא</p></td></tr></table>\n'
                '  <p>  </p>\n</page>\n')
        self.assertEqual(formats.help_blocks(page),
                         ["על Pluma", "עזרה לגרסה version", "פסקה עם הדגשה.", "בתוך הערה", "תא"])


def pak(version, resources):
    """A .pak of resources, bytes by number."""
    numbers = sorted(resources)
    start = 12 + 6 * (len(numbers) + 1)
    index, data = b"", b""
    for number in numbers:
        index += struct.pack("<HI", number, start + len(data))
        data += resources[number]
    index += struct.pack("<HI", 0, start + len(data))
    return struct.pack("<IIHH", version, 1, len(numbers), 0) + index + data


class ChromiumPacks(unittest.TestCase):
    INFO = "IDS_HELLO,100,gen/components/strings/components_strings.grd\nIDS_OTHER,x,y\n"

    def test_messages_by_source_without_marks_of_direction(self):
        data = pak(5, {100: "שלום\n\u200fעולם".encode("utf-8"), 101: b"\x1f\x8b\x08\xff",
                       102: " \nAbout".encode("utf-8")})
        self.assertEqual(formats.pak_messages(data, self.INFO),
                         {"components_strings": ["שלום", "עולם"], "other": ["About"]})

    def test_another_version_is_refused(self):
        with self.assertRaises(ValueError):
            formats.pak_messages(pak(4, {100: b"x"}), self.INFO)


class QtCatalogues(unittest.TestCase):
    def test_translations_by_context_and_original(self):
        ts = ('<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="he">\n'
              '<context><name>MainWindow</name>\n'
              '<message><source>Open</source><translation>פתיחה</translation></message>\n'
              '<message numerus="yes"><source>%n files</source><translation>'
              '<numerusform>קובץ אחד</numerusform><numerusform>%n קבצים</numerusform></translation></message>\n'
              '<message><source>Gone</source></message>\n'
              '<message><source>Open</source><translation>שנית</translation></message>\n'
              '</context>\n<context><name></name>\n'
              '<message><source>Bare</source><translation>חשוף</translation></message></context>\n</TS>\n')
        self.assertEqual(formats.ts_entries(ts.encode("utf-8")), {
            b"MainWindow\x04Open": "פתיחה".encode("utf-8"),
            b"MainWindow\x04%n files": "קובץ אחד\n%n קבצים".encode("utf-8"),
            b"Bare": "חשוף".encode("utf-8")})


class MoFiles(unittest.TestCase):
    def test_originals_made_unique_by_blank_lines(self):
        pairs = [("Open", "פתיחה"), ("Open", "פתח"), ("", "ללא מקור"), ("", "עוד")]
        self.assertEqual(formats.catalogue_entries(pairs), {
            b"Open": "פתיחה".encode("utf-8"), b"Open\n": "פתח".encode("utf-8"),
            b"\n": "ללא מקור".encode("utf-8"), b"\n\n": "עוד".encode("utf-8")})

    def test_written_then_read_line_by_line(self):
        data = formats.mo_data({b"Open\nfile": "פתיחת\nקובץ".encode("utf-8"), b"Close": "סגירה".encode("utf-8")})
        self.assertEqual(formats.mo_texts(data), {
            "", "Content-Type: text/plain; charset=UTF-8", "Open", "file", "פתיחת", "קובץ", "Close", "סגירה"})

    @unittest.skipUnless(shutil.which("msgunfmt"), "needs gettext's msgunfmt")
    def test_gettext_reads_what_is_written(self):
        data = formats.mo_data({b"Open": "פתיחה".encode("utf-8"), b"Close\n": "סגירה".encode("utf-8")})
        po = subprocess.run(["msgunfmt", "-"], input=data, capture_output=True, check=True).stdout.decode("utf-8")
        self.assertIn('msgid "Open"\nmsgstr "פתיחה"\n', po)
        self.assertIn('msgid "Close\\n"\nmsgstr "סגירה"\n', po)


if __name__ == "__main__":
    unittest.main()
