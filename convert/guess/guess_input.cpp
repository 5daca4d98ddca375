/*
 * Chains two read callbacks when unescaping is asked for, so that a read of through_ goes to the
 * escape_reader and from there to the caller's stream, which must outlive this object; otherwise
 * that stream is read directly.
 */
#include "convert/guess/guess_input.h"

#include "convert/maps/code_pages.h"

namespace zefta {
namespace {

// A coding named tells the escapes' coding too; ISO letters are the mixed coding's letters.
escape_coding escapes_in(const named_kind& named) {
    switch (named.coding.value_or(hebrew_coding::none)) {
        case hebrew_coding::utf8: return {escape_host::utf8};
        case hebrew_coding::windows: return {escape_host::eight_bit, &windows_1255};
        case hebrew_coding::pc: return {escape_host::eight_bit, &code_page_862};
        case hebrew_coding::iso:
        case hebrew_coding::pc_and_iso: return {escape_host::eight_bit, &iso_8859_8};
        // No coding named, or a 7-bit or keyboard one: the host is judged from the text, with
        // windows_1255 as the 8-bit page.
        default: return {};
    }
}

}  // namespace

guess_input::guess_input(text_stream& in, const named_kind& named) : in_(in) {
    if (!named.unescape) return;
    const auto read_in = [](void* from, unsigned char* buf, std::size_t room) {
        return read_block(*static_cast<text_stream*>(from), buf, room);
    };
    unescaping_.emplace(read_in, &in, escapes_in(named));
    // The callback below gets back here by this address, so a copied or moved object would leave
    // it pointing at the old one.
    through_.user = this;
    through_.read = [](void* user, void* buffer, std::size_t room) {
        return static_cast<std::ptrdiff_t>(
            static_cast<guess_input*>(user)->unescaping_->read(static_cast<unsigned char*>(buffer), room));
    };
    through_.output_is_pipe = in.output_is_pipe;
}

}  // namespace zefta
