#pragma once

/// Marks a pixel kernel. It is compiled once per instruction set, with all that it calls inlined,
/// and the best form for the processor is picked when the program loads. A kernel must not throw,
/// so its caller owns the scratch memory.
#if defined(TALVENOR_CLONES) && defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
#define VECTORISED                                                                                 \
    [[gnu::flatten, gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]]
#else
#define VECTORISED
#endif
