// A conversion's own buffers, not cleared: a short input touches only the pages that it fills,
// and two conversions on two threads share none.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace zefta {

struct page_aligned_delete {
    void operator()(unsigned char* p) const { ::operator delete[](p, std::align_val_t(4096)); }
};
using block_buffer = std::unique_ptr<unsigned char[], page_aligned_delete>;

// Page-aligned, so that a read fills whole pages.
inline block_buffer make_block_buffer(std::size_t size) {
    return block_buffer(static_cast<unsigned char*>(::operator new[](size, std::align_val_t(4096))));
}

}  // namespace zefta
