/*
 * Passes the fuzzer's bytes and their size straight to FuzzArrayCodec.
 */
#include "fuzz/FuzzArrayCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return leverleap::fuzz::FuzzArrayCodec(data, size);
}
