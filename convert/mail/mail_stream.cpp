/*
 * Walks a mail or mailbox once, line by line, and sends it out in input order with its Hebrew
 * rewritten, or only counts what it finds. mail_walker moves between reading headers, copying and
 * holding a text body, with a stack of the multiparts it is inside. Header blocks and held parts
 * go to parts_ahead as self-contained jobs, whose results come back through done, while bytes to
 * be copied pass through put, so both must go by way of ahead_ to keep their order. The tallies
 * are complete only after finish, which walk calls before judge_mail reads them.
 */
#include "convert/mail/mail_stream.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert/guess/named_kind.h"
#include "convert/guess/text_lines.h"
#include "convert/mail/mime_headers.h"
#include "convert/mail/part_block.h"
#include "convert/mail/parts_ahead.h"
#include "convert/mail/text_part.h"

namespace zefta {
namespace {

bool is_blank_line(std::string_view line) { return line == "\n" || line == "\r\n"; }

// The result views a literal, so it may be kept after the line is gone. A line without a line feed
// counts as ending in "\n".
std::string_view line_end_of(std::string_view line) { return line.ends_with("\r\n") ? "\r\n" : "\n"; }

void put_count(std::string& s, std::size_t n, std::string_view one, std::string_view many) {
    s.append(std::to_string(n)).append(" ").append(n == 1 ? one : many);
}

// "base64 windows-1255 (windows-1255, logical order)"
std::string description(const mime_kind& held, part_fate fate, const text_kind& kind) {
    // A missing transfer encoding is told as 7bit, which is MIME's default.
    std::string d = held.transfer.empty() ? "7bit" : held.transfer;
    d.append(" ").append(held.charset.empty() ? "without a charset" : held.charset);
    // Parts are tallied by comparing descriptions, so "UTF-8" and "utf-8" must come out alike. It
    // runs before the bracketed words are added, which keep their capitals.
    for (char& c : d)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    d += " (";
    switch (fate) {
        case part_fate::converted: d.append(coding_name(kind.coding)).append(", ").append(order_name(kind.order)).append(" order"); break;
        case part_fate::no_hebrew: d += "no Hebrew"; break;
        case part_fate::not_decodable: d += "not decodable"; break;
        case part_fate::unknown_charset: d += "unknown charset"; break;
        // The figure is written out here and has to follow longest_part if that changes.
        case part_fate::too_long: d += "longer than 4 MiB"; break;
    }
    return d += ")";
}

// A text part held whole, with all it needs to be read on a thread of its own.
struct held_part {
    mime_kind kind;
    // These are the part's own strings, since the walker refills its buffers with the next part
    // while this one is being read.
    std::string block, terminator, body;
    std::string_view eol;
    named_kind named;
    std::uint64_t body_start;
    bool message, in_mailbox, judged;
};

// Works from the held part alone and returns all it made, touching nothing of the walker; counting
// and output are left to done.
part_written write_part(const held_part& h) {
    part_written w;
    w.body_start = h.body_start;
    const part_reading r = read_text_part(h.body, h.kind, h.named, h.eol, h.in_mailbox, h.judged);
    w.fate = r.fate;
    w.kind = r.kind;
    // A body that was not converted goes back byte for byte, yet its header block may still hold
    // Hebrew and is rewritten by itself.
    if (r.fate != part_fate::converted) {
        w.bytes = block_in_utf8(h.block, h.eol, h.named, w.hebrew_fields);
        w.bytes.append(h.terminator).append(h.body);
    } else {
        // The block is written after the body is read, because its fields must tell the transfer
        // encoding that the new body has.
        w.bytes = block_in_utf8(h.block, h.eol, h.named, w.hebrew_fields, {r.transfer, !h.kind.declared, h.message});
        // A body without a blank line before it gets one: its fields were rewritten.
        w.bytes.append(h.terminator.empty() ? h.eol : h.terminator).append(r.body);
    }
    w.description = description(h.kind, r.fate, r.kind);
    return w;
}

// The parts of one kind that G tells of, in the order they first came.
struct part_tally {
    std::string description;
    std::size_t count;
};

class mail_walker {
public:
    mail_walker(mail_form form, conversion& c, bool writing)
        : mailbox_(form == mail_form::mailbox), c_(c), writing_(writing),
          ahead_([this](part_written& part) { done(part); }, [this](std::string_view bytes) { write(bytes); }) {
        // A single message starts with its headers at once. A mailbox starts in the copying state,
        // and its first "From " line begins the first message.
        if (!mailbox_) begin_message();
    }

