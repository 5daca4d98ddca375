"""Mail built with Python's own email package from real Hebrew lines, in each charset, transfer
encoding and shape that g reads, and checked with Python's own mail parser.

Each message is made from a few lines (its subject the first line's first words) in one form: a
charset that says its coding and order, or one that is missing, wrong or us-ascii over 7-bit or
typed keys; sent single-part, as multipart/alternative with an HTML copy, or as multipart/mixed
with a binary attachment. The truth is the lines in logical UTF-8.
"""
import base64
import email.charset
import email.encoders
import mailbox
import os
import random
from email import policy
from email.header import Header
from email.mime.application import MIMEApplication
from email.mime.multipart import MIMEMultipart
from email.mime.nonmultipart import MIMENonMultipart
from email.parser import BytesParser

from hebrew_forms import encodable, keyboard, plain, seven_bit, visual

# name, declared charset (None: no charset), how the lines become bytes, what the charset says
# of them (True: the coding and order, False: missing, wrong or us-ascii, and judged).
FORMS = [
    ("windows-1255", "windows-1255", lambda ls: "".join(ls).encode("cp1255"), True),
    ("iso-8859-8 visual", "iso-8859-8", lambda ls: visual(ls, "ISO8859-8", "iso-8859-8"), True),
    ("iso-8859-8-i", "iso-8859-8-i", lambda ls: "".join(ls).encode("iso-8859-8"), True),
    ("iso-8859-8-e", "iso-8859-8-e", lambda ls: "".join(ls).encode("iso-8859-8"), True),
    ("cp862", "cp862", lambda ls: "".join(ls).encode("cp862"), True),
    ("ibm862", "ibm862", lambda ls: "".join(ls).encode("cp862"), True),
    ("utf-8", "utf-8", lambda ls: "".join(ls).encode("utf-8"), True),
    ("no charset, windows-1255", None, lambda ls: "".join(ls).encode("cp1255"), False),
    ("iso-8859-1 holding windows-1255", "iso-8859-1", lambda ls: "".join(ls).encode("cp1255"), False),
    ("utf-8 holding ISO Hebrew", "utf-8", lambda ls: "".join(ls).encode("iso-8859-8"), False),
    ("us-ascii holding 7-bit", "us-ascii", lambda ls: seven_bit("".join(ls).encode("iso-8859-8")), False),
    ("us-ascii holding typed keys", "us-ascii", lambda ls: b"".join(keyboard(l) for l in ls), False),
]
TRANSFERS = ["quoted-printable", "base64", "8bit"]
SHAPES = ["single", "alternative", "mixed"]


def fits(form, line):
    name = form[0]
    if "7-bit" in name or "keys" in name:
        return plain(line)
    if "862" in name or "iso" in name or "ISO" in name:
        return encodable(line, "iso-8859-8") and encodable(line, "cp862")
    if "1255" in name:
        return encodable(line, "cp1255")
    return True


def text_part(subtype, data, charset, transfer):
    part = MIMENonMultipart("text", subtype, **({"charset": charset} if charset else {}))
    part.set_payload(data)
    if transfer == "base64":
        email.encoders.encode_base64(part)
    elif transfer == "quoted-printable":
        email.encoders.encode_quopri(part)
    else:
        part["Content-Transfer-Encoding"] = "8bit" if any(b >= 0x80 for b in data) else "7bit"
    return part


def html_of(data):
    return b"<html><head><meta charset=\"x\"></head><body>\n" + b"".join(
        b"<p>" + line + b"</p>\n" for line in data.split(b"\n") if line) + b"</body></html>\n"


def subject_of(line, form):
    words = line.split()[:4]
    text = " ".join(words) + "\n"
    charset, encode, named = form[1], form[2], form[3]
    if not named or charset is None:
        return None, None
    raw = encode([text]).rstrip(b"\n")
    coding = {"iso-8859-8-i": "iso-8859-8", "iso-8859-8-e": "iso-8859-8", "ibm862": "cp862"}.get(charset, charset)
    header = "=?%s?B?%s?=" % (charset, base64.b64encode(raw).decode())
    return header, " ".join(words)


