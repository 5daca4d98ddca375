"""The page in headless Chromium shows, for the same bytes, exactly what the built program
writes with g and G: text pasted, files dropped or chosen, and the coding and the order named
by hand.

    page_test.py --zefta BUILD/zefta --page BUILD-WEB/web [unittest arguments]

Without Chromium, or without the page (which emscripten builds), it skips with exit status 77
and a line naming the Debian package; ZEFTA_REQUIRE_ALL=1 makes that a failure."""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driver import Browser, find_chromium  # noqa: E402

SKIPPED = 77
SAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'guess_samples')
options = None


def sample(name):
    with open(os.path.join(SAMPLES, name), encoding='utf-8') as f:
        return f.read()


def zefta(args, data=b'', cwd=None):
    """What the program writes; G's exit status of 1 for no Hebrew is no failure here."""
    done = subprocess.run([options.zefta, *args], input=data, capture_output=True, cwd=cwd)
    if done.returncode not in (0, 1) or done.stderr:
        raise AssertionError(f'zefta {" ".join(args)}: status {done.returncode}: {done.stderr!r}')
    return done.stdout


def visual(text):
    """Each line as a screen that stored it in visual order held it: reversed."""
    return '\n'.join(line[::-1] for line in text.split('\n'))


def seven_bit_with(program, text):
    """7-bit old PC Hebrew, as the program's mode p makes it from ISO Hebrew."""
    done = subprocess.run([program, 'p'], input=text.encode('iso8859_8'), capture_output=True, check=True)
    return done.stdout.decode('ascii')


def seven_bit(text):
    return seven_bit_with(options.zefta, text)


def windows_misread(text):
    """windows-1255 bytes read as windows-1252, as a browser or a mail client shows them."""
    return text.encode('cp1255').decode('cp1252')


def missing():
    """Why the test cannot run here, or ''."""
    if not find_chromium():
        return "needs Debian's chromium (chromium on PATH, or ZEFTA_CHROMIUM)"
    if not os.path.exists(os.path.join(options.page, 'zefta.js')):
        if not shutil.which('emcc'):
            return "needs Debian's emscripten (emcc on PATH), which builds the page"
        return (f'the page is not built in {options.page}: '
                'emcmake cmake -S . -B build-web && cmake --build build-web')
    return ''


def named_options(coding, order):
    """The program's options that name what the page's lists name."""
    return ([] if coding == 'judge' else ['-f', coding]) + ([] if order == 'judge' else ['--order=' + order])