    ~mail_walker() { flush(); }

    // The input in the pieces that line_source hands out: whole lines, or pieces of a long one.
    void take(std::string_view piece) {
        // A long line comes in several pieces, and only its first may be taken for a "From " line,
        // a delimiter or a field. The flag is saved before it is set anew for the next piece.
        const bool at_line_start = at_line_start_;
        at_line_start_ = piece.ends_with('\n');
        const std::uint64_t piece_start = offset_;
        offset_ += piece.size();
        // In a mailbox this line ends the message whatever is still open, so a multipart that was
        // never closed cannot swallow the next message. The entity is ended first, to put its
        // bytes ahead of the line.
        if (at_line_start && mailbox_ && piece.starts_with("From ")) {
            end_entity();
            stack_.clear();
            put(piece);
            begin_message();
            return;
        }
        // Looked for in the header state too: a delimiter may cut a part off before its blank
        // line.
        if (at_line_start && !stack_.empty() && piece.starts_with("--") && took_boundary(piece)) return;
        switch (state_) {
            case state::headers:
                // The rest of a long line is added whatever it starts with. A line starting with a
                // blank continues a field only if there is one before it.
                if (!at_line_start || starts_field(piece) || (!header_.empty() && (piece[0] == ' ' || piece[0] == '\t'))) {
                    header_ += piece;
                    // A block past the limit is given up: it goes out as it came and what follows
                    // is copied. Clearing header_ keeps end_entity from sending it a second time.
                    if (header_.size() > longest_part) {
                        put(header_);
                        header_.clear();
                        state_ = state::copying;
                    }
                    return;
                }
                // A blank line ends the block; a line of any other form starts the body without one.
                if (is_blank_line(piece)) {
                    body_start_ = offset_;
                    return end_headers(piece);
                }
                // This piece already belongs to the body, so the body starts where the piece does.
                // The line-start flag and the offset are set back before the piece is taken again
                // in the new state, or its bytes would be counted twice.
                body_start_ = piece_start;
                end_headers({});
                at_line_start_ = true;
                offset_ = piece_start;
                return take(piece);
            case state::copying:
            case state::holding: return take_in_body(piece);
        }
    }

    void finish() {
        // The order matters: the last entity is handed over, then the results still awaited are
        // brought in, and only then is the gathered output written.
        end_entity();
        ahead_.finish();
        flush();
    }

    std::size_t messages() const { return messages_; }
    std::size_t converted() const { return converted_; }
    std::size_t hebrew_fields() const { return hebrew_fields_; }
    const text_kind& first_kind() const { return first_kind_; }
    const std::vector<part_tally>& tallies() const { return tallies_; }

private:
    enum class state { headers, copying, holding };
    struct boundary {
        std::string delimiter;  // "--" and the boundary
        bool digest;            // its parts are messages unless they say otherwise
    };

    void begin_message() {
        ++messages_;
        // A message starts from the plain defaults and not from those of the multipart around it.
        begin_entity(true, mime_kind{});
    }

    void begin_entity(bool message, const mime_kind& by_default) {
        state_ = state::headers;
        header_.clear();
        message_ = message;
        by_default_ = by_default;
    }

    void take_in_body(std::string_view piece) {
        if (state_ == state::copying) return put(piece);
        // The piece is counted before it is added, so body_ never passes longest_part; a body of
        // exactly 4 MiB is still held.
        if (body_.size() + piece.size() <= longest_part) {
            body_ += piece;
            return;
        }
        // It goes in its place among the parts being read, so that it is told in its order.
        held_part h = hold_part();
        ahead_.read([h = std::move(h)] {
            part_written w;
            w.fate = part_fate::too_long;
            w.body_start = h.body_start;
            w.bytes = block_in_utf8(h.block, h.eol, h.named, w.hebrew_fields);
            w.bytes.append(h.terminator).append(h.body);
            w.description = description(h.kind, w.fate, {});
            return w;
        }, body_.size());
        // What was held went before this piece, and the rest of the body follows it as copied
        // bytes.
        put(piece);
        state_ = state::copying;
    }

