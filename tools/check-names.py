#!/usr/bin/env python3
"""Fails when a tag or a stored key is spelled as a string literal outside its header.

Tags are spelled once in game/core/Tags.h (tags::...) and the profile's keys once in
game/profile/StoredKeys.h (keys::...). This walks the C++ sources of game/, app/, testscenes/
and tests/ (not tests/engine/, which uses the engine alone) and reports, one line each:
  - a literal handed to a tag or a store call: CompareTag("..."), FindWithTag("..."),
    x.tag = "...", tag == "...", SettingsStore::GetInt("..."), SettingsArray::...("..."),
    HasKey("..."), a state dump's ["store"]["..."] and the tests' StoreInt(dump, "...");
  - anywhere in code, a literal that spells a key or a tag no other word shares ("DIAMOND",
    "Daily Quest Value", "IS_MINE20", "Lever0", ...).
Comments and raw strings (scripts, level files) are not code and are left alone.

Usage: tools/check-names.py [source root]
"""

import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
TAGS_H = "game/core/Tags.h"
KEYS_H = "game/profile/StoredKeys.h"
FOLDERS = ("game", "app", "testscenes", "tests")
SKIP = ("tests/engine/",)

# Words that are a key or a tag and also the name of something else (an object, a sprite, a
# skeleton, a scene, a content field): they are only checked where a tag or key is expected.
SHARED = {"Level", "Wave", "Audio", "rate", "Diamond", "Player", "foot", "LeverDie",
          "LeverCenter", "finish", "start", "Ground", "right", "spike", "Wood", "box", "stone",
          "car", "gem", "rock", "MainCamera"}
PER_HERO = ("IS_MINE", "new_player", "COUNT_VIEWADSCHARACTER")

CONTEXT = re.compile(
    r"(CompareTag|FindWithTag|HasKey|(SettingsStore|SettingsArray)::\w+)\(\s*$"
    r"|\btag\s*(=|==|!=)\s*$"
    r"|\b(StoreInt|StoreInts|IntOf)\([^()]*(\([^()]*\))?[^()]*,\s*$"
    r"|\[\"store\"\]\s*\[\s*$"
    r"|\[\"store\"\]\s*\.\s*(value|contains)\(\s*$")
TOKEN = re.compile(r'R"(\w*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|//[^\n]*|/\*.*?\*/'
                   r"|'(?:[^'\\\n]|\\.)*'", re.S)
DEFINED = re.compile(r'inline constexpr const char\* (\w+) = "([^"]+)";')


def values(path, kind):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        found = {value: f"{kind}::{name}" for name, value in DEFINED.findall(f.read())}
    if not found:
        sys.exit(f"check-names: no constants read from {path}")
    return found


def main():
    names = values(TAGS_H, "tags")
    names["MainCamera"] = "tags::MainCamera"
    names.update(values(KEYS_H, "keys"))
    per_hero = re.compile(r"(%s)\d+" % "|".join(PER_HERO))
    faults = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for file in sorted(files):
                if not file.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(base, file), ROOT).replace(os.sep, "/")
                if path in (TAGS_H, KEYS_H) or path.startswith(SKIP):
                    continue
                with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                    text = f.read()
                for m in TOKEN.finditer(text):
                    literal = m.group(3)
                    if literal is None:
                        continue
                    start = text.rfind("\n", 0, m.start()) + 1
                    if text[start:m.start()].lstrip().startswith("#"):
                        continue
                    constant = names.get(literal)
                    if per_hero.fullmatch(literal):
                        constant = "keys::PerHero(...)"
                    if constant is None:
                        continue
                    expected = CONTEXT.search(text[start:m.start()])
                    if literal in SHARED and not expected:
                        continue
                    line = text.count("\n", 0, m.start()) + 1
                    faults.append(f'{path}:{line}: "{literal}" is spelled out; use {constant}')
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-names: {len(faults)} tag or key literals outside {TAGS_H} and {KEYS_H}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
