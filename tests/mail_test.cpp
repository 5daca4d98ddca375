// g and G over mail and mailboxes, through the built program, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/case_names.h"
#include "tests/run_zefta.h"

using namespace zefta_test;

namespace {

// Ends after its last field without a blank line, so a case can add fields of its own; the blank
// line comes from part() or from the case. It is 77 bytes long, which the byte positions in the
// expected messages build on.
const std::string head = "From: dan@example.org\nDate: Mon, 3 May 1999 10:00:00 +0300\nMIME-Version: 1.0\n";
// Two lines of real text, and the same in the codings and orders that mail carries it in.
const std::string text = "שלום רב,\nהפגישה של יום שני תהיה בחדר הישיבות.\n";
// Logical order. The Hebrew letters have the same bytes in windows-1255 and ISO 8859-8, so this
// also serves as the body for iso-8859-8-i.
const std::string windows =
    "\xF9\xEC\xE5\xED \xF8\xE1,\n\xE4\xF4\xE2\xE9\xF9\xE4 \xF9\xEC \xE9\xE5\xED \xF9\xF0\xE9 \xFA\xE4\xE9\xE4 \xE1\xE7\xE3\xF8 "
    "\xE4\xE9\xF9\xE9\xE1\xE5\xFA.\n";
// The "=" before the line feed in the second line is a soft line break: decoding drops both and
// joins the halves of the word, which gives the bytes of windows again. It falls at column 76, the
// longest line quoted-printable allows.
const std::string quoted_windows =
    "=F9=EC=E5=ED =F8=E1,\n=E4=F4=E2=E9=F9=E4 =F9=EC =E9=E5=ED =F9=F0=E9 =FA=E4=E9=E4 =E1=E7=E3=F8 =E4=\n=E9=F9=E9=E1=E5=FA.\n";
// Each line is reversed by itself while the lines keep their order, so the comma and the full stop
// come first in theirs.
const std::string iso_visual =
    ",\xE1\xF8 \xED\xE5\xEC\xF9\n.\xFA\xE5\xE1\xE9\xF9\xE9\xE4 \xF8\xE3\xE7\xE1 \xE4\xE9\xE4\xFA \xE9\xF0\xF9 \xED\xE5\xE9 \xEC\xF9 "
    "\xE4\xF9\xE9\xE2\xF4\xE4\n";
const std::string base64_iso_visual = "LOH4IO3l7PkKLvrl4en56eQg+OPn4SDk6eT6IOnw+SDt5ekg7Pkg5Pnp4vTkCg==\n";
// Logical order, as in windows, with each letter 0x60 lower: the first one is 0xF9 there and 0x99
// here.
const std::string pc =
    "\x99\x8C\x85\x8D \x98\x81,\n\x84\x94\x82\x89\x99\x84 \x99\x8C \x89\x85\x8D \x99\x90\x89 \x9A\x84\x89\x84 \x81\x87\x83\x98 "
    "\x84\x89\x99\x89\x81\x85\x9A.\n";
const std::string base64_pc = "mYyFjSCYgSwKhJSCiZmEIJmMIImFjSCZkIkgmoSJhCCBh4OYIISJmYmBhZouCg==\n";
// Broken over two lines, so the decoder has to pass over a line end in the middle of the data.
const std::string base64_utf8 =
    "16nXnNeV150g16jXkSwK15TXpNeS15nXqdeUINep15wg15nXldedINep16DXmSDXqteU15nXlCDX\nkdeX15PXqCDXlNeZ16nXmdeR15XXqi4K\n";

// Gives the two fields and the blank line that ends them, so whatever is appended is the body. The
// charset is pasted in as it stands, which lets a case pass it with its quotes and expect the
// quotes back around utf-8.
std::string part(const std::string& charset, const std::string& transfer) {
    return "Content-Type: text/plain; charset=" + charset + "\nContent-Transfer-Encoding: " + transfer + "\n\n";
}
// The fields a part is expected to have once it is converted: its charset renamed and its transfer
// encoding undone. The cases that expect something else, such as a line too long for 8bit, write
// their fields out.
const std::string utf8_part = part("utf-8", "8bit");

// One input with all that a run of g must give for it: output, message and exit status. The
// message can't hold the real file name, since the file is written only when the test runs;
// with_name() puts it in.
struct mail_case {
    const char* what;
    std::string in, out;
    std::string err;  // FILE stands for the fixture's name
    int status;
};

// Shows a failing case by its name; the mails themselves would fill the screen with escaped bytes.
void PrintTo(const mail_case& c, std::ostream* os) { *os << c.what; }

// The defaults describe a mail that converts without a message, so only the cases with something
// to tell pass err and status. The strings are taken by value and moved, as most arguments are
// temporaries built with +.
mail_case row(const char* what, std::string in, std::string out, std::string err = "", int status = 0) {
    return {what, std::move(in), std::move(out), std::move(err), status};
}

// Replaces the first FILE only, and gives back a text without one unchanged, so the empty message
// of a successful case stays empty.
std::string with_name(std::string s, const std::string& name) {
    if (const std::size_t at = s.find("FILE"); at != std::string::npos) s.replace(at, 4, name);
    return s;
}

// Shared by the suites Parts, Headers, Structure and NoMail, which differ in their rows alone;
// each row goes through the one test below.
class Mail : public testing::TestWithParam<mail_case> {};

// Runs g on the mail and checks the three results, then runs it on its own output. The second run
// catches a conversion that would be applied twice, such as visual text reversed again because its
// charset field was not updated.
TEST_P(Mail, ComesBackWithItsHebrewInUtf8) {
    const mail_case& c = GetParam();
    const std::string file = file_with(c.in);
    const outcome g = run_zefta({"g", file});
    EXPECT_EQ(g.out, c.out);
    EXPECT_EQ(g.err, with_name(c.err, file));
    EXPECT_EQ(g.status, c.status);
    // What comes out is a mail that holds nothing more to convert.
    const outcome again = run_zefta({"g", file_with(g.out)});
    // Only the output is compared here. A part that was left alone, such as the one in x-unknown,
    // is still there in the second run and is told again with status 1.
    EXPECT_EQ(again.out, g.out);
}

// Quoted-printable needs "=" itself written as =3D, so the attributes of the tag look odd here.
// The charset is declared twice, in the mail's field and in the meta tag, and both have to change.
const std::string html_windows =
    "<html><head><meta http-equiv=3D\"Content-Type\" content=3D\"text/html; charset=3Dwindows-1255\"></head>\n"
    "<body><p>=F9=EC=E5=ED =F8=E1,</p></body></html>\n";
// What html_windows must become: the transfer encoding undone, the letters in UTF-8 and the meta
// tag naming utf-8, with the rest of the markup as it was.
const std::string html_utf8 =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>\n"
    "<body><p>שלום רב,</p></body></html>\n";
// Past the 998 bytes that a line of mail may have, so a part holding it can't go out as 8bit.
const std::string long_line(1200, 'a');

INSTANTIATE_TEST_SUITE_P(
    Parts, Mail,
    testing::Values(
        row("windows-1255 quoted-printable, the subject an encoded word",
                  head + "Subject: =?windows-1255?B?+ezl7Q==?=\n" + part("windows-1255", "quoted-printable") + quoted_windows,
                  head + "Subject: =?utf-8?B?16nXnNeV150=?=\n" + utf8_part + text),
        row("iso-8859-8 is visual", head + part("iso-8859-8", "8bit") + iso_visual, head + utf8_part + text),
        row("iso-8859-8 base64 in quotes", head + part("\"ISO-8859-8\"", "base64") + base64_iso_visual,
                  head + part("\"utf-8\"", "8bit") + text),
        row("iso-8859-8-i is logical", head + part("iso-8859-8-i", "8bit") + windows, head + utf8_part + text),
        row("iso-8859-8-e is logical", head + part("iso-8859-8-e", "quoted-printable") + quoted_windows,
                  head + utf8_part + text),
        row("cp862 8bit", head + part("cp862", "8bit") + pc, head + utf8_part + text),
        row("ibm862 base64", head + part("IBM862", "BASE64") + base64_pc, head + utf8_part + text),
        row("utf-8 base64", head + part("utf-8", "base64") + base64_utf8, head + utf8_part + text),
        row("us-ascii holding 7-bit Hebrew", head + part("us-ascii", "7bit") + "dtbiyd ypward lngx zzwiim agcx diyiaez\n",
                  head + utf8_part + "הפגישה שנקבעה למחר תתקיים בחדר הישיבות\n"),
        row("us-ascii holding English stays", head + part("us-ascii", "7bit") + "the meeting is tomorrow\n",
                  head + part("us-ascii", "7bit") + "the meeting is tomorrow\n"),
        row("no charset is judged", head + "Content-Transfer-Encoding: 8bit\n\n" + windows,
                  head + "Content-Transfer-Encoding: 8bit\nContent-Type: text/plain; charset=utf-8\n\n" + text),
        row("no MIME fields at all", "From: dan@example.org\nDate: Mon, 3 May 1999 10:00:00 +0300\n\n" + windows,
                  "From: dan@example.org\nDate: Mon, 3 May 1999 10:00:00 +0300\nMIME-Version: 1.0\n"
                  "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n" + text),
        row("a Latin charset holding Hebrew is judged", head + part("iso-8859-1", "8bit") + windows,
                  head + utf8_part + text),
        row("utf-8 that is windows-1255 is judged", head + part("utf-8", "8bit") + windows, head + utf8_part + text),
        row("a line past 998 bytes goes quoted-printable", head + part("windows-1255", "8bit") + windows + long_line + "\n",
                  head + part("utf-8", "quoted-printable") +
                      "=D7=A9=D7=9C=D7=95=D7=9D =D7=A8=D7=91,\n"
                      "=D7=94=D7=A4=D7=92=D7=99=D7=A9=D7=94 =D7=A9=D7=9C =D7=99=D7=95=D7=9D =D7=A9=\n"
                      "=D7=A0=D7=99 =D7=AA=D7=94=D7=99=D7=94 =D7=91=D7=97=D7=93=D7=A8 =D7=94=D7=99=\n"
                      "=D7=A9=D7=99=D7=91=D7=95=D7=AA.\n" +
                      [] {
                          // Builds the quoted-printable form of long_line in place, inside the
                          // row's argument. The 1200 is repeated here by hand, so it has to change
                          // together with the length of long_line.
                          std::string folded;
                          // A soft break costs one column, so 75 letters and "=" fill the 76
                          // allowed. 1200 / 75 gives 16 lines: the first 15 end in "=\n", and the
                          // last, at n = 1125, in a plain line feed, since 1125 + 75 is no longer
                          // below 1200.
                          for (std::size_t n = 0; n < 1200; n += 75) folded += std::string(std::min<std::size_t>(75, 1200 - n), 'a') + (n + 75 < 1200 ? "=\n" : "\n");
                          return folded;
                      }()),
        row("a text attachment is an attachment",
                  head + "Content-Type: text/plain; charset=windows-1255\nContent-Disposition: attachment; filename=a.txt\n\n" + windows,
                  head + "Content-Type: text/plain; charset=windows-1255\nContent-Disposition: attachment; filename=a.txt\n\n" + windows),
        row("broken base64 is left and told", head + "Subject: =?windows-1255?B?+ezl7Q==?=\n" + part("windows-1255", "base64") + "+ezl7Q=!=\n",
                  head + "Subject: =?utf-8?B?16nXnNeV150=?=\n" + part("windows-1255", "base64") + "+ezl7Q=!=\n",
                  "Can't convert 1 mail part, at byte 196, of file FILE\n", 1),
        row("an unknown charset is left and told", head + part("x-unknown", "8bit") + windows,
                  head + part("x-unknown", "8bit") + windows, "Can't convert 1 mail part, at byte 154, of file FILE\n", 1),
        row("an unknown transfer encoding is left and told", head + part("windows-1255", "x-uuencode") + windows,
                  head + part("windows-1255", "x-uuencode") + windows, "Can't convert 1 mail part, at byte 163, of file FILE\n", 1)),
    case_names);

// Headers: encoded words in each coding, side by side, among other words, and raw 8-bit words.
INSTANTIATE_TEST_SUITE_P(
    Headers, Mail,
    testing::Values(
        row("iso-8859-8 words side by side are visual",
                  head + "Subject: Re: =?iso-8859-8?Q?=ED=E5=EC=F9?=\n =?iso-8859-8?Q?_=E1=F8?= (fwd)\n\nhello\n",
                  head + "Subject: Re: =?utf-8?B?16jXkSDXqdec15XXnQ==?= (fwd)\n\nhello\n"),
        row("iso-8859-8-i words are logical", head + "Subject: =?ISO-8859-8-I?q?=F9=EC=E5=ED_=F8=E1?=\n\nhello\n",
                  head + "Subject: =?utf-8?B?16nXnNeV150g16jXkQ==?=\n\nhello\n"),
        row("a name in raw windows-1255", head + "To: \xF8\xE5\xFA \xEB\xE4\xEF <ruth@example.org>\n\nhello\n",
                  head + "To: =?utf-8?B?16jXldeqINeb15TXnw==?= <ruth@example.org>\n\nhello\n"),
        row("raw UTF-8 in quotes", head + "To: \"רות כהן\" <ruth@example.org>\n\nhello\n",
                  head + "To: \"=?utf-8?B?16jXldeqINeb15TXnw==?=\" <ruth@example.org>\n\nhello\n"),
        row("a long subject folds", head + "Subject: =?windows-1255?Q?" + std::string("=F9=EC=E5=ED_") + "=F9=EC=E5=ED_=F9=EC=E5=ED_=F9=EC=E5=ED_=F9=EC=E5=ED_=F9=EC=E5=ED?=\n\nhello\n",
                  head + "Subject: =?utf-8?B?16nXnNeV150g16nXnNeV150g16nXnNeV150g16nXnNeV150g16nXnNeV150g?=\n =?utf-8?B?16nXnNeV150=?=\n\nhello\n"),
        row("UTF-8 words in logical order stay", head + "Subject: =?utf-8?B?16nXnNeV150=?=\n\nhello\n",
                  head + "Subject: =?utf-8?B?16nXnNeV150=?=\n\nhello\n"),
        row("words in other charsets stay", head + "Subject: =?iso-8859-1?Q?caf=E9?=\n\nhello\n",
                  head + "Subject: =?iso-8859-1?Q?caf=E9?=\n\nhello\n")),
    case_names);

// A multipart inside a multipart, with CR LF throughout. It has two text parts in different
// transfer encodings and an attachment; the preamble, the epilogue, the boundaries and the
// attachment must come through byte for byte. It is used three times: whole in the first row
// below, cut before its first "--inner" line to make a mail without Hebrew, and in the report
// cases, where its two text parts are counted.
const std::string crlf_mail =
    "From: a@example.org\r\nDate: Mon, 3 May 1999 10:00:00 +0300\r\nMIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\npreamble\r\n--outer\r\n"
    "Content-Type: multipart/alternative; boundary=inner\r\n\r\n--inner\r\n"
    "Content-Type: text/plain; charset=windows-1255\r\nContent-Transfer-Encoding: base64\r\n\r\n+ezl7SD44Qo=\r\n--inner\r\n"
    "Content-Type: text/html; charset=windows-1255\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
    "<p>=F9=EC=E5=ED =F8=E1</p>\r\n--inner--\r\n--outer\r\n"
    "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=x.bin\r\n"
    "Content-Transfer-Encoding: base64\r\n\r\n//79AAEC\r\n--outer--\r\nepilogue\r\n";

// The shape of a mail: boundaries, parts in their order, attachments, digests, mailboxes.
INSTANTIATE_TEST_SUITE_P(
    Structure, Mail,
    testing::Values(
        row("multipart with HTML and an attachment, CR LF", crlf_mail,
                  "From: a@example.org\r\nDate: Mon, 3 May 1999 10:00:00 +0300\r\nMIME-Version: 1.0\r\n"
                  "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\npreamble\r\n--outer\r\n"
                  "Content-Type: multipart/alternative; boundary=inner\r\n\r\n--inner\r\n"
                  "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\nשלום רב\r\n--inner\r\n"
                  "Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                  "<p>שלום רב</p>\r\n--inner--\r\n--outer\r\n"
                  "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=x.bin\r\n"
                  "Content-Transfer-Encoding: base64\r\n\r\n//79AAEC\r\n--outer--\r\nepilogue\r\n"),
        row("HTML's meta charset follows", head + "Content-Type: text/html; charset=windows-1255\nContent-Transfer-Encoding: quoted-printable\n\n" + html_windows,
                  head + "Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n" + html_utf8),
        row("visual HTML turns right to left",
                  head + "Content-Type: text/html; charset=iso-8859-8\n\n<html><body dir=\"ltr\"><p>" + ",\xE1\xF8 \xED\xE5\xEC\xF9" + "</p></body></html>\n",
                  head + "Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n<html><body dir=\"rtl\"><p>שלום רב,</p></body></html>\n"),
        row("visual HTML without a direction gets one",
                  head + "Content-Type: text/html; charset=iso-8859-8\n\n<html><body><p>" + ",\xE1\xF8 \xED\xE5\xEC\xF9" + "</p></body></html>\n",
                  head + "Content-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n<html dir=\"rtl\"><body><p>שלום רב,</p></body></html>\n"),
        row("a message inside a message",
                  head + "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: message/rfc822\n\nFrom: ruth@example.org\nSubject: =?windows-1255?B?+ezl7Q==?=\n" +
                      part("windows-1255", "8bit") + windows + "--b--\n",
                  head + "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: message/rfc822\n\nFrom: ruth@example.org\nSubject: =?utf-8?B?16nXnNeV150=?=\n" +
                      // a message of its own, now of MIME
                      utf8_part.substr(0, utf8_part.size() - 1) + "MIME-Version: 1.0\n\n" + text + "--b--\n"),
        row("a part without fields",
                  head + "Content-Type: multipart/mixed; boundary=b\n\n--b\n\n" + windows + "--b--\n",
                  head + "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n" + text + "--b--\n"),
        row("an outer boundary ends the inner part",
                  head + "Content-Type: multipart/mixed; boundary=out\n\n--out\nContent-Type: multipart/alternative; boundary=in\n\n--in\n" +
                      part("windows-1255", "8bit") + windows + "--out--\n",
                  head + "Content-Type: multipart/mixed; boundary=out\n\n--out\nContent-Type: multipart/alternative; boundary=in\n\n--in\n" +
                      utf8_part + text + "--out--\n"),
        row("a mailbox keeps its From lines and its quoting",
                  "From dan@example.org Mon May  3 10:00:00 1999\n" + head + part("windows-1255", "8bit") + windows + ">From the start\n>>From here\n\n"
                  "From ruth@example.org Mon May  3 11:00:00 1999\n" + head + "\nFrom\n>From there\n",
                  "From dan@example.org Mon May  3 10:00:00 1999\n" + head + utf8_part + text + ">From the start\n>>From here\n\n"
                  "From ruth@example.org Mon May  3 11:00:00 1999\n" + head + "\nFrom\n>From there\n"),
        row("a mail without Hebrew stays as it was", crlf_mail.substr(0, crlf_mail.find("--inner\r\n")) + "--inner--\r\n--outer--\r\n",
                  crlf_mail.substr(0, crlf_mail.find("--inner\r\n")) + "--inner--\r\n--outer--\r\n")),
    case_names);

// Text that only looks like the start of a mail is read as text.
INSTANTIATE_TEST_SUITE_P(
    NoMail, Mail,
    testing::Values(
        row("a memo's From and To", "From: Dan\nTo: Ruth\n\n" + windows, "From: Dan\nTo: Ruth\n\n" + text),
        row("a From line in prose", "From: the manager\n" + windows, "From: the manager\n" + text),
        row("fields without a blank line", "From: dan@example.org\nDate: today\n" + windows,
                  "From: dan@example.org\nDate: today\n" + text),
        row("a mailbox's From line before prose", "From the start\n" + windows, "From the start\n" + text)),
    case_names);

// One input for G and the report it must give. The line is kept without the file name before it
// and the line feed after it, as the test adds both.
struct report_case {
    const char* what;
    std::string in, line;  // G's line after "FILE: "
    int status;
};

void PrintTo(const report_case& c, std::ostream* os) { *os << c.what; }

class MailReport : public testing::TestWithParam<report_case> {};

// G must print exactly one line on standard output for the file and nothing on the error stream,
// even when a part can't be decoded: that is told inside the line.
TEST_P(MailReport, TellsItsParts) {
    const report_case& c = GetParam();
    const std::string file = file_with(c.in);
    const outcome G = run_zefta({"G", file});
    EXPECT_EQ(G.out, file + ": " + c.line + "\n");
    EXPECT_EQ(G.err, "");
    EXPECT_EQ(G.status, c.status);
}

// Equal parts are counted together by transfer encoding, charset and finding. The mailbox has two
// base64 cp862 parts, yet they are listed apart, because one was read as PC Hebrew and the other
// couldn't be decoded. The status tells whether Hebrew was found: the broken part beside a good
// one still gives 0, and only the mail without Hebrew gives 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, MailReport,
    testing::Values(
        report_case{"a message", head + "Subject: =?windows-1255?B?+ezl7Q==?=\n" + part("iso-8859-8", "8bit") + iso_visual,
                    "mail, 1 message, 1 text part: 1 8bit iso-8859-8 (ISO Hebrew (ISO 8859-8), visual order); 1 header field with Hebrew", 0},
        report_case{"a multipart message", crlf_mail,
                    "mail, 1 message, 2 text parts: 1 base64 windows-1255 (windows-1255, logical order); 1 quoted-printable windows-1255 "
                    "(windows-1255, logical order); 0 header fields with Hebrew", 0},
        report_case{"a mailbox with a broken part",
                    "From a Mon May  3 10:00:00 1999\n" + head + part("cp862", "base64") + base64_pc + "\nFrom b Mon May  3 10:00:00 1999\n" + head +
                        part("cp862", "base64") + "!!\n",
                    "mailbox, 2 messages, 2 text parts: 1 base64 cp862 (PC Hebrew (code page 862), logical order); 1 base64 cp862 (not decodable); "
                    "0 header fields with Hebrew", 0},
        report_case{"a mail without Hebrew", head + "\nhello\n",
                    "mail, 1 message, 1 text part: 1 7bit without a charset (no Hebrew); 0 header fields with Hebrew", 1}),
    case_names);