def message(n, lines, form, transfer, shape, rng):
    name, charset, encode, named = form
    data = encode(lines)
    plain_part = text_part("plain", data, charset, transfer)
    attachment = None
    if shape == "single":
        msg = plain_part
    elif shape == "alternative":
        msg = MIMEMultipart("alternative")
        msg.attach(plain_part)
        msg.attach(text_part("html", html_of(data), charset, transfer))
    else:
        msg = MIMEMultipart("mixed")
        msg.attach(plain_part)
        attachment = bytes(rng.randrange(256) for _ in range(rng.randrange(50, 600)))
        msg.attach(MIMEApplication(attachment, Name="data.bin"))
    subject, subject_truth = subject_of(lines[0], form)
    msg["Subject"] = subject or "message %d" % n
    msg["From"] = "sender%d@example.org" % n
    msg["Date"] = "Mon, 3 May 1999 10:00:00 +0300"
    msg["Message-ID"] = "<%d@example.org>" % n
    if "MIME-Version" not in msg:
        msg["MIME-Version"] = "1.0"
    truth = {"form": name, "named": named, "transfer": transfer, "shape": shape, "lines": lines,
             "subject": subject_truth, "attachment": attachment, "parts": len(list(msg.walk()))}
    return msg, truth


def build(lines, count, seed=1, forms=FORMS):
    """count messages of 3 to 8 lines each, the forms, transfer encodings and shapes in turn."""
    rng = random.Random(seed)
    messages, at = [], 0
    for n in range(count):
        form = forms[n % len(forms)]
        transfer = TRANSFERS[(n // len(forms)) % len(TRANSFERS)]
        shape = SHAPES[(n // (len(forms) * len(TRANSFERS))) % len(SHAPES)]
        want, picked = rng.randrange(3, 9), []
        while len(picked) < want:
            line = lines[at % len(lines)]
            at += 1
            if fits(form, line) and not line.startswith("From "):
                picked.append(line)
        messages.append(message(n, picked, form, transfer, shape, rng))
    return messages


def write_mbox(messages, path):
    if os.path.exists(path):
        os.remove(path)  # mailbox.mbox would add to it
    box = mailbox.mbox(path, create=True)
    for msg, _ in messages:
        box.add(msg)
    box.close()


def text_of_html(html):
    return "".join(line[3:-4] + "\n" for line in html.split("\n") if line.startswith("<p>") and line.endswith("</p>"))


def check(path, truths):
    """Each message against its truth: (form, named, text lines right, text lines, whole message right)."""
    box = mailbox.mbox(path, factory=lambda f: BytesParser(policy=policy.default).parse(f))
    results = []
    for msg, truth in zip(box, truths):
        want = "".join(l for l in truth["lines"])
        right_lines, total, whole = 0, 0, True
        parts = list(msg.walk())
        whole &= len(parts) == truth["parts"]
        if truth["subject"] is not None:
            whole &= str(msg["subject"]) == truth["subject"]
        for part in parts:
            if part.get_content_maintype() == "multipart":
                continue
            if part.get_content_type() == "application/octet-stream":
                whole &= part.get_payload(decode=True) == truth["attachment"]
                continue
            try:
                got = part.get_content().replace("\r\n", "\n")
                if part.get_content_charset() not in (None, "utf-8", "us-ascii"):
                    whole = False
            except (LookupError, UnicodeError):
                got = ""
            if part.get_content_subtype() == "html":
                got = text_of_html(got)
            got_lines, want_lines = got.rstrip("\n").split("\n"), want.rstrip("\n").split("\n")
            if part.get_content_subtype() == "plain":
                right_lines += sum(g == w for g, w in zip(got_lines, want_lines))
                total += len(want_lines)
            whole &= got_lines == want_lines
        results.append((truth, right_lines, total, whole))
    return results
