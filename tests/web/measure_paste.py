"""How long the page takes over a paste of about 1 MB, in headless Chromium, beside the built
program over the same bytes. A measurement, not a test: it prints the figures.

    measure_paste.py --zefta BUILD/zefta --page BUILD-WEB/web [--size BYTES] [--runs N]"""
import argparse
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driver import Browser, find_chromium  # noqa: E402
from page_test import SAMPLES, seven_bit_with, visual  # noqa: E402


def texts(zefta, size):
    def sample(name):
        with open(os.path.join(SAMPLES, name), encoding='utf-8') as f:
            return f.read()

    def grown(text):
        return (text * (size // len(text.encode('utf-8')) + 1)).encode('utf-8')[:size].decode('utf-8', 'ignore')

    return [
        ('UTF-8', grown(sample('hebrew.utf8'))),
        ('Latin keys', grown(sample('keyboard.txt'))),
        ('7-bit', grown(seven_bit_with(zefta, sample('places.utf8')))),
        ('visual', grown(visual(sample('hebrew.utf8')))),
    ]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--zefta', required=True)
    parser.add_argument('--page', required=True)
    parser.add_argument('--size', type=int, default=1 << 20)
    parser.add_argument('--runs', type=int, default=3)
    options = parser.parse_args()
    browser = Browser(find_chromium())
    try:
        browser.open('file://' + os.path.abspath(os.path.join(options.page, 'index.html')))
        browser.evaluate('zeftaPage.ready')
        print(f'{"text":<12}{"bytes":>9}{"paste to shown":>16}{"library alone":>15}{"zefta g":>9}')
        for what, text in texts(options.zefta, options.size):
            data = text.encode('utf-8')
            pasted, alone, native = [], [], []
            for _ in range(options.runs):
                browser.evaluate("(() => { const box = document.getElementById('paste'); "
                                 "box.value = ''; box.focus(); })()")
                # The clipboard filled before the clock starts: Ctrl+V and the next frame timed.
                browser.paste('')
                browser.evaluate(f'navigator.clipboard.writeText({json.dumps(text)})')
                key = {'key': 'v', 'code': 'KeyV', 'windowsVirtualKeyCode': 86, 'modifiers': 2}
                start = time.perf_counter()
                browser.call('Input.dispatchKeyEvent', {'type': 'keyDown', 'commands': ['paste'], **key})
                browser.call('Input.dispatchKeyEvent', {'type': 'keyUp', **key})
                browser.evaluate('new Promise(requestAnimationFrame)')
                pasted.append(time.perf_counter() - start)
                alone.append(browser.evaluate(f'''(() => {{
                    const bytes = new TextEncoder().encode({json.dumps(text)});
                    const start = performance.now();
                    zeftaPage.recover(bytes);
                    return (performance.now() - start) / 1000;
                }})()'''))
                start = time.perf_counter()
                subprocess.run([options.zefta, 'g'], input=data, stdout=subprocess.DEVNULL, check=True)
                native.append(time.perf_counter() - start)
            print(f'{what:<12}{len(data):>9}{min(pasted):>15.3f}s{min(alone):>14.3f}s{min(native):>8.3f}s')
    finally:
        browser.close()


if __name__ == '__main__':
    main()