// A part longer than g holds is copied as it was, and told.
TEST(MailLimits, APartPastTheBoundIsCopiedAsItWas) {
    // Grows by whole copies of windows and stops at the first size above 4 MiB, so the body is
    // past the bound by no more than one copy. It is valid windows-1255 throughout, so its length
    // is the only reason to leave it alone.
    std::string body;
    while (body.size() <= 4 * 1024 * 1024) body += windows;
    const std::string mail = head + part("windows-1255", "8bit") + body;
    const std::string file = file_with(mail);
    const outcome g = run_zefta({"g", file});
    // EXPECT_TRUE, as EXPECT_EQ would print megabytes of mail when they differ.
    EXPECT_TRUE(g.out == mail);
    // The 77 bytes of head and the 80 of the part's fields come before the body, hence 157.
    EXPECT_EQ(g.err, "Can't convert 1 mail part, at byte 157, of file " + file + "\n");
    EXPECT_EQ(g.status, 1);
}

}  // namespace

// Parts are read side by side: a mailbox comes out as its messages do one by one, in their order,
// whatever the cores, and on one core as on many.
TEST(MailOrder, AMailboxIsItsMessagesInTurn) {
    // Five kinds of message that take different paths: 8-bit Hebrew, 7-bit Hebrew, visual base64,
    // a charset that can't be converted, and a part that is no text.
    const std::string forms[] = {part("windows-1255", "8bit") + windows, part("us-ascii", "7bit") + "dtbiyd ypward lngx zzwiim agcx diyiaez\n",
                                 part("iso-8859-8", "base64") + base64_iso_visual, part("x-unknown", "8bit") + windows,
                                 "Content-Type: application/octet-stream\n\nbinary\n"};
    std::string box, one_by_one;
    for (int n = 0; n < 200; ++n) {
        // The number stands in the From line and in the subject, so two messages that changed
        // places would show even when their bodies are alike. The line feed at the end leaves the
        // blank line that a mailbox has before its next From line.
        const std::string message = "From m" + std::to_string(n) + " Mon May  3 10:00:00 1999\n" + head +
                                    "Subject: =?windows-1255?B?+ezl7Q==?= " + std::to_string(n) + "\n" + forms[n % std::size(forms)] + "\n";
        box += message;
        // Only the output is gathered. Every fifth message has the unknown charset and gives a
        // message and status 1 of its own, which the run over the whole mailbox sums up below.
        one_by_one += run_zefta({"g", file_with(message)}).out;
    }
    const std::string file = file_with(box);
    const outcome g = run_zefta({"g", file});
    EXPECT_TRUE(g.out == one_by_one);
    const std::string unknown = part("x-unknown", "8bit");
    // 200 messages over 5 forms make 40 of each, and only x-unknown fails, hence 40. The position
    // is that of the first such body: find() gives the start of its fields, in message 3, and
    // adding their length steps over them and the blank line.
    EXPECT_EQ(g.err, "Can't convert 40 mail parts, the first at byte " + std::to_string(box.find(unknown) + unknown.size()) +
                         ", of file " + file + "\n");
    // taskset exists on Linux only; elsewhere the test ends here, with the order and the message
    // already checked.
    if (!on_linux) return;
    // Ties the program to core 0, so the parts can't truly run at the same time. The output must
    // still equal that of the free run, which shows that the order doesn't depend on which part is
    // finished first.
    const outcome one_core = run_shell("taskset -c 0 \"$ZEFTA\" g '" + file + "'");
    EXPECT_TRUE(one_core.out == g.out);
}
