// The fast paths against the plain per-byte loop and the plain chunk rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "convert/maps/byte_map.h"
#include "convert/io/cpu_features.h"
#include "convert/logical/logical_kernel.h"
#include "convert/maps/map_kernel.h"
#include "convert/maps/reverse_lines.h"
#include "tests/reference.h"
#include "tests/run_zefta.h"

using namespace zefta;
using namespace zefta_test;

namespace {

// Maps that take the other kernel shapes too: every count of changed high nibbles, ranges of every
// length at any place (up to all 256 bytes moved by one shift, a rotation), and several ranges.
std::vector<byte_map> random_maps() {
    std::mt19937 rng(3);
    std::vector<byte_map> maps;
    for (int nibbles = 1; nibbles <= 16; ++nibbles) {
        byte_map m = identity_map;
        for (int h = 0; h < nibbles; ++h) m.to[static_cast<std::size_t>(h * 16 + static_cast<int>(rng() % 16))] ^= 0x5A;
        maps.push_back(m);
    }
    auto shifted = [](byte_map m, std::size_t first, std::size_t length, unsigned shift) {
        for (std::size_t b = first; b < first + length; ++b) m.to[b] = static_cast<unsigned char>(b + shift);
        return m;
    };
    for (std::size_t length = 1; length <= 256; ++length)
        maps.push_back(shifted(identity_map, rng() % (257 - length), length, 1 + rng() % 255));
    for (unsigned shift : {1u, 127u, 128u, 255u}) maps.push_back(shifted(identity_map, 0, 256, shift));
    for (int ranges = 2; ranges <= 3; ++ranges) {
        byte_map m = identity_map;
        for (int r = 0; r < ranges; ++r) {
            const std::size_t first = rng() % 256, length = 1 + rng() % (256 - first);
            m = shifted(m, first, length, 1 + rng() % 255);
        }
        maps.push_back(m);
    }
    maps.push_back(toggle_map(&letter::pc, &letter::old_pc));  // two ranges, end to end
    return maps;
}

void expect_kernels_agree(const byte_map& map, const char* what) {
    std::mt19937 rng(5);
    std::vector<unsigned char> src(512 + 64);
    for (unsigned char& b : src) b = static_cast<unsigned char>(rng());
    const map_kernel kernel = prepare_kernel(map);
    std::vector<unsigned char> want(src.size()), got(src.size()), vec(src.size());
    for (std::size_t align = 0; align < 32; ++align) {
        for (std::size_t n = 0; n <= 300; ++n) {
            map_bytes_scalar(map, src.data() + align, want.data() + align, n);
            map_bytes(kernel, src.data() + align, got.data() + align, n);
            ASSERT_TRUE(std::equal(want.begin() + static_cast<long>(align), want.begin() + static_cast<long>(align + n),
                                   got.begin() + static_cast<long>(align)))
                << what << " n=" << n << " align=" << align;
            if (map_bytes_vector(kernel, src.data() + align, vec.data() + align, n)) {
                ASSERT_TRUE(std::equal(want.begin() + static_cast<long>(align),
                                       want.begin() + static_cast<long>(align + n), vec.begin() + static_cast<long>(align)))
                    << what << " vector n=" << n << " align=" << align;
            }
        }
    }
    // in place, as the I/O loop runs it
    std::vector<unsigned char> in_place(src);
    map_bytes(kernel, in_place.data(), in_place.data(), in_place.size());
    map_bytes_scalar(map, src.data(), want.data(), src.size());
    EXPECT_TRUE(std::equal(want.begin(), want.begin() + static_cast<long>(src.size()), in_place.begin())) << what;
}

// Where a processor family has a vector kernel it must be the one that runs, or the comparisons
// below would test the plain loop against itself.
TEST(MapKernels, TheVectorKernelRunsWhereTheProcessorHasOne) {
    const map_kernel kernel = prepare_kernel(dos_to_iso);
    unsigned char byte = 0x80;
    const bool ran = map_bytes_vector(kernel, &byte, &byte, 1);
#if defined(__aarch64__)
    EXPECT_TRUE(ran) << "NEON";
#elif defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(ran, cpu_has_avx2()) << "AVX2";
#else
    EXPECT_FALSE(ran) << "no vector kernel here";
#endif
}

TEST(MapKernels, AgreeWithThePlainLoopForEveryModeLengthAndAlignment) {
    for (const named_map& m : mode_maps) expect_kernels_agree(*m.map, m.letter);
}

TEST(MapKernels, AgreeWithThePlainLoopForOtherShapesOfMap) {
    int i = 0;
    for (const byte_map& m : random_maps()) expect_kernels_agree(m, ("random map " + std::to_string(i++)).c_str());
}

TEST(MapKernels, EveryModeAcrossTheBlocksOfTheLoop) {
    std::mt19937 rng(9);
    std::string in(2 * block_size + 4099, '\0');
    for (char& c : in) c = static_cast<char>(rng());
    for (const named_map& m : mode_maps) {
        std::string want(in.size(), '\0');
        map_bytes_scalar(*m.map, reinterpret_cast<const unsigned char*>(in.data()),
                         reinterpret_cast<unsigned char*>(want.data()), in.size());
        const std::string path = file_with(in);
        outcome o = run_zefta({m.letter, path});  // into a pipe: written a piece at a time
        EXPECT_TRUE(o.out == want) << m.letter;
        EXPECT_EQ(o.status, 0) << m.letter;
        redirect to_file;  // into a file: a block at a time
        to_file.stdout_path = file_with("");
        EXPECT_EQ(run_zefta({m.letter, path}, to_file).status, 0) << m.letter;
        EXPECT_TRUE(read_file(to_file.stdout_path) == want) << m.letter;
    }
}

TEST(ReverseKernel, CompleteChunksAgreeWithThePlainRule) {
    std::mt19937 rng(13);
    for (std::size_t n = 0; n <= 400; ++n) {
        std::string in(n, '\0');
        for (char& c : in) c = rng() % 20 == 0 ? '\n' : static_cast<char>('a' + rng() % 26);
        std::vector<unsigned char> out(n);
        const std::size_t done =
            reverse_complete_chunks(reinterpret_cast<const unsigned char*>(in.data()), n, out.data());
        // what is left is the start of a chunk: shorter than the limit, no line feed
        ASSERT_LT(n - done, chunk_limit) << n;
        ASSERT_EQ(in.find('\n', done), std::string::npos) << n;
        EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(done)), reference_reverse(in.substr(0, done)))
            << n;
    }
}

