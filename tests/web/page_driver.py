"""Headless Chromium driven through the DevTools protocol over a pipe (no port, no download):
a page opened, script run in it and text typed into it as a paste gives it."""
import fcntl
import json
import os
import select
import shutil
import subprocess
import tempfile
import time

# Not a timing: the time after which a browser that stopped answering is given up.
ANSWER_WITHIN = 120


def find_chromium():
    """The browser named by ZEFTA_CHROMIUM, else chromium on PATH; None without one."""
    named = os.environ.get('ZEFTA_CHROMIUM')
    if named:
        return shutil.which(named) or (named if os.access(named, os.X_OK) else None)
    return shutil.which('chromium')


class BrowserError(Exception):
    pass


class Browser:
    def __init__(self, executable):
        self.profile = tempfile.mkdtemp(prefix='zefta-chromium-')
        to_browser, self._to = os.pipe()
        self._from, from_browser = os.pipe()
        # Out of the way of 3 and 4, where the browser looks for them.
        high_in = fcntl.fcntl(to_browser, fcntl.F_DUPFD_CLOEXEC, 10)
        high_out = fcntl.fcntl(from_browser, fcntl.F_DUPFD_CLOEXEC, 10)
        os.close(to_browser)
        os.close(from_browser)

        def place_pipes():
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--user-data-dir=' + self.profile, '--remote-debugging-pipe']
        # Chromium's sandbox refuses to start as root; a user keeps it.
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            flags.append('--no-sandbox')
        self.process = subprocess.Popen([executable, *flags, 'about:blank'], preexec_fn=place_pipes,
                                        close_fds=False, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(high_in)
        os.close(high_out)
        self._next_id = 0
        self._received = b''
        self.events = []
        self.session = None

    def close(self):
        try:
            self.call('Browser.close', session=False)
        except (BrowserError, OSError):
            self.process.kill()
        self.process.wait()
        os.close(self._to)
        os.close(self._from)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _send(self, message):
        data = json.dumps(message).encode() + b'\0'
        while data:
            data = data[os.write(self._to, data):]

    def _receive(self):
        deadline = time.monotonic() + ANSWER_WITHIN
        while b'\0' not in self._received:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self._from], [], [], left)[0]:
                raise BrowserError('the browser did not answer')
            piece = os.read(self._from, 1 << 20)
            if not piece:
                raise BrowserError('the browser ended')
            self._received += piece
        message, self._received = self._received.split(b'\0', 1)
        return json.loads(message)

    def call(self, method, params=None, session=None):
        """The result of a command, on the page's session unless session is False."""
        self._next_id += 1
        message = {'id': self._next_id, 'method': method, 'params': params or {}}
        if session is not False and (session or self.session):
            message['sessionId'] = session or self.session
        self._send(message)
        while True:
            answer = self._receive()
            if answer.get('id') == self._next_id:
                if 'error' in answer:
                    raise BrowserError(f"{method}: {answer['error']}")
                return answer['result']
            if 'method' in answer:
                self.events.append(answer)

    def wait_for(self, event):
        while True:
            for n, seen in enumerate(self.events):
                if seen['method'] == event:
                    del self.events[:n + 1]
                    return seen
            answer = self._receive()
            if 'method' in answer:
                self.events.append(answer)

    def open(self, url):
        """A new tab at url, its page loaded; later calls go to it."""
        target = self.call('Target.createTarget', {'url': 'about:blank'}, session=False)['targetId']
        self.session = self.call('Target.attachToTarget', {'targetId': target, 'flatten': True},
                                 session=False)['sessionId']
        self.call('Page.enable')
        self.events.clear()
        self.call('Page.navigate', {'url': url})
        self.wait_for('Page.loadEventFired')

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, a promise's once it settles."""
        answer = self.call('Runtime.evaluate', {'expression': expression, 'awaitPromise': True,
                                                'returnByValue': True})
        if 'exceptionDetails' in answer:
            details = answer['exceptionDetails']
            raise BrowserError(details.get('exception', {}).get('description') or details['text'])
        return answer['result'].get('value')

    def element(self, expression):
        """A handle on the element that expression gives, for commands that take one."""
        return self.call('Runtime.evaluate', {'expression': expression})['result']['objectId']

    def paste(self, text):
        """text put on the clipboard, then pasted into the focused element as with Ctrl+V. The
        clipboard's permissions are granted first."""
        self.call('Browser.grantPermissions', {'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']},
                  session=False)
        self.evaluate(f'navigator.clipboard.writeText({json.dumps(text)})')
        key = {'key': 'v', 'code': 'KeyV', 'windowsVirtualKeyCode': 86, 'modifiers': 2}
        self.call('Input.dispatchKeyEvent', {'type': 'keyDown', 'commands': ['paste'], **key})
        self.call('Input.dispatchKeyEvent', {'type': 'keyUp', **key})

    def insert_text(self, text):
        """Text put into the focused element as a paste or an input method puts it: one input event."""
        self.call('Input.insertText', {'text': text})