def js(value):
    return json.dumps(value)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(find_chromium())
        cls.browser.open('file://' + os.path.abspath(os.path.join(options.page, 'index.html')))
        cls.browser.evaluate('zeftaPage.ready')

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.name('coding', 'judge')
        self.name('order', 'judge')
        self.unescape(False)

    def unescape(self, on):
        self.browser.evaluate(f'''(() => {{
            const box = document.getElementById('unescape');
            box.checked = {js(on)};
            box.dispatchEvent(new Event('change'));
        }})()''')

    def name(self, select, value):
        self.browser.evaluate(f'''(() => {{
            const select = document.getElementById({js(select)});
            select.value = {js(value)};
            if (select.value !== {js(value)}) throw new Error('no option ' + {js(value)});
            select.dispatchEvent(new Event('change'));
        }})()''')

    def empty_box(self):
        self.browser.evaluate("(() => { const box = document.getElementById('paste'); "
                              "box.value = ''; box.focus(); })()")

    def paste(self, text):
        self.empty_box()
        self.browser.paste(text)

    def type(self, text):
        self.empty_box()
        self.browser.insert_text(text)

    def drop(self, data, name):
        """A file dropped on the page, as a person drops one."""
        self.browser.evaluate(f'''(() => {{
            const files = new DataTransfer();
            files.items.add(new File([new Uint8Array({js(list(data))})], {js(name)}));
            document.dispatchEvent(new DragEvent('drop', {{dataTransfer: files, bubbles: true, cancelable: true}}));
            return zeftaPage.pending;
        }})()''')

    def shown(self):
        return self.browser.evaluate('''({
            output: Array.from(zeftaPage.output()),
            result: document.getElementById('result').textContent,
            judgement: document.getElementById('judgement').textContent,
        })''')

    def assert_shows(self, data, name='-', named=()):
        """The page shows what the program writes with g and G for data, read from standard input
        for a name of -, else from a file of that name."""
        with tempfile.TemporaryDirectory() as folder:
            if name != '-':
                with open(os.path.join(folder, name), 'wb') as f:
                    f.write(data)
            source, given = ([], data) if name == '-' else ([name], b'')
            written = zefta([*named, 'g', *source], given, folder)
            line = zefta([*named, 'G', *source], given, folder).decode('utf-8')
        page = self.shown()
        self.assertEqual(bytes(page['output']), written)
        self.assertEqual(page['result'], written.decode('utf-8', errors='replace'))
        self.assertEqual(page['judgement'] + '\n', line)

    def test_pasted_text(self):
        # A paste too long for the box is held beside it, its line ends made what the box makes them.
        long_jumble = sample('keyboard.txt') * 70
        cases = [  # what, text, whether the box holds it
            ('UTF-8', sample('hebrew.utf8'), True),
            ('7-bit old PC Hebrew', seven_bit(sample('places.utf8')), True),
            ('Hebrew typed on Latin keys', sample('keyboard.txt'), True),
            ('visual order', visual(sample('places.utf8')), True),
            ('windows-1255 read as windows-1252', windows_misread(sample('windows.utf8')), True),
            ('no Hebrew', sample('english.txt'), True),
            ('line ends of Windows', sample('keyboard.txt').replace('\n', '\r\n'), True),
            ('too long for the box', long_jumble, False),
            ('too long for the box, line ends of Windows', long_jumble.replace('\n', '\r\n'), False),
        ]
        for what, text, boxed in cases:
            with self.subTest(what):
                self.paste(text)
                self.assert_shows(text.replace('\r\n', '\n').encode('utf-8'))
                box = self.browser.evaluate("document.getElementById('paste').value")
                self.assertEqual(box, text.replace('\r\n', '\n') if boxed else '')

    def test_typed_text(self):
        for what, text in (('a word without a line feed', 'akuo'), ('a line', 'akuo kfuko\n')):
            with self.subTest(what):
                self.type(text)
                self.assert_shows(text.encode('utf-8'))

    def test_dropped_bytes(self):
        cases = [
            ('windows-1255', 'prices.txt', sample('windows.utf8').encode('cp1255')),
            ('PC Hebrew', 'letter.862', sample('hebrew.utf8').encode('cp862')),
            ('ISO Hebrew in visual order', 'old mail.txt', visual(sample('hebrew.utf8')).encode('iso8859_8')),
            ('line ends of DOS', 'dos.txt', sample('places.utf8').replace('\n', '\r\n').encode('cp862')),
            ('a NUL and bytes that are no UTF-8', 'binary.bin', b'\0\x80\xff abc\n'),
            ('empty', 'empty.txt', b''),
        ]
        for what, name, data in cases:
            with self.subTest(what):
                self.drop(data, name)
                self.assert_shows(data, name)

    def test_file_chosen_from_disk(self):
        data = sample('hebrew.utf8').encode('cp862')
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'letter.862')
            with open(path, 'wb') as f:
                f.write(data)
            self.browser.call('DOM.setFileInputFiles',
                              {'files': [path], 'objectId': self.browser.element("document.getElementById('file')")})
            self.browser.evaluate('zeftaPage.pending')
        self.assert_shows(data, 'letter.862')

    def test_coding_and_order_named(self):
        data = sample('hebrew.utf8').encode('cp862')
        self.drop(data, 'letter.862')
        for coding in self.option_values('coding'):
            with self.subTest(coding=coding):
                self.name('coding', coding)
                self.assert_shows(data, 'letter.862', named_options(coding, 'judge'))
        self.name('coding', 'judge')
        for order in self.option_values('order'):
            with self.subTest(order=order):
                self.name('order', order)
                self.assert_shows(data, 'letter.862', named_options('judge', order))
        self.name('coding', 'pc')
        self.name('order', 'visual')
        self.assert_shows(data, 'letter.862', named_options('pc', 'visual'))

    def test_escapes_undone_where_asked(self):
        for text in ('https://he.wikipedia.org/wiki/%D7%A9%D7%9C%D7%95%D7%9D\n',
                     '<p>&#1513;&#1500;&#1493;&#1501; &#x5E2;&#x5D5;&#x5DC;&#x5DD;</p>\n',
                     '{"name": "\\u05e9\\u05dc\\u05d5\\u05dd"}\n'):
            with self.subTest(text=text):
                self.paste(text)
                self.assert_shows(text.encode(), '-')
                self.unescape(True)
                self.assert_shows(text.encode(), '-', ['--unescape'])
                self.unescape(False)

    def option_values(self, select):
        return self.browser.evaluate(
            f'Array.from(document.getElementById({js(select)}).options, (o) => o.value)')

    def test_selects_hold_the_programs_names(self):
        help_text = zefta(['--help']).decode('utf-8')
        codings = re.search(r'instead of judging it:\s+(.*?), or as G names it', help_text, re.S).group(1)
        orders = re.search(r'--order=ORDER.*?instead of judging it:\s+(.*?)\n\s+--', help_text, re.S).group(1)
        for select, names in (('coding', codings), ('order', orders)):
            with self.subTest(select):
                self.assertEqual(self.option_values(select), ['judge', *re.split(r',\s+', names)])

    def test_copied_result_is_what_is_shown(self):
        self.paste(sample('keyboard.txt'))
        copied = self.browser.evaluate('''(async () => {
            document.getElementById('copy').click();
            await new Promise((done) => setTimeout(done, 0));
            return navigator.clipboard.readText();
        })()''')
        self.assertEqual(copied, zefta(['g'], sample('keyboard.txt').encode('utf-8')).decode('utf-8'))

    def test_emptied_box_shows_nothing(self):
        self.type('akuo')
        self.browser.evaluate("(() => { const box = document.getElementById('paste'); "
                              "box.select(); document.execCommand('delete'); })()")
        page = self.shown()
        self.assertEqual((page['output'], page['result'], page['judgement']), ([], '', ''))


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument('--zefta', required=True, help='the built program')
    parser.add_argument('--page', required=True, help="the page's folder, as emscripten built it")
    options, rest = parser.parse_known_args()
    options.zefta = os.path.abspath(options.zefta)
    why = missing()
    if why:
        required = os.environ.get('ZEFTA_REQUIRE_ALL', '')
        if required not in ('', '0'):
            if required != '1':
                print(f'ZEFTA_REQUIRE_ALL is {required}: 1 requires every package, 0 or none does not')
            print(why + '; ZEFTA_REQUIRE_ALL=1 allows no skip')
            return 1
        print(why)
        return SKIPPED
    return 0 if unittest.main(argv=[sys.argv[0], *rest], exit=False).result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())
