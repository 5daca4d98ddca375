/*
 * Turns a charset name into the coding and order it promises, and tests such a promise against
 * bytes. charset_named looks the name up in a fixed table and returns the row's named_kind.
 * contradicts takes a kind of that sort with a text and, for an 8-bit coding, follows each byte
 * through the code page that page_named picks. No state is kept between calls, so a new alias
 * needs a table row and nothing else.
 */
#include "convert/mail/mail_charsets.h"

#include <array>

#include "convert/logical/visual_to_logical.h"
#include "convert/maps/code_pages.h"
#include "convert/mail/mime_headers.h"

namespace zefta {
namespace {

struct charset_row {
    std::string_view name;
    named_kind says;
};

constexpr named_kind iso_visual{hebrew_coding::iso, text_order::visual};
constexpr named_kind iso_logical{hebrew_coding::iso, text_order::logical};
// windows-1255 and Unicode hold text in logical order by their definitions; DOS Hebrew was
// written in either order.
constexpr named_kind windows{hebrew_coding::windows, text_order::logical};
// The order is left empty, so the name settles the coding alone and the order has to come from the
// text.
constexpr named_kind pc{hebrew_coding::pc, std::nullopt};
constexpr named_kind utf8{hebrew_coding::utf8, text_order::logical};

// Names and aliases as IANA registers them and as mailers write them. The charsets without Hebrew
// letters say nothing: a text in one holding Hebrew was mislabelled, and is judged.
constexpr std::array<charset_row, 63> charset_rows{{
    {"iso-8859-8", iso_visual}, {"iso_8859-8", iso_visual}, {"iso8859-8", iso_visual},
    {"iso_8859-8:1988", iso_visual}, {"iso-ir-138", iso_visual}, {"hebrew", iso_visual},
    {"csisolatinhebrew", iso_visual}, {"iso-8859-8-i", iso_logical}, {"iso_8859-8-i", iso_logical},
    {"csiso88598i", iso_logical}, {"logical", iso_logical}, {"iso-8859-8-e", iso_logical},
    {"iso_8859-8-e", iso_logical}, {"csiso88598e", iso_logical}, {"windows-1255", windows},
    {"cp1255", windows}, {"x-cp1255", windows}, {"cswindows1255", windows}, {"cp862", pc},
    {"ibm862", pc}, {"862", pc}, {"cspc862latinhebrew", pc}, {"dos-862", pc}, {"utf-8", utf8},
    {"utf8", utf8}, {"csutf8", utf8}, {"us-ascii", {}}, {"ascii", {}}, {"ansi_x3.4-1968", {}},
    {"iso-8859-1", {}}, {"iso-8859-2", {}}, {"iso-8859-3", {}}, {"iso-8859-4", {}},
    {"iso-8859-5", {}}, {"iso-8859-6", {}}, {"iso-8859-7", {}}, {"iso-8859-9", {}},
    {"iso-8859-10", {}}, {"iso-8859-13", {}}, {"iso-8859-14", {}}, {"iso-8859-15", {}},
    {"iso-8859-16", {}}, {"latin1", {}}, {"windows-1250", {}}, {"windows-1251", {}},
    {"windows-1252", {}}, {"windows-1253", {}}, {"windows-1254", {}}, {"windows-1256", {}},
    {"windows-1257", {}}, {"cp1252", {}}, {"koi8-r", {}}, {"koi8-u", {}}, {"ibm437", {}},
    {"cp437", {}}, {"cp850", {}}, {"cp866", {}}, {"macintosh", {}}, {"big5", {}},
    {"gb2312", {}}, {"gbk", {}}, {"shift_jis", {}}, {"iso-2022-jp", {}},
}};

// Null for a coding without a table here; contradicts then takes each byte past ASCII as
// undefined.
const code_page* page_named(hebrew_coding coding) {
    switch (coding) {
        case hebrew_coding::iso: return &iso_8859_8;
        case hebrew_coding::windows: return &windows_1255;
        case hebrew_coding::pc: return &code_page_862;
        default: return nullptr;
    }
}

}  // namespace

mail_charset charset_named(std::string_view name) {
    // The size test keeps a lone quote mark, which is both front and back, from being cut as a
    // pair.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (name.empty()) return {true, {}};
    for (const charset_row& row : charset_rows)
        if (same_name(name, row.name)) return {true, row.says};
    // The default has known false, which tells an unlisted name from a listed one that says
    // nothing of Hebrew.
    return {};
}

bool contradicts(const named_kind& says, std::string_view text) {
    // With no coding promised there is nothing to contradict.
    if (!says.coding) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    if (*says.coding == hebrew_coding::utf8) return !is_utf8(p, text.size());
    bool past_ascii = false;
    const code_page* page = page_named(*says.coding);
    for (const unsigned char c : text) {
        if (c < 0x80) continue;
        past_ascii = true;
        // C1 controls are no text: they are where another coding's characters were.
        const char32_t u = page ? page->to_unicode[c] : no_character;
        if (u == no_character || (u >= 0x80 && u < 0xA0)) return true;
    }
    // Some UTF-8 passes the table: shin is D7 A9, and windows-1255 defines both bytes. Well-formed
    // UTF-8 is therefore a contradiction too, but only past ASCII, since plain ASCII is
    // well-formed UTF-8 and fits each of these codings.
    return past_ascii && is_utf8(p, text.size());
}

}  // namespace zefta