    // A delimiter of the innermost multipart, or of one around it, which ends the inner ones too.
    bool took_boundary(std::string_view line) {
        // Goes from the innermost outwards. With "--out" and "--in" open, a line "--out" fails at
        // "--in", matches below it and leaves only "--out" on the stack.
        for (std::size_t k = stack_.size(); k-- > 0;) {
            std::string_view rest = line;
            if (!rest.starts_with(stack_[k].delimiter)) continue;
            rest.remove_prefix(stack_[k].delimiter.size());
            const bool close = rest.starts_with("--");
            if (close) rest.remove_prefix(2);
            // Only blanks may follow the delimiter, so "--ab" is not taken for "--a" when one
            // boundary begins with another.
            if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos) continue;
            // The part before the delimiter is handed over first, so that its bytes come ahead of
            // the line.
            end_entity();
            stack_.resize(k + 1);
            put(line);
            if (close) {
                stack_.pop_back();
                // Text after a closing delimiter belongs to no part and is copied until an outer
                // delimiter or a new message.
                state_ = state::copying;
            } else {
                mime_kind by_default;
                if (stack_[k].digest) by_default.type = "message", by_default.subtype = "rfc822";
                begin_entity(false, by_default);
            }
            return true;
        }
        return false;
    }

    // Hands over what is still gathered: a header block that no blank line ended, or a held body.
    // It leaves the copying state with no headers, so a second call sends nothing more.
    void end_entity() {
        if (state_ == state::headers && !header_.empty()) put_block();
        if (state_ == state::holding) finish_part();
        header_.clear();
        state_ = state::copying;
    }

    // Decides from the finished header block how the body is taken. The terminator is the blank
    // line, or empty where the body began without one.
    void end_headers(std::string_view terminator) {
        const std::vector<header_field> fields = fields_of(header_);
        const mime_kind kind = mime_kind_of(fields, by_default_);
        // Lines added later follow the ending of the block's first line; without fields the
        // terminator decides.
        eol_ = line_end_of(header_.empty() ? terminator : line_at(header_, 0));
        terminator_ = terminator;
        // A message inside is walked into only under a transfer that leaves its lines readable; in
        // base64 its headers are not lines.
        const bool plain_transfer = kind.transfer == "7bit" || kind.transfer == "8bit" || kind.transfer == "binary";
        // The block of a held part is not sent yet, because it may have to change with the body.
        if (kind.type == "text" && (kind.subtype == "plain" || kind.subtype == "html") && !kind.attachment) {
            held_ = kind;
            body_.clear();
            state_ = state::holding;
            return;
        }
        put_block();
        put(terminator);
        if (kind.type == "multipart" && !kind.boundary.empty()) {
            // Text before the first delimiter is copied; the pushed entry is what took_boundary
            // matches from here on.
            stack_.push_back({"--" + kind.boundary, kind.subtype == "digest"});
            state_ = state::copying;
        } else if (kind.type == "message" && (kind.subtype == "rfc822" || kind.subtype == "global") && plain_transfer) {
            begin_entity(true, mime_kind{});
        } else {
            state_ = state::copying;
        }
    }

    // Moves the body out and copies the rest. The last value, judged, is set for each part when
    // only reporting, and for just the first held part when writing. The clear is needed because a
    // moved-from string has no set content.
    held_part hold_part() {
        held_part h{held_, header_, terminator_, std::move(body_), eol_, c_.named, body_start_, message_, mailbox_,
                    !writing_ || held_parts_++ == 0};
        body_.clear();
        return h;
    }

    void finish_part() {
        // Taken first, since hold_part leaves body_ empty.
        const std::size_t held = body_.size();
        ahead_.read([h = hold_part()] { return write_part(h); }, held);
    }

    // A header block of no text part, its Hebrew read beside the parts: a subject takes as long.
    void put_block() {
        // The block is captured by value, as header_ is cleared or refilled before the job need
        // have run.
        ahead_.read([block = header_, eol = eol_, named = c_.named] {
            part_written w;
            w.bytes = block_in_utf8(block, eol, named, w.hebrew_fields);
            return w;
        }, header_.size());
    }

    // A part read, or a header block (with no description), in its order.
    void done(part_written& part) {
        if (part.fate == part_fate::not_decodable || part.fate == part_fate::unknown_charset || part.fate == part_fate::too_long)
            c_.faults.note(part.body_start);
        // The count goes up only for converted parts, so the first of them alone sets first_kind_.
        if (part.fate == part_fate::converted && converted_++ == 0) first_kind_ = part.kind;
        hebrew_fields_ += part.hebrew_fields;
        // Comes before the test below, since header blocks have no description but must be
        // written.
        write(part.bytes);
        if (part.description.empty()) return;
        for (part_tally& t : tallies_)
            if (t.description == part.description) {
                ++t.count;
                return;
            }
        tallies_.push_back({std::move(part.description), 1});
    }

    void put(std::string_view s) {
        if (writing_) ahead_.put(s);
    }

