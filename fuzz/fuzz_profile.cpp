/*
 * Passes the fuzzer's bytes and their size straight to FuzzProfile.
 */
#include "fuzz/FuzzProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return leverleap::fuzz::FuzzProfile(data, size);
}
