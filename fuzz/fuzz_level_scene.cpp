/*
 * Passes the fuzzer's bytes and their size straight to FuzzLevelScene.
 */
#include "fuzz/FuzzLevelScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return leverleap::fuzz::FuzzLevelScene(data, size);
}
