/*
 * Runs FuzzScript on the fuzzer's bytes; it traps when a refusal lacks its "fuzz.jsonl:" prefix.
 */
#include "fuzz/FuzzScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return leverleap::fuzz::FuzzScript(data, size);
}