// The block loops of mode l against the plain rule line by line: short lines of the shapes the
// kernels take apart (Hebrew alone, beside Latin and numbers, with separators, terminators, tabs,
// mirrored signs and brackets), lines that are and are not UTF-8, every byte value beside Hebrew,
// and lines too long for a vector or for a mask.
void expect_logical_kernels_agree(const std::string& in, const std::string& what) {
    const std::string want = reference_logical(in);
    const auto* bytes = reinterpret_cast<const unsigned char*>(in.data());
    std::vector<unsigned char> scalar(in.size()), vector(in.size());
    reorder_scratch scratch;
    const std::size_t done = logical_complete_lines_scalar(bytes, in.size(), scalar.data(), scratch);
    ASSERT_EQ(done, in.rfind('\n') + 1) << what;
    EXPECT_TRUE(std::string(scalar.begin(), scalar.begin() + static_cast<long>(done)) == want.substr(0, done)) << what;
    std::size_t vector_done = 0;
    if (logical_complete_lines_vector(bytes, in.size(), vector.data(), scratch, vector_done)) {
        ASSERT_EQ(vector_done, done) << what;
        EXPECT_TRUE(std::string(vector.begin(), vector.begin() + static_cast<long>(done)) == want.substr(0, done))
            << what;
    }
}

TEST(LogicalKernels, AgreeWithThePlainRuleOnShortLinesOfEveryShape) {
    const std::vector<std::string> pieces = {"\xe0\xe1", "\xfa", "\x80\x9a", "abc", "Z", "12", "7", ",", ".", "-",
                                             "+", "/", ":", "$", "%", "#", " ", "  ", "\t", "<", ">", "!", "(", ")",
                                             "[", "\"", "\xd7\x90", "\xd7", "\x90", "\xab", "\xff", std::string(1, '\0')};
    std::mt19937 rng(21);
    for (int block = 0; block < 200; ++block) {
        std::string in;
        while (in.size() < 4096) {
            const std::size_t count = rng() % 8 == 0 ? rng() % 70 : rng() % 12;
            for (std::size_t i = 0; i < count; ++i) in += pieces[rng() % pieces.size()];
            in += rng() % 6 == 0 ? "\r\n" : "\n";
        }
        expect_logical_kernels_agree(in, "block " + std::to_string(block));
    }
}

TEST(LogicalKernels, AgreeWithThePlainRuleOnEveryByteBesideHebrew) {
    std::string in(40, 'x');
    in += '\n';
    for (int b = 0; b < 256; ++b) {
        const std::string c(1, static_cast<char>(b));
        for (const std::string& line : {c, "\xe0" + c, c + "\xe0\xe1 ", "\x80 " + c + c + " \x81", "a" + c + "\xe0",
                                        "1" + c + "2 \xe0", "\xe0 " + c + "b", std::string(30, '\xe0') + c})
            in += line + "\n";
    }
    expect_logical_kernels_agree(in, "every byte");
}

TEST(KernelCopy, VoidCopiesFilesAndPipesOfAnySize) {
    std::mt19937 rng(17);
    std::string in(3 * block_size + 77, '\0');
    for (char& c : in) c = static_cast<char>(rng());
    const std::string path = file_with(in);
    const std::string out_path = file_with("");

    redirect to_file;
    to_file.stdout_path = out_path;
    EXPECT_EQ(run_zefta({"v", path}, to_file).status, 0);
    EXPECT_TRUE(read_file(out_path) == in) << "file to file";

    outcome to_pipe = run_zefta({"v", path});
    EXPECT_TRUE(to_pipe.out == in) << "file to pipe";

    redirect from_pipe;
    from_pipe.stdin_path = path;
    from_pipe.stdin_pipe = true;
    outcome pipe_to_pipe = run_zefta({"v", "-"}, from_pipe);
    EXPECT_TRUE(pipe_to_pipe.out == in) << "pipe to pipe";
    EXPECT_EQ(pipe_to_pipe.status, 0);

    redirect pipe_to_file = from_pipe;
    pipe_to_file.stdout_path = out_path;
    EXPECT_EQ(run_zefta({"v", "-"}, pipe_to_file).status, 0);
    EXPECT_TRUE(read_file(out_path) == in) << "pipe to file";

    redirect appended;
    appended.stdout_path = file_with("head");
    appended.stdout_opening = redirect::opening::appending;
    EXPECT_EQ(run_zefta({"v", path}, appended).status, 0);
    EXPECT_TRUE(read_file(appended.stdout_path) == "head" + in) << "file appended to a file";
}

}  // namespace