    void write(std::string_view s) {
        if (!writing_) return;
        out_ += s;
        if (out_.size() >= block_size) flush();
    }

    void flush() {
        if (!out_.empty()) write_output(c_.io, out_.data(), out_.size());
        out_.clear();
    }

    const bool mailbox_;
    conversion& c_;
    const bool writing_;
    state state_ = state::copying;
    bool at_line_start_ = true, message_ = true;
    std::vector<boundary> stack_;
    mime_kind by_default_, held_;
    std::string header_, terminator_, body_, out_;
    std::string_view eol_ = "\n";
    std::uint64_t offset_ = 0, body_start_ = 0;  // in the input
    std::size_t messages_ = 0, converted_ = 0, hebrew_fields_ = 0, held_parts_ = 0;
    text_kind first_kind_;
    std::vector<part_tally> tallies_;
    parts_ahead ahead_;  // last: its readers end before what they write to
};

void walk(line_source& src, mail_walker& walker) {
    // An empty piece means the end of the input; a blank line still holds its line feed.
    for (std::string_view piece = src.next_line(); !piece.empty(); piece = src.next_line()) walker.take(piece);
    walker.finish();
}

// The judgement that G's line tells, after the name.
void judge_mail(const mail_walker& walker, mail_form form, conversion& c) {
    // Builds a line such as "mailbox, 2 messages, 3 text parts: 2 base64 windows-1255
    // (windows-1255, logical order); 1 7bit us-ascii (no Hebrew); 0 header fields with Hebrew".
    std::string& line = c.judgement.line;
    line.assign(form == mail_form::mailbox ? "mailbox, " : "mail, ");
    put_count(line, walker.messages(), "message", "messages");
    std::size_t parts = 0;
    for (const part_tally& t : walker.tallies()) parts += t.count;
    line += ", ";
    put_count(line, parts, "text part", "text parts");
    for (std::size_t n = 0; n < walker.tallies().size(); ++n) {
        line += n == 0 ? ": " : "; ";
        line.append(std::to_string(walker.tallies()[n].count)).append(" ").append(walker.tallies()[n].description);
    }
    line += "; ";
    put_count(line, walker.hebrew_fields(), "header field with Hebrew", "header fields with Hebrew");
    line += '\n';
    // A mail whose headers alone hold Hebrew is no text of no Hebrew.
    c.judgement.kind = walker.first_kind();
    if (walker.converted() == 0 && walker.hebrew_fields() > 0) c.judgement.kind.coding = hebrew_coding::utf8;
    c.judged = true;
}

}  // namespace

mail_form mail_form_of(std::string_view start) {
    std::size_t at = 0;
    const bool mailbox = start.starts_with("From ");
    if (mailbox) at = line_at(start, 0).size();
    std::size_t fields = 0;
    bool only_mail = false, from = false, date = false;
    while (true) {
        const std::string_view line = line_at(start, at);
        // An empty or unfinished line means no blank line was reached, so a start that holds only
        // part of the headers is judged no mail.
        if (line.empty() || !line.ends_with('\n')) return mail_form::none;  // the block goes on past the start
        at += line.size();
        if (is_blank_line(line)) break;
        if (line[0] == ' ' || line[0] == '\t') {
            if (fields == 0) return mail_form::none;
            continue;
        }
        if (!starts_field(line)) return mail_form::none;
        ++fields;
        const std::string_view name = line.substr(0, line.find(':'));
        for (std::string_view mail_only : {"MIME-Version", "Content-Transfer-Encoding", "Received", "Message-ID", "Return-Path"})
            only_mail |= same_name(name, mail_only);
        from |= same_name(name, "From");
        date |= same_name(name, "Date");
    }
    // From with Date passes, and so does Received with Subject; From with Subject does not, nor
    // does Received alone.
    if (fields < 2 || !(only_mail || (from && date))) return mail_form::none;
    return mailbox ? mail_form::mailbox : mail_form::message;
}

void recover_mail(line_source& src, mail_form form, conversion& c) {
    mail_walker walker(form, c, true);
    walk(src, walker);
    judge_mail(walker, form, c);
}

void report_mail(line_source& src, mail_form form, conversion& c) {
    // The walk notes faults in c as it goes, so they are saved here and put back once the walker
    // is gone.
    const conversion_faults faults = c.faults;
    {
        mail_walker walker(form, c, false);
        walk(src, walker);
        judge_mail(walker, form, c);
    }
    c.faults = faults;  // G tells of them in its line
    const std::string line = c.name + ": " + c.judgement.line;
    write_output(c.io, line.data(), line.size());
}

}  // namespace zefta
